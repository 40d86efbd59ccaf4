#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/Notification/NotifyBatchPages.h"
#include "main/app/Notification/Text/NotifyEventText.h"
#include "main/app/Notification/NotifySettingsBatchEdit.h"
#include "main/app/Notification/NotifySettingsWidget.h"
#include "main/app/Notification/NotifySourcePages.h"
#include "main/app/Notification/NotifyWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/main/app/Notification/NotifyTestMessages.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const QString kScheduleApi = QStringLiteral("ULVO.Tarnwatch.Notification.Schedule");
const QString kProfileApi = QStringLiteral("ULVO.Tarnwatch.UserPrivilege");
const QString kDoorApi = QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler");
const QString kTransApi = QStringLiteral("ULVO.Tarnwatch.Transactions.Device");

Json::Value BatchJson(const QString& text)
{
    Json::Value value;
    Parse(text.toStdString(), value, false);
    return value;
}

QString BatchCompact(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true));
}

// "group:type" pairs in list order.
QList<NotifyFilterItem> Events(const QStringList& pairs)
{
    QList<NotifyFilterItem> events;
    for (const QString& pair : pairs) {
        NotifyFilterItem entry(NotifyFilterItem::KIND_EVENT);
        entry.FromJson(BatchJson(QStringLiteral(R"({"eventGroupType":%1,"eventType":%2,"filter":1})")
                                     .arg(pair.section(':', 0, 0), pair.section(':', 1, 1))));
        events << entry;
    }
    return events;
}

// The rows of a page's model: "#<group key>" for group rows, the item's 924 (event key or
// source id) or its name otherwise.
QStringList Rows(const QStandardItemModel* model, bool names)
{
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, 0);
        if (IsGroupRow(cell))
            rows << QLatin1Char('#') + cell.data(ROLE_GROUP_NAME).toString();
        else
            rows << (names ? cell.data().toString() : cell.data(924).toString());
    }
    return rows;
}

void TickRow(QStandardItemModel* model, const QString& text, bool byName, bool ticked = true)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, 0);
        if (IsGroupRow(cell))
            continue;
        if ((byName ? cell.data().toString() : cell.data(924).toString()) == text) {
            model->setData(model->index(row, 1), ticked, Qt::DisplayRole);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + text));
}

// A tick as the user makes it: the cell changes, then the page hears of it.
void UserTick(NotifySourcePage* page, const QString& name, bool ticked = true)
{
    QStandardItemModel* model = page->GetGrid().model;
    for (int row = 0; row < model->rowCount(); ++row)
        if (!IsGroupRow(model->index(row, 0)) && model->index(row, 0).data().toString() == name) {
            model->setData(model->index(row, 1), ticked, Qt::DisplayRole);
            page->SlotCheckBoxClicked(model->index(row, 1));
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no row ") + name));
}

// The names of the rows the table shows, group rows as "#<title>".
QStringList Shown(const NotifyBatchGrid& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.proxy->rowCount(); ++row) {
        const QModelIndex cell = grid.proxy->index(row, 0);
        rows << (IsGroupRow(cell) ? QStringLiteral("#") : QString()) + cell.data().toString();
    }
    return rows;
}

using NotifyTest::CloseMessages;
using NotifyTest::ShownMessages;

QString ConnFailedText(const QString& name)
{
    return TranslateTextKey("tq_common_sever_conn_failed").replace(QLatin1String("{0}"), name);
}

void SendMouse(QAbstractItemView* view, QEvent::Type type, const QPoint& pos)
{
    QMouseEvent event(type, pos, view->viewport()->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
                      Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
}
} // namespace

class TestNotifyBatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eventRows_data();
    void eventRows();
    void pageFlow_data();
    void pageFlow();
    void eventValidation();
    void deviceRows_data();
    void deviceRows();
    void cameraRowsAndTexts();
    void sourceNamesOfMegabytesAreCut_data();
    void sourceNamesOfMegabytesAreCut();
    void allRowTicksAndHidesMembers();
    void headerBoxTicksAllAndValidates();
    void foldedGroupKeepsOtherGroupHiding();
    void sourceValidation_data();
    void sourceValidation();
    void batchDelegateTicks();
    void scheduleParam();
    void modelsUnderTester();
    void finishSendsStoredBody();
    void pagesOffThePathSendNothing();
    void sourcesFromTargetServer();
    void failuresKeepWizardOpen();
    void openedFromNotificationApp();

private:
    NotifySettingsBatchEdit* OpenWizard(const QList<NotifyFilterItem>& events, int hbId = 0);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    QPointer<NotifySettingsBatchEdit> Wizard;
};

