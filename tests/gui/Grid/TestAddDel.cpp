// The add/delete grid panel, its list view and delegate, and the saved sort order.
#include "UlvoTestRunner.h"
#include "GridTestSupport.h"
#include "../../lib/Network/NetworkTestSupport.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "gui/Widget/UlvoDragExec.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

using namespace GridTest;

namespace {
const QString kSortApi = QStringLiteral("ULVO.Tarnwatch.Sort");

// Each item carries its row number in Qt::UserRole, so a sort by that role reproduces the order of
// the names list, or its reverse.
void Fill(UlvoAddDelGridPanel* panel, const QStringList& names)
{
    for (int row = 0; row < names.size(); ++row) {
        auto* item = new QStandardItem(names.at(row));
        item->setData(row, Qt::UserRole);
        panel->SetItem(row, item);
    }
}

// A parent that shows a no-match hint for the lists it holds.
class HintHost : public QWidget, public UlvoNoMatchHintHost
{
public:
    // Every call is kept, so a test can look at the latest answer with Calls.last() after each
    // filter change.
    void ShowEmptyPanel(bool show) override { Calls.append(show); }
    QList<bool> Calls;
};

// A delegate with a 10 px icon at the right of each item.
UlvoAddDelListViewDelegate* IconDelegate(QObject* parent)
{
    // The right margin of 10 and the icon size of 10 are the numbers iconClicks() expects back
    // from GetIconRect().
    auto* delegate = new UlvoAddDelListViewDelegate(parent);
    delegate->SetMargins(10, 18, 10);
    delegate->SetIconSize(10);
    QList<QPixmap> icons;
    for (const QColor& colour : {QColor(Qt::gray), QColor(Qt::blue), QColor(Qt::darkBlue)}) {
        QPixmap pixmap(10, 10);
        pixmap.fill(colour);
        icons.append(pixmap);
    }
    delegate->SetIcons(icons);
    return delegate;
}
} // namespace

class TestAddDel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void constructedSortedNothingSent();
    void sortSaves_data();
    void sortSaves();
    void failedSaveOnlyLogged();
    void savedKeyAndOrderApplied();
    void deleteFollowsSelection();
    void countLabel();
    void pressOnEmptySpaceKeepsSelection();
    void drags_data();
    void drags();
    void filter();
    void iconClicks();
    void modelTesterWhileRowsChange();

private:
    UlvoTestServer m_server;
};

void TestAddDel::initTestCase()
{
    // One server serves the whole test object; init() resets it between test functions instead of
    // starting a new one.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
}

void TestAddDel::init()
{
    // The tests compare exact request counts, so requests recorded by an earlier test must be gone
    // before the next one starts.
    QVERIFY(m_server.Reset());
    NetworkTestSupport::LoginTo(m_server);
}

void TestAddDel::cleanup()
{
    // The hook set in drags() captures that function's locals by reference. It has to be removed
    // here, even after a failed check left the test early, or a later drag would write to
    // variables that no longer exist.
    SetDragExecHook({});
    AbortAllReq();
    // Objects released with deleteLater() are destroyed now, so that they do not live on into the
    // next test.
    NetworkTestSupport::FlushDeferredDeletes();
}

// The default sort is by display text, ascending and without regard to case: "C" comes after "b",
// while a plain code point comparison would put it first.
void TestAddDel::constructedSortedNothingSent()
{
    UlvoAddDelGridPanel panel(nullptr, true, true, UlvoAddDelGridPanel::DefaultSortOptions());
    Fill(&panel, {"b", "C", "a"});
    QCOMPARE(panel.GetSortRole(), int(Qt::DisplayRole));
    QCOMPARE(panel.GetSortOrder(), 0);
    QVERIFY(panel.GetSortRoleButton(0)->isChecked());
    QVERIFY(panel.GetAscendingButton()->isChecked());
    QCOMPARE(Column0(panel.GetListView()->model()), QStringList({"a", "b", "C"}));
    // Without a module name nothing is ever saved.
    panel.SlotCheckSortRoleButton(1);
    panel.SlotOrderDescending();
    // Option 1 sorts by Qt::UserRole, which Fill() set to b=0, C=1, a=2, so descending order gives
    // a, C, b.
    QCOMPARE(Column0(panel.GetListView()->model()), QStringList({"a", "C", "b"}));
    // A stray request would travel asynchronously, so a zero count means something only after it
    // has had time to arrive.
    QTest::qWait(200);
    QCOMPARE(m_server.Requests(kSortApi).size(), 0);
}

