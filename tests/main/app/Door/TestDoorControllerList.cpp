// The controller tab over the test server's door site: loading, status categories, button
// states, commands, the poll's decisions, and the door app window's tabs.
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/ControllerTab/DoorControllerEditor.h"
#include "main/app/Door/ControllerTab/DoorControllerListItems.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorAppWidget.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoListWindowFixture.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Used both to register the handlers and to look up the recorded calls, so the two can't drift
// apart.
const char* kDoorApi = "ULVO.Tarnwatch.AxisAcsCtrler";

// Builds one controller record as the server lists it. Door ids and tokens derive from the
// controller id: controller 1 with two doors gets ids 10 and 11 with tokens t10 and t11, and
// update time 1001. Ids stay unique across controllers as long as none has more than ten doors.
QJsonObject Controller(int id, const char* name, int status, int doors = 1)
{
    QJsonArray list;
    for (int i = 0; i < doors; ++i)
        list.append(QJsonObject{{"id", id * 10 + i},
                                {"name", QStringLiteral("Door %1").arg(i + 1)},
                                {"token", QStringLiteral("t%1").arg(id * 10 + i)},
                                {"status", 4}});
    return QJsonObject{{"id", id},
                       {"name", name},
                       {"status", status},
                       {"door", list},
                       {"idpoint", QJsonArray()},
                       {"update_time", 1000 + id}};
}

// Two working, one disconnected, one disabled, and statuses 4 and 10 ("Others").
QJsonArray SiteControllers()
{
    // Ids run 1 to 6 in list order, so id 3 is expected at row 2. Tests name these controllers and
    // ids literally; a change here changes their expected rows, counts and "[3,5]" texts.
    return QJsonArray{Controller(1, "Entrance", 0, 2), Controller(2, "Warehouse", 0), Controller(3, "Garage", 1),
                      Controller(4, "Annex", 2),       Controller(5, "Lab", 4),       Controller(6, "Odd", 10)};
}

// Replaces the controllers the server's door site holds. A tab that is already open shows the new
// ones only after its next load or poll. A null answer from the server counts as failure.
bool StoreControllers(const QJsonArray& controllers)
{
    return !StoreTest::Server()
                .Control(QStringLiteral("door-site"), QJsonObject{{"controllers", controllers}})
                .isNull();
}

// Ties each API method the tab calls to a named handler of the test server, and gives up at the
// first one that can't be added.
bool AddDoorRoutes()
{
    const char* routes[][2] = {{"Enum", "door_enum"},
                               {"CountByCategory", "door_count"},
                               {"EnableCtrler", "door_enable"},
                               {"Delete", "door_delete"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kDoorApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// The calls of one method recorded so far. Tests take its size before an action and wait for it to
// grow, because opening the tab has already sent some.
QJsonArray Requests(const char* method)
{
    return StoreTest::Server().Requests(kDoorApi, QLatin1String(method));
}

// Closes just the message widgets among the open windows; the tab's own window is left for
// Tab.Close().
void CloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w))
            w->close();
}

// Names in row order, so comparing with an expected list checks the order as well as which rows
// pass the filter.
QStringList ShownNames(const QAbstractItemModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 0).data(DoorController::ROLE_NAME).toString();
    return names;
}

// Test data carries replies as QByteArray, which Qt Test can store in a column as it is; this
// turns them into the type the tab's functions take.
Json::Value JsonOf(const QByteArray& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}
} // namespace

// Qt Test runs the private slots as tests in declaration order, with init and cleanup around each
// data row; a slot ending in _data supplies the rows for the slot of the same name. Helpers
// therefore stay in the plain private section, or they would be taken for tests.
class TestDoorControllerList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadsControllersAndCounts();
    void statusFilterIsAnchored_data();
    void statusFilterIsAnchored();
    void emptySiteShowsTheHint();
    void buttons_data();
    void buttons();
    void commandsSendTheSelectionAsOneCall_data();
    void commandsSendTheSelectionAsOneCall();
    void failedCommandSaysSoAndReloads();
    void failedListKeepsTheControllers_data();
    void failedListKeepsTheControllers();
    void listPastItsBoundSaysTooLong_data();
    void listPastItsBoundSaysTooLong();
    void pollDecisions_data();
    void pollDecisions();
    void pollSeesServerChanges();
    void controllerBounds_data();
    void controllerBounds();
    void oversizedControllerIsRefusedAtLoadAndPoll_data();
    void oversizedControllerIsRefusedAtLoadAndPoll();
    void doorSectionGeometry();
    void appTabsFollowTheControllers_data();
    void appTabsFollowTheControllers();
    void unreadableControllerOpensNoEditor_data();
    void unreadableControllerOpensNoEditor();

