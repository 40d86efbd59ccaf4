/*
 * Opens the archiving window on a prepared task store and checks which rows its list shows, what
 * the buttons and menus allow, and which requests reach the test server. Tests read rows through
 * the list's proxy model, change the store with pushed updates, and count the requests the server
 * recorded. The store, the server and the window pointer are shared: init resets the first two
 * before each test and cleanup deletes the window. Data the window should open with must be in the
 * store before OpenList, and SelectRows needs an open window.
 */
#include "ArchivingTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoRadioMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Archiving/ArchivingAppIcon.h"
#include "main/app/Archiving/ArchivingHooks.h"
#include "main/app/Archiving/ArchivingListDelegate.h"
#include "main/app/Archiving/BandwidthControlApp.h"
#include "main/app/Archiving/ArchivingListWidget.h"
#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/ArchivingTask.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QLabel>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// One task of each kind the list tells apart, ids ascending.
QList<Json::Value> SiteTasks()
{
    // Expected results further down rest on these values. Under All, row number is id minus one,
    // so row 2 is id 3. In the status view keyword "0" gives ids 1 and 4, and in the type view
    // keyword "1" gives id 2, the one task with type 1.
    return {ArchJson(R"({"id":1,"name":"Lobby nightly","hostname":"10.0.0.2","enabled":true,"status":1,"type":3,
                         "storageAvailable":true,"progressPercent":40,"transmissionSpeed":2048})"),
            ArchJson(R"({"id":2,"name":"Once","hostname":"10.0.0.3","enabled":true,"status":2,"type":1,
                         "storageAvailable":true})"),
            ArchJson(R"({"id":3,"name":"Gate","hostname":"10.0.0.4","enabled":false,"status":0,"type":3,
                         "storageAvailable":true})"),
            ArchJson(R"({"id":4,"name":"Yard","hostname":"10.0.0.5","enabled":true,"status":0,"type":3,
                         "storageAvailable":true,"migrating":true})")};
}

// Builds a task with status 3, which no task of SiteTasks has. The caller picks the id: one
// outside 1 to 4 adds a task, while a used one would stand for a change to that task.
Json::Value AbnormalTask(int id)
{
    Json::Value task = ArchJson(R"({"name":"Lost","hostname":"10.0.0.9","enabled":true,"status":3,"type":3,
                                    "storageAvailable":true})");
    task["id"] = id;
    return task;
}

// Reads the ids from the proxy and not from the source model, so rows hidden by the filter text
// are left out and the order is the one on display.
QList<int> RowIds(ArchivingListWidget* list)
{
    QList<int> ids;
    for (int row = 0; row < list->GetProxy()->rowCount(); ++row)
        ids.append(list->GetProxy()->index(row, 0).data(ARCH_ROLE_ID).toInt());
    return ids;
}
} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase, init and cleanup, which it
// calls around them, and the slots ending in _data, which feed the test of the same name. init and
// cleanup run again for every data row, so each row gets a fresh store and window. With Q_OBJECT
// in a source file, the moc include at the end is required.
class TestArchivingList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsEveryTaskUnderAll();
    void windowOpensOnAbnormal();
    void noTaskHintWithoutTasks();
    void emptyEntryShowsCategoryHint();
    void selectionRules_data();
    void selectionRules();
    void enableAndDisableSendSelectedIds_data();
    void enableAndDisableSendSelectedIds();
    void deleteAsksEveryTimeFromFirstOption_data();
    void deleteAsksEveryTimeFromFirstOption();
    void deleteDialogClosesAndUnmasks_data();
    void deleteDialogClosesAndUnmasks();
    void pushedTaskAppendsAndRefillsInPlace();
    void taskLeavingEntryRebuildsCollapsed();
    void removedTaskLeavesTheList();
    void filterMatchesHostAndName_data();
    void filterMatchesHostAndName();
    void typeViewCountsAndLists();
    void relatedAppsOpenForTheSelectedTask();
    void serverTaskListFollowsTheRequests();
    void expandButtonTogglesTheRow();
    void speedLimitTextsOncePerHalfHour();

