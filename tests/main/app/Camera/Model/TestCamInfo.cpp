// The saved-camera record against the test server: the GetInfo request of each mode, the
// order of its signals, the cache, the accessors' defaults and reads, the composite readers
// and the settings copy (a golden file checked by hand).
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using CameraTest::Parse;

// Loads camera records from a shared test server into CamInfo and checks the request sent, the
// signals, the accessors and the copied settings. The server is started once for the class; most
// tests then call Load, which resets it with their own cameras, forces a refresh and waits for the
// result. Failure tests go on to script one odd reply and refresh again, which shows both the
// error and what is left of the earlier record. A refresh that goes to the server ends later, in
// the event loop, while a cached one ends before Refresh returns, so spies have to be connected
// before the call.
class TestCamInfo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots and runs none of them if it fails, so a
    // server that did not start is reported once, with its own error text.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    // Qt Test calls this after every slot, and after every row of a slot that has a data table.
    void cleanup() { CameraTest::Settle(0); }
    void requestFlagsPerMode_data();
    void requestFlagsPerMode();
    void signalsOfALoad();
    void cacheAnswersBeforeRefreshReturns();
    void cacheAnswersOnlyForItsOwnCamera();
    void forceAlwaysAsks();
    void newerRefreshAbortsTheOlder();
    void failedLoadKeepsTheCamera();
    void replyRefusedForItsLengthSaysSo();
    void replyWithoutCameraFails_data();
    void replyWithoutCameraFails();
    void lastOfSeveralCamerasStays();
    void defaultsOfANeverLoadedRecord();
    void accessorsReadTheirPlace();
    void streamNumbers_data();
    void streamNumbers();
    void profileSettings_data();
    void profileSettings();
    void inputAndOutputNames();
    void schedules();
    void capabilityRequestRecord();
    void copyParamsGolden();
    void copyParamsOfANeverLoadedRecord();
    void copyParamsEdgeCases_data();
    void copyParamsEdgeCases();
    void noPasswordInTheLog();
};

namespace {
// Reads the file anew on each call, so a test may change the id, the name or the presets of its
// copy without affecting another test.
Json::Value GoldenCamera()
{
    QFile file(CameraTest::SourcePath("tests/main/app/Camera/golden/camera-record.json"));
    file.open(QIODevice::ReadOnly);
    return Parse(file.readAll());
}

// Goes through text because the two JSON libraries share no types. A value that is not an object
// comes out as an empty object.
QJsonObject ToQt(const Json::Value& value)
{
    return QJsonDocument::fromJson(CameraTest::Compact(value)).object();
}

// Installs cameras and loads one of them into a record; true when it loaded.
bool Load(CamInfo& info, const QList<Json::Value>& cameras, int camId)
{
    QJsonArray list;
    for (const Json::Value& camera : cameras)
        list.append(ToQt(camera));
    if (!CameraTest::Reset({{"cameras", list}}))
        return false;
    // The spy must exist before Refresh: a signal sent during the call would otherwise be missed
    // and the wait would run into its time limit.
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.SetCamId(camId);
    // Forced, so that a record already held by info cannot stand in for the cameras just
    // installed.
    info.Refresh(true);
    // When the wait runs out, && stops here and Load returns false, so first() is not called on an
    // empty spy. A load that finished with an error also returns false.
    return CameraTest::WaitFor([&] { return !done.isEmpty(); }) && done.first().at(0).toBool();
}

Json::Value Camera(const char* text)
{
    return Parse(text);
}
} // namespace

void TestCamInfo::requestFlagsPerMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("flags");
    // The part common to all three modes. Mode 0 adds four flags, mode 2 adds one and mode 1 adds
    // none.
    const QStringList common{"privCamType", "basic", "eventDetection", "camAppInfo", "intercom", "ioList"};
    QTest::newRow("editor") << 0
                            << common +
                                   QStringList{"blIncludeDeletedCam", "streamInfo", "optimize", "blGetMulticastInfo"};
    QTest::newRow("event detection") << 1 << common;
    QTest::newRow("device I/O") << 2 << common + QStringList{"deviceOutCap"};
}

