// The table view, its header and proxy, its column widths and the fit-content table.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"

#include "gui/Grid/UlvoFitContentHeightTable.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMovie>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

using namespace GridTest;

namespace {
// Drives a UlvoTable through Qt Test: it builds a small item model, hands it to a table, sends
// real or synthetic events and compares the resulting row order, selection, widths or tool tips.
// The helpers up front turn sections, titles and columns into points and numbers that several
// tests share. Slots ending in _data fill a table of cases, and the slot of the same name runs
// once per case, reading the values by column name. Tests with a plain model index straight into
// it, while sorting puts a proxy between model and view, so row order is then read through the
// table's own model. RunTableTests at the end is the way in.
QPoint SectionPoint(QHeaderView* header, int section, int dx = 10)
{
    return QPoint(header->sectionViewportPosition(section) + dx, header->height() / 2);
}

// What the header needs to draw the title whole: 12 px text, 9 px in from the left, 8 from the right.
int TitleRoom(QHeaderView* header, const QString& title)
{
    QFont font = header->font();
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(title) + 17;
}

// Reads the widths by logical column number, so the list lines up with the column numbers given to
// SetColumnWidth and SetColumnStretch.
QList<int> Widths(QTableView* table, int columns)
{
    QList<int> widths;
    for (int column = 0; column < columns; ++column)
        widths.append(table->columnWidth(column));
    return widths;
}

// A sortable table over "b", "a", "c" with a second column "3", "1", "2".
struct SortFixture
{
    SortFixture()
    {
        // Row by row the pairs are b-3, a-1 and c-2. Sorting by the second column gives a, c, b or
        // its reverse, which differs from both orders of the first column, so a sort by the wrong
        // column shows up in Order().
        model = MakeModel({"b", "a", "c"}, 2);
        const QStringList second = {"3", "1", "2"};
        for (int row = 0; row < 3; ++row)
            model->setData(model->index(row, 1), second.at(row));
        table.reset(new UlvoTable(nullptr));
        table->setModel(model);
        table->SetSortingEnabled(true, Qt::DisplayRole);
        table->horizontalHeader()->setSectionsClickable(true);
        table->resize(300, 150);
        table->show();
    }
    // Once sorting is on, table->model() is the proxy, so this gives the order the user sees. The
    // source model keeps b, a, c throughout.
    QStringList Order() const { return Column0(table->model()); }
    // Not deleted here: switching sorting on makes the proxy the parent of the model, which then
    // goes when the proxy does.
    QStandardItemModel* model;
    QScopedPointer<UlvoTable> table;
};
} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// new test needs its declaration here, and a data slot must carry the test's name plus _data to be
// picked up.
class TestTable : public QObject
{
    Q_OBJECT
private slots:
    void proxyAtFirstSortingWithModel();
    void proxyUnderModelTester();
    void proxyCheckedOnlyAndFilter();
    void proxyMixedValuesStrictOrder();
    void selectionSignal_data();
    void selectionSignal();
    void restoreSelectionByKey();
    void groupRowsSpanned();
    void animationsShareOneMovie();
    void twoPartToolTip_data();
    void twoPartToolTip();
    void noSidewaysScrolling();
    void unsortableSectionKeepsOrder();
    void releaseAwayFromPressSortsNothing_data();
    void releaseAwayFromPressSortsNothing();
    void columnWidths_data();
    void columnWidths();
    void rejectedWidthSettingsLogged();
    void dividerDragKeepsProportions();
    void cutTitlesTakeRoom_data();
    void cutTitlesTakeRoom();
    void draggedWidthsStayTheUsers();
    void fitContentHeight();
};

// Follows the proxy through its life: refused without a model, made on the first successful call,
// reused on the next one and kept when sorting is switched off.
void TestTable::proxyAtFirstSortingWithModel()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_ERROR);
    UlvoTable table(nullptr);
    // With no model the request is dropped, not remembered: there is no proxy, IsSortingRequested
    // stays false and an error is logged. The caller has to ask again after setModel, as happens
    // below.
    table.SetSortingEnabled(true, 257);
    QVERIFY(!table.GetProxyModel());
    QVERIFY(!table.IsSortingRequested());
    QVERIFY(log.Text().contains(QStringLiteral("Model is null, please asssign model first")));

    QPointer<QStandardItemModel> model = MakeModel({"x", "y"}, 1);
    table.setModel(model);
    table.SetSortingEnabled(true, 257);
    UlvoProxyModel* proxy = table.GetProxyModel();
    QVERIFY(proxy);
    QCOMPARE(table.model(), proxy);
    QCOMPARE(proxy->sourceModel(), model.data());
    // The proxy takes over the model as its child, so code that still holds the model must not
    // delete it separately or use it after the proxy is gone.
    QCOMPARE(model->parent(), proxy);
    QCOMPARE(proxy->sortRole(), 257);
    // Another role on a table that already has its proxy changes only the sort role. The same
    // proxy object must remain, since pointers from GetProxyModel would dangle otherwise.
    table.SetSortingEnabled(true, 258);
    QCOMPARE(table.GetProxyModel(), proxy);
    QCOMPARE(proxy->sortRole(), 258);
    table.SetSortingEnabled(false, 0);
    QCOMPARE(table.model(), proxy); // switching off keeps the proxy
}