void TestAddDel::sortSaves_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("sortInfos");
    // Changing the option keeps the current direction, so the first save is "id,asc"; reversing it
    // then sends a second save with the new direction.
    QTest::newRow("time order then descending")
        << QStringList({"option 1", "descending"}) << QStringList({"id,asc", "id,desc"});
    QTest::newRow("the active option sends nothing") << QStringList({"option 0"}) << QStringList();
    QTest::newRow("ascending again re-sends without re-sorting")
        << QStringList({"ascending"}) << QStringList({"name,asc"});
}

// Runs the named steps on a panel with a module name and compares the sort settings that reached
// the server with the expected ones. A step is "option N", "descending", or anything else for
// ascending.
void TestAddDel::sortSaves()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sortInfos);
    UlvoAddDelGridPanel panel(nullptr, true, true, UlvoAddDelGridPanel::DefaultSortOptions());
    Fill(&panel, {"b", "a"});
    panel.SetModuleName(QStringLiteral("camgroup"));
    QSignalSpy saved(&panel, &UlvoAddDelGridPanel::SigSortInfoChanged);
    // The spy is created after Fill(), so layout changes caused by adding the items are not
    // counted.
    QSignalSpy resorted(panel.GetListView()->model(), &QAbstractItemModel::layoutChanged);
    for (const QString& step : steps) {
        // The prefix "option " is seven characters long, so mid(7) leaves the number: "option 1"
        // selects option 1.
        if (step.startsWith(QLatin1String("option ")))
            panel.SlotCheckSortRoleButton(step.mid(7).toInt());
        else if (step == QLatin1String("descending"))
            panel.SlotOrderDescending();
        else
            panel.SlotOrderAscending();
    }
    // Saving ends with a signal once the reply is in, so waiting for the signals also ensures that
    // the server has recorded the requests read below.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), sortInfos.size(), 10000);
    const QJsonArray requests = m_server.Requests(kSortApi, QStringLiteral("Set"));
    QCOMPARE(requests.size(), sortInfos.size());
    // Requests run side by side on the network thread: compare without their order.
    QStringList sent;
    for (const QJsonValue& value : requests) {
        const QJsonObject request = value.toObject();
        QCOMPARE(request.value("version").toInt(), 1);
        const QJsonObject params = request.value("params").toObject();
        QCOMPARE(params.value("moduleName").toString(), QStringLiteral("camgroup"));
        sent.append(params.value("sortInfo").toString());
    }
    sent.sort();
    sortInfos.sort();
    QCOMPARE(sent, sortInfos);
    // A new sort would show up as layoutChanged on the view's model. Choosing the direction that
    // is already active must save it again but leave the rows alone.
    if (steps == QStringList({"ascending"}))
        QCOMPARE(resorted.size(), 0);
}