private:
    ArchivingListWidget* OpenList();
    void SelectRows(const QList<int>& rows);
    // Logged in once and kept for the whole run. The Reset in init is what lets a test expect
    // exactly one request of a kind although an earlier data row sent the same one.
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // Turns null by itself when the window is destroyed, so cleanup may delete it even if a test
    // opened no window.
    QPointer<ArchivingMain> Window;
};

void TestArchivingList::initTestCase()
{
    // If this fails, Qt Test skips the test functions, so none of them runs without a session.
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("archiving-list-session")), Server.ErrorText());
}

void TestArchivingList::init()
{
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
    // Filled while no window is open, so OpenList starts from these four tasks. A test that needs
    // others replaces them before it opens the window.
    SetStoreTasks(SiteTasks());
}

// Runs after a failed check too, because a failing QVERIFY or QCOMPARE returns from the test at
// once. The window goes first, so it is no longer there to react when the store is emptied.
void TestArchivingList::cleanup()
{
    delete Window;
    AppWindowTest::CloseAppWindows(Host);
    SetStoreTasks({});
}

// Call it once per test: Window keeps the latest window, and that is the one cleanup deletes and
// SelectRows works on.
ArchivingListWidget* TestArchivingList::OpenList()
{
    Window = new ArchivingMain(Json::Value(Json::objectValue));
    Window->resize(940, 515);
    Window->show();
    return Window->GetList();
}

// Takes zero-based proxy rows. Clearing first and then adding row by row keeps the given order,
// which shows up in the ids sent to the server. An empty list leaves nothing selected.
void TestArchivingList::SelectRows(const QList<int>& rows)
{
    ArchivingListWidget* list = Window->GetList();
    QItemSelectionModel* selection = list->GetListView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(list->GetProxy()->index(row, 0), QItemSelectionModel::Select);
}