void TestNotifyBatch::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("notify-session")), Server.ErrorText());
}

void TestNotifyBatch::init()
{
    QVERIFY(Server.Reset());
    const QList<QStringList> entries{{"ULVO.Tarnwatch.Notification.Filter", "Get", "notify_filter_get"},
                                     {kScheduleApi, "SetBatchSchedule", "notify_set_batch_schedule"},
                                     {kProfileApi, "LoadProfile", "notify_load_profile"},
                                     {kDoorApi, "Enum", "notify_door_enum"},
                                     {kTransApi, "Enum", "notify_trans_enum"},
                                     {"ULVO.Tarnwatch.Notification", "GetAdvSetting", "notify_get_adv"}};
    for (const QStringList& e : entries)
        QVERIFY(Server.AddFixture(QJsonObject{{"api", e[0]}, {"method", e[1]}, {"handler", e[2]}}));
    Host.reset(new TestDesktopHost);
}

void TestNotifyBatch::cleanup()
{
    CloseMessages();
    delete Wizard;
    AppWindowTest::CloseAppWindows(Host);
}

NotifySettingsBatchEdit* TestNotifyBatch::OpenWizard(const QList<NotifyFilterItem>& events, int hbId)
{
    Wizard = new NotifySettingsBatchEdit(events, hbId);
    Host->OpenDesktopWin(Wizard);
    return Wizard;
}

// ---- the event page ----

void TestNotifyBatch::eventRows_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("groups in list order")
        << QStringList{"1:66", "2:0", "2:1", "3:15"} << QStringList{"#1", "66", "#2", "0", "1", "#3", "15"};
    QTest::newRow("digital input not offered") << QStringList{"2:6", "2:0"} << QStringList{"#2", "0"};
    QTest::newRow("daily archive report not shown") << QStringList{"9:72", "9:56"} << QStringList{"#9", "56"};
    QTest::newRow("unknown type not shown") << QStringList{"1:90", "1:66"} << QStringList{"#1", "66"};
    QTest::newRow("group of hidden rows only is not shown") << QStringList{"9:72", "2:0"} << QStringList{"#2", "0"};
    QTest::newRow("unsorted list repeats a group")
        << QStringList{"2:0", "3:15", "2:1"} << QStringList{"#2", "0", "#3", "15", "#2", "1"};
    QTest::newRow("empty list") << QStringList{} << QStringList{};
}

void TestNotifyBatch::eventRows()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, rows);
    NotifyEventListPage page(Events(events));
    QCOMPARE(Rows(page.GetGrid().model, false), rows);
    for (const NotifyFilterItem& entry : page.GetEvents())
        QVERIFY(!(entry.GetKind() == 1 && entry.GetKey() == QLatin1String("6")));
    // The title is the event's text, also as tool tip.
    for (int row = 0; row < page.GetGrid().model->rowCount(); ++row) {
        const QModelIndex cell = page.GetGrid().model->index(row, 0);
        if (!IsGroupRow(cell)) {
            QCOMPARE(cell.data().toString(), EventTypeText(cell.data(924).toString()));
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), cell.data().toString());
        } else {
            QCOMPARE(cell.data().toString(), EventGroupTypeText(cell.data(ROLE_GROUP_NAME).toString()));
        }
    }
}

void TestNotifyBatch::pageFlow_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QList<bool>>("fields"); // I/O module, door, transaction
    QTest::newRow("camera events") << QStringList{"0"} << QList<int>{0, 1, 5} << QList<bool>{false, false, false};
    QTest::newRow("transaction events") << QStringList{"51"} << QList<int>{0, 4, 5} << QList<bool>{false, false, true};
    QTest::newRow("I/O module and transaction events")
        << QStringList{"15", "51"} << QList<int>{0, 2, 4, 5} << QList<bool>{true, false, true};
    QTest::newRow("door events") << QStringList{"38"} << QList<int>{0, 3, 5} << QList<bool>{false, true, false};
    QTest::newRow("server events only") << QStringList{"28"} << QList<int>{0, 5} << QList<bool>{false, false, false};
    QTest::newRow("every source group") << QStringList{"0", "15", "38", "51"} << QList<int>{0, 1, 2, 3, 4, 5}
                                        << QList<bool>{true, true, true};
}

