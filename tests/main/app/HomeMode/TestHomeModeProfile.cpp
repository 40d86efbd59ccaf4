// The settings tab: the hint over a page whose profile is off, the general page's switches
// and device fields, and the bodies the recording, stream-profile and action-rule pages save.
#include "HomeModeTestSupport.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/Text/TextLookup.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/ScheduleFields/DetectionModeField.h"
#include "main/app/Camera/ScheduleFields/DigitalInputMenu.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeMultiSelectField.h"
#include "main/app/HomeMode/HomeModeProfileActRule.h"
#include "main/app/HomeMode/HomeModeProfileGeneral.h"
#include "main/app/HomeMode/HomeModeProfileNotify.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "main/app/HomeMode/HomeModeProfileRec.h"
#include "main/app/HomeMode/HomeModeProfileStm.h"
#include "main/app/HomeMode/HomeModeProfileWidget.h"
#include "main/app/HomeMode/HomeModeScheduleWidget.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using namespace HomeTest;

namespace {
// Checks what the settings pages show and, above all, what they send when saved. A case stores a
// record with Reset(), opens the window, edits widgets through Profile() and compares the logged
// request with the stored values. Cameras come from the client's own list, which SeedCameras()
// fills, whereas action rules are handed to the server through Reset(). Cases about a late or
// refused record build the window themselves, because Open() expects a load that succeeds.
// cleanup() drops the window between runs.
QJsonObject Camera(int id, const QString& name, bool deleted = false)
{
    return QJsonObject{{"id", id},           {"name", name},
                       {"ownerHbId", 0},     {"camIdOnRecServer", 0},
                       {"deleted", deleted}, {"isStatusUnrecognized", false}};
}

// Has to run before Open(), so that the camera field finds its options when the record fills it.
// Of the four cameras one is marked deleted, which leaves 2, 5 and 7 to choose from.
void SeedCameras()
{
    QJsonArray cameras{Camera(2, "Hall"), Camera(5, "Yard"), Camera(7, "Garage"), Camera(8, "Old", true)};
    Json::Value data;
    // The list takes a Json::Value, so the Qt object gets there by way of its compact text.
    Parse(QJsonDocument(QJsonObject{{"cameras", cameras}}).toJson(QJsonDocument::Compact).toStdString(), data, false);
    GlobalStore::GetSrcList()->UpdateCamList(data, true);
}

// The valid flag goes into both the single event and the single action. With false,
// ActionRulesIdsAndLock() expects the rule to show status 2.
QJsonObject Rule(int id, const QString& name, int type = 0, bool valid = true)
{
    return QJsonObject{{"ruleId", id},
                       {"name", name},
                       {"ruleType", type},
                       {"events", QJsonArray{QJsonObject{{"valid", valid}}}},
                       {"actions", QJsonArray{QJsonObject{{"valid", valid}}}}};
}
} // namespace

class TestHomeModeProfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void HintPerSwitch_data();
    void HintPerSwitch();
    void DeviceFields_data();
    void DeviceFields();
    void AllSwitchesOffSendsNothing();
    void GeneralSaveKeepsAllAndUnknownIds();
    void RecordingBody();
    void StreamProfileBody_data();
    void StreamProfileBody();
    void UnreadableRecordSavesNothing_data();
    void UnreadableRecordSavesNothing();
    void SaveWaitsForTheRecord_data();
    void SaveWaitsForTheRecord();
    void FailedRecordSaysWhy();
    void RefusedRecordSaysTheListIsTooLongAndSavesNothing();
    void ActionRulesIdsAndLock();
    void ActionRuleStaleReplyIgnored();
    void ActionRuleWithoutReadableIdLeftOut_data();
    void ActionRuleWithoutReadableIdLeftOut();
    void SaveActsOnTheCurrentPageOnly();
    void NotifyGroupsInTextOrder();
    void NotifyHeaderTickAndSave();

private:
    std::unique_ptr<HomeModeAppWidget> app;
    HomeModeProfileWidget* Profile() { return app->GetProfile(); }
    void Open()
    {
        app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
        // The pages fill themselves from the update that follows a load.
        QVERIFY(LoadInfo());
    }
};

void TestHomeModeProfile::initTestCase()
{
    QVERIFY2(Start(), Server().ErrorText());
    // The whole app window is opened here, its overview included, so the recording map view is
    // used in this class too.
    RecordingMapView::Install();
}

void TestHomeModeProfile::cleanup()
{
    // Runs after each data row as well, so a row starts without the window or the boxes of the one
    // before.
    app.reset();
    CloseBoxes();
}