void TestCamInfo::requestFlagsPerMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, flags);
    QVERIFY(CameraTest::Reset());
    CamInfo info(nullptr, mode);
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.SetCamId(2);
    // Not forced, but the record is new and has nothing cached, so exactly one request is
    // expected.
    info.Refresh(false);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    const QJsonArray requests = CameraTest::Requests("ULVO.Tarnwatch.Camera", "GetInfo");
    QCOMPARE(requests.size(), 1);
    const QJsonObject request = requests.first().toObject();
    QCOMPARE(request.value("version").toInt(), 8);
    QVERIFY(request.value("inner").isNull() || request.value("inner").isUndefined());
    QJsonObject params = request.value("params").toObject();
    // These three belong to the call itself. Without them only the camera id, privCamType and the
    // flags of the mode remain.
    for (const char* name : {"api", "method", "version"})
        params.remove(QLatin1String(name));
    // take() removes what it returns. The two members that are not plain true are checked and
    // taken out here, so the loop at the end can demand true of all the others.
    QCOMPARE(params.take("cameraIds"), QJsonValue(2));
    QCOMPARE(params.take("privCamType"), QJsonValue(3));
    QStringList sent = params.keys();
    // The rows list privCamType among the flags, so its name goes back in. cameraIds is in no row
    // and stays out.
    sent.append("privCamType");
    sent.sort();
    flags.sort();
    QCOMPARE(sent, flags);
    for (const QString& key : params.keys())
        QCOMPARE(params.value(key), QJsonValue(true));
}

void TestCamInfo::signalsOfALoad()
{
    QVERIFY(CameraTest::Reset());
    CamInfo info(nullptr, 0);
    QStringList order;
    connect(&info, &CamInfo::SigCamInfoBeforeRefresh, this, [&] { order << "before"; });
    connect(&info, &CamInfo::SigCamInfoRefresh, this,
            [&](bool ok, const QString& error) { order << QStringLiteral("refresh %1 [%2]").arg(ok).arg(error); });
    info.SetCamId(1);
    info.Refresh(false);
    // Checked before any event is processed: the first signal is sent inside Refresh, and the
    // result must not have come yet.
    QCOMPARE(order, QStringList{"before"});
    QVERIFY(CameraTest::WaitFor([&] { return order.size() == 2; }));
    // The bool is printed as 1, and the empty brackets show that a success carries no error text.
    QCOMPARE(order.last(), QStringLiteral("refresh 1 []"));
    QVERIFY(info.IsDataReady());
    QCOMPARE(info.GetVendor(), QStringLiteral("Vivex"));
}

void TestCamInfo::cacheAnswersBeforeRefreshReturns()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    // Clears the request made by Load, so that the count at the end covers only the refresh below.
    CameraTest::Server().Reset();
    QStringList order;
    connect(&info, &CamInfo::SigCamInfoBeforeRefresh, this, [&] { order << "before"; });
    connect(&info, &CamInfo::SigCamInfoRefresh, this, [&](bool ok, const QString&) { order << (ok ? "ok" : "no"); });
    info.Refresh(false);
    // Both signals have arrived although no event loop has run since the call. Code that calls
    // Refresh must therefore be ready for the result before it gets control back.
    QCOMPARE(order, (QStringList{"before", "ok"}));
    // Gives a request sent in the background time to reach the server, so that the zero below
    // means something.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests("ULVO.Tarnwatch.Camera", "GetInfo").size(), 0);
}