void TestNotifyBatch::pageFlow()
{
    QFETCH(QStringList, ticked);
    QFETCH(QList<int>, path);
    QFETCH(QList<bool>, fields);
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"1:66", "2:0", "3:15", "5:28", "6:38", "8:51"}));
    for (const QString& key : ticked)
        TickRow(wizard->GetEventPage()->GetGrid().model, key, false);
    // Every source page passes with its header box ticked.
    for (NotifySourcePage* page : std::initializer_list<NotifySourcePage*>{
             wizard->GetCameraPage(), wizard->GetIoModulePage(), wizard->GetDoorPage(), wizard->GetTransPage()})
        page->GetGrid().model->setHeaderData(1, Qt::Horizontal, true, HEADER_ROLE_BOX_CHECKED);
    for (int step = 1; step < path.size(); ++step)
        wizard->SlotNext();
    QCOMPARE(wizard->History(), path);
    QCOMPARE(wizard->FinalPath(), path);
    QCOMPARE(QList<bool>({wizard->Field("blIoModuleGrpSelected").toBool(), wizard->Field("blDoorGrpSelected").toBool(),
                          wizard->Field("blTransGrpSelected").toBool()}),
             fields);
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetSchedulePage()));
}

void TestNotifyBatch::eventValidation()
{
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"2:0", "3:15"}));
    wizard->SlotNext();
    QCOMPARE(wizard->History(), QList<int>{0});
    QTRY_VERIFY(ShownMessages().contains(TranslateTextKey("tq_notification_schedule_msg_no_sel_event")));
    QVERIFY(!wizard->HasField(QStringLiteral("blIoModuleGrpSelected")));
    CloseMessages();
    // The header box ticks every row; Next then sets the fields from the groups present.
    wizard->GetEventPage()->GetGrid().header->SlotToggleHeader(1);
    QCOMPARE(wizard->GetEventPage()->GetEventTypes(), QStringLiteral("0,15"));
    wizard->SlotNext();
    QCOMPARE(wizard->History(), (QList<int>{0, 1}));
    QVERIFY(wizard->Field("blIoModuleGrpSelected").toBool());
    QVERIFY(!wizard->Field("blDoorGrpSelected").toBool());
}

// ---- the source pages ----

void TestNotifyBatch::deviceRows_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("rows");
    const QString all = TranslateTextKey("axis_access_controller_all_controllers");
    const QString allTrans = TranslateTextKey("transactions_transactions_device_all");
    QTest::newRow("controllers of servers 3, 0, 3")
        << true
        << R"({"data":[{"id":7,"grp_id":3,"name":"C7"},{"id":1,"grp_id":0,"name":"C1"},{"id":8,"grp_id":3,"name":"C8"}]})"
        << QStringList{"#0", all, "C1", "#3", all, "C7", "C8"};
    QTest::newRow("empty door list") << true << R"({"data":[]})" << QStringList{"#0", all};
    QTest::newRow("door list missing") << true << R"({})" << QStringList{"#0", all};
    QTest::newRow("transaction devices by hb_id")
        << false << R"({"data":[{"id":2,"hb_id":4,"name":"Till"},{"id":3,"grp_id":9,"name":"Till 2"}]})"
        << QStringList{"#0", allTrans, "Till 2", "#4", allTrans, "Till"};
    // A device that cannot be read would be offered under an id it does not have.
    QTest::newRow("members of other types offer nothing")
        << true << R"({"data":[{"id":"x","grp_id":1e30,"name":5}]})" << QStringList();
    QTest::newRow("elements no objects offer nothing")
        << true << R"({"data":[{"id":1,"name":"C1"},7]})" << QStringList();
    QTest::newRow("list of another kind offers nothing") << false << R"({"data":{}})" << QStringList();
}

void TestNotifyBatch::deviceRows()
{
    QFETCH(bool, door);
    QFETCH(QString, reply);
    QFETCH(QStringList, rows);
    std::unique_ptr<NotifyDevicePage> page;
    if (door)
        page.reset(new NotifyDoorPage(0));
    else
        page.reset(new NotifyTransPage(0));
    page->LoadDevicesBack(true, BatchJson(reply), Json::Value(), DestructiblePtr());
    QStandardItemModel* model = page->GetGrid().model;
    QCOMPARE(Rows(model, true), rows);
    if (rows.isEmpty()) {
        QVERIFY(ShownMessages().contains(TranslateTextKey("tq_common_error_system")));
        CloseMessages();
        return;
    }
    // The group row of server 0 is the local host; no "all" id is ever sent.
    QCOMPARE(model->index(0, 0).data().toString(), TranslateTextKey("tq_common_local_host"));
    page->GetGrid().header->SlotToggleHeader(1);
    const QString ids = door ? static_cast<NotifyDoorPage*>(page.get())->GetCtrlerIds()
                             : static_cast<NotifyTransPage*>(page.get())->GetTransDevIds();
    QVERIFY(!ids.split(',').contains(QStringLiteral("0")) || rows.contains(QString()));
}