void TestHomeModeProfile::HintPerSwitch_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("key");
    // Pairs a tab with the one switch that governs it. Tab 0 has no row: it is the general page,
    // where these switches are set.
    QTest::newRow("recording") << 1 << "rec_schedule_on";
    QTest::newRow("notification") << 2 << "notify_on";
    QTest::newRow("stream") << 3 << "streaming_on";
    QTest::newRow("action rules") << 4 << "actrule_on";
}

void TestHomeModeProfile::HintPerSwitch()
{
    QFETCH(int, tab);
    QFETCH(QString, key);
    // Turns off just the switch under test, so a hint that looked at another tab's switch would
    // show up as a failure.
    QVERIFY(Reset(QJsonObject{{key, false}}));
    Open();
    app->show();
    Profile()->setCurrentIndex(0);
    QVERIFY(Profile()->GetHint()->isHidden());
    Profile()->setCurrentIndex(tab);
    QVERIFY(!Profile()->GetHint()->isHidden());
    QVERIFY(Profile()->GetHint()->GetTextLabel()->text().contains(QStringLiteral("#ACTRULE")));
    // Emitting the signal stands for a click on the link, which leads to the general page, and the
    // hint has to go with the tab change.
    emit Profile()->GetHint()->SigLinkActivated(QStringLiteral("#ACTRULE"));
    QCOMPARE(Profile()->currentIndex(), 0);
    QVERIFY(Profile()->GetHint()->isHidden());
    // Turned on and reloaded, the page is free.
    QVERIFY(!Server()
                 .Control(QStringLiteral("homemode"),
                          QJsonObject{{"records", QJsonObject{{"0", QJsonObject{{key, true}}}}}})
                 .isNull());
    QVERIFY(LoadInfo());
    // The link has left tab 0 current, so the tab is chosen again before its hint is checked.
    Profile()->setCurrentIndex(tab);
    QVERIFY(Profile()->GetHint()->isHidden());
}

void TestHomeModeProfile::DeviceFields_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("text");
    // A stored "-1" means all: it checks each option on offer, and the text is one phrase and not
    // the list of names.
    QTest::newRow("all") << "-1" << QList<int>{2, 5, 7} << "All Cameras";
    QTest::newRow("two") << "2,5" << QList<int>{2, 5} << "Hall,Yard";
    // Camera 8 is in the client's list but deleted. The stored id finds no option, so nothing is
    // checked and the text is "None".
    QTest::newRow("a deleted camera has no option") << "8" << QList<int>{} << "None";
}

void TestHomeModeProfile::DeviceFields()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, checked);
    QFETCH(QString, text);
    SeedCameras();
    QVERIFY(Reset(QJsonObject{{"cameras", stored}, {"rec_schedule_on", true}}));
    Open();
    HomeModeMultiSelectField* field = Profile()->GetGeneral()->GetCameraField();
    // The options depend on the camera list alone and are the same for each stored value.
    QCOMPARE(field->GetOptionIds(), (QList<int>{2, 5, 7}));
    QCOMPARE(field->GetSelectedIds(), checked);
    QCOMPARE(field->GetFullText(), text);
    // Filling the field must not count as an edit, not even for "8", where the checked ids differ
    // from the stored text.
    QVERIFY(!Profile()->GetGeneral()->IsDirty());
    // Reverting a stored "all" checks every option again.
    field->GetMenu()->SetCheckedIds({2});
    field->Revert();
    // For the "-1" row this means going from {2} back to {2, 5, 7}, though "-1" itself is no
    // option's id.
    QCOMPARE(field->GetSelectedIds(), checked);
}

void TestHomeModeProfile::AllSwitchesOffSendsNothing()
{
    QVERIFY(Reset(QJsonObject{{"rec_schedule_on", true}}));
    Open();
    HomeModeProfileGeneral* general = Profile()->GetGeneral();
    // Recording is the switch this record turns on, so unticking it leaves the page with none on.
    general->GetSwitch(HomeModeProfileGeneral::SWITCH_REC)->setChecked(false);
    QVERIFY(general->IsDirty());
    general->Save();
    // The box is there as soon as Save() returns, so no wait is needed: the page decides this by
    // itself, without asking the server.
    QVERIFY(OpenBox());
    QVERIFY(!general->IsSaving());
    // Time for a request sent by mistake to arrive before the count is taken.
    Settle(200);
    QCOMPARE(HomeParams(QStringLiteral("SaveProfileGeneral")).size(), 0);
}

