// Grouped lists: the group filter model, the check-box header and the grid delegate.
#include "UlvoTestRunner.h"
#include "GridTestFilters.h"
#include "GridTestSupport.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoGroupItems.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Widget/UlvoGroupFilters.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

using namespace GridTest;

namespace {
// A leading # marks a group header, and the names after it are that group's items; "x" stands
// before the first header and belongs to no group. The tests address source rows by their position
// in this list: 1 is Lobby, 4 is Gate, 5 is "door", 6 is Yard and 8 is "fence". Adding or moving a
// name therefore shifts the numbers used in many tests below.
const QStringList kRows = {"x", "#Lobby", "cam1", "cam2", "#Gate", "door", "#Yard", "pole", "fence"};

// The group proxy over a fresh copy of kRows. The tester listens to the proxy for the fixture's
// whole life and aborts the run on the first inconsistent row signal, so each test using the
// fixture also checks the model contract. It is declared last, so it is destroyed before the proxy
// it watches.
struct GroupFixture
{
    GroupFixture()
    {
        source = MakeGroupModel(kRows, 2, &proxy);
        proxy.setSourceModel(source);
        tester.reset(new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    QStringList Shown() const { return Column0(&proxy); }
    UlvoGroupFilterModel proxy;
    QStandardItemModel* source;
    QScopedPointer<QAbstractItemModelTester> tester;
};

// Paints normal cells with nothing but a note of which cells it was asked for.
class RecordingGridDelegate : public UlvoGridDelegate
{
public:
    using UlvoGridDelegate::UlvoGridDelegate;
    void PaintItem(QPainter*, const QRect& rect, const QModelIndex& index) const override
    {
        Painted.append(qMakePair(index.column(), rect));
    }
    // Mutable because PaintItem is const.
    mutable QList<QPair<int, QRect>> Painted;
};

// A table with a check-box header over a view model; column 1 is the check column (role 256).
struct CheckFixture
{
    // viewModel is what the table shows, while source is the model whose column 1 is marked as the
    // check column. They are the same object in the plain tests and differ when a group proxy
    // stands between the table and the rows.
    explicit CheckFixture(QAbstractItemModel* viewModel, QStandardItemModel* source)
    {
        table.reset(new QTableView);
        header = new UlvoCheckBoxHeaderView(Qt::Horizontal, table.data());
        table->setHorizontalHeader(header);
        UlvoCheckBoxHeaderView::SetCheckBoxColumn(1, source, ROLE_CHECK_COPY, false);
        table->setModel(viewModel);
        table->resize(400, 300);
        table->show();
    }
    QScopedPointer<QTableView> table;
    UlvoCheckBoxHeaderView* header;
};

// Reads section 1 because that is the column CheckFixture marks.
QVariant HeaderValue(const QAbstractItemModel* model, int role)
{
    return model->headerData(1, Qt::Horizontal, role);
}

// One entry of checks per row from the top. The disabled list may be shorter: value() gives false
// past its end, so an empty list leaves every row enabled.
void SetChecks(QStandardItemModel* model, const QList<bool>& checks, const QList<bool>& disabled)
{
    for (int row = 0; row < checks.size(); ++row) {
        model->setData(model->index(row, 1), checks.at(row), ROLE_CHECK_COPY);
        model->setData(model->index(row, 1), disabled.value(row), ROLE_CHECK_DISABLED);
    }
}
} // namespace

// Qt Test runs the private slots as tests, and a slot with a matching _data slot runs once per
// data row. Every run builds its own models, so no test depends on what an earlier one left
// behind.
class TestGroups : public QObject
{
    Q_OBJECT
private slots:
    void visibility_data();
    void visibility();
    void modelTesterWhileRowsChange();
    void collapsedItemsAndCounts();
    void groupIndexFollowsCellChanges_data();
    void groupIndexFollowsCellChanges();
    void rowsAppendedOneByOneReadOnce_data();
    void rowsAppendedOneByOneReadOnce();
    void sameFilterHeldOnce();
    void headerState_data();
    void headerState();
    void headerStateFollowsTopLevelRowsOnly();
    void headerClickSetsEnabledRows();
    void headerClickReachesCollapsedItems();
    void headerQuietWritesReportTheRows();
    void headerDoubleClickTogglesOnce();
    void headerBoxOnlyAndPreview();
    void gridGroupPress_data();
    void gridGroupPress();
    void gridHoverBandUnderWholeRow();
    void matchesGroup();
    void keywordFilter_data();
    void keywordFilter();
    void checkBoxPreviewFilter();
    void textKeyedGroupRow();
    void itemInGroup_data();
    void itemInGroup();
    void moveChildRows_data();
    void moveChildRows();
};

// The operation text is a small command that visibility() decodes. It must match a branch there
// exactly: "none", like any unknown text, falls through to a plain Refilter().
void TestGroups::visibility_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("shown");
    // The marks are stripped from a copy of kRows, since the view shows group names without them.
    QTest::newRow("everything expanded") << "none" << QStringList(kRows).replaceInStrings("#", "");
    QTest::newRow("collapsed group shows its header only")
        << "collapse Lobby" << QStringList({"x", "Lobby", "Gate", "door", "Yard", "pole", "fence"});
    QTest::newRow("hidden group hides header and items")
        << "hide Gate" << QStringList({"x", "Lobby", "cam1", "cam2", "Yard", "pole", "fence"});
    QTest::newRow("keyword on one item keeps it and its header") << "keyword door" << QStringList({"Gate", "door"});
    QTest::newRow("keyword on a group name keeps all its items")
        << "keyword yard" << QStringList({"Yard", "pole", "fence"});
    QTest::newRow("keyword on one of several items") << "keyword cam2" << QStringList({"Lobby", "cam2"});
    // "x" belongs to no group, so hiding all groups leaves it in the list.
    QTest::newRow("hide all then show one") << "only Gate" << QStringList({"x", "Gate", "door"});
    QTest::newRow("clear all expands and shows hidden groups")
        << "clear" << QStringList({"x", "Lobby", "Gate", "door", "Yard", "pole", "fence"});
    // A state given for a group that the model does not contain must be accepted and change
    // nothing that is shown.
    QTest::newRow("expand state of a missing group") << "missing" << QStringList(kRows).replaceInStrings("#", "");
}

void TestGroups::visibility()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, shown);
    GroupFixture f;
    // The spy is attached before the operation. The check at the end asks for at least one signal,
    // not an exact number, because some operations make several calls on the proxy.
    QSignalSpy refiltered(&f.proxy, &UlvoGroupFilterModel::SigFilterInvalidated);
    if (operation == QLatin1String("collapse Lobby")) {
        f.proxy.SlotSetGroupExpand(QStringLiteral("Lobby"), false);
    } else if (operation == QLatin1String("hide Gate")) {
        f.proxy.SetGroupsShown({{QStringLiteral("Gate"), false}});
        QVERIFY(!f.proxy.IsGroupShown(QStringLiteral("Gate")));
    } else if (operation.startsWith(QLatin1String("keyword "))) {
        // mid(8) drops the eight characters of "keyword ", so "keyword door" filters for "door".
        f.proxy.AddFilter(UlvoGroupCustomFilterPtr(new TestKeywordFilter(operation.mid(8))));
    } else if (operation == QLatin1String("only Gate")) {
        f.proxy.HideAllGroups();
        f.proxy.SetGroupsShown({{QStringLiteral("Gate"), true}});
    } else if (operation == QLatin1String("clear")) {
        f.proxy.SlotSetGroupExpand(QStringLiteral("Lobby"), false);
        f.proxy.SlotSetGroupExpand(QStringLiteral("Gate"), false);
        f.proxy.SetGroupsShown({{QStringLiteral("Gate"), false}, {QStringLiteral("Nowhere"), false}});
        f.proxy.SlotClearAllGroup();
        QVERIFY(f.proxy.GetHiddenGroups().isEmpty());
    } else if (operation == QLatin1String("missing")) {
        f.proxy.SetGroupExpandStates({{QStringLiteral("Nowhere"), false}});
    } else {
        f.proxy.Refilter();
    }
    QCOMPARE(f.Shown(), shown);
    QVERIFY(refiltered.size() >= 1);
}