void TestNotifyBatch::cameraRowsAndTexts()
{
    NotifyCameraPage page;
    page.LoadAuthList(BatchJson(R"([{"type":0,"objId":9,"groupingId":2,"objName":"Far","status":1},
        {"type":2,"objId":0,"groupingId":0,"objName":"ignored"},
        {"type":0,"objId":1,"groupingId":0,"objName":"Lobby","status":1,"deviceType":128},
        {"type":0,"objId":2,"groupingId":0,"objName":"Yard","status":1,"isFisheye":true},
        {"type":1,"objId":4,"groupingId":0,"objName":"Entrance"}])"));
    QCOMPARE(Rows(page.GetGrid().model, true), (QStringList{"#0", TranslateTextKey("tq_privilege_all_cameras"), "Lobby",
                                                            "Yard", "Entrance", "#2", "Far"}));
    QStandardItemModel* model = page.GetGrid().model;
    // The table shows each server's rows under that server's name.
    QCOMPARE(Shown(page.GetGrid()),
             (QStringList{"#" + GetRecServerName(0), TranslateTextKey("tq_privilege_all_cameras"), "Lobby", "Yard",
                          "Entrance", "#" + GetRecServerName(2), "Far"}));
    const QStringList intercom = model->index(2, 0).data(ROLE_CELL_TOOLTIPS).toStringList();
    QCOMPARE(intercom.size(), 2);
    QVERIFY(intercom[0].startsWith(TranslateTextKey("camera_intercom_camera")));
    QVERIFY(model->index(3, 0)
                .data(ROLE_CELL_TOOLTIPS)
                .toStringList()
                .value(0)
                .startsWith(TranslateTextKey("camera_categ_panoramic_camera")));
    QVERIFY(model->index(3, 0).data(839).toBool());
    // A camera group counts apart and changes no camera.
    UserTick(&page, QStringLiteral("Entrance"));
    QCOMPARE(page.GetCameraGroupIds(), QStringLiteral("4"));
    QCOMPARE(page.GetCameraIds(), QString());
    // A null list (no member in the reply) fills nothing.
    page.LoadAuthList(Json::Value());
    QCOMPARE(model->rowCount(), 7);
}

// The pages show the names their own lists give the sources, measured at every paint: each
// entry keeps what a row can show of it.
void TestNotifyBatch::sourceNamesOfMegabytesAreCut_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("list");
    const QString profile = QStringLiteral(R"([{"type":%1,"objId":1,"groupingId":0,"objName":"%2","status":1}])");
    const QString devices = QStringLiteral(R"([{"id":1,"%1":0,"name":"%2","status":1}])");
    QTest::newRow("camera") << 0 << profile.arg(0);
    QTest::newRow("I/O module") << 1 << profile.arg(7);
    QTest::newRow("door controller") << 2 << devices.arg(QStringLiteral("grp_id"));
    QTest::newRow("transaction device") << 3 << devices.arg(QStringLiteral("hb_id"));
}

void TestNotifyBatch::sourceNamesOfMegabytesAreCut()
{
    QFETCH(int, kind);
    QFETCH(QString, list);
    const QString huge = QStringLiteral("Lobby ").repeated(200000);
    const Json::Value parsed = BatchJson(list.arg(huge));
    const std::optional<QList<NotifySourceEntry>> entries = kind == 0   ? ParseNotifyCamList(parsed)
                                                            : kind == 1 ? ParseNotifyIoList(parsed)
                                                                        : ParseNotifyDevList(parsed, kind == 2);
    QVERIFY(entries);
    QCOMPARE(entries->size(), kind < 2 ? 1 : 2); // a device list adds its server's "all" row
    QCOMPARE(entries->last().name, huge.left(kDisplayNameChars - 1) + QChar(0x2026));
}

void TestNotifyBatch::allRowTicksAndHidesMembers()
{
    NotifyDoorPage page(0);
    page.LoadDevicesBack(true, BatchJson(R"({"data":[{"id":7,"grp_id":3,"name":"C7"},{"id":1,"grp_id":0,"name":"C1"},
        {"id":8,"grp_id":3,"name":"C8"}]})"),
                         Json::Value(), DestructiblePtr());
    const QString all = TranslateTextKey("axis_access_controller_all_controllers");
    QStandardItemModel* model = page.GetGrid().model;
    // The "all" row of server 3 is row 4.
    model->setData(model->index(4, 1), true, Qt::DisplayRole);
    page.SlotCheckBoxClicked(model->index(4, 1));
    QCOMPARE(page.GetCtrlerIds(), QStringLiteral("7,8"));
    const QStringList shown = Shown(page.GetGrid());
    QCOMPARE(shown.mid(1), (QStringList{all, "C1", "#" + GetRecServerName(3), all}));
    model->setData(model->index(4, 1), false, Qt::DisplayRole);
    page.SlotCheckBoxClicked(model->index(4, 1));
    QCOMPARE(page.GetCtrlerIds(), QString());
    QCOMPARE(Shown(page.GetGrid()).size(), 7);
}

