// The rows of the notification e-mail and push pages, the snapshot settings and the home mode
// pages (all of which fill from the one home-mode record of the server).
#include "SettingsPageRows.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/ScrollAreaButtonPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"
#include "main/app/Notification/NotifyEmailWidget.h"
#include "main/app/Notification/NotifyPushWidget.h"
#include "main/app/Notification/NotifyWidget.h"
#include "main/app/Snapshot/SnapshotAdvancedWidget.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/Schedule/SchedulePicker.h"

#include <QJsonObject>
#include <QStandardItemModel>

namespace SettingsPagesTest {
namespace {
// Saves one tab of the notification window. The Save button belongs to the window, while the slot
// belongs to the page, so the caller passes the slot in as a function.
void SaveNotifyTab(PageRun& run, const std::function<void()>& slot)
{
    // If run.app is not a NotifyWidget the click is left out, and the slot still runs.
    if (auto* app = qobject_cast<NotifyWidget*>(run.app.data()))
        Click(app->GetBar()->GetButton(BOTTOM_BAR_SAVE));
    // This runs after the click, which may have closed the page, so the function passed in has to
    // check that its page still exists.
    slot();
}

// The server's one home-mode record, read by every page of the app.
const QByteArray& HomeRecord(bool wellFormed)
{
    // Built once, on the first call. The raw strings break off inside the quotes of a schedule
    // value, and QByteArray(336, '1') fills in its 336 characters. The mode schedule is made of 1s
    // and the recording schedule of 2s, so a page that mixed them up would fail its check.
    static const QByteArray good =
        QByteArray(R"({"on":false,"reason":0,"mode_schedule_on":true,"mode_schedule":")") + QByteArray(336, '1') +
        R"(","mode_schedule_next_time":-1,"geo_lat":51.5,"geo_lng":-0.12,"geo_radius":300,"geo_delay_time":120,
            "geo_mobiles":[],"rec_schedule_on":true,"notify_on":true,"streaming_on":true,"actrule_on":true,
            "cameras":"-1","io_modules":"-1","rec_schedule":")" +
        QByteArray(336, '2') +
        R"(","custom1_det":5,"custom2_det":2,"custom1_di":6,"custom2_di":1,
            "notify_event_list":[{"eventGroupType":2,"eventType":3,"filter":1},
                                 {"eventGroupType":1,"eventType":1,"filter":7}],
            "stream_profile":"1,2,0,1,2,2","actrules":"-1"})";
    // Each page meets a member of its own of the wrong kind, and "cameras" is missing.
    static const QByteArray bad =
        QByteArray(R"({"on":false,"reason":0,"mode_schedule_on":"true","mode_schedule":")") + QByteArray(336, '1') +
        R"(","geo_lat":51.5,"geo_lng":-0.12,"geo_radius":300,"geo_delay_time":120,"geo_mobiles":[],
            "rec_schedule_on":true,"notify_on":"true","streaming_on":true,"actrule_on":true,"io_modules":"-1",
            "rec_schedule":")" +
        QByteArray(336, '2') +
        R"(","custom1_det":"5","custom2_det":3000000000,"custom1_di":6,"custom2_di":1,
            "notify_event_list":[{"eventGroupType":2,"eventType":"3","filter":1}],
            "stream_profile":7,"actrules":"-1"})";
    // Both records are static, so the reference, and a pointer taken from constData, stay valid
    // until the program ends.
    return wellFormed ? good : bad;
}

// Opens the home mode window on the page of type T and brings that page into view. It is a
// template so that its instances can be handed to HomeModeRow as plain functions.
template <typename T>
bool OpenHomeModePage(PageRun& run)
{
    // A failure returns here, before ShowPage is given a page that was not found.
    if (!OpenAppPage<T>(run, PW_HOME_MODE))
        return false;
    // The page's tab is current: the profile pages say an unreadable record when in view.
    ShowPage(run.page);
    return true;
}