// Changes the source in several ways under a live filter and a collapsed group, with the fixture's
// tester checking every signal the proxy sends on the way.
void TestGroups::modelTesterWhileRowsChange()
{
    GroupFixture f;
    auto filter = QSharedPointer<TestKeywordFilter>::create(QStringLiteral("o"));
    f.proxy.AddFilter(filter);
    f.proxy.SlotSetGroupExpand(QStringLiteral("Yard"), false);
    // A new group appended and filled.
    QStandardItemModel* extra = MakeGroupModel({"#Roof", "antenna", "door2"}, 2);
    // The row-- undoes the loop's ++row, so row 0 is taken each time until the model is empty.
    // takeRow() hands over the items, which is why deleting the emptied model afterwards does not
    // destroy them.
    for (int row = 0; row < extra->rowCount(); ++row)
        f.source->appendRow(extra->takeRow(row--));
    delete extra;
    // Items of an accepted group header stay; a group stays for one accepted item.
    QCOMPARE(f.Shown(), QStringList({"Lobby", "cam1", "cam2", "Gate", "door", "Yard", "Roof", "antenna", "door2"}));
    f.source->removeRows(2, 2);                                                              // cam1, cam2
    // With cam1 and cam2 gone, "door" has moved from row 5 to row 3. Only its search text is
    // changed: the name itself contains "oo", so the row would survive the next keyword if the
    // filter looked at the name.
    f.source->setData(f.source->index(3, 0), QStringLiteral("gone"), ROLE_ITEM_SEARCH_TEXT); // was "door"
    // Changing the word tells the proxy nothing; adding the same filter object again is what makes
    // it filter anew. "Roof" then matches by its own name and brings "antenna" along, while Lobby,
    // Gate and Yard have no match left.
    filter->Word = QStringLiteral("oo");
    f.proxy.AddFilter(filter);
    QCOMPARE(f.Shown(), QStringList({"Roof", "antenna", "door2"}));
    f.source->insertRow(0, MakeGroupModel({"#Door hall"}, 2, &f.proxy)->takeRow(0));
    QCOMPARE(f.Shown().first(), QStringLiteral("Door hall"));
    f.proxy.RemoveFilter(filter);
    // clear() resets the model instead of removing rows one by one, so the proxy has to drop
    // everything it knows about the old rows on a reset too.
    f.source->clear();
    QCOMPARE(f.proxy.rowCount(), 0);
}