void TestCamInfo::cacheAnswersOnlyForItsOwnCamera()
{
    CamInfo info(nullptr, 0);
    Json::Value other = GoldenCamera();
    other["id"] = 8;
    other["name"] = "Yard";
    QVERIFY(Load(info, {GoldenCamera(), other}, 7));
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.SetCamId(8);
    // Not forced: the changed camera id alone must keep the record of camera 7 from being used as
    // the answer.
    info.Refresh(false);
    QVERIFY(done.isEmpty());
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QCOMPARE(info.GetName(), QStringLiteral("Yard"));
    // One request from Load and one for camera 8.
    QCOMPARE(CameraTest::Requests("ULVO.Tarnwatch.Camera", "GetInfo").size(), 2);
}

void TestCamInfo::forceAlwaysAsks()
{
    CamInfo info(nullptr, 1);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    // Same camera, already loaded, so the flag is the only reason to ask again. The empty spy
    // after the call shows that the cache did not answer.
    info.Refresh(true);
    QVERIFY(done.isEmpty());
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QCOMPARE(CameraTest::Requests("ULVO.Tarnwatch.Camera", "GetInfo").size(), 2);
}

void TestCamInfo::newerRefreshAbortsTheOlder()
{
    QVERIFY(CameraTest::Reset());
    // Only the first GetInfo is held back for 500 ms. Because the count is 1, the second is
    // answered without the delay and overtakes it.
    QVERIFY(CameraTest::Server().Script(
        {{"api", "ULVO.Tarnwatch.Camera"}, {"method", "GetInfo"}, {"delay_ms", 500}, {"count", 1}}));
    CamInfo info(nullptr, 0);
    QSignalSpy before(&info, &CamInfo::SigCamInfoBeforeRefresh);
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.SetCamId(1);
    info.Refresh(true);
    // The first request must have reached the server before the second is made; otherwise the
    // second could be the one that gets the delay.
    QVERIFY(CameraTest::WaitFor([] { return CameraTest::Requests("ULVO.Tarnwatch.Camera", "GetInfo").size() == 1; }));
    info.SetCamId(2);
    info.Refresh(true);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    // 800 ms is longer than the 500 ms delay, so a late reply to the first request would show up
    // as a second result.
    CameraTest::Settle(800);
    // Two starts but one result: an aborted load ends without a signal. A listener must not expect
    // a result for each start.
    QCOMPARE(before.size(), 2);
    QCOMPARE(done.size(), 1);
    // This is the vendor of camera 2, so the record comes from the newer request.
    QCOMPARE(info.GetVendor(), QStringLiteral("Hanwo"));
}

void TestCamInfo::failedLoadKeepsTheCamera()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    // Fails the next call to this API, whatever its method, and then stops applying because the
    // count is 1.
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"}, {"error_code", 402}, {"count", 1}}));
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.Refresh(true);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(!done.first().at(1).toString().isEmpty());
    // The name from the first load is still there: an error is reported but does not empty the
    // record.
    QCOMPARE(info.GetName(), QStringLiteral("Loading dock"));
}

// A reply the client refused for a list past its bound is told as the other windows tell it,
// not as a failure of the server.
void TestCamInfo::replyRefusedForItsLengthSaysSo()
{
    CamInfo info(nullptr, 0);
    Json::Value camera = GoldenCamera();
    Json::Value& endless = camera["presets"];
    endless = Json::Value(Json::arrayValue);
    // The bound is inclusive, so this appends 20001 entries.
    for (int i = 0; i <= 20000; ++i)
        endless.append(i);
    QVERIFY(!Load(info, {camera}, 7));
    // Load keeps its spy to itself and returns only a bool. The same refused reply is therefore
    // requested again, this time to read the error text.
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.Refresh(true);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(done.first().at(1).toString(), TranslateTextKey("tq_common_common_list_too_long"));
}

// Every row is sent as a successful reply, so the failure has to come from looking at the data.
// The last row has a filled array, but none of its entries is an object.
void TestCamInfo::replyWithoutCameraFails_data()
{
    QTest::addColumn<QString>("data");
    QTest::newRow("no cameras member") << R"({"total":0})";
    QTest::newRow("cameras not an array") << R"({"cameras":{"id":7}})";
    QTest::newRow("empty cameras") << R"({"cameras":[]})";
    QTest::newRow("only non-objects") << R"({"cameras":[1,null,"x"]})";
}