void TestNotifyBatch::headerBoxTicksAllAndValidates()
{
    NotifyTransPage page(0);
    page.LoadDevicesBack(
        true, BatchJson(R"({"data":[{"id":2,"hb_id":0,"name":"Till 1"},{"id":3,"hb_id":0,"name":"Till 2"}]})"),
        Json::Value(), DestructiblePtr());
    page.show();
    page.GetGrid().header->SlotToggleHeader(1);
    page.SlotHeaderClicked(1);
    QCOMPARE(page.GetTransDevIds(), QStringLiteral("2,3"));
    QCOMPARE(Shown(page.GetGrid()).size(), 2); // the group and its "all" row
    int result = -1;
    page.ValidatePage(&result);
    QCOMPARE(result, int(UlvoWizardPage::VALID));
    page.GetGrid().header->SlotToggleHeader(1);
    page.SlotHeaderClicked(1);
    QCOMPARE(page.GetTransDevIds(), QString());
    QCOMPARE(Shown(page.GetGrid()).size(), 4);
}

void TestNotifyBatch::foldedGroupKeepsOtherGroupHiding()
{
    NotifyIoModulePage page;
    page.LoadAuthList(BatchJson(R"([{"type":8,"groupingId":0},{"type":7,"objId":3,"groupingId":0,"objName":"A"},
        {"type":8,"groupingId":5},{"type":7,"objId":4,"groupingId":5,"objName":"B"},{"type":7,"objId":6,"groupingId":5,"objName":"C"}])"));
    page.GetGrid().proxy->SlotSetGroupExpand(QStringLiteral("0"), false);
    QStandardItemModel* model = page.GetGrid().model;
    model->setData(model->index(4, 1), true, Qt::DisplayRole); // all I/O modules of server 5
    page.SlotCheckBoxClicked(model->index(4, 1));
    QCOMPARE(Shown(page.GetGrid()).size(), 3); // folded server 0, server 5 and its "all" row
    QCOMPARE(page.GetIoModuleIds(), QStringLiteral("4,6"));
    page.GetGrid().proxy->SlotSetGroupExpand(QStringLiteral("0"), true);
    QVERIFY(Shown(page.GetGrid()).contains(QStringLiteral("A")));
    QVERIFY(!Shown(page.GetGrid()).contains(QStringLiteral("B")));
}

void TestNotifyBatch::sourceValidation_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("tick");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const QString camera = TranslateTextKey("event_achieving_export_msg_no_select");
    const QString device = TranslateTextKey("tq_notification_msg_no_select_device");
    QTest::newRow("camera page, nothing") << "camera"
                                          << "" << 2 << camera;
    QTest::newRow("camera page, a group") << "camera"
                                          << "Entrance" << 0 << "";
    QTest::newRow("camera page, header box") << "camera"
                                             << "header" << 0 << "";
    QTest::newRow("I/O module page, nothing") << "io"
                                              << "" << 2 << device;
    QTest::newRow("I/O module page, a module") << "io"
                                               << "Gate I/O" << 0 << "";
}

void TestNotifyBatch::sourceValidation()
{
    QFETCH(QString, page);
    QFETCH(QString, tick);
    QFETCH(int, result);
    QFETCH(QString, message);
    const Json::Value sources =
        BatchJson(R"({"cam":[{"type":0,"objId":1,"objName":"Lobby"},{"type":1,"objId":4,"objName":"Entrance"}],
        "io":[{"type":7,"objId":3,"objName":"Gate I/O"}]})");
    std::unique_ptr<NotifySourcePage> source;
    if (page == QLatin1String("camera")) {
        auto* camera = new NotifyCameraPage;
        camera->LoadAuthList(sources["cam"]);
        source.reset(camera);
    } else {
        auto* io = new NotifyIoModulePage;
        io->LoadAuthList(sources["io"]);
        source.reset(io);
    }
    source->show();
    if (tick == QLatin1String("header"))
        source->GetGrid().model->setHeaderData(1, Qt::Horizontal, true, HEADER_ROLE_BOX_CHECKED);
    else if (!tick.isEmpty())
        UserTick(source.get(), tick);
    int got = -1;
    source->ValidatePage(&got);
    QCOMPARE(got, result);
    if (!message.isEmpty())
        QTRY_VERIFY(ShownMessages().contains(message));
    else
        QVERIFY(ShownMessages().isEmpty());
}