void TestHomeModeProfile::GeneralSaveKeepsAllAndUnknownIds()
{
    SeedCameras();
    QVERIFY(Reset(QJsonObject{{"cameras", "-1"}, {"io_modules", "4,31"}, {"rec_schedule_on", false}}));
    Open();
    HomeModeProfileGeneral* general = Profile()->GetGeneral();
    // Gives the page an edit to save and leaves one switch on, since Save() refuses when all are
    // off.
    general->GetSwitch(HomeModeProfileGeneral::SWITCH_STREAM)->setChecked(true);
    general->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveProfileGeneral")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveProfileGeneral")).first();
    // Goes out as "-1" and not as "2,5,7", which would no longer take in a camera added later.
    QCOMPARE(params["cameras"].toString(), QStringLiteral("-1"));
    // The server's I/O modules are not in this client's list: their ids stay.
    QCOMPARE(params["io_modules"].toString(), QStringLiteral("4,31"));
    QCOMPARE(params["streaming_on"], QJsonValue(true));
    QCOMPARE(params["rec_schedule_on"], QJsonValue(false));
    // Reads the server's own record at the end, to show that the save was stored and not merely
    // received.
    QVERIFY(WaitFor([&] { return ServerRecord()["streaming_on"].toBool(); }));
}

void TestHomeModeProfile::RecordingBody()
{
    QVERIFY(Reset(QJsonObject{{"rec_schedule_on", true},
                              {"rec_schedule", QString(336, QLatin1Char('2'))},
                              {"custom1_det", 5},
                              {"custom2_det", 2},
                              {"custom1_di", 6},
                              {"custom2_di", 1}}));
    Open();
    HomeModeProfileRec* rec = Profile()->GetRec();
    QVERIFY(rec->GetPicker());
    QCOMPARE(rec->GetPicker()->GetScheduleString(), QString(336, QLatin1Char('2')));
    // The mask comes through whole: 5 is bits 0 and 2.
    QCOMPARE(rec->GetDetection(1)->GetSelectedMask(), 5);
    // The stored 6 is binary 110. The menu deals with bit 0 only, which is clear, so it exports 0;
    // the 1 stored for the second input exports as 1.
    QCOMPARE(rec->GetInputMenu(1)->Export(), 0);
    QCOMPARE(rec->GetInputMenu(2)->Export(), 1);
    QVERIFY(!rec->IsDirty());
    // Sets bit 0 of the first input. On saving it joins the stored bits: 6 | 1 = 7.
    rec->GetInputMenu(1)->Import(1);
    rec->GetDetection(2)->SetSelection(0, {});
    QVERIFY(rec->IsDirty());
    rec->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveSysSetting")).first();
    QCOMPARE(params["save_rec_schedule"], QJsonValue(true));
    QCOMPARE(params["rec_schedule"].toString(), QString(336, QLatin1Char('2')));
    // Fields nobody touched are sent as well, with their stored values, next to the edited ones.
    QCOMPARE(params["custom1_det"], QJsonValue(5));
    QCOMPARE(params["custom2_det"], QJsonValue(0));
    // Bit 0 is the page's; the stored bits 1 and 2 are kept.
    QCOMPARE(params["custom1_di"], QJsonValue(7));
    QCOMPARE(params["custom2_di"], QJsonValue(1));
    // Recording, stream profiles and action rules save through the same method, each with a save
    // flag of its own. A body must therefore leave out the parts that belong to the other pages.
    QVERIFY(!params.contains(QStringLiteral("stream_profile")));
}

void TestHomeModeProfile::StreamProfileBody_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("saved");
    // The test sets the first choice to 2, so just the first number differs between the stored and
    // the saved text.
    QTest::newRow("six") << "1,2,0,1,2,2" << QList<int>{1, 2, 0, 1, 2, 2} << "2,2,0,1,2,2";
    // The 9 matches no option, so its box has no selection (index -1). Saving must still write the
    // 9 back, as the user chose nothing in its place.
    QTest::newRow("out of range") << "1,2,9,1,2,2" << QList<int>{1, 2, -1, 1, 2, 2} << "2,2,9,1,2,2";
    // Stored choices the page cannot read are not saved over with the ones it shows.
    QTest::newRow("five save nothing") << "1,2,0,1,2" << QList<int>{0, 0, 0, 0, 0, 0} << QString();
    // One bad part spoils the whole text: all six choices stand at 0, not just the second. The
    // empty last column marks a row in which nothing may be sent.
    QTest::newRow("text saves nothing") << "1,a,0,1,2,2" << QList<int>{0, 0, 0, 0, 0, 0} << QString();
}

