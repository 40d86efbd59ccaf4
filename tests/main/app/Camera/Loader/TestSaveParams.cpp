// The save-parameter builders from hand-made page states: the whole CamSaveAll "data" in
// add, edit and batch-add mode with and without the user-defined vendor (golden files
// checked by hand), the profile-setting list, the stream keys, the live-view and the
// optimization parameters.
#include "../SaveParamsTestSupport.h"
#include "UlvoTestLog.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Loader/LiveviewParamLoader.h"
#include "main/app/Camera/Loader/SaveParamLoader.h"
#include "main/app/Camera/Rules/RbCameraSelector.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QtTest>

using CameraTest::Compact;
using CameraTest::Parse;

// QtTest runs each private slot as one test. A slot ending in _data fills the table for the slot
// of the same name, which then runs once per row.
class TestSaveParams : public QObject
{
    Q_OBJECT
private slots:
    void camSaveAllGolden_data();
    void camSaveAllGolden();
    void nothingWithoutTargetOrEditor();
    void recordFolderFollowsTheName_data();
    void recordFolderFollowsTheName();
    void profileList_data();
    void profileList();
    void streamsNotOfferedKeepTheList();
    void missingStreamProfileWritesNoStreamKeys();
    void smartCodecBitrates();
    void cbrFromTheListOrTheRange();
    void devAdvOptionalKeys();
    void intercomAloneAndItsDuration();
    void liveviewProfilesAfterTheSave();
    void liveviewAloneWithAShortList_data();
    void liveviewAloneWithAShortList();
    void multicast_data();
    void multicast();
    void liveviewWithoutItsPages();
    void optimizationChangeMask_data();
    void optimizationChangeMask();
    void optimizationValues();
    void noPasswordInTheLog();
};

namespace {
// Looks up the interface text for a key. The pages export what their combo boxes show, so states
// and expectations go through the lookup instead of fixed wording.
QString T(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}

// Pairs each video type with its streaming type. H.264 and H.265 give RTSP and MJPEG gives HTTP,
// so the streaming type written shows which video type the loader used.
Json::Value VideoCaps()
{
    return Parse(R"({"videoCapList": [{"vt": "H.264", "stList": ["RTSP"]}, {"vt": "MJPEG", "stList": ["HTTP"]},
                                      {"vt": "H.265", "stList": ["RTSP"]}]})");
}

// One stream's entry in the video page's profile list. The bit-rate values are kept as separate
// texts, and the fixture gives each its own number (4096, 3000, 6000 and 2000 for stream 1), so a
// saved bit rate shows which field it came from.
QVariantHash StreamProfile(const char* reso, const char* fps, int bitrateCtrl, const char* cbrList,
                           const char* cbrRange, const char* maxBitrate, const char* quality, const char* avg)
{
    return {{"camReso", reso},          {"camFps", fps},           {"camBitRateCtrl", MapBitrateCtrl(bitrateCtrl)},
            {"camCbrList", cbrList},    {"camCbrRange", cbrRange}, {"camMaxBitrate", maxBitrate},
            {"camVbrQuality", quality}, {"camAverageBitrate", avg}};
}