void TestNotifyBatch::batchDelegateTicks()
{
    NotifyEventListPage page(Events({"2:0", "2:1"}));
    page.resize(500, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const NotifyBatchGrid& grid = page.GetGrid();
    QSignalSpy clicks(grid.delegate, &NotifySettingsBatchDelegate::SigCheckBoxClicked);
    const auto at = [&grid](int row, int column) {
        return grid.table->visualRect(grid.proxy->index(row, column)).center();
    };
    // A double click on the name ticks the row.
    SendMouse(grid.table, QEvent::MouseButtonPress, at(1, 0));
    SendMouse(grid.table, QEvent::MouseButtonRelease, at(1, 0));
    SendMouse(grid.table, QEvent::MouseButtonDblClick, at(1, 0));
    SendMouse(grid.table, QEvent::MouseButtonRelease, at(1, 0));
    QCOMPARE(page.GetEventTypes(), QStringLiteral("0"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks[0][0].value<QModelIndex>().column(), 1);
    // A click on a tick cell ticks it and reports it once.
    SendMouse(grid.table, QEvent::MouseButtonPress, at(2, 1));
    SendMouse(grid.table, QEvent::MouseButtonRelease, at(2, 1));
    QCOMPARE(page.GetEventTypes(), QStringLiteral("0,1"));
    QCOMPARE(clicks.count(), 2);
    // A press on one tick cell and a release on another: nothing.
    SendMouse(grid.table, QEvent::MouseButtonPress, at(1, 1));
    SendMouse(grid.table, QEvent::MouseButtonRelease, at(2, 1));
    QCOMPARE(page.GetEventTypes(), QStringLiteral("0,1"));
    QCOMPARE(clicks.count(), 2);
}

void TestNotifyBatch::scheduleParam()
{
    NotifySchedulePage page;
    QCOMPARE(page.GetLegend()->GetCurrentType(), 1);
    QCOMPARE(page.GetLegend()->width(), 618);
    Json::Value params(Json::objectValue);
    page.AddScheduleParam(params);
    QCOMPARE(int(params["schedule"].size()), 7);
    for (Json::ArrayIndex day = 0; day < 7; ++day) {
        QCOMPARE(int(params["schedule"][day].size()), 48);
        for (Json::ArrayIndex cell = 0; cell < 48; ++cell)
            QCOMPARE(BatchCompact(params["schedule"][day][cell]), QStringLiteral(R"({"schedule":"1"})"));
    }
    ScheduleGrid grid = page.GetPicker()->GetSchedule();
    grid[1][17] = 0; // Monday 08:30 taken off
    page.GetPicker()->SetSchedule(grid);
    page.AddScheduleParam(params);
    QCOMPARE(BatchCompact(params["schedule"][1][17]), QStringLiteral(R"({"schedule":"0"})"));
    QCOMPARE(BatchCompact(params["schedule"][1][16]), QStringLiteral(R"({"schedule":"1"})"));
}

void TestNotifyBatch::modelsUnderTester()
{
    NotifyEventListPage events(Events({"2:0", "3:15", "2:1"}));
    QAbstractItemModelTester eventTester(events.GetGrid().proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    events.GetGrid().proxy->SlotSetGroupExpand(QStringLiteral("2"), false);
    NotifyDoorPage doors(0);
    QAbstractItemModelTester sourceTester(doors.GetGrid().proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    doors.LoadDevicesBack(true,
                          BatchJson(R"({"data":[{"id":7,"grp_id":3,"name":"C7"},{"id":1,"grp_id":0,"name":"C1"}]})"),
                          Json::Value(), DestructiblePtr());
    QStandardItemModel* model = doors.GetGrid().model;
    model->setData(model->index(3, 1), true, Qt::DisplayRole);
    doors.SlotCheckBoxClicked(model->index(3, 1));
    QVERIFY(doors.GetGrid().proxy->rowCount() > 0);
}

// ---- end to end on the test server ----

void TestNotifyBatch::finishSendsStoredBody()
{
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"2:0", "2:1", "6:38", "8:51"}));
    QTRY_COMPARE_WITH_TIMEOUT(wizard->GetCameraPage()->GetGrid().model->rowCount(), 5, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->GetDoorPage()->GetGrid().model->rowCount() > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->GetTransPage()->GetGrid().model->rowCount() > 0, 20000);
    TickRow(wizard->GetEventPage()->GetGrid().model, "1", false);
    TickRow(wizard->GetEventPage()->GetGrid().model, "38", false);
    wizard->SlotNext();
    UserTick(wizard->GetCameraPage(), QStringLiteral("Yard"));
    UserTick(wizard->GetCameraPage(), QStringLiteral("Entrance group"));
    wizard->SlotNext();
    UserTick(wizard->GetDoorPage(), TranslateTextKey("axis_access_controller_all_controllers"));
    wizard->SlotNext();
    QCOMPARE(wizard->History(), (QList<int>{0, 1, 3, 5}));
    wizard->SlotFinish();
    QTRY_VERIFY_WITH_TIMEOUT(!Wizard, 20000); // closed itself after the save
    const QJsonObject state = Server.Control(QStringLiteral("notification-schedule"), QJsonObject{}).toObject();
    const QJsonArray batches = state["batches"].toArray();
    QCOMPARE(batches.size(), 1);
    const QJsonObject batch = batches[0].toObject();
    QCOMPARE(batch["eventTypes"].toString(), QStringLiteral("1,38"));
    QCOMPARE(batch["cameraIds"].toString(), QStringLiteral("2"));
    QCOMPARE(batch["cameraGroupIds"].toString(), QStringLiteral("4"));
    QCOMPARE(batch["ctrlerIds"].toString(), QStringLiteral("1"));
    QCOMPARE(batch["ioModuleIds"].toString(), QString());
    QCOMPARE(batch["transDevIds"].toString(), QString());
    QCOMPARE(batch["server"].toInt(), 0);
    // "filter" goes as the number 7.
    const QJsonArray sent = Server.Requests(kScheduleApi, QStringLiteral("SetBatchSchedule"));
    QCOMPARE(sent.size(), 1);
    const QJsonValue filter = sent[0].toObject()["params"].toObject()["filter"];
    QVERIFY(filter.isDouble());
    QCOMPARE(filter.toInt(), 7);
    QCOMPARE(batch["schedule"].toArray().size(), 7);
}

void TestNotifyBatch::pagesOffThePathSendNothing()
{
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"2:0", "6:38"}));
    QTRY_VERIFY_WITH_TIMEOUT(wizard->GetCameraPage()->GetGrid().model->rowCount() > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->GetDoorPage()->GetGrid().model->rowCount() > 0, 20000);
    TickRow(wizard->GetEventPage()->GetGrid().model, "0", false);
    TickRow(wizard->GetEventPage()->GetGrid().model, "38", false);
    wizard->SlotNext();
    UserTick(wizard->GetCameraPage(), QStringLiteral("Lobby"));
    wizard->SlotNext();
    UserTick(wizard->GetDoorPage(), QStringLiteral("Front door controller"));
    QCOMPARE(wizard->GetDoorPage()->GetCtrlerIds(), QStringLiteral("1"));
    // Back to the event page: the door events are unticked, so the door page is off the path.
    wizard->SlotPrevious();
    wizard->SlotPrevious();
    TickRow(wizard->GetEventPage()->GetGrid().model, "38", false, false);
    wizard->SlotNext();
    wizard->SlotNext();
    QCOMPARE(wizard->History(), (QList<int>{0, 1, 5}));
    const Json::Value params = wizard->BatchParams();
    QCOMPARE(QString::fromStdString(params["ctrlerIds"].asString()), QString());
    QCOMPARE(QString::fromStdString(params["cameraIds"].asString()), QStringLiteral("1"));
    // The door page keeps its ticks for a later pass.
    QCOMPARE(wizard->GetDoorPage()->GetCtrlerIds(), QStringLiteral("1"));
    wizard->SlotFinish();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Control(QStringLiteral("notification-schedule"), QJsonObject{}).toObject()["batches"].toArray().size(),
        1, 20000);
    const QJsonObject batch = Server.Control(QStringLiteral("notification-schedule"), QJsonObject{})
                                  .toObject()["batches"]
                                  .toArray()[0]
                                  .toObject();
    QCOMPARE(batch["ctrlerIds"].toString(), QString());
    QCOMPARE(batch["eventTypes"].toString(), QStringLiteral("0"));
}