void TestHomeModeProfile::StreamProfileBody()
{
    QFETCH(QString, stored);
    QFETCH(QList<int>, shown);
    QFETCH(QString, saved);
    QVERIFY(Reset(QJsonObject{{"streaming_on", true}, {"stream_profile", stored}}));
    Open();
    HomeModeProfileStm* page = Profile()->GetStream();
    QList<int> indexes;
    for (int i = 0; i < HomeModeProfileStm::CHOICES; ++i)
        indexes << page->GetChoice(i)->currentIndex();
    QCOMPARE(indexes, shown);
    // The edit gives Save() a change to send, so in the unreadable rows it is the unreadable text
    // that holds the request back.
    page->GetChoice(0)->setCurrentIndex(2);
    page->Save();
    if (saved.isEmpty()) {
        QVERIFY(page->IsUnreadable());
        // Save() has to tell the user why nothing happens, and the count is taken only after a
        // further wait.
        QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
        Settle();
        QCOMPARE(HomeParams(QStringLiteral("SaveSysSetting")).size(), 0);
        return;
    }
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveSysSetting")).first();
    QCOMPARE(params["stream_profile"].toString(), saved);
    QCOMPARE(params["save_stream_profile"], QJsonValue(true));
}

void TestHomeModeProfile::UnreadableRecordSavesNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QJsonObject>("record");
    QTest::newRow("general: cameras a number") << "general" << QJsonObject{{"cameras", 5}};
    QTest::newRow("general: switch as text") << "general" << QJsonObject{{"notify_on", "yes"}};
    // Digits inside a text are not converted: "5" is as unreadable as a word, although the number
    // 5 would be a valid mask.
    QTest::newRow("recording: detection as text") << "recording" << QJsonObject{{"custom1_det", "5"}};
    QTest::newRow("recording: schedule too short") << "recording" << QJsonObject{{"rec_schedule", "222"}};
    // The entry's filter is fine; one bad event type is enough to make the whole list unreadable.
    QTest::newRow("notification: event type as text")
        << "notification"
        << QJsonObject{{"notify_event_list", QJsonArray{QJsonObject{{"eventType", "x"}, {"filter", 1}}}}};
    QTest::newRow("notification: list no array") << "notification" << QJsonObject{{"notify_event_list", 3}};
    QTest::newRow("action rules a number") << "actrules" << QJsonObject{{"actrules", 2}};
    QTest::newRow("schedule: switch beyond reading") << "schedule" << QJsonObject{{"mode_schedule_on", "on"}};
    // Too long is treated like too short in the recording row: the text is not cut to fit.
    QTest::newRow("schedule too long") << "schedule" << QJsonObject{{"mode_schedule", QString(400, QLatin1Char('1'))}};
}

void TestHomeModeProfile::UnreadableRecordSavesNothing()
{
    QFETCH(QString, page);
    QFETCH(QJsonObject, record);
    // Only the named key is spoilt, so a page that comes out unreadable does so because of that
    // one value.
    QVERIFY(Reset(record));
    Open();
    // Made after Open(), as the pointers belong to the window just built. The schedule is a tab of
    // its own outside the settings, but it has the same base class and so the same rules for
    // saving.
    const QMap<QString, HomeModeProfilePage*> pages{{"general", Profile()->GetGeneral()},
                                                    {"recording", Profile()->GetRec()},
                                                    {"notification", Profile()->GetNotify()},
                                                    {"actrules", Profile()->GetActRule()},
                                                    {"schedule", app->GetSchedule()}};
    HomeModeProfilePage* shown = pages.value(page);
    QVERIFY(shown);
    QVERIFY(shown->IsUnreadable());
    // Called with no edit made: the box must come even though the page has no change to save.
    shown->Save();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    Settle();
    // Looks at each save method and not just the page's own, so a body sent through another one
    // would be noticed too.
    for (const char* method : {"SaveProfileGeneral", "SaveSysSetting", "SaveNotifyFilter", "SaveSchedule"})
        QVERIFY2(HomeParams(QLatin1String(method)).isEmpty(), method);
    // The other pages read what they show and save as before.
    QVERIFY(!Profile()->GetStream()->IsUnreadable());
}

void TestHomeModeProfile::SaveWaitsForTheRecord_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("method");
    QTest::newRow("recording") << "recording"
                               << "SaveSysSetting";
    QTest::newRow("stream profiles") << "stream"
                                     << "SaveSysSetting";
}

