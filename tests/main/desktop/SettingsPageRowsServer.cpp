// The rows of the pages of the server's own settings: system, live view alerts, logs, I/O
// module and transaction archives, central management, notifications' advanced options, the
// account, archiving, door logs, the task queue and the video wall decoders.
#include "SettingsPageRows.h"
#include "DesktopLogin.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/ArchiveSettingPage.h"
#include "gui/Category/LogArchiveFieldSet.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Tab/UlvoLeftTabWidget.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Archiving/BandwidthControlApp.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/CMS/Pages/CMSPageInfo.h"
#include "main/app/CMS/Pages/CMSPageMgr.h"
#include "main/app/CMS/Wizard/CMSAddWizard.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "main/app/Liveview/AlertAdvanced/LiveviewAlertAdvancedWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Door/Advanced/DoorAdvancedTab.h"
#include "main/app/Log/LogAdvancedWidget.h"
#include "main/app/Log/LogSendWidget.h"
#include "main/app/Notification/NotifyAdvancedWidget.h"
#include "main/app/System/NetworkEditWindow.h"
#include "main/app/System/NetworkIPv4.h"
#include "main/app/System/NetworkServiceOrder.h"
#include "main/app/System/SysNetworkWidget.h"
#include "main/app/System/SysTimeWidget.h"
#include "main/app/Transaction/Archive/TransArchivePage.h"
#include "main/app/Viewdeck/ViewdeckEditSettings.h"
#include "main/app/Viewdeck/ViewdeckInfoForm.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/Options/AccountTab.h"
#include "main/desktop/Options/OptionsWidget.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/TaskQueueAdvancedWidget.h"
#include "main/desktop/TaskQueue/TaskQueueAllWidget.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>