private:
    // Returns null when the server refuses the controllers, so callers wrap it in QVERIFY before
    // touching Tab.
    DoorControllerListTab* OpenTab(const QJsonArray& controllers = SiteControllers());
    bool SelectEntry(const char* entry);
    void Select(const QStringList& names);
    // Shared by the tests and closed in cleanup, so no row inherits the tab of the one before.
    ListWindowTest::ListWindow<DoorControllerListTab> Tab;
};

// When this fails Qt Test runs none of the tests, so they can count on a started server.
void TestDoorControllerList::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Clears the user information, which appTabsFollowTheControllers replaces with its own.
void TestDoorControllerList::cleanupTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

// Runs before each data row. The reset comes first and the door routes are added after it, so each
// row begins with the same routes whatever the previous one registered.
void TestDoorControllerList::init()
{
    QVERIFY(ListWindowTest::ResetAsAdministrator());
    QVERIFY(AddDoorRoutes());
}

// Qt Test calls this after a failed row too, so message boxes and the tab go away even when a
// QVERIFY left the test early.
void TestDoorControllerList::cleanup()
{
    CloseBoxes();
    Tab.Close();
}

DoorControllerListTab* TestDoorControllerList::OpenTab(const QJsonArray& controllers)
{
    // The controllers have to be on the server before the tab's first load asks for them.
    if (!StoreControllers(controllers))
        return nullptr;
    // The last two arguments tell the fixture when the tab is done, which is when no request flag
    // is pending, and how to start the load. The first reads Tab at the time it is called, when
    // the tab exists.
    return Tab.Open(
        QSize(900, 600), &DoorControllerListTab::GetProxy, [this] { return Tab->GetPendingFlags() == 0; },
        [](DoorControllerListTab* tab) { tab->Refresh(); });
}

// Finds a category by its entry text, such as "0" or "-1", and applies its filter. An item's entry
// can be read only through the current selection, so the walk selects each item in turn until one
// matches. On false the last item visited stays selected.
bool TestDoorControllerList::SelectEntry(const char* entry)
{
    UlvoCategoryTreeWidget* tree = Tab->GetCategory()->GetTree();
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        tree->setCurrentItem(*it);
        (*it)->setSelected(true);
        const Json::Value selected = Tab->GetCategory()->GetSelectedEntryJson();
        if (selected["entry"].isString() && selected["entry"].asString() == entry) {
            // Called directly so that the proxy is filtered when this returns; callers compare the
            // shown names right away.
            Tab->SlotApplyStatusFilter();
            return true;
        }
    }
    return false;
}

// Replaces the selection with the rows of the given names. It searches the proxy, so a controller
// hidden by the current filter is silently left out; callers that need any status set the ".*"
// filter first.
void TestDoorControllerList::Select(const QStringList& names)
{
    QItemSelectionModel* selection = Tab->GetListView()->selectionModel();
    selection->clearSelection();
    for (const QString& name : names)
        for (int row = 0; row < Tab->GetProxy()->rowCount(); ++row)
            if (Tab->GetProxy()->index(row, 0).data(DoorController::ROLE_NAME).toString() == name)
                selection->select(Tab->GetProxy()->index(row, 0), QItemSelectionModel::Select);
}

// A load is made of two requests, the list and the counts per category; both results and both
// calls are checked.
void TestDoorControllerList::loadsControllersAndCounts()
{
    QVERIFY(OpenTab());
    QCOMPARE(Tab->GetModel()->rowCount(), 6);
    // The map leads from controller id to model row: id 3 is the third record, hence row 2.
    QCOMPARE(Tab->GetIdRows().value(3), 2);
    const Json::Value counts = Tab->GetCategory()->GetCategoryData();
    // Entry "-1" counts all controllers, while "4" gathers the statuses without an entry of their
    // own: Lab with 4 and Odd with 10 make 2.
    QCOMPARE(counts["status"]["-1"].asInt(), 6);
    QCOMPARE(counts["status"]["0"].asInt(), 2);
    QCOMPARE(counts["status"]["4"].asInt(), 2);
    QVERIFY(!Tab->IsHintShown());
    QVERIFY(!Requests("Enum").isEmpty());
    QVERIFY(!Requests("CountByCategory").isEmpty());
}

void TestDoorControllerList::statusFilterIsAnchored_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("all") << -1 << QStringList{"Entrance", "Warehouse", "Garage", "Annex", "Lab", "Odd"};
    // Unanchored, "0" would also take in status 10 and "1" would too.
    QTest::newRow("normal") << 0 << QStringList{"Entrance", "Warehouse"};
    QTest::newRow("disconnected") << 1 << QStringList{"Garage"};
    QTest::newRow("disabled") << 2 << QStringList{"Annex"};
    // Entry 4 is more than a match on status 4: it takes in status 10 as well.
    QTest::newRow("others") << 4 << QStringList{"Lab", "Odd"};
}