// Until the server's record has come, a page shows defaults: a save then would write them
// over the server's settings.
void TestHomeModeProfile::SaveWaitsForTheRecord()
{
    QFETCH(QString, page);
    QFETCH(QString, method);
    // The stored values differ from what an empty page shows, so a save made too early would
    // change real settings.
    QVERIFY(Reset(QJsonObject{{"rec_schedule_on", true}, {"streaming_on", true}, {"stream_profile", "1,2,0,1,2,2"}}));
    // Has to be in place before the window is built, because the window asks for the record by
    // itself. Just one reply is held back, for 1.5 seconds, which leaves time to edit and save
    // without a record.
    QVERIFY(Server().Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "GetInfo"}, {"count", 1}, {"delay_ms", 1500}}));
    // Connected before the window exists, so the first update cannot be missed.
    QSignalSpy updated(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoUpdated);
    app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
    HomeModeProfilePage* shown = nullptr;
    // Edits the page under test and remembers it in shown. It runs twice, since the arriving
    // record fills the page again and the first edit cannot be counted on after that.
    const auto change = [&] {
        if (page == QLatin1String("recording")) {
            Profile()->GetRec()->GetInputMenu(1)->Import(1);
            shown = Profile()->GetRec();
        } else {
            Profile()->GetStream()->GetChoice(0)->setCurrentIndex(2);
            shown = Profile()->GetStream();
        }
    };
    change();
    // Not loaded is a state apart from unreadable: the record may still come, so the page answers
    // with a loading text in its bottom bar and not with a box.
    QVERIFY(!shown->IsRecordLoaded());
    shown->Save();
    QVERIFY(shown->GetBottomBar());
    QCOMPARE(shown->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_common_loading"));
    Settle();
    // Checked while the reply is still held back, so a request found here could only carry the
    // defaults.
    QVERIFY(HomeParams(method).isEmpty());
    QVERIFY(WaitFor([&] { return updated.count() > 0; }));
    QVERIFY(shown->IsRecordLoaded());
    change();
    shown->Save();
    QVERIFY(WaitFor([&] { return HomeParams(method).size() == 1; }));
}