void TestNotifyBatch::sourcesFromTargetServer()
{
    const QJsonObject server5{
        {"authCamList", QJsonArray{QJsonObject{{"type", 0}, {"objId", 51}, {"objName", "Five cam"}}}},
        {"doors", QJsonArray{QJsonObject{{"id", 52}, {"grp_id", 0}, {"name", "Five door"}}}}};
    QVERIFY(
        Server.Control(QStringLiteral("notification-schedule"), QJsonObject{{"servers", QJsonObject{{"5", server5}}}})
            .isObject());
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"2:0", "6:38"}), 5);
    QTRY_COMPARE_WITH_TIMEOUT(Rows(wizard->GetCameraPage()->GetGrid().model, true).value(1), QStringLiteral("Five cam"),
                              20000);
    QTRY_VERIFY_WITH_TIMEOUT(Rows(wizard->GetDoorPage()->GetGrid().model, true).contains(QStringLiteral("Five door")),
                             20000);
    for (const QString& api : {kProfileApi, kDoorApi, kTransApi}) {
        const QJsonArray calls = Server.Requests(api);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls[0].toObject()["inner"].toObject()["hbId"].toInt(), 5);
    }
    TickRow(wizard->GetEventPage()->GetGrid().model, "0", false);
    wizard->SlotNext();
    UserTick(wizard->GetCameraPage(), QStringLiteral("Five cam"));
    wizard->SlotNext();
    wizard->SlotFinish();
    QTRY_VERIFY_WITH_TIMEOUT(!Wizard, 20000);
    const QJsonObject batch = Server.Control(QStringLiteral("notification-schedule"), QJsonObject{})
                                  .toObject()["batches"]
                                  .toArray()[0]
                                  .toObject();
    QCOMPARE(batch["server"].toInt(), 5);
    QCOMPARE(batch["cameraIds"].toString(), QStringLiteral("51"));
}