void TestCamInfo::replyWithoutCameraFails()
{
    QFETCH(QString, data);
    CamInfo info(nullptr, 0);
    // A good load comes first, so that the last check can show the old record surviving the bad
    // reply.
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    const QJsonObject reply{{"success", true}, {"data", QJsonDocument::fromJson(data.toUtf8()).object()}};
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"}, {"reply", reply}, {"count", 1}}));
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.Refresh(true);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QCOMPARE(done.first().at(0).toBool(), false);
    QCOMPARE(done.first().at(1).toString(), GetTextByKey("tq_common_error_system"));
    QCOMPARE(info.GetName(), QStringLiteral("Loading dock"));
}

void TestCamInfo::lastOfSeveralCamerasStays()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    // Two objects with the same id, with a bare number between them.
    const QJsonObject reply{
        {"success", true},
        {"data", QJsonObject{{"cameras", QJsonArray{QJsonObject{{"id", 7}, {"name", "first"}}, QJsonValue(5),
                                                    QJsonObject{{"id", 7}, {"name", "second"}}}}}}};
    QVERIFY(CameraTest::Server().Script({{"api", "ULVO.Tarnwatch.Camera"}, {"reply", reply}, {"count", 1}}));
    QSignalSpy done(&info, &CamInfo::SigCamInfoRefresh);
    info.Refresh(true);
    QVERIFY(CameraTest::WaitFor([&] { return !done.isEmpty(); }));
    QVERIFY(done.first().at(0).toBool());
    // The number is passed over without failing the load, and of the two objects the later one
    // stays.
    QCOMPARE(info.GetName(), QStringLiteral("second"));
}

void TestCamInfo::defaultsOfANeverLoadedRecord()
{
    // No camera id is set and nothing is loaded, so every accessor has to supply its own fallback.
    const CamInfo info(nullptr, 0);
    QVERIFY(!info.IsDataReady());
    QCOMPARE(info.GetId(), -1);
    QCOMPARE(info.GetPort(), QStringLiteral("80"));
    QCOMPARE(info.GetChannel(), QStringLiteral("1"));
    QVERIFY(info.IsRotBySpace());
    QCOMPARE(info.GetOsdStatus(), GetTextByKey("camera_cam_param_enable"));
    QCOMPARE(info.GetAcsDuration(), QStringLiteral("7"));
    QCOMPARE(info.GetCallingNotifyDuration(), 30);
    QCOMPARE(info.GetCallingNotifyAudioSrcId(), 7);
    QVERIFY(info.IsCallingNotifyEnabled());
    QCOMPARE(info.GetDeviceType(), 1);
    // Compared as one list, so a failure shows the index of the capability that is not -1.
    QCOMPARE((QList<int>{info.GetMDCap(), info.GetADCap(), info.GetTDCap(), info.GetPDCap(), info.GetPDDepend()}),
             (QList<int>{-1, -1, -1, -1, -1}));
    QCOMPARE(info.GetFps(0), QStringLiteral("-1"));
    QCOMPARE(info.GetFps(3), QStringLiteral("-1"));
    QCOMPARE(info.GetResolution(3), QString());
    QCOMPARE(info.GetTvStandard(), QStringLiteral("NTSC"));
    QCOMPARE(info.GetAudioType(), "[" + GetTextByKey("camera_audio_disable") + "]");
    QCOMPARE(info.GetCamIdOnRecServer(), -1);
    QCOMPARE(info.GetAdvLiveMinDuration(), 10);
    QCOMPARE(info.GetAdvContMinDuration(), 10);
    QCOMPARE(info.GetVideoMirror(), GetTextByKey("camera_cam_param_disable"));
    QVERIFY(!info.IsVideoMirrorChecked() && !info.IsOsdChecked());
    QCOMPARE(info.GetDayBegin(), QStringLiteral("00:00"));
    QVERIFY(info.GetAppList().isNull());
    QCOMPARE(info.GetStreamNoList(), QList<int>());
    QCOMPARE(info.GetSchedule(), QList<QList<int>>());
}