// A camera being saved: an Axan (or user-defined) camera with two streams, recording on
// stream 1, live view and mobile on stream 2, a stored profile list of twelve entries.
struct SaveFixture
{
    // Fills every page with a valid state; a test then changes just the values it is about. The
    // edit keeps pointers to this object's cap and camInfo, so a copied fixture would still point
    // into the original. A streamCnt of 0 stands for a camera that offers no streams.
    explicit SaveFixture(int mode, bool userDefined = false, int streamCnt = 2)
        : cap(VideoCaps(), streamCnt, QStringLiteral("1280x720"))
    {
        source.mode = mode;
        FakeCameraEdit& edit = source.edit;
        const QString vendor = userDefined ? QStringLiteral("User") : QStringLiteral("Axan");
        edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{vendor, vendor}});
        edit.capInfo = &cap;
        // Twelve entries, positions 0 to 11. The nine 2s at positions 2 to 10 are the ones the
        // stream profile page replaces. The different values at both ends, 0, 1 and 3, show
        // whether the rest was kept.
        camInfo.ParseJsonData(Parse(R"({"cameras": [{"id": 5, "detailInfo": {
            "profileSettingList": "0,1,2,2,2,2,2,2,2,2,2,3"}}]})"));
        edit.camInfo = &camInfo;

        // The video type here is MJPEG while the video page says H.264. The two differ on purpose
        // of the check: the saved type has to follow the video page, as the smart codec test shows
        // with H.265+.
        Page(CamSaveSource::PAGE_DEVICE) = {{"camName", "Gate East"},
                                            {"camIP", "127.0.0.31"},
                                            {"camPort", "554"},
                                            {"camVendor", vendor},
                                            {"camModel", userDefined ? "Generic" : "AX-100M"},
                                            {"camFirmware", userDefined ? "" : "2.1"},
                                            {"camMountType", MapMountType(1)},
                                            {"camChannel", "2"},
                                            {"camSourcePath", userDefined ? "/live/main?ch=1" : ""},
                                            {"camUserName", "admin"},
                                            {"camPassWord", "cam-pass-31"},
                                            {"camTvStandard", MapTvStandard(2)},
                                            {"camVideoType", "MJPEG"}};
        // The profile list is ordered by stream number, entry 0 being stream 1. Recording on
        // stream 1 therefore takes the 1920x1080 entry, and live view and mobile on stream 2 both
        // take the 640x360 one.
        Page(CamSaveSource::PAGE_VIDEO) = {
            {"camVideoType", "H.264"},
            {"camAudioType", MapAudioType(2)},
            {"camFov", ""},
            {"camRecStreamNo", MapStreamNo(1)},
            {"camLiveStreamNo", MapStreamNo(2)},
            {"camMobileStreamNo", MapStreamNo(2)},
            {"camStmProfileList", QVariantList{StreamProfile("1920x1080", "15", 2, "4096", "3000", "6000", "5", "2000"),
                                               StreamProfile("640x360", "10", 1, "512", "384", "1024", "3", "256")}}};
        // Folder and prefix each have a switch beside their text. The prefix switch is off here,
        // so the text "ignored" must not reach the saved data; the camera's name goes instead.
        Page(CamSaveSource::PAGE_RECORD) = {{"edgeStgEnabled", true},
                                            {"edgeStgRecMode", 1},
                                            {"edgeStgRecDays", 7},
                                            {"edgeStgRecStartTime", "00:00"},
                                            {"edgeStgRecStopTime", "23:30"},
                                            {"edgeStgRetrieve", MapEdgeRetrieve(3)},
                                            {"camRecTime", "30"},
                                            {"camPreRecTime", "5"},
                                            {"camPostRecTime", "10"},
                                            {"camRecSharePath", "surveillance"},
                                            {"camIsSetRecFolder", true},
                                            {"camFolder", "gate"},
                                            {"camIsSetEvtPrefix", false},
                                            {"camPrefix", "ignored"},
                                            {"camIsRotByDate", false},
                                            {"camRotByDate", "30"},
                                            {"camIsRotBySpace", true},
                                            {"camRotBySpace", "50"}};
        // The page's keys are the list positions as text, "2" to "10". Position 9 is tested before
        // the division by 3, since 9 is divisible by 3 and would otherwise get 1. The result is 0
        // 1 0 0 1 0 0 -1 0.
        QVariantHash profiles{{"enableAdvCont", true}, {"advContTrigEvt", 5}, {"advContMinDuration", 30}};
        for (int position = 2; position <= 10; ++position)
            profiles.insert(QString::number(position), position == 9 ? -1 : (position % 3 == 0 ? 1 : 0));
        Page(CamSaveSource::PAGE_STREAM_PROFILE) = profiles;
        // The two schedules have the same length but opposite digits, and the detection values all
        // differ, so a mix-up between keys would show in the golden files.
        Page(CamSaveSource::PAGE_SCHEDULE) = {{"camSchedule", QString(336, QLatin1Char('1'))},
                                              {"edgeStgDownloadSch", QString(336, QLatin1Char('0'))},
                                              {"custom1Detect", 1},
                                              {"custom1DIDetect", 2},
                                              {"custom2Detect", 3},
                                              {"custom2DIDetect", 0}};
        // For the optional keys on this page presence counts as well as value: camDynamicGop is
        // false here but present, while a page that lacks it leaves the key out of the saved data.
        Page(CamSaveSource::PAGE_DEV_ADV) = {{"camRtspProtocol", MapRtspProtocol(2)},
                                             {"camRtspKeepAlive", 1},
                                             {"camApplyCodecOptimization", true},
                                             {"camCodecOptimization", "low"},
                                             {"camApplyKeyFrameInterval", true},
                                             {"camKeyFrameInterval", 60},
                                             {"camDynamicGop", false}};
        Page(CamSaveSource::PAGE_REC_ADV) = {{"blDisableRec", false},     {"camRotOption", MapRotPolicy(1)},
                                             {"blAudioDisableRec", true}, {"blEnableExtDI", true},
                                             {"extDIDev", 5000},          {"extDIPorts", 3}};
        // Some keys change their name on saving: the pattern id becomes CallingNotifyAdoSrcId and
        // the audio duration CallingNotifyDuration. acsDuration keeps both its name and its text
        // form.
        Page(CamSaveSource::PAGE_INTERCOM) = {{"doorLock", 1},
                                              {"doorbell", 2},
                                              {"rexButton", 0},
                                              {"acsDuration", "7"},
                                              {"enableCallingNotify", true},
                                              {"callingNotifyAudioPatternId", 3},
                                              {"callingNotifyAudioDuration", "30"}};
        // The three profile numbers 4, 5 and 6 end up in the profile-setting list at positions 0,
        // 1 and 11. They occur nowhere in the stored list, so their origin is plain in the result.
        Page(CamSaveSource::PAGE_LIVEVIEW) = {
            {"camLiveMode", 1},    {"camMobileLiveMode", 0},  {"camLiveProfile", 4},      {"camMobileProfile", 5},
            {"advLiveProfile", 6}, {"enableAdvLive", true},   {"advLiveTrigAuto", false}, {"advLiveTrigSingle", true},
            {"advLiveTrigEvt", 9}, {"advLiveMinDuration", 20}};
        // Each multicast block has two flags: enableMulticast is the tick and multicastEnable
        // tells whether the setting is available. Both have to be true before address and ports
        // are saved; the mobile pair works alike.
        Page(CamSaveSource::PAGE_LIVEVIEW_ADV) = {{"enableMulticast", true},
                                                  {"multicastEnable", true},
                                                  {"multicastGrpAddr", "239.1.2.3"},
                                                  {"multicastVideoPort", "5000"},
                                                  {"multicastAudioPort", "5002"},
                                                  {"enableMulticastMobile", true},
                                                  {"multicastMobileEnable", true},
                                                  {"multicastGrpAddrMobile", "239.1.2.3"},
                                                  {"multicastVideoPortMobile", "5000"},
                                                  {"multicastAudioPortMobile", "5002"},
                                                  {"rtspPathTimeout", 30}};
        // Seven settings start as "by camera", which gives a change mask of 0. A test that sets
        // one of them to another text therefore sees that setting's bit and no other.
        Page(CamSaveSource::PAGE_OPTIMIZATION_GENERAL) = {{"ntpServer", T("camera_by_camera_settings")},
                                                          {"video_mirror", T("camera_by_camera_settings")},
                                                          {"video_flip", T("camera_by_camera_settings")},
                                                          {"video_rotation", T("camera_by_camera_settings")},
                                                          {"expoCtrl", T("camera_by_camera_settings")},
                                                          {"expoMode", T("camera_by_camera_settings")},
                                                          {"timeStamp", T("camera_by_camera_settings")},
                                                          {"timeFrom", "07:30"},
                                                          {"timeTo", "19:00"},
                                                          {"osd_format", 2},
                                                          {"osd_position", MapOsdPosition(3)},
                                                          {"period_sync_time_hour", 24},
                                                          {"last_sync_time", "2026-12-01 10:00:00"}};
        Page(CamSaveSource::PAGE_OPTIMIZATION_ADVANCED) = {{"restart_day", 7},
                                                           {"last_restart_time", "2026-12-10 03:00:00"}};
    }
    // Indexing creates a page that doesn't exist, so calling this after a page was erased would
    // bring it back empty. The reference lets tests edit a state in place.
    QVariantHash& Page(int page) { return source.pages[page].state; }
    // Each call starts from an empty object, so nothing carries over from an earlier save. The
    // pages' export counters do add up, so a test that expects one export may save only once.
    Json::Value Save()
    {
        Json::Value data(Json::objectValue);
        SaveParamLoader(&data, &source).Load();
        return data;
    }

    // The order of these members matters. source is declared last and so destroyed first, while
    // the cap and camInfo its edit points to still exist. cap is also built before the
    // constructor's body takes its address.
    FixedCapInfo cap;
    CamInfo camInfo{nullptr, CamInfo::MODE_EDITOR};
    FakeCameraEdit& edit() { return source.edit; }
    FakeSaveSource source;
};