// The pages have no save of their own in these rows: the window's slot is called, whichever page
// is open. A null cast means that nothing is saved.
void SaveHomeMode(PageRun& run)
{
    if (auto* app = qobject_cast<HomeModeAppWidget*>(run.app.data()))
        app->SlotSave();
}

// Builds a row for a home mode page. The load call, both replies and the save function are the
// same for the five pages; the save method differs, as do the functions that open, test, edit and
// check.
PageRow HomeModeRow(const char* name, const char* saveMethod, std::function<bool(PageRun&)> open,
                    std::function<bool(PageRun&)> loaded, std::function<void(PageRun&)> edit,
                    std::function<QString(const QJsonObject&)> check)
{
    // The malformed record goes before the well-formed one. The functions were taken by value and
    // are moved on, so they must not be used after this statement.
    PageRow row{name,
                PW_HOME_MODE,
                "ULVO.Tarnwatch.HomeMode",
                "GetInfo",
                "ULVO.Tarnwatch.HomeMode",
                saveMethod,
                HomeRecord(false).constData(),
                HomeRecord(true).constData(),
                "{}",
                std::move(open),
                std::move(loaded),
                std::move(edit),
                SaveHomeMode,
                std::move(check)};
    return row;
}
} // namespace

QList<PageRow> NotificationAndSnapshotRows()
{
    // Three rows: e-mail, push and snapshot. The first two save through the notification window's
    // button, the snapshot page through a button on its own panel.
    QList<PageRow> rows{
        {"notification e-mail", PW_NOTIFICATION, "ULVO.Tarnwatch.Notification.Email", "GetSetting",
         "ULVO.Tarnwatch.Notification.Email", "SetSetting",
         R"({"mailEnable":"true","primaryEmail":"ops@example.lan","subjectPrefix":"[Tarn]","smtpServer":"smtp.example.lan",
             "smtpServerPort":"587","auth":true,"authUserName":"ops","ssl":true,"attachSnapshot":true,
             "enableInterval":true,"msgInterval":3000000000})",
         R"({"mailEnable":true,"primaryEmail":"ops@example.lan","secondaryEmail":"","subjectPrefix":"[Tarn]",
             "smtpServer":"smtp.example.lan","smtpServerPort":587,"auth":true,"authUserName":"ops",
             "authPassword":"s3cret","ssl":true,"senderName":"Tarn","senderMail":"ops@example.lan",
             "oauthApply":false,"attachSnapshot":true,"enableInterval":true,"msgInterval":5})",
         "{}", [](PageRun& run) { return OpenAppPage<NotifyEmailWidget>(run, PW_NOTIFICATION); },
         [](PageRun& run) {
             // The prefix is the same in both replies, so the box is tested as well: mailEnable is
             // the string "true" in the malformed reply and a real true in the other.
             auto* page = PageOf<NotifyEmailWidget>(run);
             return page && page->GetSubject()->text() == QLatin1String("[Tarn]") && page->GetEnableBox()->isChecked();
         },
         [](PageRun& run) { PageOf<NotifyEmailWidget>(run)->GetSubject()->setText(QStringLiteral("[Tarn 2]")); },
         [](PageRun& run) {
             // A QPointer turns null when the page is deleted. The function captures it by value
             // and tests it, so a click that closes the page does not leave it with a dangling
             // pointer.
             QPointer<NotifyEmailWidget> page = PageOf<NotifyEmailWidget>(run);
             SaveNotifyTab(run, [page] {
                 if (page)
                     page->SlotSave();
             });
         },
         [](const QJsonObject& params) {
             // The prefix is the one value typed. The port must come back as the number 587 and
             // the interval as 5, where the malformed reply has "587" and 3000000000. The sender
             // name "Tarn" is in the well-formed reply alone.
             return Join(
                 {Expect(params["subjectPrefix"].toString() == QLatin1String("[Tarn 2]"), "the prefix typed"),
                  Expect(params["smtpServer"].toString() == QLatin1String("smtp.example.lan"), "the server read"),
                  Expect(params["smtpServerPort"].toInt() == 587, "the port read"),
                  Expect(params["authUserName"].toString() == QLatin1String("ops"), "the user read"),
                  Expect(params["senderName"].toString() == QLatin1String("Tarn"), "the sender read"),
                  Expect(params["msgInterval"].toInt() == 5, "the interval read")});
         }},
        {"notification push", PW_NOTIFICATION, "ULVO.Tarnwatch.Notification.PushService", "GetSetting",
         "ULVO.Tarnwatch.Notification.PushService", "SetSetting",
         R"({"ulvoMailEnable":"true","primaryEmail":"ops@example.lan","mobileEnable":1,"attachSnapshot":true,
             "enableInterval":"false","msgInterval":3000000000})",
         R"({"ulvoMailEnable":true,"primaryEmail":"ops@example.lan","secondaryEmail":"","mobileEnable":true,
             "attachSnapshot":false,"enableInterval":true,"msgInterval":5,"unverifiedMails":""})",
         "{}", [](PageRun& run) { return OpenAppPage<NotifyPushWidget>(run, PW_NOTIFICATION); },
         [](PageRun& run) {
             // The interval shows with the reply, the rest once every set of the load is in.
             auto* page = PageOf<NotifyPushWidget>(run);
             // Both conditions are needed before the edit: the interval could already show 5 while
             // the boxes still wait for their values, and a save at that point would send them
             // unfilled.
             return page && page->GetInterval()->text() == QLatin1String("5") && page->GetMailBox()->isChecked();
         },
         [](PageRun& run) { PageOf<NotifyPushWidget>(run)->GetInterval()->setText(QStringLiteral("6")); },
         [](PageRun& run) {
             // Guarded as on the e-mail page, since the click on the window's button comes before
             // the page's slot here too.
             QPointer<NotifyPushWidget> page = PageOf<NotifyPushWidget>(run);
             SaveNotifyTab(run, [page] {
                 if (page)
                     page->SlotSave();
             });
         },
         [](const QJsonObject& params) {
             // The interval goes from 5 to 6. The two replies differ in the values checked beside
             // it: mobileEnable is 1 in the malformed reply and true in the other, and a number
             // does not compare equal to a JSON true; attachSnapshot is true in the first and
             // false in the second.
             return Join(
                 {Expect(params["msgInterval"].toInt() == 6, "the interval typed"),
                  Expect(params["primaryEmail"].toString() == QLatin1String("ops@example.lan"), "the recipient read"),
                  Expect(params["mobileEnable"] == QJsonValue(true), "the mobile switch read"),
                  Expect(params["attachSnapshot"] == QJsonValue(false), "the snapshot option read")});
         }},
        {"snapshot settings",
         PW_SNAPSHOT,
         "ULVO.Tarnwatch.SnapShot",
         "GetSetting",
         "ULVO.Tarnwatch.SnapShot",
         "SaveSetting",
         R"({"setting":{"addTimestamp":"true","timestampPosition":1,"limitTotalSize":true,"limitSizeInMB":"500",
             "limitByTime":true,"limitTimeInDate":3000000000,"storagePath":"/volume1/snap"}})",
         R"({"setting":{"addTimestamp":true,"timestampPosition":1,"limitTotalSize":true,"limitSizeInMB":500,
             "limitByTime":true,"limitTimeInDate":30,"storagePath":"/volume1/snap","sortInfo":1,"namingRule":1}})",
         "{}",
         [](PageRun& run) { return OpenAppPage<SnapshotAdvancedWidget>(run, PW_SNAPSHOT); },
         [](PageRun& run) {
             // The share box must stand on its first entry. The extra ListRecShare reply offers
             // one share, "/volume1/snap", which is also the storagePath of the settings, so index
             // 0 means that the list has arrived and the stored share is chosen.
             auto* page = PageOf<SnapshotAdvancedWidget>(run);
             return page && page->GetSizeField()->text() == QLatin1String("500") &&
                    page->GetShareBox()->currentIndex() == 0;
         },
         [](PageRun& run) { PageOf<SnapshotAdvancedWidget>(run)->GetDaysField()->setText(QStringLiteral("45")); },
         [](PageRun& run) {
             // The Save button is reached through the page's panel, and no window from run.app is
             // involved.
             auto* page = PageOf<SnapshotAdvancedWidget>(run);
             Click(page->GetPanel()->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE));
             page->SlotSave();
         },
         [](const QJsonObject& params) {
             // The days go from 30 to 45 and are sent as a number. The size limit must be the
             // number 500, which the malformed reply holds as a string. sortInfo and namingRule
             // are missing there, and a lost value would read as 0 and not as the 1 expected.
             return Join({Expect(params["limitTimeInDate"].toInt() == 45, "the days typed"),
                          Expect(params["limitSizeInMB"].toInt() == 500, "the size read"),
                          Expect(params["timestampPosition"].toInt() == 1, "the position read"),
                          Expect(params["storagePath"].toString() == QLatin1String("/volume1/snap"), "the share read"),
                          Expect(params["sortInfo"].toInt() == 1, "the order read"),
                          Expect(params["namingRule"].toInt() == 1, "the naming read")});
         },
         {{"ULVO.Tarnwatch.Share", "ListRecShare",
           R"({"total":1,"sharelist":[{"shareName":"snap","shareVolume":"volume1","sharePath":"/volume1/snap",
                                       "mountType":0}]})"}}},
    };
    return rows;
}