void TestCamInfo::accessorsReadTheirPlace()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {Camera(R"({"id":3,"camFps":25,"port":"554","advLiveMinDuration":0,"param_chklist":34,
        "daybegin":7,"time_server":"disable","detailInfo":{"camFps":12,"camLiveFps":"30","camTvStandard":2,
        "camRecBitrateCtrl":4,"camRotOption":1,"edgeStgRetrieveAction":9}})")},
                 3));
    // The record has camFps twice, 25 at the top level and 12 in detailInfo. The inner one is
    // read.
    QCOMPARE(info.GetFps(0), QStringLiteral("12"));
    // camLiveFps is the text "30", not a number, so it counts as missing and gives -1.
    QCOMPARE(info.GetFps(1), QStringLiteral("-1"));
    QCOMPARE(info.GetPort(), QStringLiteral("80"));
    // 0 is a value in its own right. The fallback of 10 applies only when the member is missing.
    QCOMPARE(info.GetAdvLiveMinDuration(), 0);
    // 34 is 32 + 2, so two of the check flags are set, mirror and day/night, and the other five
    // must stay off.
    QVERIFY(info.IsVideoMirrorChecked() && info.IsDayNightChecked());
    QVERIFY(!info.IsTimeSyncChecked() && !info.IsVideoFlipChecked() && !info.IsVideoRotationChecked() &&
            !info.IsExpoCtrlChecked() && !info.IsOsdChecked());
    QCOMPARE(info.GetDayBegin(), QStringLiteral("07:00"));
    QCOMPARE(info.GetTimeServer(), GetTextByKey("camera_cam_param_disable"));
    QCOMPARE(info.GetTvStandard(), QStringLiteral("PAL"));
    QCOMPARE(info.GetBitrateCtrl(0), GetTextByKey("camera_smart_stream"));
    QCOMPARE(info.GetRotOption(), GetTextByKey("camera_rotate_condition_stop"));
    // 9 is no known action, and the reader answers with an empty text instead of a default.
    QCOMPARE(info.GetEdgeRetrieveAction(), QString());
}

void TestCamInfo::streamNumbers_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("list with commas") << R"({"uiStmNoList":"2,1,3"})" << QList<int>{2, 1, 3};
    // A comma makes the text a list, and each piece then keeps its place: the empty one and "x"
    // both read as 0, and the repeated 2 stays.
    QTest::newRow("list keeps empty pieces and duplicates") << R"({"uiStmNoList":"2,,x,2"})" << QList<int>{2, 0, 0, 2};
    // Without a comma the text is ignored and the numbers come from detailInfo. Live 1, mobile 1
    // and recording 2 give 1, 2, since this path drops duplicates.
    QTest::newRow("one number falls back") << R"({"uiStmNoList":"2","detailInfo":{"camLiveStreamNo":1,
        "camMobileStreamNo":1,"camRecStreamNo":2}})"
                                           << QList<int>{1, 2};
    // The order is live, mobile, recording. With no live number the list starts at mobile: 3, 1.
    QTest::newRow("live missing is skipped")
        << R"({"detailInfo":{"camMobileStreamNo":3,"camRecStreamNo":1}})" << QList<int>{3, 1};
    // A missing mobile number adds nothing new to the list: live 2 and recording 1 give 2, 1.
    QTest::newRow("mobile missing repeats live")
        << R"({"detailInfo":{"camLiveStreamNo":2,"camRecStreamNo":1}})" << QList<int>{2, 1};
}

void TestCamInfo::streamNumbers()
{
    QFETCH(QString, camera);
    QFETCH(QList<int>, numbers);
    CamInfo info(nullptr, 0);
    Json::Value record = Parse(camera.toUtf8());
    record["id"] = 4;
    QVERIFY(Load(info, {record}, 4));
    QCOMPARE(info.GetStreamNoList(), numbers);
    QStringList texts;
    // The texts run parallel to the numbers, including zeros and duplicates, so an index into one
    // list fits the other.
    for (int number : numbers)
        texts << MapStreamNo(number);
    QCOMPARE(info.GetStreamNoTextList(), texts);
}