// The name is the tag of the data row, so renaming a row means renaming its golden file as well.
QString GoldenPath(const QString& name)
{
    return CameraTest::SourcePath(QStringLiteral("tests/main/app/Camera/golden/save-params/%1.json").arg(name));
}

// Compares with the golden file; ULVO_WRITE_GOLDEN=1 writes it instead.
bool MatchesGolden(const Json::Value& value, const QString& name, QString& why)
{
    QFile file(GoldenPath(name));
    // Values other than 1, an unset or non-numeric variable included, lead to the comparison. In
    // write mode the function returns true without comparing, so a passing run in that mode says
    // nothing about the data; the written files need reading by hand.
    if (qEnvironmentVariableIntValue("ULVO_WRITE_GOLDEN") == 1) {
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(QByteArray::fromStdString(JsonToString(value, false)));
        return true;
    }
    // A missing golden file is a failure and isn't created on the fly, so a new row can't pass
    // unnoticed.
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("no golden file %1").arg(file.fileName());
        return false;
    }
    const Json::Value golden = Parse(file.readAll());
    // Parsed values are compared, not text: indentation and key order in the file don't matter,
    // but types do, so a number 5 and the text "5" differ.
    if (golden == value)
        return true;
    // arg() with three strings fills all places in one pass. Chained calls would also replace a
    // "%2" or "%3" that happened to occur inside the JSON.
    why = QStringLiteral("%1\n  got %2\n want %3")
              .arg(name, QString::fromUtf8(Compact(value)), QString::fromUtf8(Compact(golden)));
    return false;
}
} // namespace

// Three modes, each with a listed and a user-defined vendor, make six rows. Each tag is also the
// base name of a golden file.
void TestSaveParams::camSaveAllGolden_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("userDefined");
    QTest::newRow("add") << int(CamSaveSource::MODE_ADD) << false;
    QTest::newRow("add-user-defined") << int(CamSaveSource::MODE_ADD) << true;
    QTest::newRow("edit") << int(CamSaveSource::MODE_EDIT) << false;
    QTest::newRow("edit-user-defined") << int(CamSaveSource::MODE_EDIT) << true;
    QTest::newRow("batch-add") << int(CamSaveSource::MODE_BATCH_ADD) << false;
    QTest::newRow("batch-add-user-defined") << int(CamSaveSource::MODE_BATCH_ADD) << true;
}