// A record the server refused to send leaves the pages on defaults: Save says the server's
// reason rather than "Loading..." for good, sends nothing, and the next load makes the page
// savable again.
void TestHomeModeProfile::FailedRecordSaysWhy()
{
    QVERIFY(Reset(QJsonObject{{"rec_schedule_on", true}}));
    // The error is given once. The LoadInfo() further down then gets the real record without any
    // change to the script.
    QVERIFY(Server().Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.HomeMode"}, {"method", "GetInfo"}, {"error_code", 105}, {"count", 1}}));
    QSignalSpy failed(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoFailed);
    app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
    HomeModeProfilePage* shown = Profile()->GetRec();
    QVERIFY(WaitFor([&] { return failed.count() > 0; }));
    // A failed load makes the page unreadable, whereas one still under way leaves it merely not
    // loaded.
    QVERIFY(shown->IsUnreadable());
    Profile()->GetRec()->GetInputMenu(1)->Import(1);
    shown->Save();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    // The signal's second argument is the reason as text. The box has to contain that very text,
    // so it is taken from the signal and not written out here.
    const QString reason = failed.first().at(1).toString();
    QVERIFY(!reason.isEmpty());
    QVERIFY(reason != TranslateTextKey("tq_common_common_loading"));
    QVERIFY2(OpenBox()->GetTextLabel()->text().contains(reason), qPrintable(OpenBox()->GetTextLabel()->text()));
    // Closed here so that the box of the failed save is not still open when the page is saved
    // again.
    CloseBoxes();
    Settle();
    QVERIFY(HomeParams(QStringLiteral("SaveSysSetting")).isEmpty());

    QVERIFY(LoadInfo());
    QVERIFY(shown->IsRecordLoaded());
    // The edit is made again because the load has just filled the page from the record.
    Profile()->GetRec()->GetInputMenu(1)->Import(1);
    shown->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
}

// A record whose notification list is longer than a record lists is refused while it arrives:
// the page says so in words and saves nothing over the server's list it could not read.
void TestHomeModeProfile::RefusedRecordSaysTheListIsTooLongAndSavesNothing()
{
    QJsonArray events;
    // The entries are well formed and all alike, so their number is the only thing that can lead
    // to the refusal.
    for (int i = 0; i < 1001; ++i)
        events.append(QJsonObject{{"eventGroupType", 2}, {"eventType", 3}, {"filter", 1}});
    QVERIFY(Reset(QJsonObject{{"notify_on", true}, {"notify_event_list", events}}));
    QSignalSpy failed(GlobalStore::GetHomeModeInfo(), &HomeModeInfo::SigInfoFailed);
    app.reset(new HomeModeAppWidget(Json::Value(Json::objectValue)));
    HomeModeProfileNotify* page = Profile()->GetNotify();
    QVERIFY(WaitFor([&] { return failed.count() > 0; }));
    const QString words = TranslateTextKey("tq_common_common_list_too_long");
    // The reason comes from the client's own texts this time, since the server did send the record
    // and it was refused on reading.
    QCOMPARE(failed.first().at(1).toString(), words);
    QVERIFY(page->IsUnreadable());
    page->Save();
    QVERIFY(WaitFor([&] { return OpenBox() != nullptr; }));
    QVERIFY2(OpenBox()->GetTextLabel()->text().contains(words), qPrintable(OpenBox()->GetTextLabel()->text()));
    CloseBoxes();
    Settle();
    QVERIFY(HomeParams(QStringLiteral("SaveNotifyFilter")).isEmpty());
    // The server must still hold all 1001 entries: the list was neither emptied nor cut to what a
    // record may hold.
    QCOMPARE(ServerRecord()["notify_event_list"].toArray().size(), 1001);
}

void TestHomeModeProfile::ActionRulesIdsAndLock()
{
    // Id 99 has no rule on the server, rule 2 has another type than the rest, and rule 3 has an
    // invalid event and action.
    QVERIFY(Reset(QJsonObject{{"actrule_on", true}, {"actrules", "2,99"}},
                  QJsonArray{Rule(1, "Door"), Rule(2, "Night", 1), Rule(3, "Broken", 0, false)}));
    Open();
    HomeModeProfileActRule* page = Profile()->GetActRule();
    // The rules come in a request of their own, hence the wait. Four rows are the three rules
    // below the all row, so a rule's row is its place in the list plus one.
    QVERIFY(WaitFor([&] { return page->GetModel()->rowCount() == 4; }));
    // Watches the table's model for the rest of the case and reports a failure when one of its
    // signals or indexes breaks the model rules.
    QAbstractItemModelTester tester(page->GetTable()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStandardItemModel* model = page->GetModel();
    QCOMPARE(model->index(2, 0).data(HomeModeProfileActRule::ROLE_TYPE_TEXT).toString(), QStringLiteral("Scheduled"));
    QCOMPARE(model->index(3, 0).data(HomeModeProfileActRule::ROLE_STATUS).toInt(), 2);
    // Id 99 falls away because no row stands for it, and this alone does not make the page dirty.
    QCOMPARE(page->GetEnabledRuleIds(), QStringLiteral("2"));
    QVERIFY(!page->IsDirty());
    // The all row checks and locks every rule.
    model->setData(model->index(0, 1), true, Qt::DisplayRole);
    // The tick is set first and the slot called after it, so the slot finds the new value in the
    // cell it is given.
    page->SlotUpdateEnableColumn(model->index(0, 1));
    // All is written as "-1" and not as "1,2,3".
    QCOMPARE(page->GetEnabledRuleIds(), QStringLiteral("-1"));
    for (int row = 1; row < 4; ++row) {
        QVERIFY(model->index(row, 1).data(Qt::DisplayRole).toBool());
        // A locked row shows its tick but cannot be changed while the all row is on.
        QVERIFY(model->index(row, 1).data(ROLE_CHECK_DISABLED).toBool());
    }
    QVERIFY(page->IsDirty());
    page->Revert();
    QCOMPARE(page->GetEnabledRuleIds(), QStringLiteral("2"));
    // Revert has to lift the lock as well as bring back the ticks, or the next step could not
    // change row 1.
    QVERIFY(!model->index(1, 1).data(ROLE_CHECK_DISABLED).toBool());
    model->setData(model->index(1, 1), true, Qt::DisplayRole);
    page->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
    // Rule 1 was ticked just now and rule 2 was stored. The unknown 99 is not sent, unlike the
    // unknown I/O modules, which the general page keeps.
    QCOMPARE(HomeParams(QStringLiteral("SaveSysSetting")).first()["actrules"].toString(), QStringLiteral("1,2"));
    QCOMPARE(HomeParams(QStringLiteral("SaveSysSetting")).first()["save_action_rule"], QJsonValue(true));
    QCOMPARE(Params(QStringLiteral("ULVO.Tarnwatch.ActionRule"), QStringLiteral("List")).first()["limit"],
             QJsonValue(0));
}

void TestHomeModeProfile::ActionRuleStaleReplyIgnored()
{
    QVERIFY(Reset(QJsonObject{{"actrule_on", true}, {"actrules", "-1"}}, QJsonArray{Rule(1, "Door")}));
    // The first list answers late with other rules; the second, sent after it, answers first.
    QVERIFY(Server().Script(
        {{"api", "ULVO.Tarnwatch.ActionRule"},
         {"method", "List"},
         {"delay_ms", 800},
         {"count", 1},
         {"reply", QJsonObject{{"success", true},
                               {"data", QJsonObject{{"actRule", QJsonArray{Rule(1, "Door"), Rule(9, "Stale")}}}}}}}));
    Open();
    HomeModeProfileActRule* page = Profile()->GetActRule();
    // Asks for the rules a second time while the first answer is still held back.
    QVERIFY(LoadInfo());
    QVERIFY(WaitFor(
        [&] { return Params(QStringLiteral("ULVO.Tarnwatch.ActionRule"), QStringLiteral("List")).size() >= 2; }));
    // Longer than the 800 ms delay, so the late answer has come by the time the rows are counted.
    Settle(1200);
    // The all row and Door. Had the late answer been taken, Stale would make it three.
    QCOMPARE(page->GetModel()->rowCount(), 2);
    QCOMPARE(page->GetModel()->index(1, 0).data().toString(), QStringLiteral("Door"));
    // The stored "-1" still applies to the rules of the second answer: Door is locked under the
    // all row.
    QVERIFY(page->GetModel()->index(1, 1).data(ROLE_CHECK_DISABLED).toBool());
}

void TestHomeModeProfile::ActionRuleWithoutReadableIdLeftOut_data()
{
    QTest::addColumn<QJsonValue>("id");
    QTest::newRow("id as a text") << QJsonValue(QStringLiteral("2"));
    // Above 2147483647, the largest 32-bit int, so a cast could not give this id back.
    QTest::newRow("id past the int range") << QJsonValue(3000000000.0);
    // An undefined value is the sign for the test to take the key out of the rule altogether.
    QTest::newRow("id missing") << QJsonValue(QJsonValue::Undefined);
}

void TestHomeModeProfile::ActionRuleWithoutReadableIdLeftOut()
{
    QFETCH(QJsonValue, id);
    QJsonObject unreadable = Rule(0, "Unreadable");
    if (id.isUndefined())
        unreadable.remove(QStringLiteral("ruleId"));
    else
        unreadable[QStringLiteral("ruleId")] = id;
    QVERIFY(Reset(QJsonObject{{"actrule_on", true}, {"actrules", ""}}, QJsonArray{Rule(1, "Door"), unreadable}));
    Open();
    HomeModeProfileActRule* page = Profile()->GetActRule();
    // Waits for at least two rows and then a little longer, so that a third one would be caught by
    // the exact count below.
    QVERIFY(WaitFor([&] { return page->GetModel()->rowCount() >= 2; }));
    Settle(300);
    // The all row and Door: the rule it cannot name by its id is not offered.
    QCOMPARE(page->GetModel()->rowCount(), 2);
    QCOMPARE(page->GetModel()->index(1, 0).data().toString(), QStringLiteral("Door"));
    QStandardItemModel* model = page->GetModel();
    model->setData(model->index(1, 1), true, Qt::DisplayRole);
    page->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
    // Only the rule that was shown and ticked is sent; the one left out adds nothing to the list.
    QCOMPARE(HomeParams(QStringLiteral("SaveSysSetting")).first()["actrules"].toString(), QStringLiteral("1"));
}

void TestHomeModeProfile::SaveActsOnTheCurrentPageOnly()
{
    QVERIFY(Reset(QJsonObject{{"streaming_on", true}, {"rec_schedule_on", true}}));
    Open();
    // Two pages are edited, but tab 3, the stream page, is the current one when Save() is called
    // on the whole widget.
    Profile()->GetStream()->GetChoice(1)->setCurrentIndex(2);
    Profile()->GetGeneral()->GetSwitch(HomeModeProfileGeneral::SWITCH_NOTIFY)->setChecked(true);
    Profile()->setCurrentIndex(3);
    Profile()->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveSysSetting")).size() == 1; }));
    // Without this wait, a second request on its way would not yet be counted.
    Settle(200);
    QCOMPARE(HomeParams(QStringLiteral("SaveProfileGeneral")).size(), 0);
}

namespace {
// The events are out of order on purpose of the checks: groups 2 and 10 come twice and apart, so
// types have to be gathered under one group row. The numbers are group, type and filter, and the
// filter is a bit mask with a bit for each tick column.
QJsonObject NotifyRecord()
{
    const auto event = [](int group, int type, int filter) {
        return QJsonObject{{"eventGroupType", group}, {"eventType", type}, {"filter", filter}};
    };
    return QJsonObject{{"notify_on", true},
                       {"notify_event_list", QJsonArray{event(2, 3, 1), event(10, 5, 0), event(1, 1, 7),
                                                        event(0, 9999, 2), event(2, 4, 4), event(10, 2, 0)}}};
}
} // namespace

void TestHomeModeProfile::NotifyGroupsInTextOrder()
{
    QVERIFY(Reset(NotifyRecord()));
    Open();
    HomeModeProfileNotify* page = Profile()->GetNotify();
    QAbstractItemModelTester tester(page->GetProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStandardItemModel* model = page->GetModel();
    // Groups "1", "10", "2", each once; the undefined event type of group 0 shows nothing.
    QStringList rows;
    // Turns the rows into short names, "g" with the group or "e" with the event type, so that one
    // comparison covers both order and nesting. The flag in column 1 tells the two kinds of row
    // apart.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        rows << (model->index(row, 1).data(3589).toBool() ? QStringLiteral("e") + index.data(4667).toString()
                                                          : QStringLiteral("g") + index.data(920).toString());
    }
    // As text, "10" sorts before "2". Inside a group the types keep the order of the record and
    // are not sorted: 5 stays ahead of 2.
    QCOMPARE(rows, (QStringList{"g1", "e1", "g10", "e5", "e2", "g2", "e3", "e4"}));
    QVERIFY(!page->IsDirty());
    // Unticked and ticked again, the page is clean.
    model->item(1, 1)->setData(false, Qt::DisplayRole);
    // Row 1 is event type 1 with filter 7, so its three boxes start ticked and clearing one is a
    // real change.
    QVERIFY(page->IsDirty());
    model->item(1, 1)->setData(true, Qt::DisplayRole);
    // Dirty means different from what was loaded, not touched: setting the old value again is
    // enough to be clean.
    QVERIFY(!page->IsDirty());
    model->item(1, 3)->setData(false, Qt::DisplayRole);
    page->Revert();
    // Column 3 is one of the boxes that filter 7 ticks, so Revert() has to tick it again.
    QVERIFY(model->item(1, 3)->data(Qt::DisplayRole).toBool());
}

void TestHomeModeProfile::NotifyHeaderTickAndSave()
{
    QVERIFY(Reset(NotifyRecord()));
    Open();
    HomeModeProfileNotify* page = Profile()->GetNotify();
    QStandardItemModel* model = page->GetModel();
    // The SMS column set for every shown row, as the header's box does.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 2).data(3589).toBool())
            model->setData(model->index(row, 2), true, Qt::DisplayRole);
    page->Save();
    QVERIFY(WaitFor([&] { return HomeParams(QStringLiteral("SaveNotifyFilter")).size() == 1; }));
    const QJsonObject params = HomeParams(QStringLiteral("SaveNotifyFilter")).first();
    // The keys are event types and the SMS column stands for bit value 2: 1 | 2 = 3 here, 4 | 2 =
    // 6 for type 4, 0 | 2 = 2 for types 5 and 2, while 7 already has the bit and stays.
    QCOMPARE(params["3"], QJsonValue(3));
    QCOMPARE(params["5"], QJsonValue(2));
    QCOMPARE(params["1"], QJsonValue(7));
    QCOMPARE(params["4"], QJsonValue(6));
    QCOMPARE(params["2"], QJsonValue(2));
    // The hidden event type goes out with its loaded filter; no other type is added.
    QCOMPARE(params["9999"], QJsonValue(2));
    QVERIFY(!params.contains(QStringLiteral("6")));
    // The request is logged before its reply is handled, so the end of saving is awaited before
    // the server's record is read.
    QVERIFY(WaitFor([&] { return !page->IsSaving(); }));
    // The first entry is type 3 of group 2. Its filter went from 1 to 3 in its old place, although
    // the page shows that group last.
    QCOMPARE(ServerRecord()["notify_event_list"].toArray().at(0).toObject()["filter"], QJsonValue(3));
}

// Lets main() create the test without knowing its class; ownership goes to the caller.
QObject* NewTestHomeModeProfile()
{
    return new TestHomeModeProfile;
}

#include "TestHomeModeProfile.moc"