void TestCamInfo::profileSettings_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("settings");
    QTest::addColumn<int>("live");
    QTest::newRow("twelve") << "4,5,0,0,0,0,0,0,0,0,0,9" << QList<int>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9} << 4;
    // The list itself is returned as read, with its eleven entries, but the live profile is taken
    // from its first entry only when there are exactly twelve. Here it gives 0 and not 4.
    QTest::newRow("eleven read as none") << "4,5,0,0,0,0,0,0,0,0,0" << QList<int>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 0;
    QTest::newRow("thirteen read as none")
        << "4,5,0,0,0,0,0,0,0,0,0,0,1" << QList<int>{4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << 0;
    // One bad piece discards the whole list, unlike the stream numbers above, where such a piece
    // becomes 0.
    QTest::newRow("a piece no number empties the list") << "1,a,0,0,0,0,0,0,0,0,0,0" << QList<int>{} << 0;
    QTest::newRow("a piece beyond the int range") << "99999999999,1" << QList<int>{} << 0;
    // Empty pieces close up, so "1,,2" has two entries, again unlike the stream numbers.
    QTest::newRow("empty pieces skipped") << "1,,2" << QList<int>{1, 2} << 0;
}

void TestCamInfo::profileSettings()
{
    QFETCH(QString, list);
    QFETCH(QList<int>, settings);
    QFETCH(int, live);
    CamInfo info(nullptr, 0);
    Json::Value record(Json::objectValue);
    record["id"] = 5;
    record["detailInfo"]["profileSettingList"] = list.toStdString();
    QVERIFY(Load(info, {record}, 5));
    QCOMPARE(info.GetProfileSettingList().toList(), settings);
    QCOMPARE(info.GetLiveSourceProfile(), live);
    // 12 is one past the last index of a full list and -1 lies before the first. Both give 0
    // instead of reading outside the list.
    QCOMPARE(info.GetProfileSetting(12), 0);
    QCOMPARE(info.GetProfileSetting(-1), 0);
}

void TestCamInfo::inputAndOutputNames()
{
    CamInfo info(nullptr, 2);
    QVERIFY(Load(info, {Camera(R"({"id":6,"DINum":2,"DONum":1,"io_list":[{"name":"first"},{"name":"second"},
        {"name":"third"}],"videoCapList":[{"vt":"MJPEG","stList":["HTTP"]},{"vt":"H.264","stList":["RTSP"]},
        {"vt":"H.265","stList":[]}]})")},
                 6));
    // io_list is one list with the inputs first. DINum 2 takes "first" and "second"; the outputs
    // follow, and their keys start again at 0, so "third" is output 0.
    QCOMPARE(info.GetDINameMap(), (QHash<int, QString>{{0, "first"}, {1, "second"}}));
    QCOMPARE(info.GetDONameMap(), (QHash<int, QString>{{0, "third"}}));
    QVERIFY(info.HasDI() && info.HasDO());
    QCOMPARE(info.GetStreamType("H.264"), QStringLiteral("RTSP"));
    // A type with an empty stList and a type that is not listed at all both give an empty text.
    QCOMPARE(info.GetStreamType("H.265"), QString());
    QCOMPARE(info.GetStreamType("MPEG4"), QString());
}