void TestArchivingList::listsEveryTaskUnderAll()
{
    ArchivingListWidget* list = OpenList();
    // Fatal mode aborts the run as soon as a model breaks the item model contract. Source and
    // proxy are watched separately, since either can send wrong signals while the other is
    // correct.
    QAbstractItemModelTester modelTester(list->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(list->GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(list->GetCategoryKey(), QString("archiving_status"));
    QCOMPARE(RowIds(list), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(list->GetCategory()->GetFirstEntryCount(), 4);
    QVERIFY(!list->IsNoTaskHintShown());
    QCOMPARE(list->GetListView()->currentIndex().row(), 0);
    QVERIFY(list->GetSpeedLimitTimer()->isActive());
    // One minute in milliseconds. The timer fires more often than the texts change;
    // speedLimitTextsOncePerHalfHour checks that the extra timeouts leave them alone.
    QCOMPARE(list->GetSpeedLimitTimer()->interval(), 60000);
    QCOMPARE(Window->minimumSize(), QSize(940, 515));
    QCOMPARE(Window->GetAppType(), 23);
}

void TestArchivingList::windowOpensOnAbnormal()
{
    // The store already holds the four site tasks, so seeing id 9 alone proves that the window
    // chose the entry of this task over All.
    PushTaskUpdate({AbnormalTask(9)});
    ArchivingListWidget* list = OpenList();
    QCOMPARE(RowIds(list), (QList<int>{9}));
}

void TestArchivingList::noTaskHintWithoutTasks()
{
    SetStoreTasks({});
    ArchivingListWidget* list = OpenList();
    QVERIFY(list->IsNoTaskHintShown());
    QVERIFY(list->GetNoTaskHint()->GetTextLabel()->text().contains("#ADD"));
    // A task pushed later brings the category panel back.
    PushTaskUpdate({SiteTasks().first()});
    QVERIFY(!list->IsNoTaskHintShown());
    QCOMPARE(RowIds(list), (QList<int>{1}));
}

// The store holds one task, so this is not the case of the no-task hint. Keyword "2" picks an
// entry that task 1 is not in, and the category page then shows its own hint over an empty list.
void TestArchivingList::emptyEntryShowsCategoryHint()
{
    SetStoreTasks({SiteTasks().first()});
    ArchivingListWidget* list = OpenList();
    QVERIFY(!list->GetCategoryPage()->GetHint()->isVisibleTo(list->GetCategoryPage()));
    list->GetCategory()->ApplyKeyword("2");
    // The keyword does not have to take effect at once, so the check is repeated while events run.
    // The hint is looked at after the rows are gone.
    QTRY_COMPARE(list->GetProxy()->rowCount(), 0);
    QVERIFY(list->GetCategoryPage()->GetHint()->isVisibleTo(list->GetCategoryPage()));
}

// Enable needs at least one disabled task in the selection, Disable at least one enabled one, and
// the icons exactly one row. Rows 0 and 2 are an enabled and a disabled task, so both items are on
// and the icons off. The migrating task counts as enabled.
void TestArchivingList::selectionRules_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("deleteOn");
    QTest::addColumn<bool>("enableOn");
    QTest::addColumn<bool>("disableOn");
    QTest::addColumn<bool>("iconsOn");
    QTest::newRow("one enabled") << QList<int>{0} << true << false << true << true;
    QTest::newRow("one disabled") << QList<int>{2} << true << true << false << true;
    QTest::newRow("enabled and disabled") << QList<int>{0, 2} << true << true << true << false;
    QTest::newRow("one migrating keeps delete and actions") << QList<int>{3} << true << false << true << true;
    QTest::newRow("none") << QList<int>{} << false << false << false << false;
}

void TestArchivingList::selectionRules()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, deleteOn);
    QFETCH(bool, enableOn);
    QFETCH(bool, disableOn);
    QFETCH(bool, iconsOn);
    ArchivingListWidget* list = OpenList();
    SelectRows(rows);
    QCOMPARE(list->GetDeleteButton()->isEnabled(), deleteOn);
    // The action menu shares the expected value of Delete: both need a selection, whatever tasks
    // are in it.
    QCOMPARE(list->GetActionMenu()->isEnabled(), deleteOn);
    QCOMPARE(list->GetEnableItem()->isEnabled(), enableOn);
    QCOMPARE(list->GetDisableItem()->isEnabled(), disableOn);
    for (ArchivingAppIcon* icon : list->GetAppIcons())
        QCOMPARE(icon->isEnabled(), iconsOn);
    // The icons and the hint take turns: for one selected row the icons show, for none or several
    // the hint does.
    QCOMPARE(list->GetIconContainer()->isVisibleTo(list), iconsOn);
    QCOMPARE(list->GetIconHint()->isVisibleTo(list), !iconsOn);
}

void TestArchivingList::enableAndDisableSendSelectedIds_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("method");
    QTest::newRow("enable") << true << "EnableTask";
    QTest::newRow("disable") << false << "DisableTask";
}

void TestArchivingList::enableAndDisableSendSelectedIds()
{
    QFETCH(bool, enable);
    QFETCH(QString, method);
    ArchivingListWidget* list = OpenList();
    // Rows 2 and 0 are ids 3 (disabled) and 1 (enabled), so both menu items can be clicked. The
    // request carries "3,1": selection order, not sorted, and including the task already in the
    // wanted state.
    SelectRows({2, 0});
    (enable ? list->GetEnableItem() : list->GetDisableItem())->click();
    QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.Archiving.Pull", method).size(), 1);
    const QJsonObject request = Server.Requests("ULVO.Tarnwatch.Archiving.Pull", method).first().toObject();
    QCOMPARE(request["version"].toVariant().toInt(), 1);
    const QJsonObject params = request["params"].toObject();
    QCOMPARE(params["id"].toString(), QString("3,1"));
    // The parameter belongs to DeleteTask, so its presence here would mean the requests share too
    // much.
    QVERIFY(!params.contains("keepRec"));
    // The reply changes nothing: rows follow the store.
    QCOMPARE(list->GetItem(3)->data(ARCH_ROLE_ENABLED).toBool(), false);
}