void TestGroups::collapsedItemsAndCounts()
{
    GroupFixture f;
    // The first flag adds the group rows: six items alone, nine rows with the three headers. The
    // second flag includes items hidden in collapsed groups, which makes no difference while
    // everything is expanded.
    QCOMPARE(f.proxy.CountItemRows(false, true), 6);
    QCOMPARE(f.proxy.CountItemRows(true, true), 9);
    f.proxy.SlotSetGroupExpand(QStringLiteral("Lobby"), false);
    // The row is a proxy row, where Lobby is row 1 after "x", but the results are source indexes
    // in the requested column. They have to be, since collapsed items have no proxy row.
    const QList<QModelIndex> hidden = f.proxy.CollapsedGroupItems(1, 1);
    QCOMPARE(hidden.size(), 2);
    QCOMPARE(hidden.at(0), f.source->index(2, 1));
    QCOMPARE(hidden.at(1), f.source->index(3, 1));
    QVERIFY(f.proxy.CollapsedGroupItems(2, 1).isEmpty()); // Gate is expanded
    QVERIFY(f.proxy.CollapsedGroupItems(0, 1).isEmpty()); // an item row
    f.proxy.AddFilter(UlvoGroupCustomFilterPtr(new TestKeywordFilter(QStringLiteral("cam1"))));
    // Collapsed items still have to pass the filters: Lobby holds two cameras, but only cam1
    // matches.
    QCOMPARE(f.proxy.CollapsedGroupItems(0, 0).size(), 1); // Lobby is proxy row 0 now
    // Lobby is still collapsed, so the only row on show is its header. That gives 0 for visible
    // items, 1 once headers are counted, and 1 for items when the collapsed cam1 is counted
    // instead.
    QCOMPARE(f.proxy.CountItemRows(false, false), 0);
    QCOMPARE(f.proxy.CountItemRows(true, false), 1);
    QCOMPARE(f.proxy.CountItemRows(false, true), 1);
}

void TestGroups::groupIndexFollowsCellChanges_data()
{
    // A source row of kRows, the role set in place and the value.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("an item moves into the collapsed group") << 5 << int(ROLE_ITEM_GROUP) << QVariant("Lobby");
    QTest::newRow("an item leaves the collapsed group") << 2 << int(ROLE_ITEM_GROUP) << QVariant("Gate");
    // This leaves two headers with the same name, so the kept index and a fresh one must also
    // agree on which of them FindGroupRow() returns.
    QTest::newRow("a header renamed to the collapsed one") << 4 << int(ROLE_GROUP_NAME) << QVariant("Lobby");
    QTest::newRow("an item becomes a header") << 3 << int(ROLE_ROW_TYPE) << QVariant(int(ROW_TYPE_GROUP));
    QTest::newRow("a header becomes an item") << 1 << int(ROLE_ROW_TYPE) << QVariant(1);
}

// The group index is kept across refilters: a row's group roles changed in place must still
// reach it, so the rows shown match those of a proxy built afresh over the same source.
void TestGroups::groupIndexFollowsCellChanges()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    GroupFixture f;
    // The state is written to the source and not through f.proxy, so that the fresh proxy built
    // below sees the same collapsed group.
    f.source->setData(f.source->index(1, 0), false, ROLE_GROUP_EXPANDED); // Lobby collapsed
    // Refiltering here puts the collapsed state into effect before the change under test, so the
    // proxy has an index that can go stale.
    f.proxy.Refilter();
    f.source->setData(f.source->index(row, 0), value, role);
    f.proxy.Refilter();
    UlvoGroupFilterModel fresh;
    fresh.setSourceModel(f.source);
    QCOMPARE(f.Shown(), Column0(&fresh));
    const QModelIndex lobby = f.proxy.FindGroupRow(QStringLiteral("Lobby"));
    QCOMPARE(lobby, fresh.FindGroupRow(QStringLiteral("Lobby")));
    // Turning Lobby's header into an item can leave no header to find. Both proxies must then
    // agree on the invalid index, and there is no proxy row whose items could be compared.
    if (lobby.isValid()) {
        const int proxyRow = f.proxy.mapFromSource(lobby).row();
        QCOMPARE(f.proxy.CollapsedGroupItems(proxyRow, 1), fresh.CollapsedGroupItems(proxyRow, 1));
    }
}

namespace {
// Counts the reads of the roles the group index is built from.
class GroupReadCountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // Counts only reads that go through the model's data(). Code that asks a QStandardItem
    // directly bypasses this override and is not counted.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == ROLE_GROUP_NAME || role == ROLE_ITEM_GROUP)
            ++reads;
        return QStandardItemModel::data(index, role);
    }
    // Mutable because data() is const.
    mutable int reads = 0;
};
} // namespace

void TestGroups::rowsAppendedOneByOneReadOnce_data()
{
    // Rows as MakeGroupModel takes them; the most reads of group roles the appends may cost.
    QTest::addColumn<QStringList>("rows");
    // The limits assume one counted read per row: the name for a header, the group for an item. In
    // the second case below, six rows cost six reads, and the late header adds one pass over all
    // six, which gives 12.
    QTest::addColumn<int>("mostReads");
    QStringList groups;
    for (int g = 0; g < 60; ++g) {
        groups << QStringLiteral("#Group %1").arg(g);
        for (int i = 0; i < 9; ++i)
            groups << QStringLiteral("cam %1-%2").arg(g).arg(i);
    }
    // 60 headers and 540 items make 600 rows, so 600 reads are allowed. Reading all rows again on
    // each append would need about 180,000.
    QTest::newRow("60 groups of 9 items") << groups << int(groups.size());
    // An item above the first header of its group: the header's append reads every row again.
    QTest::newRow("an item before its header")
        << QStringList({"#Lobby", "cam1", "#Gate", "door", "#Yard", "pole"}) << 6 + 6;
}