void TestDoorControllerList::statusFilterIsAnchored()
{
    QFETCH(int, entry);
    QVERIFY(OpenTab());
    // First the pattern alone, set on the proxy by hand; below, the same entry chosen through the
    // category tree.
    Tab->GetProxy()->setFilterRegularExpression(QRegularExpression(DoorControllerListTab::StatusFilterPattern(entry)));
    QTEST(ShownNames(Tab->GetProxy()), "names");
    // The category entry applies the same filter.
    QVERIFY(SelectEntry(qPrintable(QString::number(entry))));
    QTEST(ShownNames(Tab->GetProxy()), "names");
}

// Builds the tab by hand instead of through OpenTab, which returns after the load, too late for a
// spy to catch the signal sent by it.
void TestDoorControllerList::emptySiteShowsTheHint()
{
    Tab.reset();
    QVERIFY(StoreControllers(QJsonArray()));
    Tab.reset(new DoorControllerListTab(nullptr));
    // Connected between construction and Refresh, so that the signal of the first load is counted.
    QSignalSpy has(Tab.get(), &DoorControllerListTab::SigHasController);
    Tab->show();
    Tab->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }));
    QVERIFY(Tab->IsHintShown());
    // One load reports once, and with false, since there is no controller.
    QCOMPARE(has.size(), 1);
    QCOMPARE(has.first().first().toBool(), false);
}

// The rules behind the rows: edit needs exactly one controller, delete and the menu at least one,
// enable at least one disabled controller, disable at least one that isn't disabled. A
// disconnected controller such as Garage can still be disabled, and a mixed selection offers both
// commands.
void TestDoorControllerList::buttons_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("menu");
    QTest::newRow("none") << QStringList{} << false << false << false << false << false;
    QTest::newRow("one working") << QStringList{"Entrance"} << true << true << false << true << true;
    QTest::newRow("two") << QStringList{"Entrance", "Garage"} << false << true << false << true << true;
    QTest::newRow("only disabled") << QStringList{"Annex"} << true << true << true << false << true;
    QTest::newRow("mixed") << QStringList{"Annex", "Lab"} << false << true << true << true << true;
}

void TestDoorControllerList::buttons()
{
    QFETCH(QStringList, selected);
    QVERIFY(OpenTab());
    // Shows controllers of any status, since Select finds only rows that pass the filter.
    Tab->GetProxy()->setFilterRegularExpression(QRegularExpression(QStringLiteral(".*")));
    Select(selected);
    // Called directly, so the states checked below are those of the final selection and don't
    // depend on when the selection signals arrive.
    Tab->SlotUpdateButtonStatus();
    QTEST(Tab->GetEditButton()->isEnabled(), "edit");
    QTEST(Tab->GetDeleteButton()->isEnabled(), "remove");
    QTEST(Tab->GetEnableItem()->isEnabled(), "enable");
    QTEST(Tab->GetDisableItem()->isEnabled(), "disable");
    QTEST(Tab->GetEnableMenu()->isEnabled(), "menu");
}

// Deleting two of the six controllers leaves 4; enabling and disabling change a status and keep
// all rows.
void TestDoorControllerList::commandsSendTheSelectionAsOneCall_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("remaining");
    QTest::newRow("enable") << "enable" << 6;
    QTest::newRow("disable") << "disable" << 6;
    QTest::newRow("delete") << "delete" << 4;
}