void TestNotifyBatch::failuresKeepWizardOpen()
{
    QVERIFY(Server.Script(QJsonObject{{"api", kProfileApi}, {"error_code", 105}, {"count", 1}}));
    NotifySettingsBatchEdit* wizard = OpenWizard(Events({"1:66"}));
    QTRY_VERIFY_WITH_TIMEOUT(ShownMessages().contains(ConnFailedText(TranslateTextKey("tq_common_local_host"))), 20000);
    QCOMPARE(wizard->GetCameraPage()->GetGrid().model->rowCount(), 0);
    CloseMessages();
    QVERIFY(Server.Script(QJsonObject{{"api", kScheduleApi}, {"error_code", 105}, {"count", 1}}));
    TickRow(wizard->GetEventPage()->GetGrid().model, "66", false);
    wizard->SlotNext();
    QCOMPARE(wizard->History(), (QList<int>{0, 5}));
    wizard->SlotFinish();
    QTRY_VERIFY_WITH_TIMEOUT(ShownMessages().contains(TranslateTextKey("tq_common_error_system")), 20000);
    QVERIFY(Wizard);
    QCOMPARE(wizard->CurrentPage(), static_cast<UlvoWizardPage*>(wizard->GetSchedulePage()));
    CloseMessages();
    // A second Finish sends again, and this one is stored.
    wizard->SlotFinish();
    QTRY_VERIFY_WITH_TIMEOUT(!Wizard, 20000);
    QCOMPARE(Server.Requests(kScheduleApi, QStringLiteral("SetBatchSchedule")).size(), 2);
    const QJsonObject batch = Server.Control(QStringLiteral("notification-schedule"), QJsonObject{})
                                  .toObject()["batches"]
                                  .toArray()[0]
                                  .toObject();
    QCOMPARE(batch["eventTypes"].toString(), QStringLiteral("66"));
    QCOMPARE(batch["cameraIds"].toString(), QString());
}

void TestNotifyBatch::openedFromNotificationApp()
{
    auto* app = new NotifyWidget(Json::Value());
    Host->OpenDesktopWin(app);
    const int index = app->GetTabs()->indexOf(app->GetSettings());
    QVERIFY(index >= 0);
    app->GetTabs()->setCurrentIndex(index);
    QVERIFY(!app->GetBar()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(app->GetSettings()->GetBatchButton()->isEnabled(), 20000);
    QVERIFY(app->GetSettings()->GetEntries().size() > 10);
    app->GetSettings()->GetBatchButton()->click();
    QPointer<NotifySettingsBatchEdit> wizard = app->GetSettings()->GetWizard();
    QVERIFY(wizard);
    QVERIFY(wizard->isVisible());
    QVERIFY(wizard->minimumWidth() >= 658 && wizard->minimumHeight() >= 500);
    // The server's list holds the digital input, the daily archive report and an unknown type:
    // none of them is offered.
    const QStringList rows = Rows(wizard->GetEventPage()->GetGrid().model, false);
    for (const char* hidden : {"6", "72", "90"})
        QVERIFY2(!rows.contains(QLatin1String(hidden)), hidden);
    QVERIFY(rows.contains(QStringLiteral("0")));
    Wizard = wizard.data();
    app->close();
    delete app;
}

QObject* NewTestNotifyBatch()
{
    return new TestNotifyBatch;
}

#include "TestNotifyBatch.moc"