// Puts the proxy through inserts, edits, removals, filtering and a clear while Qt's model tester
// listens. In Fatal mode the tester aborts at the first inconsistent signal or index, so most of
// the checking happens inside these calls rather than in the final compare.
void TestTable::proxyUnderModelTester()
{
    QStandardItemModel* model = MakeModel({"b", "a", "c"}, 3);
    UlvoProxyModel proxy(nullptr);
    model->setParent(&proxy);
    proxy.setSourceModel(model);
    // Declared after the proxy, so it is destroyed first and never watches a dead model.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Sorting comes first so that the later source changes must pass through a mapping that
    // differs from the source order.
    proxy.sort(0);
    model->appendRow(new QStandardItem(QStringLiteral("A")));
    model->insertRow(0, new QStandardItem(QStringLiteral("z")));
    model->setData(model->index(1, 0), QStringLiteral("aa"));
    // The source holds z, aa, a, c, A at this point. Removing two rows from row 1 takes out aa and
    // a, which need not be neighbours in a sorted view, and leaves z, c, A.
    model->removeRows(1, 2);
    proxy.SetFilterText(QStringLiteral("A"));
    proxy.SetShowCheckedOnly(true);
    proxy.SetShowCheckedOnly(false);
    // Column -1 ends the sorting and brings back the source order, so the clear that follows is
    // tested on an unsorted proxy.
    proxy.sort(-1);
    model->clear();
    QCOMPARE(proxy.rowCount(), 0);
}

// Checks the two row filters alone and together: a row has to pass both while both are on.
void TestTable::proxyCheckedOnlyAndFilter()
{
    QStandardItemModel* model = MakeModel({"Alpha", "beta", "Gamma"}, 2);
    UlvoProxyModel proxy(nullptr);
    model->setParent(&proxy);
    proxy.setSourceModel(model);
    proxy.SetShowCheckedOnly(true);
    QCOMPARE(proxy.rowCount(), 0); // no check-box column: nothing passes
    // The proxy learns from the horizontal header data which column holds the check boxes and
    // under which role their state is stored. Both entries are needed before a row can count as
    // checked.
    model->setHeaderData(1, Qt::Horizontal, COLUMN_KIND_MARK, HEADER_ROLE_COLUMN_KIND);
    model->setHeaderData(1, Qt::Horizontal, ROLE_CHECK_COPY, HEADER_ROLE_CHECK_ROLE);
    model->setData(model->index(0, 1), true, ROLE_CHECK_COPY);
    model->setData(model->index(2, 1), true, ROLE_CHECK_COPY);
    proxy.SetShowCheckedOnly(true);
    QCOMPARE(Column0(&proxy), QStringList({"Alpha", "Gamma"}));
    // The first column reads just Gamma, so the match for GAMMA-1 has to come from the second
    // column.
    proxy.SetFilterText(QStringLiteral("GAMMA-1")); // any column, any case
    QCOMPARE(Column0(&proxy), QStringList({"Gamma"}));
    // The checked-only filter must go off before the next text: beta was never checked and would
    // stay hidden. ET is found inside beta, whatever the case.
    proxy.SetShowCheckedOnly(false);
    proxy.SetFilterText(QStringLiteral("ET"));
    QCOMPARE(Column0(&proxy), QStringList({"beta"}));
}