void TestDoorControllerList::commandsSendTheSelectionAsOneCall()
{
    QFETCH(QString, command);
    QFETCH(int, remaining);
    QVERIFY(OpenTab());
    Tab->GetProxy()->setFilterRegularExpression(QRegularExpression(QStringLiteral(".*")));
    // Garage and Lab have ids 3 and 5 and aren't neighbours in the list, which gives the text
    // "[3,5]" expected here and in the recorded calls.
    Select({"Garage", "Lab"});
    QCOMPARE(Tab->GetSelectedIdsText(), QStringLiteral("[3,5]"));
    // Opening the tab has already listed the controllers, so the reload after the command shows
    // only as growth over this count.
    const int enums = Requests("Enum").size();
    // Delete goes in at the confirmed slot, so there is no question for the test to answer.
    if (command == QLatin1String("enable"))
        Tab->SlotEnable();
    else if (command == QLatin1String("disable"))
        Tab->SlotDisable();
    else
        Tab->SlotDeleteConfirmed();
    // Both conditions are needed: the pending flags alone could read 0 before the reload has
    // begun, and the request count alone grows before the reply is in the model.
    QVERIFY(StoreTest::WaitFor([&] { return Requests("Enum").size() > enums && Tab->GetPendingFlags() == 0; }));
    QCOMPARE(Tab->GetModel()->rowCount(), remaining);
    if (command == QLatin1String("delete")) {
        const QJsonArray calls = Requests("Delete");
        QCOMPARE(calls.size(), 1);
        // The ids have to arrive as text: a JSON array would become a list variant, whose
        // toString() is empty, and the comparison would fail.
        QCOMPARE(calls.first().toObject()["params"].toObject()["ids"].toVariant().toString(), QStringLiteral("[3,5]"));
        QVERIFY(!Tab->GetIdRows().contains(3));
        return;
    }
    const QJsonArray calls = Requests("EnableCtrler");
    QCOMPARE(calls.size(), 1);
    const QJsonObject params = calls.first().toObject()["params"].toObject();
    QCOMPARE(params["blEnable"].toBool(), command == QLatin1String("enable"));
    // The ids may be recorded as a JSON array or as text; an array is written compactly first, so
    // both forms compare with the same string.
    const QJsonValue ids = params["arrayJson"];
    QCOMPARE(ids.isArray() ? QString::fromUtf8(QJsonDocument(ids.toArray()).toJson(QJsonDocument::Compact))
                           : ids.toString(),
             QStringLiteral("[3,5]"));
    // Garage starts out disconnected with status 1, so either command has to change it: to 0 when
    // enabled, to 2 when disabled. The row is looked up again by id because the list was reloaded.
    const int expected = command == QLatin1String("enable") ? 0 : 2;
    const QModelIndex garage = Tab->GetModel()->index(Tab->GetIdRows().value(3), 0);
    QCOMPARE(DoorController::GetStatus(garage), expected);
}

void TestDoorControllerList::failedCommandSaysSoAndReloads()
{
    QVERIFY(OpenTab());
    // Makes the server answer the next command with error 400, while the list itself still loads.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("door-fail"), QJsonObject{{"method", "EnableCtrler"}, {"code", 400}})
                 .isNull());
    const int enums = Requests("Enum").size();
    // Passes the id text directly, without a selection; 4 is Annex, the disabled controller.
    Tab->EnableControllers(true, QStringLiteral("[4]"));
    // A failed command must still be followed by a new list, so the shown states are the server's
    // and not those the command asked for.
    QVERIFY(StoreTest::WaitFor([&] { return Requests("Enum").size() > enums && Tab->GetPendingFlags() == 0; }));
    QVERIFY(Tab->GetLastMessage());
}

// In the second row the counts fail along with the list, so two failing replies belong to one
// refresh.
void TestDoorControllerList::failedListKeepsTheControllers_data()
{
    QTest::addColumn<QStringList>("failing");
    QTest::newRow("the list") << QStringList{"Enum"};
    QTest::newRow("the counts and the list") << QStringList{"Enum", "CountByCategory"};
}

void TestDoorControllerList::failedListKeepsTheControllers()
{
    QFETCH(QStringList, failing);
    QVERIFY(OpenTab());
    // Attached after the first load, so it records only what the failing refresh emits.
    QSignalSpy has(Tab.get(), &DoorControllerListTab::SigHasController);
    for (const QString& method : failing)
        QVERIFY(!StoreTest::Server()
                     .Control(QStringLiteral("door-fail"), QJsonObject{{"method", method}, {"code", 401}})
                     .isNull());
    Tab->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }));
    // Not "no controller": the rows stay, the other tabs stay open, and a message says so.
    QCOMPARE(Tab->GetModel()->rowCount(), 6);
    QVERIFY(!Tab->IsHintShown());
    QVERIFY(Tab->GetLastMessage());
    // Emitting nothing is accepted as well as emitting true; a single false would tell the window
    // there are no controllers.
    for (const QList<QVariant>& call : has)
        QVERIFY(call.first().toBool());
}

// The first row is the shortest list that must be refused, the second one far beyond the bound.
void TestDoorControllerList::listPastItsBoundSaysTooLong_data()
{
    QTest::addColumn<int>("controllers");
    QTest::newRow("one past the list's bound") << DoorControllerListTab::kMaxDoorControllers + 1;
    QTest::newRow("a site's worth") << 100000;
}

// A controller list refused for its length is told so, as the other windows tell it, not as a
// failed operation; the controllers shown stay.
void TestDoorControllerList::listPastItsBoundSaysTooLong()
{
    QFETCH(int, controllers);
    QVERIFY(OpenTab());
    QJsonArray many;
    // Only id, name and status, to keep 100000 records small.
    for (int i = 0; i < controllers; ++i)
        many.append(QJsonObject{{"id", i + 1}, {"name", QStringLiteral("Controller %1").arg(i)}, {"status", 0}});
    // Stored after the tab has loaded the six usual controllers, which are the rows that must
    // survive the refusal.
    QVERIFY(StoreControllers(many));
    Tab->Refresh();
    // A longer limit than the default, as the server has to write out up to 100000 records.
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }, 60000));
    QVERIFY(Tab->GetLastMessage());
    const QString told = Tab->GetLastMessage()->GetTextLabel()->text();
    QVERIFY2(told.contains(GetTextByKey(QStringLiteral("tq_common_common_list_too_long"))), qPrintable(told));
    QCOMPARE(Tab->GetModel()->rowCount(), 6);
}