void TestArchivingList::deleteAsksEveryTimeFromFirstOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("keepRec");
    QTest::newRow("delete archived files") << 0 << 0;
    QTest::newRow("keep archived files") << 1 << 1;
}

// Asks twice in a row with the same choice. In the second data row the first round picks option 1,
// yet the next dialog must start at option 0 again, so the last answer is not remembered.
void TestArchivingList::deleteAsksEveryTimeFromFirstOption()
{
    QFETCH(int, option);
    QFETCH(int, keepRec);
    ArchivingListWidget* list = OpenList();
    SelectRows({1});
    for (int round = 0; round < 2; ++round) {
        list->GetDeleteButton()->click();
        UlvoRadioMsgWidget* confirm = list->GetDeleteConfirmation();
        QVERIFY(confirm);
        QCOMPARE(confirm->GetCheckedIndex(), 0);
        QCOMPARE(confirm->minimumSize(), QSize(500, 200));
        confirm->SetCheckedIndex(option);
        confirm->GetButton(7)->click();
        // Requests add up within a test: 1 after the first round, 2 after the second. That is why
        // the parameters are taken from the last one.
        QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.Archiving.Pull", "DeleteTask").size(), round + 1);
        const QJsonObject params =
            Server.Requests("ULVO.Tarnwatch.Archiving.Pull", "DeleteTask").last().toObject()["params"].toObject();
        QCOMPARE(params["id"].toString(), QString("2"));
        QCOMPARE(params["keepRec"].toVariant().toInt(), keepRec);
        // The conversion above would also accept the text "1", so the JSON type is checked on its
        // own: the value must travel as a number.
        QVERIFY(params["keepRec"].isDouble());
    }
    // Two delete requests leave all four rows, because a row goes when the store drops the task
    // and not when the request is answered.
    QCOMPARE(RowIds(list).size(), 4);
}

void TestArchivingList::deleteDialogClosesAndUnmasks_data()
{
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("deletes");
    QTest::newRow("OK") << int(BOTTOM_BAR_OK) << 1;
    QTest::newRow("Cancel") << int(BOTTOM_BAR_CANCEL) << 0;
    // A negative value stands for the close signal, as there is no bottom bar button to press for
    // it.
    QTest::newRow("close button") << -1 << 0;
}

// Whatever answers the question, the dialog goes and the list window is usable again; the
// window's next activation brings no dialog back.
void TestArchivingList::deleteDialogClosesAndUnmasks()
{
    QFETCH(int, press);
    QFETCH(int, deletes);
    ArchivingListWidget* list = OpenList();
    SelectRows({1});
    list->GetDeleteButton()->click();
    // A guarded pointer, because the dialog may be destroyed once it is answered. The checks below
    // accept either a null pointer or a hidden dialog.
    QPointer<UlvoRadioMsgWidget> confirm = list->GetDeleteConfirmation();
    QVERIFY(confirm);
    // The desktop shows it: here no desktop does.
    confirm->show();
    QVERIFY(Window->IsModalMasked());
    if (press < 0)
        emit confirm->SigCloseClicked();
    else
        confirm->GetButton(press)->click();
    QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.Archiving.Pull", "DeleteTask").size(), deletes);
    QVERIFY(!confirm || !confirm->isVisible());
    QVERIFY(!Window->IsModalMasked());
    Window->activateWindow();
    Window->raise();
    // Delivers the pending activation events, so a dialog brought back by them would be visible to
    // the checks that follow.
    QCoreApplication::processEvents();
    QVERIFY(!confirm || !confirm->isVisible());
    QVERIFY(!Window->IsModalMasked());
}

