// The rows of the per-camera windows, each opened as the camera list opens it, on the demo
// site's camera that has what the window sets (a speaker, inputs and outputs, a door station,
// a PTZ head, a fisheye lens).
#include "SettingsPageRows.h"
#include "DesktopLogin.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/IOPort/DITab.h"
#include "main/app/Camera/IOPort/DOTab.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/IOPort/IOPortFieldSet.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/Intercom/IntercomArchWidget.h"
#include "main/app/Camera/Ptz/PtzAppAdvanced.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "lib/Tools/PinnableWindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SettingsPagesTest {
namespace {
// The demo's camera with two inputs, two outputs and a speaker; its door station; its PTZ
// camera that sets its own speeds; its fisheye camera.
const QJsonObject kIoCamera{{"multiDI", true}, {"DINum", 2}};
// These objects hold just the fields that pick a camera. Ids, names and owner are taken from the
// object DemoCamera returns, so no row depends on the numbering of the demo site.
const QJsonObject kDoorStation{{"deviceType", 128}};
const QJsonObject kPtzCamera{{"ptzSpeedConfig", 1}};
const QJsonObject kFisheyeCamera{{"name", "Atrium fisheye"}};
// What the analytics window reads of its camera is the camera's own record.
constexpr int kAnalyticsRecordId = 77;

// Gives the id a camera has on the server that owns it. With ownerHbId 0 the camera is local and
// its own id counts. With ownerHbId 3, id 20 and camIdOnRecServer 12 the result is 12. Use it
// wherever a call takes the owner and the id as a pair.
int IdThere(const QJsonObject& camera)
{
    // A record without ownerHbId reads as 0 here, so it is treated as a local camera.
    const int owner = camera["ownerHbId"].toInt();
    return owner != 0 ? camera["camIdOnRecServer"].toInt() : camera["id"].toInt();
}

// Opens the digital input and output window on one of its tabs and returns true once that tab has
// its list. Both I/O rows share it. On success run.app is the window and run.page the tab; the
// save later goes through the first, and the checks of the loaded values through the second.
bool OpenIoTab(PageRun& run, int tab)
{
    const QJsonObject camera = DemoCamera(run, kIoCamera);
    // An empty object means that the site has no matching camera, and the row then fails to open
    // instead of opening a window on id 0.
    if (camera.isEmpty())
        return false;
    DeviceIOApp* app = DeviceIOApp::Open(run.dialog, camera["id"].toInt(), camera["name"].toString(), tab);
    // The window is stored before the null test and the waits, so run still knows it when a later
    // step returns false.
    run.app = app;
    if (!app)
        return false;
    // Any value other than TAB_INPUT takes the output branch, so a third tab would need a branch
    // of its own.
    if (tab == DeviceIOApp::TAB_INPUT) {
        // The getter is tested for null on every turn of the wait, because the tab may not be
        // there yet when the window opens. The page is handed on after the enumeration, so the row
        // does not look at field sets before the list is in.
        if (!QTest::qWaitFor([app] { return app->GetInputTab() && app->GetInputTab()->IsEnumerated(); },
                             kDesktopFrozenMs))
            return false;
        run.page = app->GetInputTab();
    } else {
        if (!QTest::qWaitFor([app] { return app->GetOutputTab() && app->GetOutputTab()->IsEnumerated(); },
                             kDesktopFrozenMs))
            return false;
        run.page = app->GetOutputTab();
    }
    // ShowPage works on run.page, so it has to come after the branch that sets it.
    ShowPage(run.page);
    return true;
}

// Saves through the window, since run.page is one tab of it. The cast gives null if the window is
// gone or of another class, and then no save is sent.
void SaveIoApp(PageRun& run)
{
    if (auto* app = qobject_cast<DeviceIOApp*>(run.app.data()))
        app->SlotSave();
}

// Returns the sole entry of a list in the sent parameters. A missing list, an empty one or one
// with two entries gives an empty object. If both inputs were sent after an edit of one, the name
// check would therefore compare with an empty string and fail.
QJsonObject FirstOf(const QJsonObject& params, const char* list)
{
    // A missing key or a value that is not an array turns into an empty array here, so the size
    // test below covers those cases too.
    const QJsonArray items = params[QLatin1String(list)].toArray();
    return items.size() == 1 ? items.at(0).toObject() : QJsonObject();
}

// The analytics window's camera record, of a kind of analysis without a zone (camera
// occlusion): the preview, which plays nothing here, draws none.
constexpr char kAnalyticsGood[] =
    R"({"total":1,"cameras":[{"id":77,"name":"Yard","ownerHbId":0,"camIdOnRecServer":77,"host":"127.0.0.1",
        "port":80,"vendor":"Axan","model":"M100","camStatus":1,"enabled":true,"type":3,"analyticsType":4,
        "analyticsSens":2,"analyticsFrame":true,"analyticsLine":false,"analyticsVirtualFence":false,
        "analyticsDwellTime":5,"analyticsObjSize":2,"analyticsDirection":3,"analyticsRegion":""}]})";