// Each reply meets a tab that shows the category of status 0. A stamp newer than 2000 reloads and
// is remembered: 2500 replaces 2000. A record with 1500 is older, so it reloads only if its new
// status no longer fits the category, and the stamp stays 2000. A deleted id reloads even when,
// like 4, it isn't among the rows shown.
void TestDoorControllerList::pollDecisions_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("reloads");
    QTest::addColumn<int>("newest");
    // The tab has seen update time 2000 before each row (see below).
    QTest::newRow("older record of a shown controller: replaced in place")
        << QByteArray(R"({"data": [{"id": 1, "name": "Renamed", "status": 0, "update_time": 1500}],
                          "auInfo": {"deleteByRecordId": {"data": []}}})")
        << false << 2000;
    QTest::newRow("newer record in the category")
        << QByteArray(R"({"data": [{"id": 1, "name": "Renamed", "status": 0, "update_time": 2500}],
                          "auInfo": {"deleteByRecordId": {"data": []}}})")
        << true << 2500;
    QTest::newRow("shown controller leaves the category")
        << QByteArray(R"({"data": [{"id": 1, "status": 2, "update_time": 1500}],
                          "auInfo": {"deleteByRecordId": {"data": []}}})")
        << true << 2000;
    QTest::newRow("deleted id empties the stamps")
        << QByteArray(R"({"data": [], "auInfo": {"deleteByRecordId": {"data": [4]}}})") << true << -1;
}

void TestDoorControllerList::pollDecisions()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, reloads);
    QFETCH(int, newest);
    QVERIFY(OpenTab());
    // Entry "0" selected: the category of working controllers.
    QVERIFY(SelectEntry("0"));
    QCOMPARE(ShownNames(Tab->GetProxy()), (QStringList{"Entrance", "Warehouse"}));
    // Selecting an entry reloads the list; the poll's reply comes after that.
    QVERIFY(StoreTest::WaitFor([this] { return !Tab->GetCategory()->IsStoreLoading(); }));
    // Lets requests still under way finish; a late reload could overwrite the stamp set next or
    // add to the count of list requests.
    StoreTest::Settle(300);
    // The site's controllers carry update times 1001 to 1006, so 2000 is newer than anything
    // loaded.
    Tab->SetRecordTimestamp(0, 2000);
    const int enums = Requests("Enum").size();
    // Hands the reply straight to the tab, so the decision is tested without the timing of a real
    // poll.
    Tab->UpdateRecord(JsonOf(reply));
    if (!reloads) {
        QCOMPARE(Tab->GetModel()->index(Tab->GetIdRows().value(1), 0).data(DoorController::ROLE_NAME).toString(),
                 QStringLiteral("Renamed"));
        // Leaves time for an unwanted reload to reach the server before the count is compared.
        StoreTest::Settle(200);
        QCOMPARE(Requests("Enum").size(), enums);
    } else {
        QVERIFY(StoreTest::WaitFor([&] { return Requests("Enum").size() > enums; }));
    }
    // After a deletion the map has no entry, so value() falls back to -1, the number expected in
    // that row.
    QCOMPARE(Tab->GetRecordTimestamps().value(0, -1), newest);
}

void TestDoorControllerList::pollSeesServerChanges()
{
    QVERIFY(OpenTab());
    // Counted after the load, so the further list request can come only from the restarted auto
    // update.
    const int before = Requests("Enum").size();
    // The auto update asks with the newest stamp it has seen, as the JSON text of the map.
    Tab->GetCategory()->RestartAutoUpdate();
    QVERIFY(StoreTest::WaitFor([&] { return Requests("Enum").size() > before; }, 15000));
}

// The bounds are inclusive: a list exactly at its bound is read, one more row is refused. In the
// two refused rows the other list stays small, so each bound is tested by itself.
void TestDoorControllerList::controllerBounds_data()
{
    QTest::addColumn<int>("doors");
    QTest::addColumn<int>("idPoints");
    QTest::addColumn<bool>("refused");
    const int doors = int(DoorController::kMaxDoors);
    const int points = int(DoorController::kMaxIdPoints);
    QTest::newRow("both lists at their bounds are read") << doors << points << false;
    QTest::newRow("id points past the bound are refused") << 1 << points + 1 << true;
    QTest::newRow("doors past the bound are refused") << doors + 1 << 0 << true;
}