void TestTable::proxyMixedValuesStrictOrder()
{
    // Numbers, texts, dates and empty cells under one sort role: sorting both ways gives
    // mirror images, which needs a strict order across kinds.
    QStandardItemModel* model = new QStandardItemModel(0, 1);
    // Number 10 and text "10" are both present on purpose. They read the same on screen but belong
    // to different kinds, so the order has to tell them apart by type.
    const QList<QVariant> values = {10,         QStringLiteral("9"),   2.5,
                                    QVariant(), QStringLiteral("abc"), QDate(2020, 1, 2),
                                    3,          QStringLiteral("10"),  QDate(2019, 5, 5)};
    for (const QVariant& value : values) {
        auto* item = new QStandardItem;
        // The typed value goes under the sort role and its string form under the display role, so
        // sorting sees the kinds while Column0 reads plain text.
        item->setData(value, ROLE_CHECK_COPY);
        item->setText(value.toString());
        model->appendRow(item);
    }
    UlvoProxyModel proxy(nullptr);
    model->setParent(&proxy);
    proxy.setSourceModel(model);
    proxy.setSortRole(ROLE_CHECK_COPY);
    proxy.sort(0, Qt::AscendingOrder);
    const QStringList up = Column0(&proxy);
    proxy.sort(0, Qt::DescendingOrder);
    QStringList down = Column0(&proxy);
    // Qt's proxy sorts stably, so two different values that compared as equal would keep their
    // source order in both directions, and the reversed list would no longer match.
    std::reverse(down.begin(), down.end());
    QCOMPARE(up, down);
    // The kinds rank as empty, numbers, dates, texts. Whole and fractional numbers compare
    // together, 2.5 before 3 before 10, while texts compare as characters, which puts "10" before
    // "9".
    QCOMPARE(up, QStringList({"", "2.5", "3", "10", "2019-05-05", "2020-01-02", "10", "9", "abc"}));
    // Equal values fall back to the secondary roles, in order.
    model->setData(model->index(0, 0), 7, ROLE_CHECK_COPY);
    // Rows 0 and 6, shown as 10 and 3, now tie at 7 under the sort role. Their secondary values
    // are 2 and 1, so 3 must come first, although 10 stands earlier in the source.
    model->setData(model->index(6, 0), 7, ROLE_CHECK_COPY);
    model->setData(model->index(0, 0), 2, ROLE_VALUE_TEXT);
    model->setData(model->index(6, 0), 1, ROLE_VALUE_TEXT);
    proxy.SetSecondarySortRoles({ROLE_VALUE_TEXT});
    proxy.sort(0, Qt::AscendingOrder);
    // The display texts did not change, so the rows are still found as 3 and 10. The text "10" is
    // also in the list, but texts rank after numbers, so indexOf meets the numeric row first.
    const QStringList tie = Column0(&proxy);
    QVERIFY(tie.indexOf(QStringLiteral("3")) < tie.indexOf(QStringLiteral("10")));
}

// Each case expects exactly one signal, including the press that empties the selection, so a
// listener also hears that nothing is selected any more.
void TestTable::selectionSignal_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expectedSignals");
    QTest::addColumn<bool>("selectionLeft");
    QTest::newRow("press on a row") << "press row" << 1 << true;
    QTest::newRow("press on empty space clears") << "press empty" << 1 << false;
    QTest::newRow("release") << "release" << 1 << true;
    QTest::newRow("down key") << "Down" << 1 << true;
    QTest::newRow("page down key") << "PageDown" << 1 << true;
    QTest::newRow("home key moves the row too") << "Home" << 1 << true;
    QTest::newRow("end key moves the row too") << "End" << 1 << true;
}

void TestTable::selectionSignal()
{
    QFETCH(QString, action);
    QFETCH(int, expectedSignals);
    QFETCH(bool, selectionLeft);
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.resize(300, 200);
    table.show();
    // Row 1 is selected before the spy exists, so its own signal is not counted. Starting in the
    // middle leaves the keys room to move both up and down.
    table.selectRow(1);
    QSignalSpy spy(&table, &UlvoTable::SigSelected);
    // The table has no proxy here, so a source index can be passed to visualRect directly.
    const QPoint row0 = table.visualRect(model->index(0, 0)).center();
    if (action == QLatin1String("press row"))
        Mouse(&table, QEvent::MouseButtonPress, row0, Qt::LeftButton, Qt::LeftButton);
    else if (action == QLatin1String("press empty"))
        Mouse(&table, QEvent::MouseButtonPress, QPoint(20, 150), Qt::LeftButton, Qt::LeftButton);
    else if (action == QLatin1String("release"))
        Mouse(&table, QEvent::MouseButtonRelease, row0, Qt::LeftButton, Qt::NoButton);
    else
        QTest::keyClick(&table, action == QLatin1String("Down")       ? Qt::Key_Down
                                : action == QLatin1String("PageDown") ? Qt::Key_PageDown
                                : action == QLatin1String("Home")     ? Qt::Key_Home
                                                                      : Qt::Key_End);
    QCOMPARE(spy.size(), expectedSignals);
    // A negative row stands for no selection, which is what the press below the last row must
    // leave behind.
    QCOMPARE(table.GetSelectedRow() >= 0, selectionLeft);
}