// A list filled row by row under the attached proxy reads each new row into the group index
// once: a whole pass per appended row made a list of 100,000 rows cost minutes.
void TestGroups::rowsAppendedOneByOneReadOnce()
{
    QFETCH(QStringList, rows);
    QFETCH(int, mostReads);
    const bool itemFirst = QTest::currentDataTag() == QLatin1String("an item before its header");
    // Declared before the proxy and the tester, so the source outlives both.
    GroupReadCountingModel source(0, 2);
    UlvoGroupFilterModel proxy;
    proxy.setSourceModel(&source);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::unique_ptr<QStandardItemModel> made(MakeGroupModel(rows, 2));
    if (itemFirst) {
        // "door" of Gate comes first, then Lobby and its camera, then Gate's header.
        made->insertRow(0, made->takeRow(3));
    }
    // Attaching the proxy and building the rows must not count, only the appends that follow.
    source.reads = 0;
    while (made->rowCount() > 0)
        source.appendRow(made->takeRow(0));
    QVERIFY2(source.reads <= mostReads, qPrintable(QStringLiteral("%1 reads").arg(source.reads)));
    UlvoGroupFilterModel fresh;
    fresh.setSourceModel(&source);
    // Gate exists only in the second data set. There the collapse shows whether "door", which
    // stands above its header, was assigned to the right group. With the 60 numbered groups both
    // proxies must simply agree that there is no such row.
    proxy.SlotSetGroupExpand(QStringLiteral("Gate"), false);
    fresh.SlotSetGroupExpand(QStringLiteral("Gate"), false);
    QCOMPARE(Column0(&proxy), Column0(&fresh));
    QCOMPARE(proxy.FindGroupRow(QStringLiteral("Gate")), fresh.FindGroupRow(QStringLiteral("Gate")));
}

void TestGroups::sameFilterHeldOnce()
{
    GroupFixture f;
    UlvoGroupCustomFilterPtr filter(new TestKeywordFilter(QStringLiteral("door")));
    // If the second call stored the filter again, the single RemoveFilter() below would leave one
    // copy behind and the list would stay reduced to Gate and "door".
    f.proxy.AddFilter(filter);
    f.proxy.AddFilter(filter);
    QCOMPARE(f.proxy.FilterCount(), 1);
    f.proxy.RemoveFilter(filter);
    QCOMPARE(f.proxy.FilterCount(), 0);
    QCOMPARE(f.proxy.rowCount(), kRows.size());
}

void TestGroups::headerState_data()
{
    // The box is checked when all enabled rows are checked; with no enabled row, all rows count
    // instead, and an empty list counts as checked. The box is enabled only if at least one row
    // is. For example, checks of true, false, true give a checked box when the middle row is
    // disabled, and an unchecked one when it is not.
    QTest::addColumn<QList<bool>>("checks");
    QTest::addColumn<QList<bool>>("disabled");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<bool>("boxEnabled");
    QTest::newRow("every enabled row checked") << QList<bool>{true, true, true} << QList<bool>{} << true << true;
    QTest::newRow("one enabled row unchecked") << QList<bool>{true, false, true} << QList<bool>{} << false << true;
    QTest::newRow("an unchecked disabled row does not count")
        << QList<bool>{true, false, true} << QList<bool>{false, true, false} << true << true;
    QTest::newRow("all rows disabled, not all checked")
        << QList<bool>{true, false, true} << QList<bool>{true, true, true} << false << false;
    QTest::newRow("all rows disabled and checked")
        << QList<bool>{true, true, true} << QList<bool>{true, true, true} << true << false;
    QTest::newRow("no rows") << QList<bool>{} << QList<bool>{} << true << false;
}

void TestGroups::headerState()
{
    QFETCH(QList<bool>, checks);
    QFETCH(QList<bool>, disabled);
    QFETCH(bool, boxChecked);
    QFETCH(bool, boxEnabled);
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2);
    CheckFixture f(model, model);
    // The table takes ownership, so the model is freed with the fixture even when a failed check
    // returns from the test early.
    model->setParent(f.table.data());
    // Marked but not yet computed: unchecked and disabled.
    QVERIFY(!HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
    QVERIFY(!HeaderValue(model, HEADER_ROLE_BOX_ENABLED).toBool());
    if (checks.isEmpty())
        model->removeRows(0, 3);
    else
        SetChecks(model, checks, disabled);
    // The header works out its state later, from the event loop, so the test has to poll for it.
    QTRY_COMPARE(HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool(), boxChecked);
    QTRY_COMPARE(HeaderValue(model, HEADER_ROLE_BOX_ENABLED).toBool(), boxEnabled);
    if (!boxEnabled) {
        // An inactive box does nothing when clicked.
        Grab(f.header);
        Click(f.header, f.header->GetBoxRect().center());
        QCOMPARE(HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool(), boxChecked);
    }
}