// A controller holding more doors or id points than one has is refused on the network thread,
// with the whole reply: the tab converted both lists whole into its item at each load and poll.
void TestDoorControllerList::controllerBounds()
{
    QFETCH(int, doors);
    QFETCH(int, idPoints);
    QFETCH(bool, refused);
    Json::Value reply(Json::objectValue);
    // The first controller is small and the second carries the lists, so a check that looked only
    // at the first record would miss it.
    reply["data"][0]["id"] = 1;
    Json::Value& controller = reply["data"][1];
    controller["id"] = 2;
    for (int i = 0; i < doors; ++i)
        controller["door"][i]["id"] = i;
    for (int i = 0; i < idPoints; ++i)
        controller["idpoint"][i]["id"] = i;
    reply["total"] = 2;
    // A copy from before the check, to prove below that an accepted reply isn't altered.
    const Json::Value sent = reply;
    bool ok = true;
    const Json::Value request;
    const DestructiblePtr custom;
    // Ties the flag and the reply together for the check; a refusal shows in both, as ok turned
    // false and as a reply marked too long.
    ReplyReading reading{ok, reply, request, custom};
    DoorController::RefuseOversizedControllers(reading);
    QCOMPARE(!ok, refused);
    QCOMPARE(IsRefusedLongReply(reply), refused);
    // A reply within the bounds reaches the tab as it came.
    if (!refused)
        QVERIFY(reply == sent);
}

void TestDoorControllerList::oversizedControllerIsRefusedAtLoadAndPoll_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("brokenPastTheBound");
    QTest::newRow("one id point past the bound") << "idpoint" << false;
    QTest::newRow("one door past the bound") << "door" << false;
    // Ended at the first row past the bound while it arrives: what follows is never parsed.
    QTest::newRow("id points broken past the bound") << "idpoint" << true;
    QTest::newRow("doors broken past the bound") << "door" << true;
}

// The tab's list load and its auto update's poll both carry the bounds: a renamed controller
// with too many id points or doors neither replaces the row shown nor reloads the list over
// it, and the reply is ended at the row past the bound as it arrives, at the load and the poll.
void TestDoorControllerList::oversizedControllerIsRefusedAtLoadAndPoll()
{
    QFETCH(QString, list);
    QFETCH(bool, brokenPastTheBound);
    // The tab loads the normal site first, so there is a row named Entrance that the oversized
    // record could wrongly replace.
    QVERIFY(OpenTab());
    QJsonArray controllers = SiteControllers();
    QJsonObject entrance = controllers[0].toObject();
    const bool idPoints = list == QLatin1String("idpoint");
    QJsonArray rows;
    // Counts from 0 up to and including the bound, which makes exactly one row too many.
    for (int i = 0; i <= int(idPoints ? DoorController::kMaxIdPoints : DoorController::kMaxDoors); ++i)
        rows.append(idPoints ? QJsonObject{{"id", i}, {"type", 0}, {"direction", 0}, {"door_token", "t10"}}
                             : QJsonObject{{"id", 10 + i}, {"name", "Door"}, {"token", "t10"}, {"status", 4}});
    entrance["name"] = "Renamed";
    entrance[list] = rows;
    // Far newer than the 1001 Entrance was loaded with, so without the bounds the poll would take
    // it as a change and reload.
    entrance["update_time"] = 5000;
    controllers[0] = entrance;
    if (brokenPastTheBound) {
        // The renamed controller first, its list broken after the row past the bound.
        QJsonObject head = entrance;
        // The record is written without its list and loses its closing brace, then the list is
        // added as last member and loses its closing bracket. The text ends inside the list, as in
        // {"id":1,...,"door":[{...},{...}, and what follows is a run of opening braces that no
        // JSON parser accepts.
        head.remove(list);
        QByteArray text = QJsonDocument(head).toJson(QJsonDocument::Compact);
        text.chop(1);
        text += ",\"" + list.toLatin1() + "\":" + QJsonDocument(rows).toJson(QJsonDocument::Compact);
        text.chop(1);
        const QByteArray body = R"({"success":true,"data":{"total":6,"data":[)" + text + ',' + QByteArray(100000, '{');
        // Broken text can't be stored as a site, which takes JSON values, so the list method gets
        // a fixed body instead.
        QVERIFY(StoreTest::Server().AddFixture(
            QJsonObject{{"api", kDoorApi}, {"method", "Enum"}, {"body", QString::fromLatin1(body)}}));
    } else {
        QVERIFY(StoreControllers(controllers));
    }
    const int row = Tab->GetIdRows().value(1);
    const auto shownName = [&] { return Tab->GetModel()->index(row, 0).data(DoorController::ROLE_NAME).toString(); };
    // Opened after the first load, so its text covers only the poll and the refresh below.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR);
    // Counts the log lines of replies cut off while arriving, which tells this refusal from one
    // made after the whole reply was parsed.
    const auto endedAtTheBound = [&] {
        return log.Text().count(QStringLiteral("rows a site holds; refused while it arrived."));
    };

    UlvoAutoUpdate* poll = Tab->GetCategory()->GetAutoUpdate();
    QVERIFY(poll);
    const int enums = Requests("Enum").size();
    // Starts a poll at once instead of waiting for its timer.
    poll->SlotAutoUpdate();
    // A request id of 0 means that the poll's own request is finished, not merely sent.
    QVERIFY(StoreTest::WaitFor([&] { return Requests("Enum").size() > enums && poll->GetRequestId() == 0; }));
    StoreTest::Settle(300);
    QCOMPARE(shownName(), QStringLiteral("Entrance"));
    // The one further request is the poll itself; a reload caused by the refused record would make
    // it two.
    QCOMPARE(Requests("Enum").size(), enums + 1);
    QCOMPARE(endedAtTheBound(), 1);

    Tab->Refresh();
    QVERIFY(StoreTest::WaitFor([this] { return Tab->GetPendingFlags() == 0; }));
    QCOMPARE(Tab->GetModel()->rowCount(), 6);
    QCOMPARE(shownName(), QStringLiteral("Entrance"));
    QVERIFY(Tab->GetLastMessage());
    // The log accumulates: one line from the poll, one from the refresh.
    QCOMPARE(endedAtTheBound(), 2);
}