// The selection is stored by key, not by row number, so it survives a model that is emptied and
// refilled in another order.
void TestTable::restoreSelectionByKey()
{
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2);
    for (int row = 0; row < 3; ++row)
        model->setData(model->index(row, 0), row + 5, ROLE_CHECK_COPY);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    // The key role and its column have to be set before SaveSelection, and saving has to come
    // before the rows go, because removing them drops the selection.
    table.SetSelectionKey(ROLE_CHECK_COPY, 0);
    table.selectRow(2); // key 7
    table.SaveSelection();
    model->removeRows(0, 3);
    // The rows come back in reverse, so key 7 moves from row 2 to row 0. A restore by row number
    // would select key 5 instead.
    for (int key : {7, 6, 5}) {
        auto* item = new QStandardItem(QString::number(key));
        item->setData(key, ROLE_CHECK_COPY);
        model->appendRow({item, new QStandardItem});
    }
    table.RestoreSelection();
    QCOMPARE(table.GetSelectedRow(), 0);
    QCOMPARE(table.SelectedRowCount(), 1);
    // One row across two columns gives two indexes, so the restore selects the whole row and not
    // only the key cell.
    QCOMPARE(table.SelectedIndexCount(), 2);
    table.clearSelection();
    table.RestoreSelection(); // the keys stay stored
    QCOMPARE(table.GetSelectedRow(), 0);
}

// A group row spans all three columns and an ordinary row keeps a span of 1. Setting the model
// alone does not create the span; showing the table does.
void TestTable::groupRowsSpanned()
{
    QStandardItemModel* model = MakeGroupModel({"#Lobby", "cam1", "cam2"}, 3);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.resize(300, 200);
    QCOMPARE(table.columnSpan(0, 0), 1);
    table.show();
    QCOMPARE(table.columnSpan(0, 0), 3); // spanned when shown
    QCOMPARE(table.columnSpan(1, 0), 1);
    model->setData(model->index(2, 0), ROW_TYPE_GROUP, ROLE_ROW_TYPE);
    QCOMPARE(table.columnSpan(2, 0), 3); // and after a data change
}