void TestAddDel::failedSaveOnlyLogged()
{
    // The log capture is in place before the panel acts, so the message cannot be missed.
    UlvoTestLog log(DebugLogger::UI, DebugLogger::LOG_DEBUG);
    // The server is told to answer the sort request with an error, which drives the panel down its
    // failure path.
    QVERIFY(m_server.Script({{"api", kSortApi}, {"error_code", 105}}));
    UlvoAddDelGridPanel panel(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    panel.SetModuleName(QStringLiteral("ptzpreset"));
    QSignalSpy saved(&panel, &UlvoAddDelGridPanel::SigSortInfoChanged);
    panel.SlotOrderDescending();
    // The log line is the one visible sign that the failed reply has been handled. Only after it
    // does an empty signal spy prove that a failure does not announce a save.
    QTRY_VERIFY_WITH_TIMEOUT(
        log.Text().contains(QStringLiteral("Saving sorting settings failed, module name: ptzpreset")), 10000);
    QCOMPARE(saved.size(), 0);
    QCOMPARE(panel.GetSortOrder(), 1); // the local choice stays
}

// Stored settings arrive as text: "id" selects option 1, which sorts by Qt::UserRole, and "desc"
// gives order 1. A key that matches no option leaves the current choice in place.
void TestAddDel::savedKeyAndOrderApplied()
{
    UlvoAddDelGridPanel panel(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    panel.SetSortKey(QStringLiteral("id"));
    panel.SetSortOrder(QStringLiteral("desc"));
    QVERIFY(panel.GetSortRoleButton(1)->isChecked());
    QVERIFY(panel.GetDescendingButton()->isChecked());
    QCOMPARE(panel.GetSortRole(), int(Qt::UserRole));
    QCOMPARE(panel.GetSortOrder(), 1);
    panel.SetSortKey(QStringLiteral("nothing"));
    QCOMPARE(panel.GetSortRole(), int(Qt::UserRole));
    Fill(&panel, {"x", "y", "z"});
    panel.Resort();
    // The ids are x=0, y=1, z=2, so a descending sort by id reverses the list. The item with id 1
    // is in the middle either way, and an id that no item has yields an invalid index.
    QCOMPARE(Column0(panel.GetListView()->model()), QStringList({"z", "y", "x"}));
    QCOMPARE(panel.FindIndexByData(1, Qt::UserRole).row(), 1);
    QVERIFY(!panel.FindIndexByData(7, Qt::UserRole).isValid());
}

// The delete button depends on the selection and not on the presence of items: it is disabled with
// two unselected rows, enabled by SelectRow() and disabled again by ClearCurrent().
void TestAddDel::deleteFollowsSelection()
{
    UlvoAddDelGridPanel panel(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    Fill(&panel, {"a", "b"});
    QVERIFY(!panel.GetDeleteButton()->isEnabled());
    QSignalSpy pressed(&panel, &UlvoAddDelGridPanel::SigPressed);
    panel.SelectRow(1);
    QVERIFY(panel.GetDeleteButton()->isEnabled());
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(panel.GetSelectedItems().size(), 1);
    QCOMPARE(panel.GetSelectedItems().first()->text(), QStringLiteral("b"));
    panel.ClearCurrent();
    QVERIFY(!panel.GetDeleteButton()->isEnabled());
}

// The second constructor argument decides whether the count label is used. With it off, the label
// is hidden and its text stays empty even when a count is set.
void TestAddDel::countLabel()
{
    UlvoAddDelGridPanel shown(nullptr, true, false, UlvoAddDelGridPanel::DefaultSortOptions());
    shown.SetItemCount(4);
    QVERIFY(shown.GetCountLabel()->text().startsWith(QStringLiteral("4 ")));
    shown.ClearItems();
    QVERIFY(shown.GetCountLabel()->text().startsWith(QStringLiteral("0 ")));
    UlvoAddDelGridPanel hidden(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    // A child of a window that was never shown is always reported as not visible, so the panel has
    // to be shown for the two checks below to say anything.
    hidden.show();
    QVERIFY(!hidden.GetCountLabel()->isVisible());
    QVERIFY(!hidden.GetRefreshButton()->isVisible());
    hidden.SetItemCount(4);
    QCOMPARE(hidden.GetCountLabel()->text(), QString());
}

// A click below the last row neither clears the selection nor emits SigAfterSelectionEvent, which
// is why both counts still stand at 1 after the second click.
void TestAddDel::pressOnEmptySpaceKeepsSelection()
{
    UlvoAddDelGridPanel panel(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    Fill(&panel, {"a", "b"});
    // The size leaves free space under the two rows; the second click, 5 px above the viewport's
    // bottom, lands there.
    panel.resize(300, 400);
    panel.show();
    UlvoAddDelListView* view = panel.GetListView();
    QSignalSpy after(&panel, &UlvoAddDelGridPanel::SigAfterSelectionEvent);
    Click(view, view->visualRect(view->model()->index(1, 0)).center());
    QCOMPARE(panel.GetSelectedIndexes().size(), 1);
    QCOMPARE(after.size(), 1);
    Click(view, QPoint(50, view->viewport()->height() - 5));
    QCOMPARE(panel.GetSelectedIndexes().size(), 1);
    QCOMPARE(after.size(), 1);
}

void TestAddDel::drags_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("select");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("selectedAfter");
    // The view sorts descending: view row 0 is item-model row 2.
    QTest::newRow("move removes item-model rows") << int(Qt::MoveAction) << true << QList<int>{2} << 1;
    QTest::newRow("copy clears the selection") << int(Qt::CopyAction) << true << QList<int>() << 0;
    QTest::newRow("refused drag changes nothing") << int(Qt::IgnoreAction) << true << QList<int>() << 1;
    QTest::newRow("nothing selected: no drag") << int(Qt::MoveAction) << false << QList<int>() << 0;
}

// Drags the top row of a descending view, with the drop result supplied by the hook, and checks
// the mime data, the reported rows and the selection left behind.
void TestAddDel::drags()
{
    QFETCH(int, answer);
    QFETCH(bool, select);
    QFETCH(QList<int>, removed);
    QFETCH(int, selectedAfter);
    UlvoAddDelListView view(nullptr, true);
    view.SetDragScopeId("cams-1");
    for (const char* name : {"a", "b", "c"})
        GetViewSourceModel(&view)->appendRow(new QStandardItem(QString::fromLatin1(name)));
    // The source rows are a=0, b=1, c=2. Sorted descending, view row 0 shows "c", so a move has to
    // report source row 2, not 0.
    SortView(&view, 0, Qt::DescendingOrder);
    view.resize(300, 300);
    view.show();
    if (select)
        SelectViewRow(&view, 0);
    QMap<QString, QByteArray> seen;
    int drags = 0;
    // A real QDrag::exec() would wait for the user to drop; the hook answers at once. It also
    // copies the mime data, because the drag object need not outlive the call.
    SetDragExecHook([&](QDrag* drag, Qt::DropActions supported, Qt::DropAction) {
        ++drags;
        for (const QString& format : drag->mimeData()->formats())
            seen.insert(format, drag->mimeData()->data(format));
        // An action the view does not offer counts as a refused drag, just as a drop target could
        // not accept it either.
        return supported.testFlag(Qt::DropAction(answer)) ? Qt::DropAction(answer) : Qt::IgnoreAction;
    });
    QSignalSpy removals(&view, &UlvoAddDelListView::SigRemoveItems);
    QSignalSpy dragged(&view, &UlvoAddDelListView::SigMouseDragged);
    // Without a selection the press lands on empty space, which selects nothing.
    const QPoint at = select ? view.visualRect(view.model()->index(0, 0)).center() : QPoint(50, 250);
    // The pointer moves only 2 px in all, below Qt's default start distance of 10, so the view has
    // to begin the drag by its own rule. The two moves together give one SigMouseDragged, with or
    // without a selection.
    Mouse(&view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(&view, QEvent::MouseMove, at + QPoint(1, 0), Qt::NoButton, Qt::LeftButton);
    Mouse(&view, QEvent::MouseMove, at + QPoint(2, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(dragged.size(), 1);
    if (!select) {
        QCOMPARE(drags, 0);
        view.clearSelection();
    } else {
        QVERIFY(drags >= 1);
        QCOMPARE(seen.value("DragScopeId"), QByteArray("cams-1"));
        QVERIFY(seen.contains("DragFromSelectedList"));
        QCOMPARE(seen.value("ItemSelectedCount"), QByteArray("1"));
    }
    // No signal at all is read as an empty list, which lets the copy, refused and unselected rows
    // share this comparison.
    QCOMPARE(removals.isEmpty() ? QList<int>() : removals.first().at(0).value<QList<int>>(), removed);
    QCOMPARE(view.selectionModel()->selectedIndexes().size(), selectedAfter);
}

// A row is hidden when its text lacks the keyword or when its id is in the hidden set. The host is
// told after each keyword change whether no row is left to show.
void TestAddDel::filter()
{
    HintHost host;
    auto* view = new UlvoAddDelListView(&host, false);
    for (const char* name : {"XY", "cAB", "ab-3"}) {
        auto* item = new QStandardItem(QString::fromLatin1(name));
        // The id is the length of the name: 2 for "XY", 3 for "cAB" and 4 for "ab-3".
        item->setData(int(qstrlen(name)), Qt::UserRole + 5);
        GetViewSourceModel(view)->appendRow(item);
    }
    // Matching ignores case and position, so "ab" finds both "cAB" and "ab-3".
    SetViewKeyword(view, QStringLiteral("ab"));
    QVERIFY(view->isRowHidden(0));
    QVERIFY(!view->isRowHidden(1));
    QVERIFY(!view->isRowHidden(2));
    QCOMPARE(host.Calls.last(), false);
    SetViewHiddenIds(view, {3}, Qt::UserRole + 5); // "cAB" has id 3
    QVERIFY(view->isRowHidden(1));
    QVERIFY(!view->isRowHidden(2));
    SetViewKeyword(view, QStringLiteral("zz"));
    QCOMPARE(host.Calls.last(), true);
    SetViewKeyword(view, QString());
    QCOMPARE(host.Calls.last(), false);
    QVERIFY(!view->isRowHidden(0));
    QVERIFY(view->isRowHidden(1)); // hidden by id whatever the keyword
}

// A click on the icon counts only if press and release both fall on it. The state goes from 1
// under the pointer to 2 while pressed and back to 1 after the release.
void TestAddDel::iconClicks()
{
    UlvoAddDelListView view(nullptr, false);
    for (const char* name : {"a", "b"})
        GetViewSourceModel(&view)->appendRow(new QStandardItem(QString::fromLatin1(name)));
    UlvoAddDelListViewDelegate* delegate = IconDelegate(&view);
    SetViewDelegate(&view, delegate);
    // Without a size and a shown view, visualRect() would not give a usable rectangle to aim at.
    view.resize(300, 200);
    view.show();
    QSignalSpy clicked(delegate, &UlvoAddDelListViewDelegate::SigIconClicked);
    const QRect item = view.visualRect(view.model()->index(1, 0));
    const QRect icon = delegate->GetIconRect(item);
    QCOMPARE(icon.right(), item.right() - 10);
    QCOMPARE(icon.width(), 10);
    Mouse(&view, QEvent::MouseMove, icon.center(), Qt::NoButton, Qt::NoButton);
    QCOMPARE(delegate->GetHoverRow(), 1);
    QCOMPARE(delegate->GetIconState(), 1);
    Mouse(&view, QEvent::MouseButtonPress, icon.center(), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(delegate->GetIconState(), 2);
    Mouse(&view, QEvent::MouseButtonRelease, icon.center(), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(delegate->GetIconState(), 1);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().at(0).toInt(), 1);
    Mouse(&view, QEvent::MouseButtonPress, icon.center(), Qt::LeftButton, Qt::LeftButton);
    // This release is 60 px left of the item's centre, far from the icon at the right edge, so the
    // click count stays at 1.
    Mouse(&view, QEvent::MouseButtonRelease, item.center() - QPoint(60, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.size(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&view, &leave);
    QCOMPARE(delegate->GetHoverRow(), -1);
}

void TestAddDel::modelTesterWhileRowsChange()
{
    UlvoAddDelGridPanel panel(nullptr, false, false, UlvoAddDelGridPanel::DefaultSortOptions());
    // The tester is attached before the rows exist, so it watches every insertion, removal and
    // sort. In Fatal mode any breach of the model contract ends the program, which is why few
    // explicit checks follow.
    QAbstractItemModelTester tester(panel.GetListView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    Fill(&panel, {"d", "b", "a", "c"});
    panel.SlotOrderDescending();
    QStandardItemModel* items = GetViewSourceModel(panel.GetListView());
    // Two of four rows go and one is inserted, so three remain. The list must keep them when its
    // proxy model is replaced.
    items->removeRows(1, 2);
    items->setData(items->index(0, 0), QStringLiteral("zz"));
    items->insertRow(0, new QStandardItem(QStringLiteral("m")));
    auto* proxy = new QSortFilterProxyModel;
    panel.SetListModel(proxy);
    QCOMPARE(panel.GetRowCount(), 3);
    panel.ClearItems();
    QCOMPARE(panel.GetRowCount(), 0);
}

int RunAddDelTests(int argc, char** argv)
{
    TestAddDel test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAddDel.moc"