// Works on items built from JSON, without a server or a tab. The first controller has two doors,
// the second none and therefore no section height at all.
void TestDoorControllerList::doorSectionGeometry()
{
    QStandardItemModel model;
    model.appendRow(DoorController::CreateItem(JsonOf(
        R"({"id": 1, "door": [{"id": 1, "status": 1}, {"id": 2, "status": 65536, "enable_cam": true, "cam_id": 4}]})")));
    model.appendRow(DoorController::CreateItem(JsonOf(R"({"id": 2})")));
    DoorPlayPreviewLayout section(nullptr);
    QCOMPARE(section.GetHeight(model.index(1, 0), 400), 0);
    QCOMPARE(section.GetHeight(model.index(0, 0), 400),
             DoorPlayPreviewLayout::kHeadingHeight + 2 * DoorPlayPreviewLayout::kRowHeight + 1);
    // Only a door without camera has the pairing link; a disabled door has no play button.
    QVERIFY(!section.LinkRect(model.index(0, 0), 0, 600).isEmpty());
    QVERIFY(section.LinkRect(model.index(0, 0), 1, 600).isEmpty());
    QVERIFY(DoorRowLookOf(1).playable);
    QVERIFY(!DoorRowLookOf(65536).playable);
    QVERIFY(!DoorRowLookOf(0).playable);
    // QColor::name() gives lower case #rrggbb, so the expected colours have to be written that
    // way.
    QCOMPARE(DoorControllerListSpec::StatusIconName(3), QStringLiteral("disabled"));
    QCOMPARE(DoorControllerListSpec::ValueColor(3).name(), QStringLiteral("#a8abad"));
    QCOMPARE(DoorControllerListSpec::ValueColor(6).name(), QStringLiteral("#36434d"));
}

void TestDoorControllerList::appTabsFollowTheControllers_data()
{
    QTest::addColumn<bool>("controllers");
    QTest::addColumn<bool>("advancedPriv");
    QTest::newRow("no controller") << false << true;
    QTest::newRow("controllers") << true << true;
    QTest::newRow("controllers, no advanced privilege") << true << false;
}