void TestCamInfo::schedules()
{
    CamInfo info(nullptr, 0);
    Json::Value record(Json::objectValue);
    record["id"] = 9;
    // operator[] creates the missing members on the way, and the first append turns the null grid
    // into an array.
    Json::Value& grid = record["detailInfo"]["camSchedule"];
    for (int day = 0; day < 7; ++day) {
        Json::Value row(Json::arrayValue);
        // Day 3 gets 47 slots, one too few, and slot 2 of day 5 gets a text. All other slots hold
        // the number of their day.
        for (int slot = 0; slot < (day == 3 ? 47 : 48); ++slot)
            row.append(day == 5 && slot == 2 ? Json::Value("x") : Json::Value(day));
        grid.append(row);
    }
    record["detailInfo"]["edgeStgDownloadSch"] = Parse(R"(["x",[1,1]])");
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_WARN);
    QVERIFY(Load(info, {record}, 9));
    const QList<QList<int>> schedule = info.GetSchedule();
    QCOMPARE(schedule.size(), 7);
    // The short row is returned with its 47 entries, not padded, so a caller must not assume 48
    // columns.
    QCOMPARE(schedule.at(3).size(), 47);
    // The text is not handed on: index 2 holds 5, like the rest of that day.
    QCOMPARE(schedule.at(5).at(2), 5);
    QCOMPARE(schedule.at(6).at(47), 6);
    // One warning, for day 3. This has to be counted before the download schedule is read, because
    // the rows of that one are not 48 long either.
    QCOMPARE(log.Text().count("schedule row have col number not equals to '48'"), 1);
    // A row that is no array becomes an empty row, so the rows after it keep their day.
    QCOMPARE(info.GetEdgeDownloadSchedule(), (QList<QList<int>>{{}, {1, 1}}));
    QVERIFY(log.Text().contains("schedule have row number not equals to '7'"));
}

void TestCamInfo::capabilityRequestRecord()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    const CapRefreshParams params = info.FillCapRefreshParams();
    QCOMPARE(params.camId, 7);
    QCOMPARE(params.vendor + " " + params.model, QStringLiteral("Vivex VX-3200"));
    QCOMPARE(params.firmware, QStringLiteral("2.4.3"));
    // A number here, while GetPort returns the same value as text.
    QCOMPARE(params.port, 80);
    QCOMPARE(params.channel, QStringLiteral("1"));
    QCOMPARE(params.user, QStringLiteral("root"));
    QCOMPARE(params.password, QStringLiteral("cam-secret-7"));
    QCOMPARE(params.videoType, QStringLiteral("H.264"));
    QVERIFY(params.streamingType.isEmpty());
    const CamInfo empty(nullptr, 0);
    // A record that was never loaded still gives a usable port and channel, the same defaults the
    // accessors return.
    QCOMPARE(empty.FillCapRefreshParams().port, 80);
    QCOMPARE(empty.FillCapRefreshParams().channel, QStringLiteral("1"));
}