// The same camera with members of the wrong kind: the type, the direction and the frame option are
// strings, the sensitivity is 3000000000, above the 2147483647 an int can hold, and
// analyticsVirtualFence is absent. The id stays 77, so the record still belongs to the camera the
// window is opened on.
constexpr char kAnalyticsBad[] =
    R"({"total":1,"cameras":[{"id":77,"name":"Yard","ownerHbId":0,"camIdOnRecServer":77,"host":"127.0.0.1",
        "port":80,"vendor":"Axan","model":"M100","camStatus":1,"enabled":true,"type":3,"analyticsType":"4",
        "analyticsSens":3000000000,"analyticsFrame":"true","analyticsLine":false,"analyticsDwellTime":5,
        "analyticsObjSize":2,"analyticsDirection":"3","analyticsRegion":""}]})";
} // namespace

// Builds the rows of the camera windows. A row names the window, the API and method it loads from
// and those it saves through, then gives a malformed and a well-formed reply. Its functions follow
// in the order of use: open the page, tell whether it shows the reply, edit one value, save, and
// check the parameters sent.
QList<PageRow> CameraWindowRows()
{
    // The values are matched to members by position. Opening and the loaded test have the same
    // signature, and so do editing and saving, so a swap of two neighbours compiles without
    // complaint.
    QList<PageRow> rows{
        {"camera two-way audio", PW_CAMERA, "ULVO.Tarnwatch.AudioOut", "EnumSetting", "ULVO.Tarnwatch.AudioOut",
         "SaveSetting",
         R"({"keepSetting":"false","gainList":[{"gain":1},{"gain":"2"}],"total":"2","gainRangeMin":0,
             "gainRangeMax":3000000000,"outputGain":"2"})",
         R"({"keepSetting":false,"gainList":[{"gain":"1"},{"gain":"2"}],"total":2,"gainRangeMin":0,
             "gainRangeMax":0,"outputGain":"2"})",
         "{}",
         [](PageRun& run) {
             // In this row's malformed reply the keep flag and the total are strings, one gain is
             // a number, and the range maximum is too large for an int.
             const QJsonObject camera = DemoCamera(run, kIoCamera);
             if (camera.isEmpty())
                 return false;
             // The window gets the local id as well as the owner and the id on the owner. It is
             // itself the page under test, so run.app is not set here.
             run.page = AudioApp::Launch(run.dialog, camera["id"].toInt(), camera["ownerHbId"].toInt(),
                                         camera["camIdOnRecServer"].toInt(), camera["name"].toString());
             return run.page != nullptr;
         },
         [](PageRun& run) {
             // PageOf is tested before use, as the window may have gone. Two gains with "2" as the
             // current one match the well-formed reply; the edit then picks "1", so the saved
             // value must differ from the loaded one.
             auto* app = PageOf<AudioApp>(run);
             return app && app->GetGainCombo()->count() == 2 && app->GetGainCombo()->currentText() == "2";
         },
         [](PageRun& run) { PageOf<AudioApp>(run)->GetGainCombo()->SetCurrentByText(QStringLiteral("1"), 0); },
         [](PageRun& run) {
             // The bar of this window is asked for its OK button, where other rows use Save. The
             // slot is also called directly, so the save does not depend on the click alone.
             auto* app = PageOf<AudioApp>(run);
             Click(app->GetButton(BOTTOM_BAR_OK));
             app->SlotSave();
         },
         [](const QJsonObject& params) {
             // toString gives an empty string for a number, so the gain must be sent as text.
             // Comparing with QJsonValue(false) fails for a missing key or for the string "false",
             // where toBool would return false for both.
             return Join({Expect(params["outputGain"].toString() == QLatin1String("1"), "the gain chosen"),
                          Expect(params["keepSetting"] == QJsonValue(false), "the camera's own gain kept off")});
         }},
        {"camera intercom archive", PW_CAMERA, "ULVO.Tarnwatch.Camera.Intercom", "GetArchSetting",
         "ULVO.Tarnwatch.Camera.Intercom", "SetArchSetting",
         R"({"kept_days":"30","limit_by_num":"true","num_limit":3000000000})",
         R"({"kept_days":30,"limit_by_num":true,"num_limit":10000})", "{}",
         [](PageRun& run) {
             const QJsonObject camera = DemoCamera(run, kDoorStation);
             if (camera.isEmpty())
                 return false;
             // The owner and the id must belong together, hence IdThere: a local id beside a
             // nonzero owner would mix the numbering of two servers.
             IntercomApp* app =
                 OpenIntercomApp(run.dialog, camera["ownerHbId"].toInt(), IdThere(camera), camera["name"].toString());
             run.app = app;
             if (!app)
                 return false;
             // The second tab is made current before its page is taken. The window goes to run.app
             // and the archive tab to run.page.
             app->GetTabWidget()->setCurrentIndex(1);
             run.page = app->GetArchTab();
             return run.page != nullptr;
         },
         [](PageRun& run) {
             // IsBuilt comes before the field in the chain, so the days field is not touched on a
             // tab that is not built yet.
             auto* tab = PageOf<IntercomArchWidget>(run);
             return tab && tab->IsBuilt() && tab->GetDaysEdit()->text() == QLatin1String("30");
         },
         [](PageRun& run) { PageOf<IntercomArchWidget>(run)->GetDaysEdit()->setText(QStringLiteral("45")); },
         [](PageRun& run) {
             // Here the Save button and the slot both belong to the tab, so run.app is not needed
             // for saving.
             auto* tab = PageOf<IntercomArchWidget>(run);
             Click(tab->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             tab->SlotSave();
         },
         [](const QJsonObject& params) {
             // The kinds differ on purpose of the format: the days travel as the text "45", the
             // count as a number. A count sent as "10000" would read as 0 through toInt and fail.
             // The flag and the count are not edited, so they show what the page kept from the
             // reply.
             return Join({Expect(params["kept_days"].toString() == QLatin1String("45"), "the days typed"),
                          Expect(params["limit_by_num"] == QJsonValue(true), "the count limit read"),
                          Expect(params["num_limit"].toInt() == 10000, "the count read")});
         }},
        {"camera digital inputs", PW_CAMERA, "ULVO.Tarnwatch.Camera.Event", "DIEnum", "ULVO.Tarnwatch.Camera.Event",
         "DIParamSave",
         R"({"DIParam":[{"keep":"false","normal":1,"name":"Contact"},{"keep":false,"normal":"0","name":5}]})",
         R"({"DIParam":[{"keep":false,"normal":1,"name":"Contact"},{"keep":false,"normal":0,"name":"Motion"}]})", "{}",
         [](PageRun& run) { return OpenIoTab(run, DeviceIOApp::TAB_INPUT); },
         [](PageRun& run) {
             // The size test guards at(0), and the name "Contact" shows that the first set is
             // filled and not just created.
             auto* tab = PageOf<DITab>(run);
             return tab && tab->GetFieldSets().size() == 2 &&
                    tab->GetFieldSets().at(0)->GetNameEdit()->text() == QLatin1String("Contact");
         },
         [](PageRun& run) {
             // The set is found by its own index, not by its place in the list, because the same
             // index is expected back as idx in the save.
             for (DIFieldSet* set : PageOf<DITab>(run)->GetFieldSets())
                 if (set->GetIndex() == 0)
                     set->GetNameEdit()->setText(QStringLiteral("Front contact"));
         },
         SaveIoApp,
         [](const QJsonObject& params) {
             // One input of two was edited, so DIData must hold one entry; FirstOf returns an
             // empty object otherwise.
             const QJsonObject input = FirstOf(params, "DIData");
             // Only the name changed from "Contact" to "Front contact". The keep flag false and
             // the normal state 1 must come back as the reply gave them.
             return Join({Expect(input["name"].toString() == QLatin1String("Front contact"), "the name typed"),
                          Expect(input["idx"].toInt() == 0, "the input edited alone"),
                          Expect(input["keep"] == QJsonValue(false), "the keep setting read"),
                          Expect(input["normal"].toInt() == 1, "the normal state read")});
         }},
        {"camera digital outputs",
         PW_CAMERA,
         "ULVO.Tarnwatch.DigitalOutput",
         "Enum",
         "ULVO.Tarnwatch.DigitalOutput",
         "SaveMulti",
         R"({"list":[{"keep_setting":"false","normal_state":0,"current_state":0,"relay_port":true,
                      "trigger_state":false,"name":"Lock"},
                     {"keep_setting":false,"normal_state":3000000000,"current_state":1,"relay_port":"false",
                      "name":"Lamp"}]})",
         R"({"list":[{"keep_setting":false,"normal_state":1,"current_state":0,"relay_port":true,
                      "trigger_state":false,"name":"Lock"},
                     {"keep_setting":false,"normal_state":0,"current_state":1,"relay_port":false,
                      "trigger_state":true,"name":"Lamp"}]})",
         "{}",
         [](PageRun& run) { return OpenIoTab(run, DeviceIOApp::TAB_OUTPUT); },
         [](PageRun& run) {
             // Looks at the second output, so a page that has filled just the first set does not
             // count as loaded yet.
             auto* tab = PageOf<DOTab>(run);
             return tab && tab->GetFieldSets().size() == 2 &&
                    tab->GetFieldSets().at(1)->GetNameEdit()->text() == QLatin1String("Lamp");
         },
         [](PageRun& run) {
             for (DOFieldSet* set : PageOf<DOTab>(run)->GetFieldSets())
                 if (set->GetIndex() == 0)
                     set->GetNameEdit()->setText(QStringLiteral("Gate lock"));
         },
         SaveIoApp,
         [](const QJsonObject& params) {
             // The two outputs of the reply differ in normal_state (1 and 0) and in trigger_state
             // (false and true). The values checked are those of "Lock", so an entry carrying the
             // settings of "Lamp" fails. A lost normal_state would read as 0 and fail as well.
             const QJsonObject output = FirstOf(params, "DOData");
             return Join({Expect(output["name"].toString() == QLatin1String("Gate lock"), "the name typed"),
                          Expect(output["idx"].toInt() == 0, "the output edited alone"),
                          Expect(output["keep_setting"] == QJsonValue(false), "the keep setting read"),
                          Expect(output["trigger_state"] == QJsonValue(false), "the trigger state read"),
                          Expect(output["normal_state"].toInt() == 1, "the normal state read")});
         },
         {{"ULVO.Tarnwatch.DigitalOutput", "PollState", "{}"}}},
        {"camera ptz advanced", PW_CAMERA, "ULVO.Tarnwatch.PTZ.Preset", "GetInfo", "ULVO.Tarnwatch.Camera",
         "SetPtzParameter", R"({"ptz_speed_keep_origin":"false","pt_speed":"2","zoom_speed":3000000000})",
         R"({"ptz_speed_keep_origin":false,"pt_speed":2,"zoom_speed":4})", "{}",
         [](PageRun& run) {
             const QJsonObject camera = DemoCamera(run, kPtzCamera);
             if (camera.isEmpty())
                 return false;
             PtzAppMain* app = PtzAppMain::Launch(run.dialog, camera["id"].toInt(), camera["name"].toString());
             // The window is kept in run.app because saving is done by it, while run.page will be
             // the Advanced tab.
             run.app = app;
             // The null test comes first, so the wait does not run on a window that failed to
             // open. The tab is taken once the tab widget is visible.
             if (!app || !QTest::qWaitFor([app] { return app->GetTabWidget()->isVisible(); }, kDesktopFrozenMs))
                 return false;
             run.page = app->GetAdvancedTab();
             ShowPage(run.page);
             return true;
         },
         [](PageRun& run) {
             // The speed is compared by the data of the combo entry, not by its label, so the
             // wording of the list does not matter.
             auto* tab = PageOf<PtzAppAdvanced>(run);
             return tab && !tab->GetKeepOriginCheck()->isChecked() && tab->GetPanTiltCombo()->CurrentDataToInt() == 2;
         },
         [](PageRun& run) {
             // The keep flag is already off in the reply, so setting it to false leaves it
             // unchanged. The speed goes from 2 to 5 and is the one real change.
             auto* tab = PageOf<PtzAppAdvanced>(run);
             tab->GetKeepOriginCheck()->setChecked(false);
             tab->GetPanTiltCombo()->SetCurrentByData(5, -1);
         },
         [](PageRun& run) {
             if (auto* app = qobject_cast<PtzAppMain*>(run.app.data()))
                 app->SlotSave();
         },
         [](const QJsonObject& params) {
             // The tab sends what changed: the speed chosen, beside what it read unchanged.
             return Join({Expect(params["pt_speed"].toInt() == 5, "the speed chosen"),
                          Expect(!params.contains(QStringLiteral("zoom_speed")), "no zoom speed, which was read"),
                          Expect(!params.contains(QStringLiteral("ptz_speed_keep_origin")), "no keep flag")});
         }},
        {"camera fisheye regions", PW_CAMERA, "ULVO.Tarnwatch.Fisheye", "Load", "ULVO.Tarnwatch.Fisheye", "Save",
         R"({"feRegionList":[{"id":"3","name":"Door","type":"0",
                              "regions":[{"type":0,"posX":"500","posY":3000000000,"zoom":25}]}]})",
         R"({"feRegionList":[{"id":3,"name":"Door","type":0,
                              "regions":[{"type":0,"posX":400,"posY":600,"zoom":30}]}]})",
         R"({"id":3})",
         [](PageRun& run) {
             const QJsonObject camera = DemoCamera(run, kFisheyeCamera);
             if (camera.isEmpty())
                 return false;
             // The window is itself the page, so run.app stays unset and the save below works on
             // run.page.
             run.page = FisheyeApp::Launch(run.dialog, camera["id"].toInt(), camera["name"].toString());
             return run.page != nullptr;
         },
         [](PageRun& run) {
             auto* app = PageOf<FisheyeApp>(run);
             // The region id must be the number 3 and the name "Door". The malformed reply has the
             // same name but gives the id as a string.
             return app && app->GetRegionId() == 3 && app->GetNameEdit()->text() == QLatin1String("Door");
         },
         [](PageRun& run) { PageOf<FisheyeApp>(run)->GetNameEdit()->setText(QStringLiteral("Front door")); },
         [](PageRun& run) {
             auto* app = PageOf<FisheyeApp>(run);
             Click(app->GetButton(BOTTOM_BAR_SAVE));
             app->SlotSave();
         },
         [](const QJsonObject& params) {
             // The views are sent as a string that holds JSON, so they are parsed a second time.
             // Text that does not parse gives an empty array, at(0) then gives an undefined value,
             // and the size test below fails without a crash.
             const QJsonArray views = QJsonDocument::fromJson(params["regions"].toString().toUtf8()).array();
             const QJsonObject view = views.at(0).toObject();
             // The position 400, 600 and the zoom 30 are in the well-formed reply alone. The
             // malformed one has "500", 3000000000 and 25, so a view kept from it cannot pass.
             return Join({Expect(params["name"].toString() == QLatin1String("Front door"), "the name typed"),
                          Expect(params["id"].toInt() == 3, "the region read"),
                          Expect(params["type"].toInt() == 0, "the dewarp type read"),
                          Expect(views.size() == 1 && view["posX"].toInt() == 400 && view["posY"].toInt() == 600 &&
                                     view["zoom"].toInt() == 30,
                                 "the view read")});
         }},
        {"camera analytics",
         PW_CAMERA,
         "ULVO.Tarnwatch.Camera",
         "List",
         "ULVO.Tarnwatch.Analytics.Setting",
         "Save",
         kAnalyticsBad,
         kAnalyticsGood,
         "{}",
         [](PageRun& run) {
             // No demo camera is looked up: the window is opened on the fixed id that both replies
             // carry, so the constant and the two JSON texts must be changed together.
             run.page = AnalyticsApp::Launch(run.dialog, kAnalyticsRecordId, QStringLiteral("Yard"));
             return run.page != nullptr;
         },
         [](PageRun& run) {
             // Waits for the baseline as well as the box. The sensitivity must show 2 before the
             // edit sets it to 0, or the reply could overwrite the edit.
             auto* app = PageOf<AnalyticsApp>(run);
             return app && app->GetBaseline().type == 4 && app->GetSensBox()->CurrentDataToInt() == 2;
         },
         [](PageRun& run) { PageOf<AnalyticsApp>(run)->GetSensBox()->SetCurrentByData(0, -1); },
         [](PageRun& run) {
             auto* app = PageOf<AnalyticsApp>(run);
             Click(app->GetButton(BOTTOM_BAR_SAVE));
             app->SlotSave();
         },
         [](const QJsonObject& params) {
             // The save uses shorter names than the load: analyticsSens comes back as sens,
             // analyticsDwellTime as dwellTime. Apart from the sensitivity the values are those of
             // the reply, such as type 4, direction 3 and dwell time 5.
             return Join({Expect(params["sens"].toInt() == 0, "the sensitivity chosen"),
                          Expect(params["camId"].toInt() == kAnalyticsRecordId, "the camera read"),
                          Expect(params["type"].toInt() == 4, "the type read"),
                          Expect(params["direction"].toInt() == 3, "the direction read"),
                          Expect(params["dwellTime"].toInt() == 5, "the dwell time read"),
                          Expect(params["objSize"].toInt() == 2, "the object size read"),
                          Expect(params["showFrame"] == QJsonValue(true), "the frame option read")});
         },
         {},
         {},
         QJsonObject{{"liveviewAnalytics", true}}},
    };
    return rows;
}
} // namespace SettingsPagesTest