void TestArchivingList::pushedTaskAppendsAndRefillsInPlace()
{
    ArchivingListWidget* list = OpenList();
    QAbstractItemModelTester tester(list->GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Keeping the item pointer tells a refill from a rebuild: a rebuilt row would be a new item
    // and would have lost its expanded flag.
    QStandardItem* first = list->GetItem(1);
    list->SlotToggleExpList(list->GetProxy()->index(0, 0));
    QVERIFY(first->data(ARCH_ROLE_EXPANDED).toBool());
    Json::Value added = SiteTasks().first();
    // A copy of task 1 under an unused id, so it belongs to the same entries and must be appended
    // after id 4.
    added["id"] = 10;
    added["name"] = "Added";
    PushTaskUpdate({added});
    QCOMPARE(RowIds(list), (QList<int>{1, 2, 3, 4, 10}));
    QCOMPARE(list->GetItem(1), first);
    QVERIFY(first->data(ARCH_ROLE_EXPANDED).toBool());
    QCOMPARE(list->GetCategory()->GetFirstEntryCount(), 5);
    // A changed task of the shown entry refills its row in place.
    Json::Value changed = SiteTasks().first();
    // Same id as before, progress 40 to 80: the existing item takes the new value.
    changed["progressPercent"] = 80;
    PushTaskUpdate({changed});
    QCOMPARE(list->GetItem(1), first);
    QCOMPARE(first->data(ARCH_ROLE_PROGRESS).toInt(), 80);
}

void TestArchivingList::taskLeavingEntryRebuildsCollapsed()
{
    ArchivingListWidget* list = OpenList();
    list->GetCategory()->ApplyKeyword("0");
    QTRY_COMPARE(RowIds(list), (QList<int>{1, 4}));
    list->SlotToggleExpList(list->GetProxy()->index(0, 0));
    Json::Value pending = SiteTasks()[3];
    // A copy of task 4 under a new id joins the entry shown. Joining appends a row and leaves row
    // 0 expanded, unlike leaving the entry, tested next.
    pending["id"] = 5;
    pending["migrating"] = false;
    PushTaskUpdate({pending});
    QCOMPARE(RowIds(list), (QList<int>{1, 4, 5}));
    QVERIFY(list->GetItem(1)->data(ARCH_ROLE_EXPANDED).toBool());
    // The task disabled leaves the Enabled entry: the rows are built again, collapsed.
    Json::Value disabled = SiteTasks()[3];
    disabled["enabled"] = false;
    PushTaskUpdate({disabled});
    QCOMPARE(RowIds(list), (QList<int>{1, 5}));
    QVERIFY(!list->GetItem(1)->data(ARCH_ROLE_EXPANDED).toBool());
    QCOMPARE(list->GetListView()->currentIndex().row(), 0);
}

void TestArchivingList::removedTaskLeavesTheList()
{
    ArchivingListWidget* list = OpenList();
    // The second argument lists the ids to remove; no task is added or changed.
    PushTaskUpdate({}, {2});
    QCOMPARE(RowIds(list), (QList<int>{1, 3, 4}));
    QVERIFY(!list->GetItem(2));
    QCOMPARE(list->GetCategory()->GetFirstEntryCount(), 3);
    // An id without a row is logged and the category refreshed all the same.
    list->SlotRemoveTask(77);
    QCOMPARE(RowIds(list), (QList<int>{1, 3, 4}));
}

void TestArchivingList::filterMatchesHostAndName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("ids");
    QTest::newRow("name, any case") << "gATE" << QList<int>{3};
    QTest::newRow("host") << "10.0.0.5" << QList<int>{4};
    QTest::newRow("across the separator") << "0.2!lob" << QList<int>{1};
    QTest::newRow("nothing") << "zzz" << QList<int>{};
    QTest::newRow("empty keeps all") << "" << QList<int>{1, 2, 3, 4};
}