void TestGroups::headerStateFollowsTopLevelRowsOnly()
{
    QStandardItemModel* model = MakeModel({"a", "b"}, 2);
    CheckFixture f(model, model);
    model->setParent(f.table.data());
    SetChecks(model, {true, true}, {});
    QTRY_VERIFY(HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
    // A child row below a parent changes nothing; a new unchecked top-level row does.
    model->item(0, 0)->appendRow({new QStandardItem(QStringLiteral("child")), new QStandardItem});
    // Gives a postponed update the chance to run, so that a wrong reaction to the child row would
    // show up in the next check.
    QCoreApplication::processEvents();
    QVERIFY(HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
    // The new cell carries no check value and so reads as unchecked and enabled. The check after
    // it does not wait, so the box has to lose its mark during the insertion itself.
    model->appendRow({new QStandardItem(QStringLiteral("c")), new QStandardItem});
    QVERIFY(!HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
}

void TestGroups::headerClickSetsEnabledRows()
{
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2);
    CheckFixture f(model, model);
    model->setParent(f.table.data());
    // Row 0 is checked, row 1 is not, and row 2 is unchecked and disabled. The box starts
    // unchecked because of row 1, so the first click must set rows and not clear them.
    SetChecks(model, {true, false, false}, {false, false, true});
    QTRY_VERIFY(HeaderValue(model, HEADER_ROLE_BOX_ENABLED).toBool());
    QSignalSpy toggled(f.header, &UlvoCheckBoxHeaderView::SigToggled);
    // Painting the header comes before asking for GetBoxRect() in every test that clicks the box;
    // keep that order in new ones.
    Grab(f.header);
    const QPoint box = f.header->GetBoxRect().center();
    QVERIFY(f.header->sectionViewportPosition(1) <= box.x());
    Click(f.header, box);
    QCOMPARE(toggled.size(), 1);
    QCOMPARE(toggled.first().at(0).toInt(), 1);
    QVERIFY(model->index(0, 1).data(ROLE_CHECK_COPY).toBool());
    QVERIFY(model->index(1, 1).data(ROLE_CHECK_COPY).toBool());
    QVERIFY(!model->index(2, 1).data(ROLE_CHECK_COPY).toBool()); // disabled: left alone
    // The box reads as checked although row 2 is not, because a disabled row does not count. That
    // is also why the second click clears the rows.
    QVERIFY(HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
    Click(f.header, box);
    QVERIFY(!model->index(0, 1).data(ROLE_CHECK_COPY).toBool());
    QVERIFY(!HeaderValue(model, HEADER_ROLE_BOX_CHECKED).toBool());
}

void TestGroups::headerClickReachesCollapsedItems()
{
    GroupFixture g;
    g.proxy.SlotSetGroupExpand(QStringLiteral("Lobby"), false);
    // Declared after the group fixture, so the table is destroyed before the proxy it shows.
    CheckFixture f(&g.proxy, g.source);
    for (int row = 0; row < g.source->rowCount(); ++row)
        g.source->setData(g.source->index(row, 1), false, ROLE_CHECK_COPY);
    // A box that is not enabled ignores clicks, so the test must wait for this state before it
    // clicks.
    QTRY_VERIFY(HeaderValue(g.source, HEADER_ROLE_BOX_ENABLED).toBool());
    Grab(f.header);
    Click(f.header, f.header->GetBoxRect().center());
    for (const char* name : {"x", "cam1", "cam2", "door", "pole", "fence"}) {
        // value(0) yields an invalid index when a name is not found. Its data then reads as false,
        // and the check fails with that name.
        const QModelIndex item =
            g.source->match(g.source->index(0, 0), Qt::DisplayRole, QString::fromLatin1(name)).value(0);
        QVERIFY2(item.sibling(item.row(), 1).data(ROLE_CHECK_COPY).toBool(), name);
    }
    // Group rows never take part.
    QVERIFY(!g.source->index(1, 1).data(ROLE_CHECK_COPY).toBool());
}

// Written quietly, a click still reaches every enabled row, hidden ones too, and the view
// hears of them in one report per run of rows rather than one per cell.
void TestGroups::headerQuietWritesReportTheRows()
{
    GroupFixture g;
    g.proxy.SlotSetGroupExpand(QStringLiteral("Lobby"), false);
    CheckFixture f(&g.proxy, g.source);
    f.header->SetQuietToggleWrites(true);
    for (int row = 0; row < g.source->rowCount(); ++row)
        g.source->setData(g.source->index(row, 1), false, ROLE_CHECK_COPY);
    g.source->setData(g.source->index(8, 1), true, ROLE_CHECK_DISABLED); // fence
    QTRY_VERIFY(HeaderValue(g.source, HEADER_ROLE_BOX_ENABLED).toBool());
    QSignalSpy changed(g.source, &QAbstractItemModel::dataChanged);
    // The slot is called directly, so neither painting nor a mouse position is needed.
    f.header->SlotToggleHeader(1);
    for (int row : {0, 2, 3, 5, 7})
        QVERIFY2(g.source->index(row, 1).data(ROLE_CHECK_COPY).toBool(), qPrintable(QString::number(row)));
    QVERIFY(!g.source->index(8, 1).data(ROLE_CHECK_COPY).toBool()); // disabled
    QVERIFY(!g.source->index(1, 1).data(ROLE_CHECK_COPY).toBool()); // a group row
    // The rows written are 0, 2, 3, 5 and 7. The group rows 1, 4 and 6 between them do not split
    // the run, so one report covers 0 to 7 and ends before the disabled row 8.
    QCOMPARE(changed.size(), 1);
    const QModelIndex top = changed.first().at(0).value<QModelIndex>();
    const QModelIndex bottom = changed.first().at(1).value<QModelIndex>();
    QCOMPARE(qMakePair(top.row(), top.column()), qMakePair(0, 1));
    QCOMPARE(qMakePair(bottom.row(), bottom.column()), qMakePair(7, 1));
    // The report names just the check role, so a listener can tell that nothing else in those
    // cells changed.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{ROLE_CHECK_COPY});
    QVERIFY(HeaderValue(g.source, HEADER_ROLE_BOX_CHECKED).toBool());
    QVERIFY(HeaderValue(g.source, HEADER_ROLE_BOX_ENABLED).toBool());
}

void TestGroups::headerDoubleClickTogglesOnce()
{
    QStandardItemModel* model = MakeModel({"a", "b"}, 2);
    CheckFixture f(model, model);
    model->setParent(f.table.data());
    SetChecks(model, {false, false}, {});
    QTRY_VERIFY(HeaderValue(model, HEADER_ROLE_BOX_ENABLED).toBool());
    Grab(f.header);
    const QPoint box = f.header->GetBoxRect().center();
    QSignalSpy toggled(f.header, &UlvoCheckBoxHeaderView::SigToggled);
    Click(f.header, box);
    // Qt delivers the second press of a double click as this event and not as a normal press. If
    // the header toggled on it as well, the rows would be back to unchecked and the spy would hold
    // two signals.
    Mouse(f.header, QEvent::MouseButtonDblClick, box, Qt::LeftButton, Qt::LeftButton);
    Mouse(f.header, QEvent::MouseButtonRelease, box, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(toggled.size(), 1);
    QVERIFY(model->index(0, 1).data(ROLE_CHECK_COPY).toBool());
}

void TestGroups::headerBoxOnlyAndPreview()
{
    QStandardItemModel* model = MakeModel({"a", "b"}, 2);
    // Gives the section a title, so there is something beside the box to click on.
    model->setHeaderData(1, Qt::Horizontal, QStringLiteral("Enabled"));
    CheckFixture f(model, model);
    model->setParent(f.table.data());
    SetChecks(model, {false, false}, {});
    QTRY_VERIFY(HeaderValue(model, HEADER_ROLE_BOX_ENABLED).toBool());
    f.header->SetToggleOnBoxOnly(true);
    Grab(f.header);
    const QRect box = f.header->GetBoxRect();
    QSignalSpy toggled(f.header, &UlvoCheckBoxHeaderView::SigToggled);
    Click(f.header, QPoint(box.right() + 20, box.center().y())); // on the title
    QCOMPARE(toggled.size(), 0);
    // The answer follows the last click: the section may be sorted after a click on the title, but
    // not after one on the box, so ticking the box does not reorder the list as well.
    QVERIFY(f.header->IsSectionSortable(1));
    Click(f.header, box.center());
    QCOMPARE(toggled.size(), 1);
    QVERIFY(!f.header->IsSectionSortable(1));
    // Switching editing off blocks the box and makes the sections unclickable; the count of
    // signals must therefore stay at 1 for the click that follows.
    f.header->SlotToggleEdit(false);
    QVERIFY(!f.header->sectionsClickable());
    Click(f.header, box.center());
    QCOMPARE(toggled.size(), 1);
    f.header->SlotToggleEdit(true);
    QVERIFY(f.header->sectionsClickable());
}

void TestGroups::gridGroupPress_data()
{
    // Row 0 is the group row and row 1 its item; "expanded" is the state stored on the group row
    // in every case, even when the item is pressed.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("expectedSignals");
    QTest::addColumn<int>("cursor");
    QTest::newRow("expanded group asks to collapse") << 0 << true << 1 << int(CURSOR_POINTING_HAND);
    QTest::newRow("collapsed group asks to expand") << 0 << false << 1 << int(CURSOR_POINTING_HAND);
    QTest::newRow("item row") << 1 << true << 0 << int(CURSOR_ARROW);
}

void TestGroups::gridGroupPress()
{
    QFETCH(int, row);
    QFETCH(bool, expanded);
    QFETCH(int, expectedSignals);
    QFETCH(int, cursor);
    QStandardItemModel* model = MakeGroupModel({"#Lobby", "cam1"}, 3);
    model->setData(model->index(0, 0), expanded, ROLE_GROUP_EXPANDED);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    auto* delegate = new RecordingGridDelegate(&table, &table);
    table.setItemDelegate(delegate);
    table.resize(300, 200);
    table.show();
    QSignalSpy spy(delegate, &UlvoGridDelegate::SigGroupClicked);
    // The point is taken through column 1, while the expanded state is stored in column 0, so the
    // delegate must treat the whole row as the group's and not just its first cell.
    const QPoint at = table.visualRect(model->index(row, 1)).center();
    Mouse(&table, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QVERIFY(IsAppCursor(table.cursor(), cursor));
    Mouse(&table, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.size(), expectedSignals);
    if (expectedSignals) {
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Lobby"));
        // The signal carries the state being asked for, not the current one: pressing an expanded
        // group sends false.
        QCOMPARE(spy.first().at(1).toBool(), !expanded);
    }
    QCOMPARE(model->index(0, 0).data(ROLE_GROUP_EXPANDED).toBool(), expanded); // left to the receiver
}

void TestGroups::gridHoverBandUnderWholeRow()
{
    QStandardItemModel* model = MakeGroupModel({"#Lobby", "cam1", "cam2"}, 3);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    auto* delegate = new RecordingGridDelegate(&table, &table);
    table.setItemDelegate(delegate);
    table.resize(300, 200);
    table.show();
    // The mouse over the last cell of cam1: the band covers the row from the left edge.
    const QRect last = table.visualRect(model->index(1, 2));
    // The pointer is over column 2 only, so a band found at x = 5 proves that the whole row is
    // painted and not just the cell under the mouse.
    Mouse(&table, QEvent::MouseMove, last.center(), Qt::NoButton, Qt::NoButton);
    QCOMPARE(delegate->GetHoverRow(), 1);
    QImage image = Grab(table.viewport());
    // The columns may be wider than the viewport, so the sample point is limited to the image and
    // then moved three pixels inwards.
    const int right = qMin(last.right(), image.width() - 1) - 3;
    QVERIFY(Near(image.pixel(5, last.top() + 4), GridColor::Hover));
    QVERIFY(Near(image.pixel(right, last.top() + 4), GridColor::Hover));
    QVERIFY(!Near(image.pixel(5, table.visualRect(model->index(2, 0)).top() + 4), GridColor::Hover));
    // The group row: its title cell spans the row; the arrow sits at the left edge.
    QCOMPARE(table.columnSpan(0, 0), 3);
    // Gone from the table: no band.
    QEvent leave(QEvent::Leave);
    // The test moves no real pointer, so the leave event has to be sent by hand. A hover row of -1
    // means none, and the pixel sampled earlier must be white again.
    QApplication::sendEvent(&table, &leave);
    QCOMPARE(delegate->GetHoverRow(), -1);
    image = Grab(table.viewport());
    QVERIFY(Near(image.pixel(5, last.top() + 4), Qt::white));
}

void TestGroups::matchesGroup()
{
    QStandardItemModel* model = MakeGroupModel({"#Lobby", "cam1"}, 1);
    // Puts a conflicting group on the header row: a header must be matched by its own name, Lobby,
    // and never by the group role that item rows use. The last check in this test shows that names
    // are compared with case.
    model->setData(model->index(0, 0), QStringLiteral("Gate"), ROLE_ITEM_GROUP);
    QVERIFY(UlvoGridDelegate::MatchesGroup(model->index(0, 0), QStringLiteral("Lobby")));
    QVERIFY(!UlvoGridDelegate::MatchesGroup(model->index(0, 0), QStringLiteral("Gate")));
    QVERIFY(UlvoGridDelegate::MatchesGroup(model->index(1, 0), QStringLiteral("Lobby")));
    QVERIFY(!UlvoGridDelegate::MatchesGroup(model->index(1, 0), QStringLiteral("lobby")));
    delete model;
}

void TestGroups::keywordFilter_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("empty keeps everything") << "" << QStringList(kRows).replaceInStrings("#", "");
    // Unlike MatchesGroup(), the keyword ignores case: "LOBBY" finds Lobby and "Fen" finds
    // "fence".
    QTest::newRow("group name keeps its items") << "LOBBY" << QStringList({"Lobby", "cam1", "cam2"});
    QTest::newRow("one item keeps its group row") << "Fen" << QStringList({"Yard", "fence"});
    // "far" occurs only in the text that the test puts in column 1 of "door", so a filter that
    // searched just the first column would show nothing.
    QTest::newRow("later column searched") << "far" << QStringList({"Gate", "door"});
    QTest::newRow("no match") << "zzz" << QStringList();
}

void TestGroups::keywordFilter()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, shown);
    GroupFixture f;
    f.source->setData(f.source->index(5, 1), QStringLiteral("far gate"), ROLE_ITEM_SEARCH_TEXT);
    // Starts with a word that no row contains, so the expected rows can only appear if
    // SetKeyword() really replaces it.
    auto filter = QSharedPointer<UlvoKeywordFilter>::create(QStringLiteral("nothing"));
    f.proxy.AddFilter(filter);
    filter->SetKeyword(keyword);
    f.proxy.AddFilter(filter); // the same object again: refiltered, held once
    QCOMPARE(f.proxy.FilterCount(), 1);
    QCOMPARE(f.Shown(), shown);
}

void TestGroups::checkBoxPreviewFilter()
{
    GroupFixture f;
    f.proxy.AddFilter(UlvoGroupCustomFilterPtr(new UlvoCheckBoxPreviewFilter));
    // The headers are gone as well, because this filter accepts items only and a header stays only
    // for an accepted item.
    QCOMPARE(f.Shown(), QStringList()); // no check-box column: no item row
    f.source->setHeaderData(1, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_COLUMN_KIND);
    // Source row 3 is cam2. It is the only row with a true value in the marked column, so it stays
    // together with its header Lobby.
    f.source->setData(f.source->index(3, 1), true, Qt::DisplayRole);
    f.proxy.Refilter();
    QCOMPARE(f.Shown(), QStringList({"Lobby", "cam2"}));
}

void TestGroups::textKeyedGroupRow()
{
    for (const bool expanded : {true, false}) {
        // The item is never put into a model, so the test has to own it.
        std::unique_ptr<QStandardItem> item(CreateGroupItem(QStringLiteral("6"), expanded));
        QCOMPARE(item->data(ROLE_ROW_TYPE).toInt(), int(ROW_TYPE_GROUP));
        QCOMPARE(item->data(ROLE_GROUP_EXPANDED).toBool(), expanded);
        QCOMPARE(item->data(ROLE_GROUP_NAME), QVariant(QStringLiteral("6"))); // kept as text
        QVERIFY(!(item->flags() & Qt::ItemIsSelectable));
        // Both functions must produce the same three group roles and the same flags, so that code
        // reading a group row need not know which of them made it.
        std::unique_ptr<QStandardItem> twin(CreateGroupTitleItem(QStringLiteral("6"), expanded));
        for (const int role : {int(ROLE_ROW_TYPE), int(ROLE_GROUP_EXPANDED), int(ROLE_GROUP_NAME)})
            QCOMPARE(twin->data(role), item->data(role));
        QCOMPARE(twin->flags(), item->flags());
    }
}

void TestGroups::itemInGroup_data()
{
    QTest::addColumn<bool>("groupRow");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("inGroup");
    QTest::newRow("group row, text key") << true << QVariant(QStringLiteral("3")) << 3 << true;
    QTest::newRow("group row, other text key") << true << QVariant(QStringLiteral("8")) << 3 << false;
    QTest::newRow("group row, int key") << true << QVariant(2) << 2 << true;
    QTest::newRow("item row, text group") << false << QVariant(QStringLiteral("6")) << 6 << true;
    QTest::newRow("item row, int group") << false << QVariant(0) << 0 << true;
    // Text that is no number, and a missing value, both turn into 0 when converted with toInt().
    // Without a check that the conversion worked, such rows would count as members of group 0.
    QTest::newRow("item row, text no number is no group 0") << false << QVariant(QStringLiteral("cam")) << 0 << false;
    QTest::newRow("item row, no group is no group 0") << false << QVariant() << 0 << false;
}

void TestGroups::itemInGroup()
{
    QFETCH(bool, groupRow);
    QFETCH(QVariant, stored);
    QFETCH(int, group);
    QFETCH(bool, inGroup);
    std::unique_ptr<QStandardItem> item(groupRow ? CreateGroupItem(QString(), true) : new QStandardItem);
    // Each row kind is read under its own role only: the other role holds a decoy.
    item->setData(stored, groupRow ? ROLE_GROUP_NAME : ROLE_ITEM_GROUP);
    // The decoy is one more than the group asked for: for group 3 the unused role holds 4. Reading
    // the wrong role would therefore turn an expected match into a miss.
    item->setData(group + 1, groupRow ? ROLE_ITEM_GROUP : ROLE_GROUP_NAME);
    QCOMPARE(IsItemInGroup(item.get(), group), inGroup);
    // A null item is a valid argument and belongs to no group.
    QVERIFY(!IsItemInGroup(nullptr, group));
}

void TestGroups::moveChildRows_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("target");
    // The position counts the target's rows before the move, so 1 puts the block between b0 and
    // b1. The moved rows keep their own order.
    QTest::newRow("after the first row") << 1 << QStringList{"b0", "x0", "x1", "x2", "b1"};
    QTest::newRow("past the end: appended") << 99 << QStringList{"b0", "b1", "x0", "x1", "x2"};
}

void TestGroups::moveChildRows()
{
    QFETCH(int, position);
    QStandardItemModel model(0, 2);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto addRow = [](QStandardItem* parent, const QString& name) {
        parent->appendRow({new QStandardItem(name), new QStandardItem(name + QStringLiteral(" cell"))});
    };
    auto* from = new QStandardItem(QStringLiteral("from"));
    auto* to = new QStandardItem(QStringLiteral("to"));
    model.appendRow({from, new QStandardItem});
    model.appendRow({to, new QStandardItem});
    // "keep" does not match the test used for the move, and it splits the matching rows into two
    // separate runs.
    for (const char* name : {"x0", "keep", "x1", "x2"})
        addRow(from, QString::fromLatin1(name));
    for (const char* name : {"b0", "b1"})
        addRow(to, QString::fromLatin1(name));
    // The spies are attached after both lists are filled, so they count only what the move itself
    // does.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    MoveChildRows(from, to, position, [](const QStandardItem* row) { return row->text().startsWith('x'); });

    QStringList names;
    for (int row = 0; row < to->rowCount(); ++row) {
        names << to->child(row, 0)->text();
        // The second column travels with its row.
        QCOMPARE(to->child(row, 1)->text(), names.last() + QStringLiteral(" cell"));
    }
    // QTEST compares with the "target" column of the current data row, which is why that column is
    // not fetched above.
    QTEST(names, "target");
    QCOMPARE(from->rowCount(), 1);
    QCOMPARE(from->child(0, 0)->text(), QStringLiteral("keep"));
    QCOMPARE(from->child(0, 1)->text(), QStringLiteral("keep cell"));
    // One insertion for all moved rows; one removal per run of them ("x1, x2" and "x0").
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 2);
}

// The result is added to the total in main(), so it must be 0 only when every test passed.
int RunGroupTests(int argc, char** argv)
{
    TestGroups test;
    return RunTestObject(&test, argc, argv);
}

#include "TestGroups.moc"