// Runs the whole save once per row and compares it with that row's file. The export count at the
// end must be exactly 1 per page: 0 means a page was left out, 2 that it was read again. The
// live-view and optimization pages aren't counted, as other loaders read them.
void TestSaveParams::camSaveAllGolden()
{
    QFETCH(int, mode);
    QFETCH(bool, userDefined);
    SaveFixture fixture(mode, userDefined);
    const Json::Value data = fixture.Save();
    QString why;
    QVERIFY2(MatchesGolden(data, QString::fromLatin1(QTest::currentDataTag()), why), qPrintable(why));
    // The types the server reads them as.
    QVERIFY(data["camPort"].isString() && data["camMountType"].isString());
    QVERIFY(data["camTvStandard"].isInt() && data["camRecCbrBitrate"].isInt());
    // Every page was exported once.
    for (int page : {CamSaveSource::PAGE_DEVICE, CamSaveSource::PAGE_VIDEO, CamSaveSource::PAGE_RECORD,
                     CamSaveSource::PAGE_STREAM_PROFILE, CamSaveSource::PAGE_SCHEDULE, CamSaveSource::PAGE_DEV_ADV,
                     CamSaveSource::PAGE_REC_ADV, CamSaveSource::PAGE_INTERCOM})
        QCOMPARE(fixture.source.pages[page].exports, 1);
}

// Missing pointers must end in a log line, not in a crash or a partly filled target. The log is
// opened before the first loader runs so that it catches the lines of all three calls.
void TestSaveParams::nothingWithoutTargetOrEditor()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    SaveParamLoader(nullptr, &fixture.source).Load();
    Json::Value data(Json::objectValue);
    // A marker in the target: finding it alone afterwards proves that the loaders neither cleared
    // the object nor added to it.
    data["kept"] = 1;
    SaveParamLoader(&data, nullptr).Load();
    SaveParamLoader(&data, nullptr).LoadIntercomSaveParams();
    QCOMPARE(Compact(data), QByteArray(R"({"kept":1})"));
    QVERIFY(log.Text().contains("Json data to load is null"));
    QVERIFY(log.Text().contains("Full camera edit is null"));
}

// With a switch off the camera's name, "Gate East", is written; with it on, the typed text. Both
// switches work independently, as the row with only the folder on shows.
void TestSaveParams::recordFolderFollowsTheName_data()
{
    QTest::addColumn<bool>("setFolder");
    QTest::addColumn<bool>("setPrefix");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("both off") << false << false << "Gate East"
                              << "Gate East";
    QTest::newRow("folder on") << true << false << "gate"
                               << "Gate East";
    QTest::newRow("both on") << true << true << "gate"
                             << "ev-gate";
}

void TestSaveParams::recordFolderFollowsTheName()
{
    QFETCH(bool, setFolder);
    QFETCH(bool, setPrefix);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    QVariantHash& record = fixture.Page(CamSaveSource::PAGE_RECORD);
    record["camIsSetRecFolder"] = setFolder;
    record["camIsSetEvtPrefix"] = setPrefix;
    // Set in every row, also where the switch is off, so those rows prove that a typed prefix is
    // ignored and not merely absent.
    record["camPrefix"] = "ev-gate";
    const Json::Value data = fixture.Save();
    QTEST(QString::fromStdString(data["camFolder"].asString()), "folder");
    QTEST(QString::fromStdString(data["camPrefix"].asString()), "prefix");
}

// A list counts only if it has exactly twelve numeric pieces. Otherwise twelve 1s are written, the
// page's own values for positions 2 to 10 are dropped too, and the advanced continuous keys stay
// out.
void TestSaveParams::profileList_data()
{
    QTest::addColumn<QString>("stored");   // the camera's "profileSettingList"
    QTest::addColumn<QString>("inTarget"); // a list the sender put in the target first (null: none)
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("advContWritten");
    // Positions 2 to 10 of the fixture's page: 0 1 0 0 1 0 0 -1 0.
    QTest::newRow("twelve stored") << "0,1,2,2,2,2,2,2,2,2,2,3" << QString() << "0,1,0,1,0,0,1,0,0,-1,0,3" << true;
    QTest::newRow("empty pieces skipped")
        << "0,1,,2,2,2,2,2,2,2,2,2,3" << QString() << "0,1,0,1,0,0,1,0,0,-1,0,3" << true;
    // One entry short is enough to lose the stored values: the 0 at the front becomes 1 like the
    // rest.
    QTest::newRow("eleven stored") << "0,1,2,2,2,2,2,2,2,2,2" << QString() << "1,1,1,1,1,1,1,1,1,1,1,1" << false;
    QTest::newRow("thirteen stored") << "0,1,2,2,2,2,2,2,2,2,2,3,4" << QString() << "1,1,1,1,1,1,1,1,1,1,1,1" << false;
    QTest::newRow("not numeric") << "0,1,a,2,2,2,2,2,2,2,2,3" << QString() << "1,1,1,1,1,1,1,1,1,1,1,1" << false;
    // 99999999999 is made of digits but exceeds the int range, so the conversion fails and the
    // list is treated like one with a letter in it.
    QTest::newRow("beyond int") << "0,1,99999999999,2,2,2,2,2,2,2,2,3" << QString() << "1,1,1,1,1,1,1,1,1,1,1,1"
                                << false;
    QTest::newRow("none stored") << "" << QString() << "1,1,1,1,1,1,1,1,1,1,1,1" << false;
    // A list already in the target comes before the camera's: 7, 8 and 9 survive at positions 0, 1
    // and 11, while the page fills 2 to 10 as usual.
    QTest::newRow("target's list wins") << "0,1,2,2,2,2,2,2,2,2,2,3"
                                        << "7,8,2,2,2,2,2,2,2,2,2,9"
                                        << "7,8,0,1,0,0,1,0,0,-1,0,9" << true;
    // A target list of the wrong length isn't replaced by the camera's valid one. It leads to the
    // twelve 1s, just like a bad stored list.
    QTest::newRow("short target list") << "0,1,2,2,2,2,2,2,2,2,2,3"
                                       << "7,8"
                                       << "1,1,1,1,1,1,1,1,1,1,1,1" << false;
}