void TestArchivingList::filterMatchesHostAndName()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, ids);
    ArchivingListWidget* list = OpenList();
    list->GetFilterBox()->setText(text);
    // Compared without waiting, so the filter has to work as soon as the text is set.
    QCOMPARE(RowIds(list), ids);
}

void TestArchivingList::typeViewCountsAndLists()
{
    ArchivingListWidget* list = OpenList();
    list->SlotShowTypeCateg();
    QCOMPARE(list->GetCategoryKey(), QString("archiving_type"));
    QVERIFY(list->GetTypeItem()->isChecked());
    QVERIFY(!list->GetStatusItem()->isChecked());
    QCOMPARE(RowIds(list), (QList<int>{1, 2, 3, 4}));
    // Leaves All on purpose: if the second SlotShowTypeCateg built the view again, all four rows
    // would return. The switch to status afterwards does start at All again.
    list->GetCategory()->ApplyKeyword("1");
    QTRY_COMPARE(RowIds(list), (QList<int>{2}));
    // Clicking the checked item again changes nothing.
    list->SlotShowTypeCateg();
    QCOMPARE(RowIds(list), (QList<int>{2}));
    list->SlotShowStatusCateg();
    QCOMPARE(list->GetCategoryKey(), QString("archiving_status"));
    QCOMPARE(RowIds(list), (QList<int>{1, 2, 3, 4}));
}

void TestArchivingList::relatedAppsOpenForTheSelectedTask()
{
    QList<QPair<QWidget*, int>> opened;
    ArchivingHooks hooks;
    // Records the owner and task id in place of opening a timeline, so the click can be compared
    // with the window and the selected id.
    hooks.openTimeline = [&opened](QWidget* owner, int taskId) { opened.append(qMakePair(owner, taskId)); };
    SetArchivingHooks(hooks);
    ArchivingListWidget* list = OpenList();
    const QList<ArchivingAppIcon*> icons = list->GetAppIcons();
    QCOMPARE(icons.size(), 3);
    // Recording waits for the archived recordings window; Timeline and Bandwidth Control show.
    QVERIFY(!icons[0]->isVisibleTo(list));
    QVERIFY(icons[1]->isVisibleTo(list));
    QVERIFY(icons[2]->isVisibleTo(list));
    SelectRows({2});
    icons[1]->click();
    QCOMPARE(opened, (QList<QPair<QWidget*, int>>{qMakePair(static_cast<QWidget*>(Window.data()), 3)}));
    icons[2]->click();
    QPointer<BandwidthControlApp> bandwidth = BandwidthControlApp::FindOpened(3);
    QVERIFY(bandwidth);
    // Several rows: nothing opens.
    SelectRows({0, 1});
    // The slots are called directly because the icons are disabled for several rows and a click on
    // them would do nothing. The slots have to refuse such a selection themselves.
    list->SlotLaunchTimelineApp();
    list->SlotLaunchBandwidthApp();
    QCOMPARE(opened.size(), 1);
    QVERIFY(!BandwidthControlApp::FindOpened(1));
    SetArchivingHooks({});
    delete bandwidth;
}

void TestArchivingList::speedLimitTextsOncePerHalfHour()
{
    ArchivingListWidget* list = OpenList();
    QStandardItem* item = list->GetItem(1);
    const QString computed = item->data(ARCH_ROLE_SPEED_LIMIT_TEXT).toString();
    QVERIFY(!computed.isEmpty());
    // A marker no calculation yields: if it is gone after a timeout, the text was worked out
    // again; if it stays, the timeout was skipped.
    item->setData(QStringLiteral("stale"), ARCH_ROLE_SPEED_LIMIT_TEXT);
    // The first timeout always works the texts out; later ones only in a new half hour.
    list->SlotUpdateSpeedLimit();
    QCOMPARE(item->data(ARCH_ROLE_SPEED_LIMIT_TEXT).toString(), computed);
    item->setData(QStringLiteral("stale"), ARCH_ROLE_SPEED_LIMIT_TEXT);
    list->SlotUpdateSpeedLimit();
    const QTime now = QTime::currentTime();
    // The comparison is left out in the last second of a half hour. At 10:29:59, 29 % 30 is 29 and
    // the second is 59, so it is skipped; at 10:29:58 it is made.
    if (now.minute() % 30 != 29 || now.second() < 59)
        QCOMPARE(item->data(ARCH_ROLE_SPEED_LIMIT_TEXT).toString(), QString("stale"));
}