// All animated cells of one kind share a movie, which runs as long as at least one cell uses it
// and is paused when the last one stops.
void TestTable::animationsShareOneMovie()
{
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 1);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.SetSortingEnabled(true, Qt::DisplayRole); // cells given as source indexes still work
    table.StartAnimate(model->index(0, 0), 0);
    // Given as a proxy index this time. Proxy row 1 is b in either sort direction, so it is a
    // different cell from the a started above.
    table.StartAnimate(table.model()->index(1, 0), 0);
    QMovie* movie = table.GetAnimationMovie(0);
    QVERIFY(movie && movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    // The cell itself carries the movie pointer under ROLE_ANIMATION. Stopping clears that role
    // for the one cell, while the movie goes on for the others.
    QCOMPARE(model->index(0, 0).data(ROLE_ANIMATION).value<QMovie*>(), movie);
    table.StopAnimate(model->index(0, 0));
    QVERIFY(!model->index(0, 0).data(ROLE_ANIMATION).isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    table.StopAnimate(table.model()->index(1, 0));
    QCOMPARE(movie->state(), QMovie::Paused);
    table.StartAnimate(model->index(2, 0), 1); // no such kind
    QVERIFY(!table.GetAnimationMovie(1));
    table.StartAnimate(model->index(2, 0), 0);
    QCOMPARE(movie->state(), QMovie::Running);
    // The last animated cell disappears with its row and nobody calls StopAnimate for it, yet the
    // movie must still pause.
    model->removeRows(0, model->rowCount());
    QCOMPARE(movie->state(), QMovie::Paused);
}

void TestTable::twoPartToolTip_data()
{
    QTest::addColumn<int>("tips");
    QTest::addColumn<int>("dx");
    QTest::addColumn<QString>("shown");
    // dx is counted from the right edge of the expand arrow. An offset of 2 falls on the 20 pixel
    // wide picture, and 80 lies well past it.
    QTest::newRow("over the picture") << 2 << 2 << "picture tip";
    QTest::newRow("over the rest") << 2 << 80 << "rest tip";
    QTest::newRow("one tip only: the ordinary tool tip") << 1 << 80 << "plain tip";
}

void TestTable::twoPartToolTip()
{
    QFETCH(int, tips);
    QFETCH(int, dx);
    QFETCH(QString, shown);
    QStandardItemModel* model = MakeModel({"a"}, 1);
    QPixmap picture(20, 20);
    picture.fill(Qt::red);
    model->setData(model->index(0, 0), picture, Qt::DecorationRole);
    model->setData(model->index(0, 0), QStringLiteral("plain tip"), Qt::ToolTipRole);
    QStringList list = {QStringLiteral("picture tip"), QStringLiteral("rest tip")};
    // With tips at 1 the list holds only the picture text. That is too few for a split tool tip,
    // so the text under Qt::ToolTipRole is shown instead.
    model->setData(model->index(0, 0), QVariant(list.mid(0, tips)), ROLE_CELL_TOOLTIPS);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.SetCellToolTipEnabled(true);
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The picture does not begin at the cell's left edge. The width of the arrow image is added to
    // the position so that dx keeps its meaning whatever size ScalePath selects.
    const int arrow =
        QPixmap(ScalePath(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_down_normal.png"))).width();
    const QRect cell = table.visualRect(model->index(0, 0));
    const QPoint pos(cell.left() + arrow + dx, cell.center().y());
    QHelpEvent event(QEvent::ToolTip, pos, table.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(table.viewport(), &event);
    QTRY_COMPARE(QToolTip::text(), shown);
    // The tool tip is shared by the whole application, so it is hidden here to keep it from
    // carrying over into the next case.
    QToolTip::hideText();
}

// A 900 pixel section in a 300 pixel table gives the scroll bar a real range, which is checked
// first; otherwise the test would pass with nothing to scroll. Cells and header must both stay at
// 0 after the bar moves.
void TestTable::noSidewaysScrolling()
{
    QStandardItemModel* model = MakeModel({"a", "b"}, 3);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.horizontalHeader()->setStretchLastSection(false);
    table.horizontalHeader()->resizeSection(0, 900);
    table.resize(300, 200);
    table.show();
    QVERIFY(table.horizontalScrollBar()->maximum() > 0);
    table.horizontalScrollBar()->setValue(200);
    QCOMPARE(table.visualRect(model->index(0, 0)).left(), 0);
    QCOMPARE(table.horizontalHeader()->offset(), 0);
}

void TestTable::unsortableSectionKeepsOrder()
{
    SortFixture f;
    QHeaderView* header = f.table->horizontalHeader();
    f.table->SetUnsortableColumns({1});
    Click(header, SectionPoint(header, 0));
    const QStringList sorted = f.Order();
    // The direction of the first click is left open. What counts is that the next click on section
    // 1 changes nothing and the one after it on section 0 reverses the order.
    QVERIFY(sorted == QStringList({"a", "b", "c"}) || sorted == QStringList({"c", "b", "a"}));
    const Qt::SortOrder order = header->sortIndicatorOrder();
    // A sort by this column would give a, c, b or b, c, a, neither of which can equal the order
    // remembered above. The indicator has to stay on section 0 as well, or it would point at a
    // column that is not sorted.
    Click(header, SectionPoint(header, 1));
    QCOMPARE(f.Order(), sorted);
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), order);
    Click(header, SectionPoint(header, 0));
    QStringList reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(f.Order(), reversed);
}

void TestTable::releaseAwayFromPressSortsNothing_data()
{
    QTest::addColumn<bool>("belowHeader");
    QTest::newRow("release on another section") << false;
    QTest::newRow("release below the header") << true;
}

// A click sorts only if press and release land on the same section. Both the rows and the
// indicator are compared with their state before the press, since either could change alone.
void TestTable::releaseAwayFromPressSortsNothing()
{
    QFETCH(bool, belowHeader);
    SortFixture f;
    QHeaderView* header = f.table->horizontalHeader();
    const QStringList before = f.Order();
    const int indicator = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const QPoint press = SectionPoint(header, 1);
    const QPoint release = belowHeader ? QPoint(press.x(), header->height() + 20) : SectionPoint(header, 0);
    Mouse(header, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    Mouse(header, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.Order(), before);
    QCOMPARE(header->sortIndicatorSection(), indicator);
    QCOMPARE(header->sortIndicatorOrder(), order);
}

// Fixed columns are served first and the rest is split by stretch: 600 less 100 leaves 500, which
// 1:3 divides into 125 and 375.
void TestTable::columnWidths_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVariantMap>("fixed");
    QTest::addColumn<QVariantMap>("stretches");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("fixed then 1:3") << 3 << 600 << QVariantMap{{"0", 100}} << QVariantMap{{"1", 1}, {"2", 3}}
                                    << QList<int>{100, 125, 375};
    QTest::newRow("540:80 at 620") << 2 << 620 << QVariantMap() << QVariantMap{{"0", 540}, {"1", 80}}
                                   << QList<int>{540, 80};
    QTest::newRow("540:80 at 310") << 2 << 310 << QVariantMap() << QVariantMap{{"0", 540}, {"1", 80}}
                                   << QList<int>{270, 40};
    // Column 2 has no setting, so the 3 on column 1 is not used as a ratio. The 400 left after the
    // fixed 80 is halved.
    QTest::newRow("a column without setting evens the stretches")
        << 3 << 480 << QVariantMap{{"0", 80}} << QVariantMap{{"1", 3}} << QList<int>{80, 200, 200};
    QTest::newRow("fixed width wins over a stretch")
        << 2 << 300 << QVariantMap{{"0", 100}} << QVariantMap{{"0", 5}, {"1", 1}} << QList<int>{100, 200};
    // If the 4 on column 7 still counted, the first two columns would get about 42 and 85 instead
    // of 100 and 200.
    QTest::newRow("settings past the last column are dropped")
        << 2 << 300 << QVariantMap() << QVariantMap{{"0", 1}, {"1", 2}, {"7", 4}} << QList<int>{100, 200};
}

void TestTable::columnWidths()
{
    QFETCH(int, columns);
    QFETCH(int, width);
    QFETCH(QVariantMap, fixed);
    QFETCH(QVariantMap, stretches);
    QFETCH(QList<int>, expected);
    QStandardItemModel* model = MakeModel({"a"}, columns);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        table.SetColumnWidth(it.key().toInt(), it.value().toInt());
    // Stretches are set after the fixed widths, so in the case with both on column 0 the fixed
    // width wins although the stretch came last. The final check confirms that the column is not
    // kept in both maps.
    for (auto it = stretches.cbegin(); it != stretches.cend(); ++it)
        table.SetColumnStretch(it.key().toInt(), it.value().toInt());
    table.resize(width, 200);
    table.show();
    QCOMPARE(Widths(&table, columns), expected);
    QVERIFY(!table.GetColumnStretches().contains(7));
    QVERIFY(!(table.GetColumnWidths().contains(0) && table.GetColumnStretches().contains(0)));
}

// A stretch of 0 and a negative column are turned down before anything is stored, and each leaves
// a warning naming the values it was given.
void TestTable::rejectedWidthSettingsLogged()
{
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_WARN);
    UlvoTable table(nullptr);
    table.SetColumnStretch(2, 0);
    table.SetColumnWidth(-1, 50);
    QVERIFY(table.GetColumnStretches().isEmpty());
    QVERIFY(table.GetColumnWidths().isEmpty());
    QVERIFY(log.Text().contains(QStringLiteral("SetColumnStretch with wrong param, Column = [2] Stretch = [0]")));
    QVERIFY(log.Text().contains(QStringLiteral("SetColumnWidth with wrong param, Column = [-1] Width = [50]")));
}

void TestTable::dividerDragKeepsProportions()
{
    QStandardItemModel* model = MakeModel({"a", "b"}, 3);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    for (int column = 0; column < 3; ++column)
        table.SetColumnStretch(column, 1);
    table.SetupHeaderResize(true, {});
    table.resize(600, 200);
    table.show();
    QCOMPARE(Widths(&table, 3), QList<int>({200, 200, 200}));
    QHeaderView* header = table.horizontalHeader();
    // The signal is connected by its text because header is a plain QHeaderView pointer, whose
    // class does not declare it.
    QSignalSpy drags(header, SIGNAL(SigResizeSections(int, QPoint, QMap<int, int>)));
    const QPoint divider(200, header->height() / 2);
    // Hovering without a button comes first, and the split cursor confirms that the point really
    // is on the divider before the drag starts.
    Mouse(header, QEvent::MouseMove, divider, Qt::NoButton, Qt::NoButton);
    QCOMPARE(header->cursor().shape(), Qt::SplitHCursor);
    Mouse(header, QEvent::MouseButtonPress, divider, Qt::LeftButton, Qt::LeftButton);
    Mouse(header, QEvent::MouseMove, QPoint(150, divider.y()), Qt::NoButton, Qt::LeftButton);
    Mouse(header, QEvent::MouseButtonRelease, QPoint(150, divider.y()), Qt::LeftButton, Qt::NoButton);
    QVERIFY(drags.size() >= 1);
    QCOMPARE(drags.last().at(0).toInt(), 1);
    // Moving the divider 50 to the left takes 50 from column 0 and gives it to column 1. Column 2
    // is not touched and the sum stays 600.
    QCOMPARE(Widths(&table, 3), QList<int>({150, 250, 200}));
    table.resize(300, 200);
    // The dragged widths now act as the proportions, so halving the table halves each of them
    // instead of going back to equal thirds.
    QCOMPARE(Widths(&table, 3), QList<int>({75, 125, 100}));
}

void TestTable::cutTitlesTakeRoom_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVariantMap>("fixed");
    QTest::addColumn<QVariantMap>("stretches");
    QTest::addColumn<bool>("sharesStay");
    QTest::newRow("short titles keep their shares")
        << QStringList{"a", "b", "c"} << 600 << QVariantMap{{"0", 100}} << QVariantMap{{"1", 1}, {"2", 3}} << true;
    // At 9:1 the second column's share of 300 is only 30, and 17 of those are margins, which
    // leaves 13 pixels for the title.
    QTest::newRow("a cut title takes room from the wide column")
        << QStringList{"Name", "Digital Output"} << 300 << QVariantMap() << QVariantMap{{"0", 9}, {"1", 1}} << false;
    // After the fixed 40, the 460 left splits 3:3:1 into 197, 197 and 65. The last title needs
    // more than its 65, and the two Place columns have to supply it.
    QTest::newRow("room comes from the columns with spare, never from a fixed one")
        << QStringList{"Id", "Place", "Place", "Digital Output"} << 500 << QVariantMap{{"0", 40}}
        << QVariantMap{{"1", 3}, {"2", 3}, {"3", 1}} << false;
    QTest::newRow("a table too narrow for every title keeps the shares")
        << QStringList{"Digital Output", "Lens Control"} << 120 << QVariantMap() << QVariantMap{{"0", 1}, {"1", 1}}
        << true;
}