void TestDoorControllerList::appTabsFollowTheControllers()
{
    QFETCH(bool, controllers);
    QFETCH(bool, advancedPriv);
    QVariantMap info{{QStringLiteral("userPriv"), 1}};
    // The value is a bit mask in which a set bit takes the privilege away. The shift is done on 64
    // bits, so positions past 31 work too, and a single bit is a power of two, which a double
    // holds exactly.
    if (!advancedPriv)
        info.insert(QStringLiteral("inaAdvancedPriv"), double(1ull << DoorAppWidget::kAdvancedTabPriv));
    // Set before the window is built, so its tabs are made with these privileges.
    GlobalStore::GetTqInfo()->SetInfo(info);
    QVERIFY(StoreControllers(controllers ? SiteControllers() : QJsonArray()));
    DoorAppWidget app{Json::Value()};
    app.show();
    QVERIFY(StoreTest::WaitFor([&] { return app.GetControllerTab()->GetPendingFlags() == 0; }));
    // The controller tab stays open even on an empty site; the tabs after it depend on there being
    // a controller.
    QVERIFY(app.GetTabs()->isTabEnabled(0));
    const int last = app.GetTabList().size() - 1;
    for (int tab = 1; tab < last; ++tab)
        QCOMPARE(app.GetTabs()->isTabEnabled(tab), controllers);
    // The advanced tab also needs its privilege.
    QCOMPARE(app.GetTabs()->isTabEnabled(last), controllers && advancedPriv);
    QVERIFY(app.GetHelpPage().endsWith(QStringLiteral(":axisacsctrler_list.html")));
    // Only in this row are all tabs enabled, so each can be made current in turn.
    if (controllers && advancedPriv) {
        // Each tab's help opens its own page; the access rules share the controllers' page.
        const QStringList pages{
            QStringLiteral("axisacsctrler_list.html"), QStringLiteral("axisacsctrler_cardholder.html"),
            QStringLiteral("axisacsctrler_list.html"), QStringLiteral("axisacsctrler_log_center.html"),
            QStringLiteral("axisacsctrler_advanced.html")};
        QCOMPARE(app.GetTabList().size(), pages.size());
        for (int tab = 0; tab < pages.size(); ++tab) {
            app.GetTabs()->setCurrentIndex(tab);
            // The page is what follows the last colon; the part before it isn't compared here.
            QCOMPARE(app.GetHelpPage().section(QLatin1Char(':'), -1), pages.at(tab));
        }
    }
    QVERIFY(app.windowTitle().isEmpty() || !app.windowTitle().contains(QLatin1String(" - ")));
}

// The member is a path: "port" names a member of the controller, "door.access_time" one of its
// first door. The empty path leaves the record as it is. 3000000000 is a proper JSON number but
// lies above 2147483647, the largest 32-bit int.
void TestDoorControllerList::unreadableControllerOpensNoEditor_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("opens");
    QTest::newRow("well formed") << "" << QJsonValue() << true;
    QTest::newRow("port as text") << "port" << QJsonValue("80") << false;
    QTest::newRow("door access time past the int range") << "door.access_time" << QJsonValue(3000000000.0) << false;
    QTest::newRow("door camera flag as text") << "door.enable_cam" << QJsonValue("true") << false;
    QTest::newRow("pin length as text") << "idpoint.min_pin_length" << QJsonValue("4") << false;
}

// The editor sends what it shows back: a controller whose members it cannot read is said
// and not opened, instead of being saved with defaults.
void TestDoorControllerList::unreadableControllerOpensNoEditor()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QFETCH(bool, opens);
    // Controller 2 has door 20 with token t20, the token its id point refers to below. Everything
    // starts out well formed, so a refusal can come only from the one member replaced.
    QJsonObject controller = Controller(2, "Warehouse", 0);
    controller["port"] = 80;
    controller["idpoint"] = QJsonArray{QJsonObject{
        {"id", 1}, {"type", 0}, {"direction", 0}, {"door_token", "t20"}, {"min_pin_length", 4}, {"max_pin_length", 6}}};
    const QStringList path = member.split(QLatin1Char('.'));
    // Splitting an empty string gives one empty part, so without the second condition the well
    // formed row would gain a member with an empty name.
    if (path.size() == 1 && !member.isEmpty()) {
        controller[member] = value;
    } else if (path.size() == 2) {
        // Qt's JSON values are copies: the changed door goes back into the list and the list back
        // into the controller, or the change would be lost.
        QJsonArray list = controller[path[0]].toArray();
        QJsonObject first = list.at(0).toObject();
        first[path[1]] = value;
        list[0] = first;
        controller[path[0]] = list;
    }
    QVERIFY(OpenTab(QJsonArray{controller}));
    Select({QStringLiteral("Warehouse")});
    Tab->SlotEdit();
    // Runs the event loop for a moment, so an editor or message that is opened by a queued event
    // is there before the check.
    QTest::qWait(50);
    bool editor = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* open = qobject_cast<DoorControllerEditor*>(w)) {
            editor = true;
            // Deleted through the event loop, so an editor doesn't stay behind for the next row
            // and isn't destroyed while the windows are being walked.
            open->deleteLater();
        }
    }
    const bool said = Tab->GetLastMessage() && Tab->GetLastMessage()->GetTextLabel()->text().contains(GetText(3499));
    // Exactly one of the two happens: the editor opens, or the message with text 3499 is shown.
    QCOMPARE(editor, opens);
    QCOMPARE(said, !opens);
}

// The test class exists only in this source file, so others get it as a plain QObject to hand to
// Qt Test. The object has no parent; the caller owns it.
QObject* NewTestDoorControllerList()
{
    return new TestDoorControllerList;
}

#include "TestDoorControllerList.moc"