// The test server's own task list takes the requests as the client sends them.
void TestArchivingList::serverTaskListFollowsTheRequests()
{
    QJsonArray seeded;
    for (const Json::Value& task : SiteTasks()) {
        QJsonObject row{{"id", task["id"].asInt()},
                        {"name", QString::fromStdString(task["name"].asString())},
                        {"enabled", task["enabled"].asBool()},
                        {"passwd", "secret"}};
        seeded.append(row);
    }
    // Each method gets the same handler and the same starting tasks. This must be done before the
    // window sends its requests.
    for (const QString& method : {"ListTask", "EnableTask", "DeleteTask", "SaveTask"})
        QVERIFY(Server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Archiving.Pull"},
                                              {"method", method},
                                              {"handler", "archiving_tasks"},
                                              {"tasks", seeded}}));
    ArchivingListWidget* list = OpenList();
    SelectRows({2, 1});
    list->GetEnableItem()->click();
    QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.Archiving.Pull", "EnableTask").size(), 1);
    // Reads the server's own list, not the client's, to prove that the request was understood
    // there. Index 2 is id 3, seeded as disabled.
    const QJsonValue state = Server.Control("archiving-state", QJsonObject{});
    QVERIFY2(state.isObject(), Server.ErrorText());
    QJsonArray tasks = state.toObject()["tasks"].toArray();
    QCOMPARE(tasks.size(), 4);
    QVERIFY(tasks[2].toObject()["enabled"].toBool());
    SelectRows({0});
    list->GetDeleteButton()->click();
    list->GetDeleteConfirmation()->SetCheckedIndex(1);
    list->GetDeleteConfirmation()->GetButton(7)->click();
    QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.Archiving.Pull", "DeleteTask").size(), 1);
    tasks = Server.Control("archiving-state", QJsonObject{}).toObject()["tasks"].toArray();
    QCOMPARE(tasks.size(), 3);
    // Row 0 was id 1, so id 2 moves to the front of the server's list.
    QCOMPARE(tasks[0].toObject()["id"].toInt(), 2);
}

void TestArchivingList::expandButtonTogglesTheRow()
{
    ArchivingListWidget* list = OpenList();
    // Gives the event loop time to lay out the shown window, as the row rectangle below is taken
    // from the view.
    QTest::qWait(50);
    UlvoMultiSelectListView* view = list->GetListView();
    const QModelIndex index = list->GetProxy()->index(1, 0);
    QStyleOptionViewItem option;
    option.rect = view->visualRect(index);
    QVector<QRect> rects(UlvoListDelegate::BUTTON_COUNT);
    // The delegate works out the button position from the row's rectangle in the view, so the
    // click lands on the button without fixed coordinates. The mouse events go to the viewport,
    // whose coordinates visualRect uses.
    list->GetDelegate()->CalcButtonRects(rects, option, index);
    const QPoint at = rects[BTN_EXPAND].center();
    QVERIFY(option.rect.contains(at));
    QTest::mouseMove(view->viewport(), at);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(index.data(ARCH_ROLE_EXPANDED).toBool());
    // Row 1 is the one-time task.
    QCOMPARE(view->visualRect(index).height(), 228);
}

// Lets code elsewhere create the test without seeing the class, which has no header. The object
// has no parent, so the caller owns it.
QObject* NewTestArchivingList()
{
    return new TestArchivingList;
}

#include "TestArchivingList.moc"