void TestSaveParams::profileList()
{
    QFETCH(QString, stored);
    QFETCH(QString, inTarget);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    // Parsing again replaces the list the fixture's constructor set; the row with an empty list
    // depends on that.
    fixture.camInfo.ParseJsonData(Parse(QStringLiteral(R"({"cameras": [{"id": 5, "detailInfo": {
        "profileSettingList": "%1"}}]})")
                                            .arg(stored)
                                            .toUtf8()));
    Json::Value data(Json::objectValue);
    // Null and empty mean different things here: a null QString adds no key to the target, while
    // an empty one would add an empty list.
    if (!inTarget.isNull())
        data["profileSettingList"] = inTarget.toStdString();
    SaveParamLoader loader(&data, &fixture.source);
    // Called directly, without the rest of the save, so the list and the three advanced continuous
    // keys come from this step alone.
    loader.LoadStreamProfileState(data, fixture.Page(CamSaveSource::PAGE_STREAM_PROFILE));
    QTEST(QString::fromStdString(data["profileSettingList"].asString()), "written");
    QTEST(data.isMember("enableAdvCont"), "advContWritten");
    // The three keys go together: trigger and duration are present exactly when the enable flag
    // is.
    QCOMPARE(data.isMember("advContTrigEvt"), data.isMember("enableAdvCont"));
    QCOMPARE(data.isMember("advContMinDuration"), data.isMember("enableAdvCont"));
}

// With a stream count of 0 the chosen numbers are saved as one text and the three separate keys
// become 0. Mobile is moved to stream 3 so that recording 1, live view 2 and mobile 3 all differ
// and "1,2,3" shows their order.
void TestSaveParams::streamsNotOfferedKeepTheList()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT, false, 0);
    fixture.Page(CamSaveSource::PAGE_VIDEO)["camMobileStreamNo"] = MapStreamNo(3);
    const Json::Value data = fixture.Save();
    QCOMPARE(data["uiStmNoList"].asString(), std::string("1,2,3"));
    for (const char* key : {"camRecStreamNo", "camLiveStreamNo", "camMobileStreamNo"})
        QCOMPARE(data[key], Json::Value(0));
}

// Recording is set to stream 3 while the profile list has two entries. The number 3 is still
// written, but keys such as resolution and bit rate are left out instead of getting made-up
// values. Live view and mobile use stream 2 and are unaffected: 640x360 and 384.
void TestSaveParams::missingStreamProfileWritesNoStreamKeys()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    fixture.Page(CamSaveSource::PAGE_VIDEO)["camRecStreamNo"] = MapStreamNo(3);
    const Json::Value data = fixture.Save();
    QCOMPARE(data["camRecStreamNo"], Json::Value(3));
    for (const char* key : {"camResolution", "camFps", "camRecBitrateCtrl", "camRecCbrBitrate", "camQuality"})
        QVERIFY2(!data.isMember(key), key);
    QCOMPARE(data["camLiveResolution"].asString(), std::string("640x360"));
    QCOMPARE(data["camMobileCbrBitrate"], Json::Value(384));
}

// With smart stream the chosen control moves to its own key. Stream 1's control 2 is saved as
// camRecSmartBitrateCtrl 2, and camRecBitrateCtrl becomes 4. The constant bit rate then comes from
// the maximum, 6000, not from the range's 3000. ruled and rules are declared before the fixture
// because its edit points to the rules, and so must not outlive them.
void TestSaveParams::smartCodecBitrates()
{
    // The rule engine's selection of a camera offering smart stream on H.265+.
    FakeCameraEdit ruled;
    ruled.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringList{"H.265+"});
    ruled.Combo(AbstractCameraEdit::EDITOR_TV_STANDARD, QStringList{"NTSC"});
    ruled.Combo(AbstractCameraEdit::EDITOR_REC_STREAM, QStringList{MapStreamNo(1)});
    ruled.Combo(AbstractCameraEdit::EDITOR_LIVE_STREAM, QStringList{MapStreamNo(2)});
    ruled.Combo(AbstractCameraEdit::EDITOR_MOBILE_STREAM, QStringList{MapStreamNo(2)});
    RbCameraSelector rules;
    rules.SetCameraEdit(&ruled);
    rules.SetCameraCap(CameraTest::CapText("h265-dependent"));
    rules.GetRuledSelection(RbCameraSelector::SEL_VIDEO_TYPE, -1);
    // Checks the starting condition: if the rules didn't report smart bit rate for stream 1, the
    // values expected below would have no basis.
    QVERIFY(rules.IsSmartBitRate(1));

    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    fixture.edit().ruleEngine = &rules;
    // Replaces the constructor's capabilities, which have no H.265+ entry. The loader and the rule
    // engine must look at the same camera, or the streaming type could not be matched to the video
    // type.
    fixture.cap.SetCap(CameraTest::Cap("h265-dependent"));
    fixture.Page(CamSaveSource::PAGE_VIDEO)["camVideoType"] = "H.265+";
    const Json::Value data = fixture.Save();
    QCOMPARE(data["camVideoType"].asString(), std::string("H.265+"));
    QCOMPARE(data["camStreamingType"].asString(), std::string("RTSP"));
    QCOMPARE(data["camRecBitrateCtrl"], Json::Value(4));
    QCOMPARE(data["camRecSmartBitrateCtrl"], Json::Value(2));
    QCOMPARE(data["camRecCbrBitrate"], Json::Value(6000));
    QCOMPARE(data["camRecAvgBitrate"], Json::Value(2000));
}