void TestCamInfo::copyParamsGolden()
{
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    Json::Value params(Json::objectValue);
    // Two members are set beforehand, so the golden comparison also covers what the copy does with
    // an object that is not empty.
    params["AttrConditionMask"] = 5;
    params["camIP"] = "overwritten";
    info.FillCopyParams(params);
    QFile file(CameraTest::SourcePath("tests/main/app/Camera/golden/copy-params.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Json::Value golden = Parse(file.readAll());
    QCOMPARE(QString::fromUtf8(CameraTest::Compact(params)), QString::fromUtf8(CameraTest::Compact(golden)));
    // 7 days of 48 slots make 336, one character for each slot with no separators.
    QCOMPARE(int(params["camSchedule"].asString().size()), 336);
    QVERIFY(!params.isMember("camPassWord") && !params.isMember("name") && !params.isMember("camPass"));
}

void TestCamInfo::copyParamsOfANeverLoadedRecord()
{
    const CamInfo info(nullptr, 0);
    // Starts as null and not as an object; the copy has to turn it into one.
    Json::Value params;
    info.FillCopyParams(params);
    QCOMPARE(params["camPort"].asInt(), 80);
    QCOMPARE(params["camFps"].asInt(), -1);
    QCOMPARE(params["acs_duration"].asInt(), 7);
    QCOMPARE(params["osd_status"].asBool(), true);
    QCOMPARE(params["volume"].asInt(), 50);
    QCOMPARE(params["mute"].asBool(), false);
    QCOMPARE(params["camMobileAvgBitrate"].asInt(), 1000);
    for (const char* key : {"camRecStreamNo", "camLiveStreamNo", "camMobileStreamNo", "camRecAvgBitrate"})
        QCOMPARE(params[key].asInt(), 0);
    // Without a schedule the text is empty, not 336 characters of a default.
    QCOMPARE(params["camSchedule"].asString(), std::string());
    QCOMPARE(params["edgeStorage"]["retrieve_method"].asInt(), 2);
}

void TestCamInfo::copyParamsEdgeCases_data()
{
    // The camera column is the record without its id. The value column holds compact JSON, so the
    // quotes count: "5" as text and 5 as a number are different results. A nested member is
    // written as name=value.
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("mute as int 1") << R"({"mute":1})"
                                   << "mute"
                                   << "true";
    // Only the number 1 switches mute on; the same digit as text reads as false.
    QTest::newRow("mute as text 1") << R"({"mute":"1"})"
                                    << "mute"
                                    << "false";
    QTest::newRow("volume as text") << R"({"volume":"70"})"
                                    << "volume"
                                    << "50";
    // The number does not fit a 32-bit int, so the default of 50 is used instead of a cut-off
    // value.
    QTest::newRow("volume beyond the int range") << R"({"volume":-99999999999})"
                                                 << "volume"
                                                 << "50";
    QTest::newRow("quality 5") << R"({"detailInfo":{"camQuality":"5"}})"
                               << "camQuality"
                               << "\"5\"";
    QTest::newRow("empty quality") << R"({"detailInfo":{"camQuality":""}})"
                                   << "camQuality"
                                   << "\"\"";
    QTest::newRow("time server disable") << R"({"time_server":"disable"})"
                                         << "time_server"
                                         << "\"disable\"";
    QTest::newRow("audio 7 reads as none") << R"({"detailInfo":{"camAudioType":7}})"
                                           << "camAudioType"
                                           << "0";
    QTest::newRow("bit rate control 3 reads as variable") << R"({"detailInfo":{"camRecBitrateCtrl":3}})"
                                                          << "camRecBitrateCtrl"
                                                          << "1";
    QTest::newRow("unknown retrieve reads as restored") << R"({"detailInfo":{"edgeStgRetrieveAction":0}})"
                                                        << "edgeStorage"
                                                        << "retrieve_method=2";
}

void TestCamInfo::copyParamsEdgeCases()
{
    QFETCH(QString, camera);
    QFETCH(QString, key);
    QFETCH(QString, value);
    CamInfo info(nullptr, 0);
    Json::Value record = Parse(camera.toUtf8());
    record["id"] = 11;
    QVERIFY(Load(info, {record}, 11));
    Json::Value params;
    info.FillCopyParams(params);
    // Only the retrieve row has an equals sign. "retrieve_method=2" splits into the member to read
    // below edgeStorage and the value 2 to compare it with.
    if (value.contains('=')) {
        const QStringList parts = value.split('=');
        QCOMPARE(QString::fromUtf8(CameraTest::Compact(params[key.toStdString()][parts.at(0).toStdString()])),
                 parts.at(1));
    } else {
        QCOMPARE(QString::fromUtf8(CameraTest::Compact(params[key.toStdString()])), value);
    }
}

void TestCamInfo::noPasswordInTheLog()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    CamInfo info(nullptr, 0);
    QVERIFY(Load(info, {GoldenCamera()}, 7));
    // Shows that the record really was logged. Without this line the next check would also pass on
    // an empty log.
    QVERIFY(log.Text().contains("Cam info = '"));
    QVERIFY2(!log.Text().contains("cam-secret-7"), qPrintable(log.Text()));
}

// Creates the object without a parent, so whoever calls this has to delete it.
QObject* NewTestCamInfo()
{
    return new TestCamInfo;
}
#include "TestCamInfo.moc"