// Five rows on one record. Each page edits a single value and must send the rest of what it saves
// as the record had it, so a change to HomeRecord has to be matched in the expected values below.
QList<PageRow> HomeModeRows()
{
    return {
        HomeModeRow(
            "home mode schedule", "SaveSchedule", OpenHomeModePage<HomeModeScheduleWidget>,
            [](PageRun& run) {
                // The outer GetCheckBox returns a widget that contains the real check box, hence
                // the two calls. It must be ticked first, as mode_schedule_on is true and the edit
                // turns it off.
                auto* page = PageOf<HomeModeScheduleWidget>(run);
                return page && page->GetCheckBox()->GetCheckBox()->isChecked();
            },
            [](PageRun& run) { PageOf<HomeModeScheduleWidget>(run)->GetCheckBox()->GetCheckBox()->setChecked(false); },
            [](const QJsonObject& params) {
                // Switching the schedule off must not clear it: the 336 characters of the mode
                // schedule are still sent. The string of 2s that belongs to recording would fail
                // here.
                return Join({Expect(params["mode_schedule_on"] == QJsonValue(false), "the schedule switched off"),
                             Expect(params["mode_schedule"].toString() == QString(336, QLatin1Char('1')),
                                    "the schedule read")});
            }),
        HomeModeRow(
            "home mode general settings", "SaveProfileGeneral", OpenHomeModePage<HomeModeProfileGeneral>,
            [](PageRun& run) {
                // The stream switch follows streaming_on, which is true in the record, so a ticked
                // switch shows that the values are in and gives the edit something to turn off.
                auto* page = PageOf<HomeModeProfileGeneral>(run);
                return page && page->GetSwitch(HomeModeProfileGeneral::SWITCH_STREAM)->isChecked();
            },
            [](PageRun& run) {
                PageOf<HomeModeProfileGeneral>(run)
                    ->GetSwitch(HomeModeProfileGeneral::SWITCH_STREAM)
                    ->setChecked(false);
            },
            [](const QJsonObject& params) {
                // One switch is turned off and the others must stay true. The value "-1" for the
                // cameras can come from the well-formed record alone, because the malformed one
                // has no such member.
                return Join({Expect(params["streaming_on"] == QJsonValue(false), "the streaming switched off"),
                             Expect(params["rec_schedule_on"] == QJsonValue(true), "the recording switch read"),
                             Expect(params["notify_on"] == QJsonValue(true), "the notification switch read"),
                             Expect(params["cameras"].toString() == QLatin1String("-1"), "the cameras read"),
                             Expect(params["io_modules"].toString() == QLatin1String("-1"), "the modules read")});
            }),
        HomeModeRow(
            "home mode recording", "SaveSysSetting", OpenHomeModePage<HomeModeProfileRec>,
            [](PageRun& run) {
                // The picker is tested for null before it is read. Its string must equal the
                // recording schedule, the one made of 2s.
                auto* page = PageOf<HomeModeProfileRec>(run);
                return page && page->GetPicker() &&
                       page->GetPicker()->GetScheduleString() == QString(336, QLatin1Char('2'));
            },
            [](PageRun& run) { PageOf<HomeModeProfileRec>(run)->GetInputMenu(1)->Import(1); },
            [](const QJsonObject& params) {
                // custom1_di is 6 in the record, which is 4 + 2. Ticking the input of value 1 must
                // add its bit and keep the others: 6 | 1 = 7. A result of 1 would mean that the
                // bits read were lost. The second input and both detection values are not touched
                // and come back as 1, 5 and 2.
                return Join(
                    {Expect(params["custom1_di"].toInt() == 7, "the input ticked beside the bits read"),
                     Expect(params["rec_schedule"].toString() == QString(336, QLatin1Char('2')), "the schedule read"),
                     Expect(params["custom1_det"].toInt() == 5, "the first detection read"),
                     Expect(params["custom2_det"].toInt() == 2, "the second detection read"),
                     Expect(params["custom2_di"].toInt() == 1, "the second input read")});
            }),
        HomeModeRow(
            "home mode stream profiles", "SaveSysSetting", OpenHomeModePage<HomeModeProfileStm>,
            [](PageRun& run) {
                // The record's stream_profile is "1,2,0,1,2,2". Choice 1 is the second number,
                // counted from 0, so its index must be 2 once the record is in.
                auto* page = PageOf<HomeModeProfileStm>(run);
                return page && page->GetChoice(1)->currentIndex() == 2;
            },
            [](PageRun& run) { PageOf<HomeModeProfileStm>(run)->GetChoice(0)->setCurrentIndex(2); },
            [](const QJsonObject& params) {
                // Choice 0 was set from 1 to 2, so the first number changes and the other five
                // stay in place. The list is sent as one string, so a lost or moved entry shows up
                // in this single comparison.
                return Expect(params["stream_profile"].toString() == QLatin1String("2,2,0,1,2,2"),
                              "the choice made beside the choices read");
            }),
        HomeModeRow(
            "home mode notifications", "SaveNotifyFilter", OpenHomeModePage<HomeModeProfileNotify>,
            [](PageRun& run) {
                // Four rows are two group rows and the two events of the record, one under each
                // group.
                auto* page = PageOf<HomeModeProfileNotify>(run);
                return page && page->GetModel()->rowCount() == 4;
            },
            [](PageRun& run) {
                // Group 1 with event 1, then group 2 with event 3: its SMS box ticked.
                QStandardItemModel* model = PageOf<HomeModeProfileNotify>(run)->GetModel();
                // Rows and columns count from 0, so this is the fourth row, event 3, and its third
                // column. The record lists group 2 first, but the model has group 1 first, so the
                // row follows the model's order.
                model->setData(model->index(3, 2), true, Qt::DisplayRole);
            },
            [](const QJsonObject& params) {
                // The filters are sent under the event number. Event 3 had filter 1 for mail, and
                // the SMS box adds 2, which gives 1 | 2 = 3. Event 1 was not touched and keeps its
                // 7.
                return Join({Expect(params["3"].toInt() == 3, "the SMS ticked beside the mail read"),
                             Expect(params["1"].toInt() == 7, "the other event read")});
            }),
    };
}
} // namespace SettingsPagesTest