void TestSaveParams::cbrFromTheListOrTheRange()
{
    // Without a rule engine no stream offers a bit-rate list: the range's value goes.
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    Json::Value data = fixture.Save();
    // Stream 1 has 4096 as its list value and 3000 as its range value, so 3000 shows that the
    // range was used. The control stays 2 and the smart key is 0, the opposite of the smart codec
    // case.
    QCOMPARE(data["camRecCbrBitrate"], Json::Value(3000));
    QCOMPARE(data["camRecBitrateCtrl"], Json::Value(2));
    QCOMPARE(data["camRecSmartBitrateCtrl"], Json::Value(0));
    // A text that is no number goes as 0, with an error line.
    QVariantList profiles = fixture.Page(CamSaveSource::PAGE_VIDEO)["camStmProfileList"].toList();
    QVariantHash record = profiles[0].toHash();
    record["camCbrRange"] = "3 000";
    profiles[0] = record;
    fixture.Page(CamSaveSource::PAGE_VIDEO)["camStmProfileList"] = profiles;
    // Opened after the first save, so the error line checked below can only come from the second
    // one with its unreadable number.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    data = fixture.Save();
    QCOMPARE(data["camRecCbrBitrate"], Json::Value(0));
    QVERIFY(log.Text().contains("Record stream avg or cbr rate convert to int failed"));
}

// The page state is handed in directly with most keys missing. Keys that depend on a missing one
// stay out. The key-frame switch is written as false, but its 60 is held back because the switch
// is off. blThirdStreamProfile is written even though the page doesn't mention it.
void TestSaveParams::devAdvOptionalKeys()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    Json::Value data(Json::objectValue);
    SaveParamLoader loader(&data, &fixture.source);
    loader.LoadDevAdvState(
        data,
        {{"camRtspProtocol", T("tq_common_auto")}, {"camApplyKeyFrameInterval", false}, {"camKeyFrameInterval", 60}});
    // The text for "auto" maps to 4.
    QCOMPARE(data["camRtspProtocol"], Json::Value(4));
    QVERIFY(!data.isMember("camApplyCodecOptimization") && !data.isMember("camCodecOptimization"));
    QCOMPARE(data["camApplyKeyFrameInterval"], Json::Value(false));
    QVERIFY(!data.isMember("camKeyFrameInterval"));
    QVERIFY(!data.isMember("camDynamicGop") && !data.isMember("camDynamicFps"));
    QCOMPARE(data["blThirdStreamProfile"], Json::Value(false));
}

// The intercom settings can be saved without the rest of the camera. The removed audio duration
// has to come out as 0, not as a missing key.
void TestSaveParams::intercomAloneAndItsDuration()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    fixture.Page(CamSaveSource::PAGE_INTERCOM).remove("callingNotifyAudioDuration");
    Json::Value params(Json::objectValue);
    // Stands for what the sender has already put in the target; the loader adds its keys beside
    // it.
    params["id"] = 5;
    SaveParamLoader(&params, &fixture.source).LoadIntercomSaveParams();
    // jsoncpp keeps an object's keys sorted by their bytes, so capitals come first. That puts the
    // two CallingNotify keys ahead of acsDuration.
    QCOMPARE(Compact(params),
             QByteArray(R"({"CallingNotifyAdoSrcId":3,"CallingNotifyDuration":0,"acsDuration":"7",)"
                        R"("doorLock":1,"doorbell":2,"enableCallingNotify":true,"id":5,"rexButton":0})"));
    // The device page must not be read for an intercom save; a count of 1 would mean the full load
    // had run.
    QCOMPARE(fixture.source.pages[CamSaveSource::PAGE_DEVICE].exports, 0);
}

// The live-view loader runs second on the same target and continues the list the save has left
// there. Had it started from the camera's stored list, positions 2 to 10 would still hold the old
// 2s.
void TestSaveParams::liveviewProfilesAfterTheSave()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    Json::Value data = fixture.Save();
    LiveviewParamLoader(&data, &fixture.source).LoadSaveParams();
    // 0, 1 and 11 from the live-view page, 2 to 10 from the stream profile page.
    QCOMPARE(data["profileSettingList"].asString(), std::string("4,5,0,1,0,0,1,0,0,-1,0,6"));
    QCOMPARE(data["camLiveMode"], Json::Value(1));
    QCOMPARE(data["advLiveTrigSingle"], Json::Value(true));
    QCOMPARE(data["advLiveTrigEvt"], Json::Value(9));
    QCOMPARE(data["rtspPathTimeout"], Json::Value(30));
}