namespace SettingsPagesTest {
namespace {
// The archive settings tab is one page in the log and I/O module apps: read when the days
// the good load holds show, edited by typing other days, saved from its bar.
bool ArchivePageShowsDays(PageRun& run)
{
    // The page is fetched and tested before it is used, so a page that was never opened or has
    // gone gives false instead of a crash. The text compared is the kept_days value of 30 that the
    // good loads of both archive rows carry, so changing that number in either load means changing
    // it here as well.
    return PageOf<ArchiveSettingPage>(run) &&
           PageOf<ArchiveSettingPage>(run)->GetFieldSet()->GetKeptDaysEdit()->text() == QLatin1String("30");
}

// Builds the edit step of a row as a closure that runs later, once the page is ready. It captures
// the bare pointer and not a copy of the characters, so callers must pass text that outlives the
// row, as the literals "31" and "45" do. Both differ from the loaded 30, which lets the check tell
// a typed value from one that was merely read.
std::function<void(PageRun&)> TypeArchiveDays(const char* days)
{
    return [days](PageRun& run) {
        PageOf<ArchiveSettingPage>(run)->GetFieldSet()->GetKeptDaysEdit()->setText(QLatin1String(days));
    };
}

// Shared save step of the log and I/O module archive rows. It takes for granted that the page is
// open, because it dereferences it without a test, so it has to run after the ready step has
// succeeded.
void SaveArchivePage(PageRun& run)
{
    auto* page = PageOf<ArchiveSettingPage>(run);
    // The button is clicked first and the slot is then called directly, so the page's save code
    // runs whatever the click itself leads to. Many rows below follow the same pattern, with the
    // slot's name varying from page to page.
    Click(page->GetPanel()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
    page->SlotSave();
}
} // namespace

// Opens the network tab and holds back until it can be worked with. Both the interface editor and
// the gateway order start from here and return false when this does, so a tab that doesn't load
// stops them before they touch its list.
bool OpenNetworkTab(PageRun& run)
{
    if (!OpenAppPage<SysNetworkWidget>(run, PW_SYSTEM))
        return false;
    auto* tab = PageOf<SysNetworkWidget>(run);
    // Opening the page is not enough, because the interface list is filled later. The wait ends
    // when the helper exists and the model has at least one row, which is what makes the index of
    // row 0 valid for the interface editor. If that doesn't happen within the time limit, the
    // result is false.
    return QTest::qWaitFor([tab] { return tab->GetHelper() && tab->GetModel()->rowCount() > 0; }, kDesktopFrozenMs);
}

// Goes from the network tab to the edit window of the first interface. On success run.page no
// longer points at the tab but at the edit window, which is why the later steps of that row ask
// for a NetworkEditWindow. On failure of the last wait run.page is left on the tab.
bool OpenInterfaceEditor(PageRun& run)
{
    if (!OpenNetworkTab(run))
        return false;
    auto* tab = PageOf<SysNetworkWidget>(run);
    // The order matters: the row is made current first, then the button state is refreshed from
    // it, and then the edit slot is called. The slot takes no argument, so the interface to edit
    // has to be settled before the call.
    tab->GetListView()->setCurrentIndex(tab->GetModel()->index(0, 0));
    tab->SlotUpdateBtnStatus();
    tab->SlotEditNetwork();
    // The window is polled for while events are processed, as it need not exist the moment the
    // slot returns. The pointer itself serves as the condition, with null meaning not yet there.
    if (!QTest::qWaitFor([] { return TopLevel<NetworkEditWindow>(); }, kDesktopFrozenMs))
        return false;
    run.page = TopLevel<NetworkEditWindow>();
    return true;
}

// Works like the interface editor's opener but selects no row first, since the order window
// concerns the gateways as a whole. It too ends by moving run.page from the tab to the new window.
bool OpenServiceOrder(PageRun& run)
{
    if (!OpenNetworkTab(run))
        return false;
    PageOf<SysNetworkWidget>(run)->SlotEditServiceOrder();
    if (!QTest::qWaitFor([] { return TopLevel<NetworkServiceOrder>(); }, kDesktopFrozenMs))
        return false;
    run.page = TopLevel<NetworkServiceOrder>();
    return true;
}

// Opens the live view's alert window and shows its page of the given kind.
template <typename T>
bool OpenAlertPage(PageRun& run)
{
    // An empty Json::Value is passed, so the app starts without launch parameters. run.app is
    // tested again on each poll because the event loop runs between polls and the window could go
    // away in that time; reading isVisible through a null pointer would crash the test.
    run.app = run.dialog->GetWinMgr()->CreateApp(PW_LIVEVIEW, Json::Value());
    if (!run.app || !QTest::qWaitFor([&] { return run.app && run.app->isVisible(); }, kDesktopFrozenMs))
        return false;
    // The cast gives null when the app created is of another class, and the opener then reports
    // failure rather than calling a slot on the wrong object.
    auto* liveview = qobject_cast<LiveviewWidget*>(run.app.data());
    if (!liveview)
        return false;
    liveview->SlotOpenAlertManagement();
    if (!QTest::qWaitFor([] { return TopLevel<LiveviewAlertWidget>(); }, kDesktopFrozenMs))
        return false;
    // The template argument alone chooses the page: the same opener serves the advanced settings
    // and the settings list, which are looked up by type among the children of the one alert
    // window. A new page of that window can be opened the same way by naming its class.
    auto* page = TopLevel<LiveviewAlertWidget>()->findChild<T*>();
    if (!page)
        return false;
    // The page is brought to the front before it is handed to the row's steps, because finding it
    // as a child says nothing about whether it is the one on show.
    ShowPage(page);
    run.page = page;
    return true;
}

// Builds the table the page tests run through. Each row gives, by position: a label, the app, the
// API and method that read, the API and method that save, a load with wrong types or numbers such
// as 3000000000 that don't fit a 32-bit int, a good load, the answer to the save, and then the
// steps open, ready, edit, save and check. Some rows add answers for other calls. Neighbouring
// fields are often plain strings, so two swapped ones would still compile.
QList<PageRow> ServerSettingRows()
{
    // The check below captures this string by value. The returned list outlives this function, so
    // a capture by reference would point at a dead local by the time the check runs.
    const QString manualPort = QStringLiteral("192.168.1.20");
    return {
        {"system network interface editor",
         PW_SYSTEM,
         "ULVO.Core.Network.Ethernet",
         "list",
         "ULVO.Core.Network.Ethernet",
         "set",
         R"([{"ifname":"eth0","type":"lan","use_dhcp":"false","ip":"192.168.1.20","mask":"255.255.255.0",
             "gateway":"192.168.1.1","dns":"192.168.1.1","status":"connected","mtu":"1500","vlan_id":3000000000,
             "enable_vlan":false,"enable_ha_ip":false,"speed":1000,"duplex":true}])",
         R"([{"ifname":"eth0","type":"lan","use_dhcp":false,"ip":"192.168.1.20","mask":"255.255.255.0",
             "gateway":"192.168.1.1","dns":"192.168.1.1","status":"connected","mtu":1500,"vlan_id":0,
             "enable_vlan":false,"enable_ha_ip":false,"is_default_gateway":true,"speed":1000,"duplex":true}])",
         R"({"redirect":false})",
         OpenInterfaceEditor,
         [](PageRun& run) {
             // The address shown is compared with the good load's. This step can be asked before
             // the editor exists, so it tests the pointer first, whereas the edit and save steps
             // after it rely on the answer having been true.
             auto* editor = PageOf<NetworkEditWindow>(run);
             return editor && editor->GetPage()->GetIpEdit()->text() == QLatin1String("192.168.1.20");
         },
         [](PageRun& run) {
             PageOf<NetworkEditWindow>(run)->GetPage()->GetDnsEdit()->setText(QStringLiteral("8.8.8.8"));
         },
         [](PageRun& run) {
             // The slot called here is the one that checks the input before saving, not a bare
             // save, so the values in the editor have to pass as valid for a request to go out.
             auto* editor = PageOf<NetworkEditWindow>(run);
             Click(editor->GetButton(BOTTOM_BAR_SAVE));
             editor->SlotCheckBeforeSave();
         },
         [manualPort](const QJsonObject& params) {
             // Qt's JSON accessors don't fail on missing data: a request without configs gives an
             // empty array, at(0) then gives an undefined value and toObject an empty object. The
             // expectations below then fail with their own texts instead of the test crashing.
             const QJsonObject config = params["configs"].toArray().at(0).toObject();
             // Flags are compared as QJsonValue and not through toBool, because toBool also gives
             // false for a missing key or for the string "false". Here use_dhcp must be present
             // and be a real boolean. In the same way toInt gives 0 for a string, so an MTU sent
             // as "1500" would not pass.
             return Join({Expect(config["dns"].toString() == QLatin1String("8.8.8.8"), "the edited DNS"),
                          Expect(config["ip"].toString() == manualPort, "the address read"),
                          Expect(config["use_dhcp"] == QJsonValue(false), "the manual address read"),
                          Expect(config["mtu"].toInt() == 1500, "the MTU read"),
                          Expect(config["is_default_gateway"] == QJsonValue(true), "the gateway flag read")});
         },
         {{"ULVO.Core.Network.Bond", "list", "[]"}}},
        {"system gateway order",
         PW_SYSTEM,
         "ULVO.Core.Network.Router.Gateway.List",
         "get",
         "ULVO.Core.Network.Router.Gateway.List",
         "set",
         R"({"configs":[{"ifname":5,"gateway":"192.168.1.1","priority":"0"},{"gateway":7,"priority":3000000000}]})",
         R"({"configs":[{"ifname":"eth0","gateway":"192.168.1.1","priority":0},
                        {"ifname":"bond0","gateway":"10.10.0.1","priority":1}]})",
         "{}",
         OpenServiceOrder,
         [](PageRun& run) {
             return PageOf<NetworkServiceOrder>(run) && PageOf<NetworkServiceOrder>(run)->GetModel()->rowCount() == 2;
         },
         [](PageRun& run) {
             // Rows count from 0, so row 1 is bond0, the second gateway of the good load. Moving
             // it up turns eth0, bond0 into bond0, eth0. The row has to be selected before the
             // move, as the slot is not told which one to take.
             auto* order = PageOf<NetworkServiceOrder>(run);
             order->GetTable()->selectRow(1);
             order->SlotMoveUp();
         },
         [](PageRun& run) { Click(PageOf<NetworkServiceOrder>(run)->GetButton(BOTTOM_BAR_OK)); },
         [](const QJsonObject& params) {
             // Comparing arrays takes order into account, so the unmoved eth0, bond0 would fail
             // although it holds the same names. The save sends the names alone in their new
             // order, not the priority numbers that were loaded.
             return Join({Expect(params["ifnames"].toArray() == QJsonArray({"bond0", "eth0"}),
                                 "the moved order of the names read"),
                          Expect(params["iptype"].toString() == QLatin1String("ipv4"), "the address type")});
         },
         {{"ULVO.Core.Network.Ethernet", "list",
           R"([{"ifname":"eth0","type":"lan","use_dhcp":true,"ip":"","mask":"","gateway":"","dns":"","status":"connected",
               "mtu":1500,"vlan_id":0,"enable_vlan":false,"enable_ha_ip":false,"is_default_gateway":true}])"},
          {"ULVO.Core.Network.Bond", "list", "[]"}}},
        {"system time", PW_SYSTEM, "ULVO.Tarnwatch.System", "TimeGet", "ULVO.Tarnwatch.System", "TimeSet",
         R"([{"data":{"zonedata":[{"display":"Amsterdam","value":"Amsterdam"},{"display":"Taipei","value":"Taipei"}]}},
             {"data":{"date":"2026/1/5","hour":"9","minute":3000000000,"second":0,"timezone":7,"enable_ntp":true}}])",
         R"([{"data":{"zonedata":[{"display":"Amsterdam","value":"Amsterdam"},{"display":"Taipei","value":"Taipei"}]}},
             {"data":{"date":"2026/1/5","hour":9,"minute":5,"second":0,"timezone":"Amsterdam","enable_ntp":"ntp",
                      "server":"ntp.example.lan"}}])",
         "{}", [](PageRun& run) { return OpenAppPage<SysTimeWidget>(run, PW_SYSTEM); },
         [](PageRun& run) {
             // The load comes as two parts, the list of zones and the time setting. Waiting for
             // the first load to end as well as for the two zones to be in the combo keeps the
             // edit from picking a zone that a late answer would overwrite.
             auto* tab = PageOf<SysTimeWidget>(run);
             return tab && !tab->IsFirstLoadPending() && tab->GetZoneCombo()->count() == 2;
         },
         [](PageRun& run) {
             // The zone is chosen by its stored value and not by its position. Taipei differs from
             // the loaded Amsterdam, so the check can see that the choice reached the request.
             PageOf<SysTimeWidget>(run)->GetZoneCombo()->SetCurrentByStringData(QStringLiteral("Taipei"), -1);
         },
         [](PageRun& run) {
             auto* tab = PageOf<SysTimeWidget>(run);
             Click(tab->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             tab->SlotSave();
         },
         [](const QJsonObject& params) {
             // The saved values sit one level down, under TimeSetting. In the good load enable_ntp
             // is the string "ntp", whereas the other load holds the boolean true; the check wants
             // the string back, since toString would give an empty text for a boolean.
             const QJsonObject setting = params["TimeSetting"].toObject();
             return Join(
                 {Expect(setting["timezone"].toString() == QLatin1String("Taipei"), "the zone chosen"),
                  Expect(setting["enable_ntp"].toString() == QLatin1String("ntp"), "the way of keeping time read"),
                  Expect(setting["server"].toString() == QLatin1String("ntp.example.lan"), "the server read")});
         }},
        {"live view alert advanced settings", PW_LIVEVIEW, "ULVO.Tarnwatch.Alert.Setting", "GetAdvSetting",
         "ULVO.Tarnwatch.Alert.Setting", "SetAdvSetting",
         R"({"enableBeep":"true","enableIconFlash":true,"frameType":"1","logRotDay":30,"recRotDay":7,
             "recRotSize":3000000000,"maxPopout":2})",
         R"({"enableBeep":true,"enableIconFlash":true,"blRecRotBySize":true,"frameType":1,"logRotDay":30,
             "recRotDay":7,"recRotSize":100,"maxPopout":2})",
         "{}", OpenAlertPage<LiveviewAlertAdvancedWidget>,
         [](PageRun& run) {
             // The text 30 is logRotDay from the load. The days of the recordings are 7 there, so
             // the two fields can't be mistaken for each other.
             auto* page = PageOf<LiveviewAlertAdvancedWidget>(run);
             return page && page->GetLogDaysEdit()->text() == QLatin1String("30");
         },
         [](PageRun& run) { PageOf<LiveviewAlertAdvancedWidget>(run)->GetBeepCheck()->setChecked(false); },
         [](PageRun& run) {
             auto* page = PageOf<LiveviewAlertAdvancedWidget>(run);
             Click(page->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SlotSave();
         },
         [](const QJsonObject& params) {
             // One flag was switched and three numbers were left alone. The size must be the good
             // load's 100; the other load's 3000000000 is above 2147483647, the largest 32-bit
             // int, and toInt would turn it into 0.
             return Join({Expect(params["enableBeep"] == QJsonValue(false), "the beep switched off"),
                          Expect(params["logRotDay"].toInt() == 30, "the log days read"),
                          Expect(params["recRotSize"].toInt() == 100, "the size read"),
                          Expect(params["maxPopout"].toInt() == 2, "the pop-up limit read")});
         }},
        {"live view alert settings list", PW_LIVEVIEW, "ULVO.Tarnwatch.Alert.Setting", "GetCamSetting",
         "ULVO.Tarnwatch.Alert.Setting", "SaveCamSetting",
         R"([{"camIdOnHost":5,"eventId":1,"checked":"true","camName":"Gate","camStatus":1,"hbId":0,"deleted":false,
              "enabled":true,"detType":0,"devType":1},
             {"camIdOnHost":9,"eventId":8,"checked":true,"camName":"Panel","camStatus":1,"hbId":0,"deleted":false,
              "enabled":true,"detType":0,"devType":16,"index":"2"}])",
         R"([{"camIdOnHost":9,"eventId":1,"checked":true,"camName":"Panel","camStatus":1,"hbId":0,"deleted":false,
              "enabled":true,"detType":0,"devType":16},
             {"camIdOnHost":9,"eventId":8,"checked":true,"camName":"Panel","camStatus":1,"hbId":0,"deleted":false,
              "enabled":true,"detType":0,"devType":16,"index":2}])",
         "{}", OpenAlertPage<LiveviewAlertSettingsWidget>,
         [](PageRun& run) {
             // Two entries are expected because the good load holds two events, 1 and 8, both for
             // device 9. They are entries, not rows of the model, which has one more for the
             // device itself.
             auto* page = PageOf<LiveviewAlertSettingsWidget>(run);
             return page && page->GetEntries().size() == 2;
         },
         [](PageRun& run) {
             // The device's row, then its two events: the first ticked off.
             QStandardItemModel* model = PageOf<LiveviewAlertSettingsWidget>(run)->GetModel();
             // With one device and two events the model has three rows, and row 1 is the first
             // event. If the layout is different nothing is ticked off, so no unrelated cell is
             // changed and the check then fails on uncheckEvents.
             if (model->rowCount() == 3)
                 model->setData(model->index(1, 1), false, Qt::DisplayRole);
         },
         [](PageRun& run) {
             auto* page = PageOf<LiveviewAlertSettingsWidget>(run);
             Click(page->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SlotSave();
         },
         [](const QJsonObject& params) {
             // The two loaded events come back merged into one object for device 9. Event 1 was
             // ticked off and is reported in uncheckEvents, event 8 stayed on and is reported in
             // checkEvents, and its index of 2 ends up in diIdxAryChecked.
             const QJsonObject device = params["camList"].toArray().at(0).toObject();
             return Join({Expect(device["id"].toInt() == 9, "the device read"),
                          Expect(device["devType"].toInt() == 16, "the device kind read"),
                          Expect(device["uncheckEvents"].toInt() == 1, "the event ticked off"),
                          Expect(device["checkEvents"].toInt() == 8, "the input event read"),
                          Expect(device["diIdxAryChecked"].toArray() == QJsonArray({2}), "the input read")});
         }},
        {"log type settings", PW_LOG, "ULVO.Tarnwatch.Log", "GetSetting", "ULVO.Tarnwatch.Log", "SetSetting",
         R"([{"logGrp":"2","TQLogType":"7","enable":"true","logTypeKey":5},
             {"logGrp":2,"TQLogType":3000000000,"logTypeKey":"msg_cam_deleted"}])",
         R"([{"logGrp":2,"TQLogType":7,"enable":true,"logTypeKey":"msg_cam_conn_lost"},
             {"logGrp":2,"TQLogType":8,"enable":false,"logTypeKey":"msg_cam_deleted"}])",
         "{}", [](PageRun& run) { return OpenAppPage<LogAdvancedWidget>(run, PW_LOG); },
         [](PageRun& run) {
             // Rows are found by a key made of the group and the type joined by an underscore:
             // logGrp 2 and TQLogType 7 give "2_7". A negative result means the row is not there
             // yet, so the wait goes on.
             return PageOf<LogAdvancedWidget>(run) &&
                    PageOf<LogAdvancedWidget>(run)->FindKeyRow(QStringLiteral("2_7")) >= 0;
         },
         [](PageRun& run) {
             auto* page = PageOf<LogAdvancedWidget>(run);
             // The row is looked up afresh instead of assuming that it is the first, as the
             // model's order need not be that of the load. Falling back to row 0 avoids asking for
             // an index at row -1; the check would then report the wrong type.
             const int row = page->FindKeyRow(QStringLiteral("2_7"));
             const QModelIndex cell = page->GetModel()->index(row < 0 ? 0 : row, 1);
             // Writing to the model from code does not pass through the checkbox a user would
             // click, so the slot that handles the toggle is called by hand afterwards. The value
             // has to be written first, so that the slot finds the new state in the cell.
             page->GetModel()->setData(cell, false);
             page->SlotChkBoxToggled(cell);
         },
         [](PageRun& run) {
             auto* page = PageOf<LogAdvancedWidget>(run);
             Click(page->GetSaveButton());
             page->SlotSaveSetting();
         },
         [](const QJsonObject& params) {
             // The whole array is compared, so exactly one element is allowed and it may have no
             // extra keys. Type 7 went from true to false and must be sent; type 8 was already off
             // and untouched, so it must not appear.
             return Expect(params["data"].toArray() == QJsonArray({QJsonObject{{"TQLogType", 7}, {"enable", false}}}),
                           "the type read with the state ticked off");
         }},
        {"log archive settings", PW_LOG, "ULVO.Tarnwatch.Log", "GetArchiveSetting", "ULVO.Tarnwatch.Log",
         "SetArchiveSetting",
         R"({"log_archive_cfg":{"kept_days":"30","limit_by_size":"true","size_limit_mb":3000000000,"limit_by_num":true,
             "num_limit":10000,"archive":false,"archive_path":"","archive_in_text":true}})",
         R"({"log_archive_cfg":{"kept_days":30,"limit_by_size":true,"size_limit_mb":512,"limit_by_num":true,
             "num_limit":10000,"archive":false,"archive_path":"","archive_in_text":true,"compress_archive":false,
             "archive_path_valid":true}})",
         "{}", [](PageRun& run) { return OpenAppPage<ArchiveSettingPage>(run, PW_LOG); }, ArchivePageShowsDays,
         TypeArchiveDays("31"), SaveArchivePage,
         [](const QJsonObject& params) {
             // The days were typed as the text "31" but must be saved as a number, since toInt
             // gives 0 for a string. The size, the count and the text format were not touched and
             // must come back as loaded.
             const QJsonObject cfg = params["log_archive_cfg"].toObject();
             return Join({Expect(cfg["kept_days"].toInt() == 31, "the days typed"),
                          Expect(cfg["size_limit_mb"].toInt() == 512, "the size read"),
                          Expect(cfg["num_limit"].toInt() == 10000, "the count read"),
                          Expect(cfg["archive_in_text"] == QJsonValue(true), "the text format read")});
         }},
        {"log sending", PW_LOG, "ULVO.Tarnwatch.Log", "GetSendLogSetting", "ULVO.Tarnwatch.Log", "SetSendLogSetting",
         R"({"logSendCfg":{"enable_send":"true","destination_ip":5,"port":"514","protocol":"udp","format":"bsd"}})",
         R"({"logSendCfg":{"enable_send":true,"destination_ip":"10.0.0.9","port":514,"protocol":"udp","format":"BSD",
             "enable_ssl":false}})",
         "{}", [](PageRun& run) { return OpenAppPage<LogSendWidget>(run, PW_LOG); },
         [](PageRun& run) {
             return PageOf<LogSendWidget>(run) &&
                    PageOf<LogSendWidget>(run)->GetDestinationEdit()->text() == QLatin1String("10.0.0.9");
         },
         [](PageRun& run) { PageOf<LogSendWidget>(run)->GetPortEdit()->setText(QStringLiteral("515")); },
         [](PageRun& run) {
             auto* page = PageOf<LogSendWidget>(run);
             Click(page->GetPanel()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SlotSave();
         },
         [](const QJsonObject& params) {
             // The format is compared with case, so the good load's "BSD" must come back as it was
             // and not as "bsd", the spelling in the other load. The port goes from 514 to the
             // typed 515.
             const QJsonObject cfg = params["logSendCfg"].toObject();
             return Join({Expect(cfg["port"].toInt() == 515, "the port typed"),
                          Expect(cfg["destination_ip"].toString() == QLatin1String("10.0.0.9"), "the address read"),
                          Expect(cfg["format"].toString() == QLatin1String("BSD"), "the format read")});
         }},
        {"i/o module archive settings", PW_IOMODULE, "ULVO.Tarnwatch.IOModule", "GetArchiveSetting",
         "ULVO.Tarnwatch.IOModule", "SetArchiveSetting",
         R"({"log_archive_cfg":{"kept_days":30,"limit_by_size":"false","size_limit_mb":"512","limit_by_num":true,
             "num_limit":3000000000,"archive":false,"archive_path":"","compress_archive":false}})",
         R"({"log_archive_cfg":{"kept_days":30,"limit_by_size":false,"size_limit_mb":512,"limit_by_num":true,
             "num_limit":10000,"archive":false,"archive_path":"","archive_in_text":false,"compress_archive":false,
             "archive_path_valid":true}})",
         "{}", [](PageRun& run) { return OpenAppPage<ArchiveSettingPage>(run, PW_IOMODULE); }, ArchivePageShowsDays,
         TypeArchiveDays("45"), SaveArchivePage,
         [](const QJsonObject& params) {
             // The same page class and helpers as in the log's row are used here, but with 45 days
             // in place of 31. The request goes to the I/O module's own API, which this row names
             // separately.
             const QJsonObject cfg = params["log_archive_cfg"].toObject();
             return Join({Expect(cfg["kept_days"].toInt() == 45, "the days typed"),
                          Expect(cfg["size_limit_mb"].toInt() == 512, "the size read"),
                          Expect(cfg["num_limit"].toInt() == 10000, "the count read")});
         }},
        {"transaction archive settings",
         PW_TRANSACTION,
         "ULVO.Tarnwatch.Transactions.Transaction",
         "GetArchiveConf",
         "ULVO.Tarnwatch.Transactions.Transaction",
         "SetArchiveConf",
         R"({"log_archive_cfg":{"log_kept_days":"30","video_kept_days":14,"size_limit_gb":3000000000,
             "limit_by_size":"false","archive":false,"archive_in_text":false,"compress_archive":false}})",
         R"({"log_archive_cfg":{"log_kept_days":30,"video_kept_days":14,"size_limit_gb":100,"limit_by_size":false,
             "archive":false,"archive_path":"","archive_in_text":false,"compress_archive":false,"shareId":1}})",
         "{}",
         [](PageRun& run) { return OpenAppPage<TransArchivePage>(run, PW_TRANSACTION); },
         [](PageRun& run) { return PageOf<TransArchivePage>(run) && PageOf<TransArchivePage>(run)->IsLoaded(); },
         [](PageRun& run) { PageOf<TransArchivePage>(run)->GetLogDays()->setText(QStringLiteral("45")); },
         [](PageRun& run) {
             // This page has its own slot for saving, so the helper for the other archive pages
             // can't be used here.
             auto* page = PageOf<TransArchivePage>(run);
             Click(page->GetPanel()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SlotSetConf();
         },
         [](const QJsonObject& params) {
             // Share 1 appears in two places: as shareId in the good load and in the list of
             // recording shares among the extra answers below. Both have to name the same share
             // for the page to have a matching one to show, so they should be changed together.
             const QJsonObject cfg = params["log_archive_cfg"].toObject();
             return Join({Expect(cfg["log_kept_days"].toInt() == 45, "the days typed"),
                          Expect(cfg["video_kept_days"].toInt() == 14, "the clip days read"),
                          Expect(cfg["size_limit_gb"].toInt() == 100, "the size read"),
                          Expect(cfg["shareId"].toInt() == 1, "the share read")});
         },
         {{"ULVO.Tarnwatch.Share", "ListShareUsage", R"({"usage":[]})"},
          {"ULVO.Tarnwatch.Share", "ListRecShare",
           R"({"sharelist":[{"shareName":"recordings","shareId":1,"shareVolume":"/volume1","mountType":0,
                             "sharePath":"/volume1/recordings"}]})"}}},
        {"cms failover settings",
         PW_CMS,
         "ULVO.Tarnwatch.CMS.Failover",
         "LoadSetting",
         "ULVO.Tarnwatch.CMS.Failover",
         "SaveSetting",
         R"({"blEnableAutoFailover":"true","disconTm":"600","checkStorageErr":true,"storageErrCond":0,
             "checkTQPkgSts":false,"checkTQUninstall":true,"checkTQDisable":false,"blEnableAutoRestore":false,
             "camCap":3000000000})",
         R"({"blEnableAutoFailover":true,"disconTm":600,"checkStorageErr":true,"storageErrCond":0,
             "checkTQPkgSts":false,"checkTQUninstall":true,"checkTQDisable":false,"blEnableAutoRestore":false,
             "camCap":1,"synRecording":false})",
         "{}",
         [](PageRun& run) { return OpenAppPage<CMSFailoverSettingWidget>(run, PW_CMS); },
         [](PageRun& run) {
             // The load gives the time in seconds and the field shows minutes: 600 / 60 = 10.
             // Comparing with "600" here would never become true.
             return PageOf<CMSFailoverSettingWidget>(run) &&
                    PageOf<CMSFailoverSettingWidget>(run)->GetDisconnectEdit()->text() == QLatin1String("10");
         },
         [](PageRun& run) { PageOf<CMSFailoverSettingWidget>(run)->GetFailbackCheck()->setChecked(true); },
         [](PageRun& run) {
             // The tick set by the edit step is sent by this save. The page's save method is
             // called by its own name, after the button on the panel's bar.
             auto* page = PageOf<CMSFailoverSettingWidget>(run);
             Click(page->GetPanel()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SaveSetting();
         },
         [](const QJsonObject& params) {
             // Ticking the failback box turns synRecording from the loaded false into true. The
             // disconnection time must go back to seconds, 10 * 60 = 600, so a page that saved the
             // 10 it displays would fail here.
             return Join({Expect(params["synRecording"] == QJsonValue(true), "the failback ticked"),
                          Expect(params["disconTm"].toInt() == 600, "the disconnection time read"),
                          Expect(params["camCap"].toInt() == 1, "the function read"),
                          Expect(params["checkTQUninstall"] == QJsonValue(true), "the package condition read")});
         },
         {},
         {},
         {},
         MinutesInSeconds},
        {"notification advanced settings",
         PW_NOTIFICATION,
         "ULVO.Tarnwatch.Notification",
         "GetAdvSetting",
         "ULVO.Tarnwatch.Notification",
         "SetAdvSetting",
         R"({"blSyncHollexNotify":"false","blCompactMsg":true,"tq_pkg_name":5,"company_name":"Ulvomark",
             "CompactMsgInterval":3000000000,"blHollexJoinCMS":false})",
         R"({"blSyncHollexNotify":false,"blCompactMsg":true,"tq_pkg_name":"Tarnwatch","company_name":"Ulvomark",
             "CompactMsgInterval":120,"blHollexJoinCMS":false,"blFirstOpen":false})",
         "{}",
         [](PageRun& run) { return OpenAppPage<NotifyAdvancedWidget>(run, PW_NOTIFICATION); },
         [](PageRun& run) {
             // The company name is the field the next step edits, so its having arrived shows that
             // typing won't be overwritten by the load.
             return PageOf<NotifyAdvancedWidget>(run) &&
                    PageOf<NotifyAdvancedWidget>(run)->GetCompanyEdit()->text() == QLatin1String("Ulvomark");
         },
         [](PageRun& run) {
             PageOf<NotifyAdvancedWidget>(run)->GetCompanyEdit()->setText(QStringLiteral("Ulvomark BV"));
         },
         [](PageRun& run) { PageOf<NotifyAdvancedWidget>(run)->SlotSave(); },
         [](const QJsonObject& params) {
             // The interval is expected as the loaded 120, whatever unit the page shows it in. The
             // package name must be text: the other load has the number 5 there, for which
             // toString would give an empty string.
             return Join({Expect(params["company_name"].toString() == QLatin1String("Ulvomark BV"), "the name typed"),
                          Expect(params["tq_pkg_name"].toString() == QLatin1String("Tarnwatch"), "the package read"),
                          Expect(params["CompactMsgInterval"].toInt() == 120, "the interval read"),
                          Expect(params["blCompactMsg"] == QJsonValue(true), "the compact flag read")});
         },
         {},
         {},
         {},
         MinutesInSeconds},
        {"options account", PW_OPTIONS, "ULVO.Tarnwatch.UserPrivilege", "LoadOptions", "ULVO.Tarnwatch.UserPrivilege",
         "SaveOptions", R"({"username":7,"editable":"true"})",
         R"({"username":"admin","fullname":"Night shift","editable":true})", "{}",
         [](PageRun& run) {
             // The options are opened through the main dialog's slot and turn up as a window of
             // their own, so this opener looks for a top level window and sets run.page without
             // setting run.app.
             run.dialog->SlotCreateWin(PW_OPTIONS);
             if (!QTest::qWaitFor([] { return TopLevel<OptionsWidget>(); }, kDesktopFrozenMs))
                 return false;
             run.page = TopLevel<OptionsWidget>();
             // A second wait follows because the window exists before its data does. It counts as
             // open once its mask is gone. run.page is tested on each poll, as the window could be
             // closed while events are being processed.
             return QTest::qWaitFor([&] { return run.page && !PageOf<OptionsWidget>(run)->IsMasked(); },
                                    kDesktopFrozenMs);
         },
         [](PageRun& run) {
             auto* window = PageOf<OptionsWidget>(run);
             // The description field shows what the load calls fullname. The other load has no
             // such key, so this text can come from the good load alone.
             return window && window->GetAccountTab()->GetDescriptionEdit()->text() == QLatin1String("Night shift");
         },
         [](PageRun& run) {
             PageOf<OptionsWidget>(run)->GetAccountTab()->GetDescriptionEdit()->setText(QStringLiteral("Day shift"));
         },
         [](PageRun& run) { PageOf<OptionsWidget>(run)->SlotSave(); },
         [](const QJsonObject& params) {
             // The names differ between reading and saving: fullname is saved as userDesc, and
             // username as userName. The account name was not edited and must still be sent along.
             return Join({Expect(params["userDesc"].toString() == QLatin1String("Day shift"), "the description typed"),
                          Expect(params["userName"].toString() == QLatin1String("admin"), "the account read")});
         }},
        {"archiving bandwidth control", PW_ARCHIVING, "ULVO.Tarnwatch.Archiving.Pull", "ListTask",
         "ULVO.Tarnwatch.Archiving.Pull", "SaveTask",
         R"({"task":[{"id":5,"name":"Lobby","type":3,"status":0,"enabled":true,"srcHbId":0,
                      "bandwidthLimit1":"2048","bandwidthLimit2":3000000000}]})",
         R"({"task":[{"id":5,"name":"Lobby","type":3,"status":0,"enabled":true,"srcHbId":0,
                      "bandwidthLimit1":2048,"bandwidthLimit2":512,"bwSchedule":"%SCHEDULE%"}]})",
         "{}",
         [](PageRun& run) {
             // The archiving app has to be up first, because it is handed to the bandwidth window
             // when that is launched.
             run.app = run.dialog->GetWinMgr()->CreateApp(PW_ARCHIVING, Json::Value());
             if (!run.app || !QTest::qWaitFor([&] { return run.app && run.app->isVisible(); }, kDesktopFrozenMs))
                 return false;
             // The number is the id of the task in the loads. The launch refers to the task by
             // this id, so the two must stay equal if the load is changed.
             BandwidthControlApp::Launch(5, run.app);
             if (!QTest::qWaitFor([] { return TopLevel<BandwidthControlApp>(); }, kDesktopFrozenMs))
                 return false;
             run.page = TopLevel<BandwidthControlApp>();
             return true;
         },
         [](PageRun& run) {
             auto* window = PageOf<BandwidthControlApp>(run);
             // The first limit is used as the sign that the task has been read; the edit then
             // changes the second one, so the two roles don't mix.
             return window && window->GetLimit1Edit()->text() == QLatin1String("2048");
         },
         [](PageRun& run) { PageOf<BandwidthControlApp>(run)->GetLimit2Edit()->setText(QStringLiteral("256")); },
         [](PageRun& run) {
             auto* window = PageOf<BandwidthControlApp>(run);
             Click(window->GetButton(4));
             window->SlotSave();
         },
         [](const QJsonObject& params) {
             // The second limit goes from 512 to the typed 256 and the first stays at 2048. The
             // good load has the token %SCHEDULE% where the check wants 336 times the character 4,
             // so the token must have been replaced before the page gets the load.
             return Join(
                 {Expect(params["id"].toInt() == 5, "the task"),
                  Expect(params["bandwidthLimit1"].toInt() == 2048, "the first limit read"),
                  Expect(params["bandwidthLimit2"].toInt() == 256, "the second limit typed"),
                  Expect(params["bwSchedule"].toString() == QString(336, QLatin1Char('4')), "the schedule read")});
         }},
        {"cms recording server editor",
         PW_CMS,
         "ULVO.Tarnwatch.CMS.SlavehbWizard",
         "Load",
         "ULVO.Tarnwatch.CMS.SlavehbWizard",
         "Save",
         R"({"slavehbId":"3","slavehbName":"Store 3","slavehbModel":"HB-8","slavehbVersion":"9.1",
             "slavehbEnable":"1","slavehbCamCnt":4,"slavehbIP":"127.0.0.2","slavehbPort":3000000000,
             "adminUsername":"admin","adminPasswd":"","connectType":0,"useHttps":"false"})",
         R"({"slavehbId":3,"slavehbName":"Store 3","slavehbModel":"HB-8","slavehbVersion":"9.1",
             "slavehbEnable":"1","slavehbCamCnt":4,"slavehbIP":"127.0.0.2","slavehbPort":5000,
             "adminUsername":"admin","adminPasswd":"","hopwireId":"","connectType":0,"useHttps":false,
             "cms_locked":true,"cms_masked":false,"failoverServer":"","allFailoverServer":[]})",
         "{}",
         [](PageRun& run) {
             // The editor is reached through the list of servers, in steps that each can fail:
             // open the list, wait until it has a row, select that row, start the edit and wait
             // for the window. run.page is the list until the end and the edit window after that.
             if (!OpenAppPage<CMSServerWidget>(run, PW_CMS))
                 return false;
             auto* list = PageOf<CMSServerWidget>(run);
             if (!QTest::qWaitFor([list] { return list->GetModel()->rowCount() > 0; }, kDesktopFrozenMs))
                 return false;
             // The index is taken from the view's own model and not from GetModel, because an
             // index is valid only for the model that made it, and the view may be showing another
             // one, such as a proxy.
             const QModelIndex first = list->GetListView()->model()->index(0, 0);
             list->GetListView()->setCurrentIndex(first);
             // The current row and the selected rows are separate states in Qt's views. Both are
             // set, so the edit finds its row whichever of the two it reads, and clearing first
             // leaves nothing else selected.
             list->GetListView()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
             list->SlotEdit();
             if (!QTest::qWaitFor([] { return TopLevel<CMSEditWin>(); }, kDesktopFrozenMs))
                 return false;
             run.page = TopLevel<CMSEditWin>();
             return true;
         },
         [](PageRun& run) {
             auto* win = PageOf<CMSEditWin>(run);
             return win && win->GetPageMgr()->PageInfo()->GetNameEdit()->text() == QLatin1String("Store 3");
         },
         [](PageRun& run) {
             PageOf<CMSEditWin>(run)->GetPageMgr()->PageInfo()->GetNameEdit()->setText(QStringLiteral("Store 3 North"));
         },
         [](PageRun& run) {
             // The name has been changed by now, so the save has something new to send. The row
             // also supplies an answer for the wizard's Test call, made through the same API as
             // the save.
             auto* win = PageOf<CMSEditWin>(run);
             Click(win->GetButton(BOTTOM_BAR_SAVE));
             win->SlotSave();
         },
         [](const QJsonObject& params) {
             // The id and the port are loaded as the numbers 3 and 5000 but expected as the
             // strings "3" and "5000". toString gives an empty string for a number, so sending
             // them in the form they were loaded would fail.
             return Join({Expect(params["slavehbName"].toString() == QLatin1String("Store 3 North"), "the name typed"),
                          Expect(params["slavehbId"].toString() == QLatin1String("3"), "the server read"),
                          Expect(params["slavehbModel"].toString() == QLatin1String("HB-8"), "the model read"),
                          Expect(params["slavehbPort"].toString() == QLatin1String("5000"), "the port read")});
         },
         {{"ULVO.Tarnwatch.CMS.SlavehbWizard", "Test", "{}"}},
         [] { return TranslateTextKey("tq_common_sever_conn_failed").split(QLatin1Char('{')).first(); }},
        {"door log settings",
         PW_DOOR,
         "ULVO.Tarnwatch.AxisAcsCtrler",
         "EnumLogConfig",
         "ULVO.Tarnwatch.AxisAcsCtrler",
         "SaveLogConfig",
         R"({"data":[{"id":"1","log_evt":7,"log_alarm":"00000000000000000000000000000000000000"}]})",
         R"({"data":[{"id":1,"log_evt":"00000000000000000000000000000000000000",
                      "log_alarm":"00000000000000000000000000000000000000"}]})",
         "{}",
         [](PageRun& run) {
             // The tab is asked to refresh once it is open, and the opener returns without waiting
             // for the answers. That waiting is left to the ready step.
             if (!OpenAppPage<DoorAdvancedTab>(run, PW_DOOR))
                 return false;
             PageOf<DoorAdvancedTab>(run)->Refresh();
             return true;
         },
         [](PageRun& run) {
             // The page needs both the list of controllers, given among the extra answers, and
             // their log settings. No flags pending means that no request is outstanding, one
             // record matches the single controller with id 1, and a key that isn't empty means
             // that a controller is chosen for the edit to apply to.
             auto* tab = PageOf<DoorAdvancedTab>(run);
             return tab && tab->GetPendingFlags() == 0 && tab->GetRecords().size() == 1 &&
                    !tab->GetCurrentKey().isEmpty();
         },
         [](PageRun& run) {
             // As with the log types, the cell is written first and the handler is called after
             // it, because a change made in code doesn't come from the view. Event 2 is off in the
             // load, so ticking it makes a real change.
             auto* tab = PageOf<DoorAdvancedTab>(run);
             const QModelIndex cell = tab->EventCell(2, DoorAdvancedTab::COL_LOG);
             tab->GetModel()->setData(cell, true, Qt::DisplayRole);
             tab->OnLogEventToggled(cell);
         },
         [](PageRun& run) {
             auto* tab = PageOf<DoorAdvancedTab>(run);
             Click(tab->GetSaveButton());
             tab->Save();
         },
         [](const QJsonObject& params) {
             // Each event has one character in the string, counted from 0, so event 2 is the
             // third: a load of zeros becomes 001 followed by zeros. The length of 38 is checked
             // too, so that a string cut off after the changed character would not pass. The load
             // has an array under data, while the save sends a single object.
             const QJsonObject data = params["data"].toObject();
             return Join({Expect(data["id"].toInt() == 1, "the controller read"),
                          Expect(data["log_evt"].toString().mid(2, 1) == QLatin1String("1"), "the event ticked"),
                          Expect(data["log_evt"].toString().size() == 38, "the whole string")});
         },
         {{"ULVO.Tarnwatch.AxisAcsCtrler", "Enum", R"({"data":[{"id":1,"name":"Front"}],"total":1})"}}},
        {"task queue message settings",
         PW_NOT_PINNABLE,
         "ULVO.Tarnwatch.TaskQueue",
         "GetSetting",
         "ULVO.Tarnwatch.TaskQueue",
         "SetSetting",
         R"([{"logTypeKey":"msg_cam_conn_lost","logGrp":-3000000000,"blShow":true},
             {"logTypeKey":"msg_cam_deleted","logGrp":2,"blShow":"false"}])",
         R"([{"logTypeKey":"msg_cam_conn_lost","logGrp":2,"blShow":true},
             {"logTypeKey":"msg_cam_deleted","logGrp":2,"blShow":false}])",
         "{}",
         [](PageRun& run) {
             // The task queue is not started as an app but is already a child of the main dialog.
             // It is looked up there, and run.app is not set for this row.
             auto* queue = run.dialog->findChild<TaskQueue*>();
             if (!queue)
                 return false;
             queue->SlotShowAll(false);
             if (!QTest::qWaitFor([] { return TopLevel<TaskQueueAllWidget>(); }, kDesktopFrozenMs))
                 return false;
             // The settings page is taken from the window that lists all tasks and is shown before
             // the steps use it, since the window may open on another page.
             TaskQueueAdvancedWidget* page = TopLevel<TaskQueueAllWidget>()->GetSettingsPage();
             ShowPage(page);
             run.page = page;
             return true;
         },
         [](PageRun& run) {
             return PageOf<TaskQueueAdvancedWidget>(run) &&
                    PageOf<TaskQueueAdvancedWidget>(run)->GetSettings().size() == 2;
         },
         [](PageRun& run) {
             // The row is found by the key in its first column, so the order in the model doesn't
             // matter. If the key is missing nothing is changed, and the check then fails.
             QStandardItemModel* model = PageOf<TaskQueueAdvancedWidget>(run)->GetModel();
             for (int row = 0; row < model->rowCount(); ++row)
                 if (model->index(row, 0).data().toString() == QLatin1String("msg_cam_conn_lost"))
                     model->setData(model->index(row, 1), false);
         },
         [](PageRun& run) { Click(PageOf<TaskQueueAdvancedWidget>(run)->GetSaveButton()); },
         [](const QJsonObject& params) {
             // The settings are collected by key, which makes the check independent of their
             // order. Equal keys would overwrite each other, so a size of 2 means two different
             // settings. The default of true given to value makes a missing key count as shown, so
             // it fails the comparison with false instead of passing unnoticed.
             QMap<QString, bool> shown;
             for (const QJsonValue& element : params["data"].toArray())
                 shown.insert(element.toObject()["logTypeKey"].toString(), element.toObject()["blShow"].toBool());
             return Join(
                 {Expect(shown.size() == 2, "every setting read"),
                  Expect(shown.value(QStringLiteral("msg_cam_conn_lost"), true) == false, "the setting ticked off"),
                  Expect(shown.value(QStringLiteral("msg_cam_deleted"), true) == false, "the setting read")});
         },
         {},
         {},
         {},
         {},
         true},
        {"video wall decoder editor", PW_VIEWDECK, "ULVO.Tarnwatch.Viewdeck", "Enum", "ULVO.Tarnwatch.Viewdeck", "Edit",
         R"({"VD":[{"id":11,"name":"Vault","ip":5,"platform":"RK620","version":"1.2.0-3100","status":0,"enable":"true",
                    "macAddr":"00:11:32:00:00:11","mask":"255.255.255.0","gateway":"10.0.0.1","maxch":"16",
                    "capFlags":3000000000,"timezone":"Taipei","language":"enu"}]})",
         R"({"VD":[{"id":11,"name":"Vault","ip":"10.0.0.35","platform":"RK620","version":"1.2.0-3100","status":0,
                    "enable":true,"macAddr":"00:11:32:00:00:11","mask":"255.255.255.0","gateway":"10.0.0.1",
                    "dns":"10.0.0.2","dhcp":false,"maxch":16,"capFlags":3,"timezone":"Taipei","language":"enu",
                    "lock":false}]})",
         "{}",
         [](PageRun& run) {
             // The cast accepts a null app and gives null for it, so one test covers both an app
             // that wasn't created and one of another class. Rows in the list, not the window
             // being visible, are what this opener waits for.
             run.app = run.dialog->GetWinMgr()->CreateApp(PW_VIEWDECK, Json::Value());
             auto* list = qobject_cast<ViewdeckListWidget*>(run.app.data());
             if (!list || !QTest::qWaitFor([list] { return list->GetModel()->rowCount() > 0; }, kDesktopFrozenMs))
                 return false;
             const QModelIndex first = list->GetListView()->model()->index(0, 0);
             list->GetListView()->setCurrentIndex(first);
             list->GetListView()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
             // The button state is brought up to date after the selection and before the edit
             // slot, so that the slot runs with the state a user would have after picking the
             // decoder.
             list->SlotUpdateButtonStatus();
             list->SlotEditSettings();
             if (!QTest::qWaitFor([] { return TopLevel<ViewdeckEditSettings>(); }, kDesktopFrozenMs))
                 return false;
             run.page = TopLevel<ViewdeckEditSettings>();
             return true;
         },
         [](PageRun& run) {
             // The name is read from the form inside the editor. Both loads contain the name
             // "Vault", so what this step proves is that the form has been filled.
             auto* editor = PageOf<ViewdeckEditSettings>(run);
             return editor && editor->GetInfoForm()->GetNameEdit()->text() == QLatin1String("Vault");
         },
         [](PageRun& run) {
             PageOf<ViewdeckEditSettings>(run)->GetInfoForm()->GetNameEdit()->setText(QStringLiteral("Vault 2"));
         },
         [](PageRun& run) {
             auto* editor = PageOf<ViewdeckEditSettings>(run);
             Click(editor->GetButton(BOTTOM_BAR_SAVE));
             editor->SlotSave();
         },
         [](const QJsonObject& params) {
             const QJsonObject data = params["data"].toObject();
             return Join({Expect(data["name"].toString() == QLatin1String("Vault 2"), "the name typed"),
                          Expect(data["vdId"].toInt() == 11, "the decoder read"),
                          Expect(data["ip"].toString() == QLatin1String("10.0.0.35"), "the address read"),
                          Expect(data["platform"].toString() == QLatin1String("RK620"), "the platform read"),
                          Expect(data["timezone"].toString() == QLatin1String("Taipei"), "the zone read")});
         }},
    };
}
} // namespace SettingsPagesTest