// A stretch column whose share would cut its title gets the width the title needs, taken
// from the stretch columns with room to spare; the columns still fill the table.
void TestTable::cutTitlesTakeRoom()
{
    QFETCH(QStringList, titles);
    QFETCH(int, width);
    QFETCH(QVariantMap, fixed);
    QFETCH(QVariantMap, stretches);
    QFETCH(bool, sharesStay);
    const int columns = titles.size();
    QStandardItemModel* model = MakeModel({"a"}, columns);
    model->setHorizontalHeaderLabels(titles);
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        table.SetColumnWidth(it.key().toInt(), it.value().toInt());
    for (auto it = stretches.cbegin(); it != stretches.cend(); ++it)
        table.SetColumnStretch(it.key().toInt(), it.value().toInt());
    table.resize(width, 200);
    table.show();
    QTRY_VERIFY(table.isVisible());
    QHeaderView* header = table.horizontalHeader();
    // The shares as the stretch factors alone give them.
    int remaining = width;
    double sum = 0;
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
        remaining -= it.value().toInt();
    for (auto it = stretches.cbegin(); it != stretches.cend(); ++it)
        sum += it.value().toInt();
    QList<int> shares;
    // int() cuts the fraction off each share, so the shares can add up to less than the table: 40,
    // 197, 197 and 65 make 499 of 500. The total is therefore checked as a range further down.
    for (int column = 0; column < columns; ++column)
        shares << (fixed.contains(QString::number(column))
                       ? fixed.value(QString::number(column)).toInt()
                       : int(remaining * (stretches.value(QString::number(column)).toInt() / sum)));
    const QList<int> widths = Widths(&table, columns);
    if (sharesStay) {
        QCOMPARE(widths, shares);
        return;
    }
    int total = 0;
    int shareTotal = 0;
    // Three outcomes are possible: a fixed column keeps its width exactly, a column that was too
    // narrow grows to at least its title's room, and one with spare may shrink but not so far that
    // its own title is cut.
    for (int column = 0; column < columns; ++column) {
        const QString title = titles.at(column);
        total += widths.at(column);
        shareTotal += shares.at(column);
        if (fixed.contains(QString::number(column)))
            QCOMPARE(widths.at(column), shares.at(column));
        else if (shares.at(column) < TitleRoom(header, title))
            QVERIFY2(widths.at(column) >= TitleRoom(header, title), qPrintable(title));
        else
            QVERIFY2(widths.at(column) <= shares.at(column) && widths.at(column) >= TitleRoom(header, title),
                     qPrintable(title));
    }
    // The header's last section takes what the rounding of the shares left.
    QVERIFY(total >= shareTotal && total <= width);
    // Both middle columns have the same title and stretch, so they must give up the same amount.
    if (columns == 4)
        QCOMPARE(widths.at(1), widths.at(2));
}