// Without a save before it, the loader starts from the camera's list. A full list keeps its middle
// values. One that is short, empty or not numeric becomes twelve 1s first, and then 4, 5 and 6 go
// to positions 0, 1 and 11.
void TestSaveParams::liveviewAloneWithAShortList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    QTest::newRow("twelve") << "0,1,2,2,2,2,2,2,2,2,2,3"
                            << "4,5,2,2,2,2,2,2,2,2,2,6";
    QTest::newRow("two") << "0,1"
                         << "4,5,1,1,1,1,1,1,1,1,1,6";
    QTest::newRow("none") << ""
                          << "4,5,1,1,1,1,1,1,1,1,1,6";
    QTest::newRow("not numeric") << "0,x,2,2,2,2,2,2,2,2,2,3"
                                 << "4,5,1,1,1,1,1,1,1,1,1,6";
}

void TestSaveParams::liveviewAloneWithAShortList()
{
    QFETCH(QString, stored);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    fixture.camInfo.ParseJsonData(Parse(QStringLiteral(R"({"cameras": [{"id": 5, "detailInfo": {
        "profileSettingList": "%1"}}]})")
                                            .arg(stored)
                                            .toUtf8()));
    Json::Value params(Json::objectValue);
    // The target is empty here, so no list in it can hide the stored one.
    LiveviewParamLoader(&params, &fixture.source).LoadSaveParams();
    QTEST(QString::fromStdString(params["profileSettingList"].asString()), "written");
}

// Address and ports are saved only when a block is both available and ticked. Otherwise the flag
// is false, the address empty and the ports are the number 0, although they are text such as
// "5000" when multicast is on. The last row shows that live view and mobile are decided
// separately.
void TestSaveParams::multicast_data()
{
    QTest::addColumn<bool>("liveEnabled");
    QTest::addColumn<bool>("liveChecked");
    QTest::addColumn<bool>("mobileEnabled");
    QTest::addColumn<bool>("mobileChecked");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray liveOn = R"("enableMulticast":true,"multicastAudioPort":"5002","multicastGrpAddr":"239.1.2.3",)"
                              R"("multicastVideoPort":"5000")";
    const QByteArray liveOff =
        R"("enableMulticast":false,"multicastAudioPort":0,"multicastGrpAddr":"","multicastVideoPort":0)";
    const QByteArray mobileOn = R"("enableMulticastMobile":true,"multicastAudioPortMobile":"5002",)"
                                R"("multicastGrpAddrMobile":"239.1.2.3","multicastVideoPortMobile":"5000")";
    const QByteArray mobileOff = R"("enableMulticastMobile":false,"multicastAudioPortMobile":0,)"
                                 R"("multicastGrpAddrMobile":"","multicastVideoPortMobile":0)";
    // The pieces are JSON members without braces, so live and mobile parts can be combined freely;
    // the test adds the braces.
    QTest::newRow("both on") << true << true << true << true << liveOn + ',' + mobileOn;
    QTest::newRow("checked but disabled") << false << true << false << true << liveOff + ',' + mobileOff;
    QTest::newRow("enabled, not checked") << true << false << true << false << liveOff + ',' + mobileOff;
    QTest::newRow("live on, mobile off") << true << true << false << true << liveOn + ',' + mobileOff;
}

void TestSaveParams::multicast()
{
    QFETCH(bool, liveEnabled);
    QFETCH(bool, liveChecked);
    QFETCH(bool, mobileEnabled);
    QFETCH(bool, mobileChecked);
    QFETCH(QByteArray, expected);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    QVariantHash& adv = fixture.Page(CamSaveSource::PAGE_LIVEVIEW_ADV);
    adv["multicastEnable"] = liveEnabled;
    adv["enableMulticast"] = liveChecked;
    adv["multicastMobileEnable"] = mobileEnabled;
    adv["enableMulticastMobile"] = mobileChecked;
    Json::Value params(Json::objectValue);
    LiveviewParamLoader(&params, &fixture.source).LoadSaveParams();
    Json::Value multicast(Json::objectValue);
    for (const std::string& key : params.getMemberNames()) {
        // The search leaves out the first letter because the keys spell it both ways, as in
        // multicastGrpAddr and enableMulticast.
        if (key.find("ulticast") != std::string::npos)
            multicast[key] = params[key];
    }
    // The expected text is parsed and printed again, so both sides have the same key order and
    // spacing while numbers and texts still differ.
    QCOMPARE(Compact(multicast), Compact(Parse('{' + expected + '}')));
}

// The ordinary live-view page is still there and only the advanced one is missing, yet nothing at
// all may be written. The two calls without an editor must leave the same empty object and their
// own log lines.
void TestSaveParams::liveviewWithoutItsPages()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    fixture.source.pages.erase(CamSaveSource::PAGE_LIVEVIEW_ADV);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    Json::Value params(Json::objectValue);
    LiveviewParamLoader(&params, &fixture.source).LoadSaveParams();
    LiveviewParamLoader(&params, nullptr).LoadSaveParams();
    OptimizationParamLoader(&params, nullptr).LoadSaveParams();
    QCOMPARE(params, Json::Value(Json::objectValue));
    QVERIFY(log.Text().contains("Liveview advanced edit for loading is null"));
    QVERIFY(log.Text().contains("Full camera edit for loading is null"));
    QVERIFY(log.Text().contains("optimization edit is null"));
}

// Each setting has its own bit, from 1 for the time server up to 64 for the time stamp. A bit is
// set when the text is something other than "by camera", so switching a setting off counts as a
// change just as switching it on does.
void TestSaveParams::optimizationChangeMask_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mask");
    QTest::newRow("all by camera") << QString() << QString() << 0;
    QTest::newRow("time server") << "ntpServer" << T("camera_cam_param_disable") << 1;
    QTest::newRow("mirror") << "video_mirror" << T("camera_cam_param_enable") << 2;
    QTest::newRow("flip") << "video_flip" << T("camera_cam_param_disable") << 4;
    // The degree sign isn't ASCII, so the text is decoded as UTF-8 explicitly.
    QTest::newRow("rotation") << "video_rotation" << QString::fromUtf8("90°") << 8;
    QTest::newRow("exposure control") << "expoCtrl" << T("camera_cam_param_outdoor") << 16;
    QTest::newRow("exposure mode") << "expoMode" << T("camera_cam_param_night") << 32;
    QTest::newRow("time stamp") << "timeStamp" << T("camera_cam_param_enable") << 64;
}

void TestSaveParams::optimizationChangeMask()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    // The first row has no key and leaves the fixture as it is, which gives the mask of 0.
    if (!key.isEmpty())
        fixture.Page(CamSaveSource::PAGE_OPTIMIZATION_GENERAL)[key] = text;
    Json::Value params(Json::objectValue);
    OptimizationParamLoader(&params, &fixture.source).LoadSaveParams();
    QTEST(params["camParamChkList"].asInt(), "mask");
}

// Changes all settings but the flip, so the mask is 1 + 2 + 8 + 16 + 32 + 64 = 123 and the flip's
// 4 is missing. Of the times only the hour is saved: "07:30" gives 7 and "19:00" gives 19. The id
// put in beforehand is kept.
void TestSaveParams::optimizationValues()
{
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    // A reference into the page, so the changes made further down reach the second load without
    // storing the state again.
    QVariantHash& general = fixture.Page(CamSaveSource::PAGE_OPTIMIZATION_GENERAL);
    general["ntpServer"] = T("camera_cam_param_disable");
    general["video_mirror"] = T("camera_cam_param_enable");
    general["video_rotation"] = QString::fromUtf8("270°");
    general["expoCtrl"] = T("camera_cam_param_flicker_free_60");
    general["expoMode"] = T("camera_cam_param_schedule");
    general["timeStamp"] = T("camera_cam_param_enable");
    Json::Value params(Json::objectValue);
    params["id"] = 5;
    OptimizationParamLoader(&params, &fixture.source).LoadSaveParams();
    QCOMPARE(Compact(params),
             QByteArray(R"({"camParamChkList":123,"dayBegin":7,"dayEnd":19,"expCtrl":2,"expMode":3,"id":5,)"
                        R"("lastRestartTime":"2026-12-10 03:00:00","lastSyncTime":"2026-12-01 10:00:00",)"
                        R"("osdFormat":2,"osdPosition":3,"osdStatus":1,"periodSyncTimeHour":24,"restartDay":7,)"
                        R"("timeServer":"disable","vdoFlip":0,"vdoMirror":1,"vdoRotation":3})"));
    // The advanced page is read a second time for the restart time.
    QCOMPARE(fixture.source.pages[CamSaveSource::PAGE_OPTIMIZATION_ADVANCED].exports, 2);

    // Without a sync period or restart days their times stay out; a time that is no
    // "HH:MM" gives hour 0.
    general["period_sync_time_hour"] = 0;
    general["timeFrom"] = "--";
    // Only the page's state is replaced. A restart day of 0 is still saved as 0; it is the time
    // belonging to it that stays out.
    fixture.Page(CamSaveSource::PAGE_OPTIMIZATION_ADVANCED) = {{"restart_day", 0}, {"last_restart_time", ""}};
    // A new target is needed: the first one already holds both times, and the check for missing
    // keys would find them.
    Json::Value again(Json::objectValue);
    OptimizationParamLoader(&again, &fixture.source).LoadSaveParams();
    QVERIFY(!again.isMember("lastSyncTime") && !again.isMember("lastRestartTime"));
    QCOMPARE(again["restartDay"], Json::Value(0));
    QCOMPARE(again["dayBegin"], Json::Value(0));
}

// Runs both the full save and the live-view loader under one log that is opened before the
// fixture, so lines written while the camera is being set up are searched too.
void TestSaveParams::noPasswordInTheLog()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    SaveFixture fixture(CamSaveSource::MODE_EDIT);
    Json::Value data = fixture.Save();
    LiveviewParamLoader(&data, &fixture.source).LoadSaveParams();
    // The password has to be in the saved data. Without this check the log could lack it simply
    // because it was never handled.
    QCOMPARE(data["camPassWord"].asString(), std::string("cam-pass-31"));
    QVERIFY(!log.Text().contains("cam-pass-31"));
}

// Gives the runner access to a class that is defined only in this source file. The caller owns the
// object.
QObject* NewTestSaveParams()
{
    return new TestSaveParams;
}

#include "TestSaveParams.moc"