// A divider the user dragged until the title was cut stays where the user left it, also
// after the table is resized; the cut title is then read in the section's tool tip.
void TestTable::draggedWidthsStayTheUsers()
{
    QStandardItemModel* model = MakeModel({"a"}, 2);
    model->setHorizontalHeaderLabels({QStringLiteral("Digital Output"), QStringLiteral("Name")});
    UlvoTable table(nullptr);
    model->setParent(&table);
    table.setModel(model);
    table.SetColumnStretch(0, 1);
    table.SetColumnStretch(1, 1);
    table.SetupHeaderResize(true, {});
    table.resize(400, 200);
    table.show();
    QCOMPARE(Widths(&table, 2), QList<int>({200, 200}));
    QHeaderView* header = table.horizontalHeader();
    const QPoint divider(200, header->height() / 2);
    const QPoint dropped(40, divider.y());
    QSignalSpy drags(header, SIGNAL(SigResizeSections(int, QPoint, QMap<int, int>)));
    Mouse(header, QEvent::MouseMove, divider, Qt::NoButton, Qt::NoButton);
    QCOMPARE(header->cursor().shape(), Qt::SplitHCursor);
    Mouse(header, QEvent::MouseButtonPress, divider, Qt::LeftButton, Qt::LeftButton);
    Mouse(header, QEvent::MouseMove, dropped, Qt::NoButton, Qt::LeftButton);
    QVERIFY(drags.size() >= 1);
    Mouse(header, QEvent::MouseButtonRelease, dropped, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(Widths(&table, 2), QList<int>({40, 360}));
    // Confirms that 40 really cuts the title in the font in use. The same check follows at 80,
    // because a title that fitted would prove nothing about leaving the user's width alone.
    QVERIFY(40 < TitleRoom(header, QStringLiteral("Digital Output")));
    table.resize(800, 200);
    QCOMPARE(Widths(&table, 2), QList<int>({80, 720}));
    QVERIFY(80 < TitleRoom(header, QStringLiteral("Digital Output")));
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // The cut title reads whole in its tool tip; the title that fits has none.
    for (int column : {0, 1}) {
        QToolTip::hideText();
        // hideText does not close the tool tip at once. Without this wait the tip of column 0
        // could still be up when column 1 is checked for having none.
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint pos(header->sectionViewportPosition(column) + 10, header->height() / 2);
        QHelpEvent event(QEvent::ToolTip, pos, header->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(header->viewport(), &event);
        if (column == 0)
            QTRY_COMPARE(QToolTip::text(), QStringLiteral("Digital Output"));
        else
            QVERIFY(!QToolTip::isVisible());
    }
    QToolTip::hideText();
}

// The size hint takes its width from the maximum width and its height from the visible rows plus
// the header, so it has to follow every change to either.
void TestTable::fitContentHeight()
{
    UlvoFitContentHeightTable table(nullptr);
    table.setMaximumWidth(400);
    QCOMPARE(table.sizeHint(), QSize(400, 0));
    QStandardItemModel* model = MakeModel({"a", "b", "c"}, 2);
    model->setParent(&table);
    table.setModel(model);
    table.SetRowHeight(30);
    table.horizontalHeader()->hide();
    // Three rows of 30 with the header hidden make 90. Showing the header adds 26 and a fourth row
    // another 30, and hiding a row takes its 30 off again.
    QCOMPARE(table.sizeHint().height(), 90);
    table.horizontalHeader()->show();
    model->appendRow(new QStandardItem(QStringLiteral("d")));
    QCOMPARE(SizeHintHeight(&table), 26 + 120);
    table.setRowHidden(0, true);
    QCOMPARE(SizeHintHeight(&table), 26 + 90);
}

// Lies outside the unnamed namespace so that other source files can call it. The test object lives
// on the stack for the length of the run, and the result of RunTestObject is passed on unchanged.
int RunTableTests(int argc, char** argv)
{
    TestTable test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTable.moc"
