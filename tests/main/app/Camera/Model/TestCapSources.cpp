// The three capability sources against the test server: what each sends for an editor's
// state, which replies they keep and reuse, the order of their signals, and the queries on
// the current camera cap object.
#include "../CameraTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using CameraTest::Parse;

// The tests share one pattern: bring the server to a known state, fill a fake editor, start a load
// with Refetch or Refresh, wait for the signal that ends it, then compare the signals, the
// requests the server recorded and the cap the source now holds. A few tests need no server and
// work on preloaded, built-in or absent caps. Qt Test runs the slots in the order declared here
// and feeds the rows of a slot ending in _data to the slot of the same name.
class TestCapSources : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the first test. If the server does not start, Qt Test fails here with the
    // server's own error text and runs none of the tests below.
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void modelListFetchKeepsReplyUnderNewestFirmware();
    void modelListReusesAKeptReply();
    void modelListServesPreloadedPairsWithoutRequest();
    void preloadFromTheVendorList();
    void secondRefetchAbortsTheFirst();
    void resultOtherThanZeroFails();
    void refreshReportsThroughRefreshed();
    void refreshIsNeverAbortedByRefetch();
    void probeRequestAndKey_data();
    void probeRequestAndKey();
    void userDefinedAsksItsServerEveryTime();
    void userDefinedRefusesIncompleteParams();
    void userDefinedTakesVideoTypeOfTheRecord();
    void userDefinedProtocols_data();
    void userDefinedProtocols();
    void queriesOnTheCurrentCap();
    void queriesWithoutCap();
    void missingEditorSendsThePreviousParams();
    void noPasswordInTheLog();
};

namespace {
// The three sources share this API name, and the method tells them apart: CamCap for UpnpCapInfo,
// CamCapRemote for OnvifCapInfo, CamCapUserDefineReso for UserDefinedCapInfo.
const QString kCapApi = QStringLiteral("ULVO.Tarnwatch.CameraCap");

// An editor showing one camera model, its channel and (optionally) its firmware choices.
void ShowModel(FakeCameraEdit& edit, const QString& vendor, const QString& model,
               const QList<QPair<QString, QString>>& firmware = {})
{
    edit.Combo(AbstractCameraEdit::EDITOR_VENDOR, QList<QPair<QString, QString>>{{vendor, vendor}});
    edit.Combo(AbstractCameraEdit::EDITOR_MODEL, QList<QPair<QString, QString>>{{model, model}});
    // Left at its default, the list gives the combo no choice at all, and a model list request
    // then carries "default_firmware" in its place.
    edit.Combo(AbstractCameraEdit::EDITOR_FIRMWARE, firmware);
    // The channel is set on each call, so showing another model also puts the channel back to "1".
    edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringList{"1"});
}

// The connection fields of a probed or user-defined camera.
void ShowConnection(FakeCameraEdit& edit, const QString& host, const QString& port, const QString& password)
{
    edit.Line(AbstractCameraEdit::EDITOR_HOST, host);
    edit.Line(AbstractCameraEdit::EDITOR_PORT, port);
    // The user is fixed, so the expected requests below can name "admin" without a parameter for
    // it.
    edit.Line(AbstractCameraEdit::EDITOR_USER, QStringLiteral("admin"));
    edit.Line(AbstractCameraEdit::EDITOR_PASSWORD, password);
}

// The signals of a source, in the order they came.
struct Signals
{
    explicit Signals(CameraCapInfo* source)
    {
        QObject::connect(source, &CameraCapInfo::SigBeforeRefetch, [this] { order << "beforeRefetch"; });
        // The state is written as its number. In the tests below "refetch 0" is a load that worked
        // and "refetch 1" one that failed or was refused.
        QObject::connect(source, &CameraCapInfo::SigRefetch,
                         [this](CAMERA_CAP_REFETCH_STATE state) { order << QStringLiteral("refetch %1").arg(state); });
        QObject::connect(source, &CameraCapInfo::SigBeforeRefresh, [this] { order << "beforeRefresh"; });
        // The flag prints as 1 or 0, so a good end reads "refreshed 1" and a failed one "refreshed
        // 0".
        QObject::connect(source, &CameraCapInfo::SigRefreshed,
                         [this](bool ok) { order << QStringLiteral("refreshed %1").arg(ok); });
    }
    // Looks through the whole list, not just the newest entry. A signal left from an earlier load
    // would satisfy it at once, which is why tests clear order before they wait for the same
    // signal again.
    bool WaitFor(const QString& last)
    {
        return CameraTest::WaitFor([&] { return order.contains(last); });
    }
    QStringList order;
};

// The parameters of a request as the source built them (the call's own names left out).
QJsonObject ParamsOf(const QJsonValue& request)
{
    // A request meant for another server arrives wrapped: the real call sits under "inner", next
    // to the hbId of its target. A request without that object carries its params directly.
    const QJsonObject r = request.toObject();
    QJsonObject params = r.value("inner").isObject() ? r.value("inner").toObject().value("params").toObject()
                                                     : r.value("params").toObject();
    // With these names gone a test can compare the whole object, so a parameter too many fails it
    // just as a missing or changed one does.
    for (const char* name : {"api", "method", "version"})
        params.remove(QLatin1String(name));
    return params;
}
} // namespace

// A model list request made without a firmware choice: checks the signals, the exact request and
// where the reply is filed.
void TestCapSources::modelListFetchKeepsReplyUnderNewestFirmware()
{
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    ShowModel(edit, "Vivex", "VX-3200");
    UpnpCapInfo source(&edit);
    Signals seen(&source);
    // Refetch returns true when a request went out, and false when a kept reply answered or the
    // load was refused.
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 1"));
    QCOMPARE(seen.order, (QStringList{"beforeRefetch", "refetch 0", "refreshed 1"}));
    const QJsonArray requests = CameraTest::Requests(kCapApi, "CamCap");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().toObject().value("version").toInt(), 1);
    QCOMPARE(
        ParamsOf(requests.first()),
        (QJsonObject{{"vendor", "Vivex"}, {"model", "VX-3200"}, {"channel", "1"}, {"firmware", "default_firmware"}}));
    // The request said "default_firmware", but the source now goes by the firmware found in the
    // reply. The next load names "default_firmware" again, so it does not match what was kept.
    QCOMPARE(source.GetFirmware(), QStringLiteral("2.4.3"));
    QCOMPARE(source.GetDeviceCap().streamCnt, 3);
    // The model list reports type 0, the probe type 1.
    QCOMPARE(source.GetCapType(), 0);
    // The editor still offers no firmware: the load asks again.
    seen.order.clear();
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 1"));
    QCOMPARE(CameraTest::Requests(kCapApi, "CamCap").size(), 2);
}

// Here the editor offers 5.0.1, the firmware the reply is kept under, so the second load finds it.
void TestCapSources::modelListReusesAKeptReply()
{
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    ShowModel(edit, "Hanwo", "HW-5500", {{"5.0.1", "5.0.1"}});
    UpnpCapInfo source(&edit);
    Signals seen(&source);
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 1"));
    seen.order.clear();
    QCOMPARE(source.Refetch(), false);
    // Checked without a wait: a kept reply is reported inside the Refetch call itself. There is no
    // "refreshed" entry in this case, so code that waits for one after a false return would wait
    // in vain.
    QCOMPARE(seen.order, (QStringList{"beforeRefetch", "refetch 0"}));
    // Gives a request sent by mistake time to reach the server before the count is read.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(kCapApi, "CamCap").size(), 1);
    QVERIFY(source.IsJsonFetched() && source.IsDataReady());
    QCOMPARE(source.GetTvStandardList(), (QStringList{"NTSC", "PAL"}));
}

// A cap handed over by PreloadCap answers the choice "older". Once 3.0 is the only choice, the
// same vendor and model need a request.
void TestCapSources::modelListServesPreloadedPairsWithoutRequest()
{
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    ShowModel(edit, "Axan", "AX-4CIF", {{"older", ""}, {"3.0", "3.0"}});
    UpnpCapInfo source(&edit);
    // Preloading comes before the recorder is attached, so order holds just what Refetch emits.
    source.PreloadCap(CameraTest::Cap("rules-cif"), "Axan", "AX-4CIF");
    Signals seen(&source);
    QCOMPARE(source.Refetch(), false);
    QCOMPARE(seen.order, (QStringList{"beforeRefetch", "refetch 0"}));
    QCOMPARE(source.GetDeviceCap().streamCnt, 3);
    QVERIFY(source.GetCurrentCameraCapStr().contains("AX-4CIF"));
    // The newer firmware is not kept: it is asked for.
    edit.Combo(AbstractCameraEdit::EDITOR_FIRMWARE, QList<QPair<QString, QString>>{{"3.0", "3.0"}});
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 1"));
    QCOMPARE(ParamsOf(CameraTest::Requests(kCapApi, "CamCap").first()).value("firmware"), QJsonValue("3.0"));
}

// Fills the source from a loaded vendor list, with one entry in it whose id cannot be split into
// vendor and model.
void TestCapSources::preloadFromTheVendorList()
{
    Json::Value malformed = CameraTest::Cap("mjpeg-single-stream");
    // The ids are split at the blank, as in "Vivex VX-3200". This one has none, so it has to be
    // reported in the log. The other entries must not suffer from it: the Vivex and Axan pairs are
    // still served below.
    malformed["id"] = "NoBlank";
    QVERIFY(CameraTest::Reset(
        {{"caps", QJsonObject{{"NoBlank", QJsonDocument::fromJson(CameraTest::Compact(malformed)).object()}}}}));
    CameraVendorInfo vendors;
    vendors.Preload();
    // The vendor list loads asynchronously; preloading from it before it is loaded would test
    // nothing.
    QVERIFY(CameraTest::WaitFor([&] { return vendors.IsLoaded(); }));
    FakeCameraEdit edit;
    UpnpCapInfo source(&edit);
    // Must exist before PreloadCap, since the error is logged during that call.
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    source.PreloadCap(vendors);
    QVERIFY(log.Text().contains("Format error in id 'NoBlank', aborting"));
    // The list's reply outlives the list's own hold on it.
    vendors.Clear();
    for (const char* pair : {"Vivex VX-3200", "Axan AX-100M", "ONVIF Generic_ONVIF"}) {
        const QStringList parts = QString::fromLatin1(pair).split(' ');
        ShowModel(edit, parts.at(0), parts.at(1), {{"older", ""}});
        Signals seen(&source);
        const bool sent = source.Refetch();
        // ONVIF pairs are never preloaded.
        QCOMPARE(sent, parts.at(0) == "ONVIF");
        // The pair that did send a request is waited for, so its load is over before the next
        // step. For the preloaded pairs the cap text must name the very pair asked for.
        if (sent)
            QVERIFY(seen.WaitFor("refreshed 1"));
        else
            QVERIFY(source.GetCurrentCameraCapStr().contains(pair));
    }
}

// Two loads overlap, and only the second may report or leave its cap behind.
void TestCapSources::secondRefetchAbortsTheFirst()
{
    QVERIFY(CameraTest::Reset());
    // The delay applies to one request only, so the first load is held back for 600 ms while the
    // second is answered normally.
    QVERIFY(CameraTest::Server().Script({{"api", kCapApi}, {"delay_ms", 600}, {"count", 1}}));
    FakeCameraEdit edit;
    ShowModel(edit, "Vivex", "VX-3200");
    UpnpCapInfo source(&edit);
    Signals seen(&source);
    QVERIFY(source.Refetch());
    // The second load must not start until the server has the first request. Otherwise the single
    // delay could fall on the wrong one.
    QVERIFY(CameraTest::WaitFor([] { return CameraTest::Requests(kCapApi, "CamCap").size() == 1; }));
    ShowModel(edit, "Hanwo", "HW-5500");
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 1"));
    // 900 ms outlasts the 600 ms delay, so a late reply to the first load would have arrived by
    // now and shown up as a second "refetch 0" or as the Vivex cap.
    CameraTest::Settle(900);
    QCOMPARE(seen.order.count("refetch 0"), 1);
    QCOMPARE(source.GetDeviceCap().defPort, QStringLiteral("8080"));
}

// The server answers, but with result 1. The load must end as failed, with both signals sent and
// no cap data taken over.
void TestCapSources::resultOtherThanZeroFails()
{
    QVERIFY(CameraTest::Reset({{"result", QJsonObject{{"CamCap", 1}}}}));
    FakeCameraEdit edit;
    ShowModel(edit, "Vivex", "VX-3200");
    UpnpCapInfo source(&edit);
    Signals seen(&source);
    QVERIFY(source.Refetch());
    QVERIFY(seen.WaitFor("refreshed 0"));
    QCOMPARE(seen.order, (QStringList{"beforeRefetch", "refetch 1", "refreshed 0"}));
    QCOMPARE(source.GetDeviceCap().streamCnt, 0);
    QVERIFY(!source.IsJsonFetched());
}

// Refresh takes its parameters from the caller, so the source works here without an editor. It
// announces itself with "beforeRefresh" instead of "beforeRefetch".
void TestCapSources::refreshReportsThroughRefreshed()
{
    QVERIFY(CameraTest::Reset());
    UpnpCapInfo source(nullptr);
    Signals seen(&source);
    CapRefreshParams params;
    params.vendor = "Hanwo";
    params.model = "HW-5500";
    params.firmware = "5.0.1";
    params.channel = "1";
    source.Refresh(params);
    QVERIFY(seen.WaitFor("refreshed 1"));
    QCOMPARE(seen.order, (QStringList{"beforeRefresh", "refetch 0", "refreshed 1"}));
    seen.order.clear();
    source.Refresh(params);
    // A kept reply ends the second refresh inside the call, this time without a "refetch" entry.
    // The "refreshed 1" still comes, unlike a Refetch served from a kept reply.
    QCOMPARE(seen.order, (QStringList{"beforeRefresh", "refreshed 1"}));
    QCOMPARE(CameraTest::Requests(kCapApi, "CamCap").size(), 1);
}

// A refresh for a stored record is still waiting for its reply when the editor starts a load of
// its own. Both have to finish.
void TestCapSources::refreshIsNeverAbortedByRefetch()
{
    QVERIFY(CameraTest::Reset());
    // Only the first request is delayed, and that is the record's refresh, which keeps it open
    // while Refetch runs.
    QVERIFY(CameraTest::Server().Script(
        {{"api", kCapApi}, {"method", "CamCapUserDefineReso"}, {"delay_ms", 500}, {"count", 1}}));
    FakeCameraEdit edit;
    edit.SetHbId(2);
    ShowModel(edit, "User", "Generic");
    ShowConnection(edit, "127.0.5.1", "554", "pw");
    edit.Line(AbstractCameraEdit::EDITOR_SOURCE_PATH, "/live");
    edit.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringList{"H.264"});
    UserDefinedCapInfo source(&edit);
    QSignalSpy refreshed(&source, &CameraCapInfo::SigRefreshed);
    CapRefreshParams params;
    params.vendor = "User";
    params.model = "Generic";
    params.videoType = "MJPEG";
    params.sourcePath = "/mjpeg";
    source.Refresh(params);
    QVERIFY(CameraTest::WaitFor([] { return CameraTest::Requests(kCapApi, "CamCapUserDefineReso").size() == 1; }));
    QVERIFY(source.Refetch());
    // Two signals mean that both loads ended. Had the Refetch aborted the refresh, as it aborts an
    // earlier Refetch, the count would stay at one.
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 2; }));
    const QJsonArray requests = CameraTest::Requests(kCapApi, "CamCapUserDefineReso");
    QCOMPARE(requests.size(), 2);
    // The record's refresh goes to the logged-in server, the editor's load to its own server.
    QVERIFY(!requests.at(0).toObject().value("inner").isObject());
    QCOMPARE(requests.at(1).toObject().value("inner").toObject().value("hbId").toInt(), 2);
}

// The second column is the total of requests after two loads: 1 when the kept reply serves the
// second load, 2 when the change makes it ask again. Host and port thus belong to the key of a
// kept probe reply, password and channel do not.
void TestCapSources::probeRequestAndKey_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("requests");
    QTest::newRow("same camera asks nothing") << "" << 1;
    QTest::newRow("a new password alone asks nothing") << "password" << 1;
    QTest::newRow("a new channel alone asks nothing") << "channel" << 1;
    QTest::newRow("a new port asks again") << "port" << 2;
    QTest::newRow("a new host asks again") << "host" << 2;
}

// Loads once, changes one field of the editor, loads again and counts the requests.
void TestCapSources::probeRequestAndKey()
{
    QFETCH(QString, change);
    QFETCH(int, requests);
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    edit.camId = 12;
    ShowModel(edit, "Hanwo", "HW-5500");
    ShowConnection(edit, "127.0.3.4", "80", "first");
    OnvifCapInfo source(&edit);
    QSignalSpy refreshed(&source, &CameraCapInfo::SigRefreshed);
    QVERIFY(source.Refetch());
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    const QJsonArray first = CameraTest::Requests(kCapApi, "CamCapRemote");
    // JSON types count in this comparison: camId and camCapCmd go out as numbers, port and channel
    // as strings.
    QCOMPARE(ParamsOf(first.first()), (QJsonObject{{"camId", 12},
                                                   {"vendor", "Hanwo"},
                                                   {"model", "HW-5500"},
                                                   {"camChannel", "1"},
                                                   {"camIP", "127.0.3.4"},
                                                   {"camPort", "80"},
                                                   {"camUser", "admin"},
                                                   {"camPass", "first"},
                                                   {"camCapCmd", 0}}));
    // The row with no change falls through all branches and repeats the load as it was.
    if (change == "password")
        edit.Line(AbstractCameraEdit::EDITOR_PASSWORD, "second");
    else if (change == "channel")
        edit.Combo(AbstractCameraEdit::EDITOR_CHANNEL, QStringList{"2"});
    else if (change == "port")
        edit.Line(AbstractCameraEdit::EDITOR_PORT, "8080");
    else if (change == "host")
        edit.Line(AbstractCameraEdit::EDITOR_HOST, "127.0.3.5");
    const bool sent = source.Refetch();
    QCOMPARE(sent, requests == 2);
    if (sent)
        QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 2; }));
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(kCapApi, "CamCapRemote").size(), requests);
    QCOMPARE(source.GetCapType(), 1);
}

// User-defined cameras keep no reply: two loads with the same parameters make two requests, each
// passed on to the server the editor has selected.
void TestCapSources::userDefinedAsksItsServerEveryTime()
{
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    edit.SetHbId(3);
    // With server 3 selected, the id sent is this one, as the expected camId of 44 shows.
    edit.camIdOnRecServer = 44;
    ShowModel(edit, "User", "Generic");
    ShowConnection(edit, "127.0.5.1", "554", "pw");
    edit.Line(AbstractCameraEdit::EDITOR_SOURCE_PATH, "/live/main");
    edit.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringList{"H.264"});
    UserDefinedCapInfo source(&edit);
    // Read before any load: the source starts out with a built-in cap, so the editor has lists to
    // show at once.
    QCOMPARE(source.GetDeviceCap().audioList, (QStringList{"[" + GetTextByKey("camera_audio_disable") + "]",
                                                           GetTextByKey("camera_camera_field_disable_msg")}));
    QSignalSpy refreshed(&source, &CameraCapInfo::SigRefreshed);
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(source.Refetch());
        QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == round; }));
    }
    const QJsonArray requests = CameraTest::Requests(kCapApi, "CamCapUserDefineReso");
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.first().toObject().value("inner").toObject().value("hbId").toInt(), 3);
    // The channel combo is filled, yet no channel is among the parameters; the exact comparison
    // would catch one.
    QCOMPARE(ParamsOf(requests.first()), (QJsonObject{{"camId", 44},
                                                      {"vendor", "User"},
                                                      {"model", "Generic"},
                                                      {"camIP", "127.0.5.1"},
                                                      {"camPort", "554"},
                                                      {"camUser", "admin"},
                                                      {"camPass", "pw"},
                                                      {"camSourcePath", "/live/main"},
                                                      {"camVdoType", "H.264"}}));
    QCOMPARE(source.GetDeviceCap().userDefineReso, QStringLiteral("1920x1080"));
    // Only the measured resolution is taken from the reply.
    QCOMPARE(source.GetDeviceCap().defAudio, 6);
    QCOMPARE(source.GetStreamCap().rtspProtocolList.size(), 3);
}

// With no editor and no earlier load there is nothing to send. The load is refused inside the
// call, with "refetch 1" and neither a request nor a "refreshed" signal.
void TestCapSources::userDefinedRefusesIncompleteParams()
{
    QVERIFY(CameraTest::Reset());
    UserDefinedCapInfo source(nullptr);
    Signals seen(&source);
    // Nothing loaded yet: the parameters are no object.
    QCOMPARE(source.Refetch(), false);
    QCOMPARE(seen.order, (QStringList{"beforeRefetch", "refetch 1"}));
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(kCapApi, QString()).size(), 0);
    // Emits the pair of signals of a good load without starting one; mid(2) skips the two entries
    // of the refused load.
    source.NotifyRefetched();
    QCOMPARE(seen.order.mid(2), (QStringList{"beforeRefetch", "refetch 0"}));
}

// The editor shows no video type here, so the source has to take it from the camera record behind
// the editor.
void TestCapSources::userDefinedTakesVideoTypeOfTheRecord()
{
    QVERIFY(CameraTest::Reset());
    // Declared before the editor and therefore destroyed after it, so the pointer in edit.camInfo
    // stays valid throughout.
    CamInfo record(nullptr, 0);
    QSignalSpy loaded(&record, &CamInfo::SigCamInfoRefresh);
    record.SetCamId(3);
    record.Refresh(true);
    // The record is loaded from the server asynchronously. Until this signal it has no video type
    // to offer.
    QVERIFY(CameraTest::WaitFor([&] { return !loaded.isEmpty(); }));
    FakeCameraEdit edit;
    edit.camInfo = &record;
    ShowModel(edit, "User", "Generic");
    ShowConnection(edit, "127.0.5.1", "554", "pw");
    edit.Line(AbstractCameraEdit::EDITOR_SOURCE_PATH, "/mjpeg");
    UserDefinedCapInfo source(&edit);
    QSignalSpy refreshed(&source, &CameraCapInfo::SigRefreshed);
    QVERIFY(source.Refetch());
    QVERIFY(CameraTest::WaitFor([&] { return !refreshed.isEmpty(); }));
    QCOMPARE(ParamsOf(CameraTest::Requests(kCapApi, "CamCapUserDefineReso").first()).value("camVdoType"),
             QJsonValue("MJPEG"));
    QCOMPARE(source.GetDeviceCap().userDefineReso, QStringLiteral("1280x720"));
}

// The type is matched by its exact spelling, and a type that is not known falls back to RTSP.
void TestCapSources::userDefinedProtocols_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("protocol");
    QTest::newRow("H.264") << "H.264"
                           << "RTSP";
    QTest::newRow("H.265+") << "H.265+"
                            << "RTSP";
    QTest::newRow("MJPEG") << "MJPEG"
                           << "HTTP";
    QTest::newRow("lower case is unknown") << "h.264"
                                           << "RTSP";
}

void TestCapSources::userDefinedProtocols()
{
    QFETCH(QString, type);
    QFETCH(QString, protocol);
    UserDefinedCapInfo source(nullptr);
    QCOMPARE(source.GetVideoStmProtocol(type), protocol);
}

// Works without server or editor: a cap is preloaded, made current and then asked.
void TestCapSources::queriesOnTheCurrentCap()
{
    UpnpCapInfo source(nullptr);
    Json::Value cap = CameraTest::Cap("h264-three-streams");
    // Outer keys are mount types, inner keys display modes. The one true entry is "0" with "1",
    // and ceiling with "1" is the one query below that answers yes, so ceiling is "0".
    cap["camMntTypeDispMode"] = Parse(R"({"0":{"1":true,"fisheye":false},"1":{"1":false}})");
    cap["doorbellNum"] = 2;
    cap["application"] = true;
    // A number, not a boolean: the check below expects that 1 does not make the cap a
    // single-stream one.
    cap["singleStream"] = 1;
    source.PreloadCap(cap, "Vivex", "VX-3200");
    CapRefreshParams params;
    params.vendor = "Vivex";
    params.model = "VX-3200";
    // PreloadCap only files the cap; the refresh for the same vendor and model makes it the
    // current one. After a changed cap is preloaded, the refresh has to be repeated, as further
    // down.
    source.Refresh(params);
    QVERIFY(source.HasTDCap() && source.HasADCap() && !source.HasPDCap() && source.HasAcapCap());
    QVERIFY(source.HasDoorbell() && !source.IsIntercom());
    QVERIFY(!source.IsMultiDI());
    QVERIFY(!source.IsSingleStream());
    QCOMPARE(source.GetDINum(), 2);
    QCOMPARE(source.GetFirmwareList(), (QStringList{"2.1.0", "2.4.3"}));
    QCOMPARE(source.GetVideoStmProtocol("MJPEG"), QStringLiteral("HTTP"));
    // A type the cap does not list gives an empty protocol. The user-defined source differs here,
    // with RTSP as its fallback.
    QCOMPARE(source.GetVideoStmProtocol("H.265"), QString());
    QVERIFY(source.GetMntTypeDispMode(GetTextByKey("camera_ceiling"), "1"));
    QVERIFY(!source.GetMntTypeDispMode(GetTextByKey("camera_ceiling"), "fisheye"));
    QVERIFY(!source.GetMntTypeDispMode(GetTextByKey("camera_wall_mount"), "1"));
    QVERIFY(!source.GetMntTypeDispMode(GetTextByKey("camera_floor_mount"), "1"));
    // A detection count that is no number reads as none, without a throw.
    cap["TDCap"] = Parse(R"({"odd":1})");
    cap["ADCap"] = "many";
    source.PreloadCap(cap, "Vivex", "VX-3200");
    source.Refresh(params);
    QVERIFY(!source.HasTDCap() && !source.HasADCap());
}

// With no cap loaded the queries must answer with something harmless for the caller, and log an
// error where data was expected.
void TestCapSources::queriesWithoutCap()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    UpnpCapInfo source(nullptr);
    QCOMPARE(source.GetTvStandardList(), QStringList());
    QVERIFY(log.Text().contains("data is not ready"));
    QCOMPARE(source.GetCurrentCameraCapStr(), QString());
    // Without a cap a display mode counts as allowed. Once a cap is there, its entries decide.
    QVERIFY(source.GetMntTypeDispMode(GetTextByKey("camera_ceiling"), "1"));
    QVERIFY(!source.HasPDCap() && !source.HasTDCap());
    QCOMPARE(source.GetFirmwareList(), QStringList());
    QCOMPARE(source.GetVideoStmProtocol("H.264"), QString());
    QVERIFY(log.Text().contains("video format 'H.264' not found in video cap list"));
}

// When a needed editor is gone, the source cannot build new parameters and falls back to those of
// the last load.
void TestCapSources::missingEditorSendsThePreviousParams()
{
    QVERIFY(CameraTest::Reset());
    FakeCameraEdit edit;
    ShowModel(edit, "Vivex", "VX-3200");
    UpnpCapInfo source(&edit);
    QSignalSpy refreshed(&source, &CameraCapInfo::SigRefreshed);
    QVERIFY(source.Refetch());
    QVERIFY(CameraTest::WaitFor([&] { return refreshed.size() == 1; }));
    // Taken after the reply, when the source goes by the firmware of that reply. Sending these
    // parameters again therefore finds the kept reply, where a fresh "default_firmware" would ask
    // the server.
    const Json::Value before = source.GetParams();
    edit.Remove(AbstractCameraEdit::EDITOR_CHANNEL);
    ShowModel(edit, "Hanwo", "HW-5500");
    // ShowModel has just filled the channel combo again, so it has to be removed a second time.
    edit.Remove(AbstractCameraEdit::EDITOR_CHANNEL);
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    // The model shown now is not read: the kept reply of the parameters before answers.
    QCOMPARE(source.Refetch(), false);
    QVERIFY(log.Text().contains("One of vendor, model, firmware, channel editor is invalid"));
    QCOMPARE(CameraTest::Compact(source.GetParams()), CameraTest::Compact(before));
    QCOMPARE(source.GetDeviceCap().streamCnt, 3);
}

// Runs all three sources and a camera record with full logging, then searches the text for
// passwords.
void TestCapSources::noPasswordInTheLog()
{
    QVERIFY(CameraTest::Reset());
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    // Every category at its most talkative: the request road logs the bodies too.
    DebugLogger::Instance()->SetAllLevels(DebugLogger::LOG_DEBUG3);
    FakeCameraEdit edit;
    ShowModel(edit, "Vivex", "VX-3200");
    ShowConnection(edit, "127.0.3.4", "80", "probe-secret");
    edit.Line(AbstractCameraEdit::EDITOR_SOURCE_PATH, "/live");
    edit.Combo(AbstractCameraEdit::EDITOR_VIDEO_TYPE, QStringList{"H.264"});
    OnvifCapInfo probe(&edit);
    UpnpCapInfo list(&edit);
    UserDefinedCapInfo user(&edit);
    CamInfo record(nullptr, 0);
    // The spies are attached before the loads start, so no end signal can be missed.
    QSignalSpy probed(&probe, &CameraCapInfo::SigRefreshed), listed(&list, &CameraCapInfo::SigRefreshed),
        measured(&user, &CameraCapInfo::SigRefreshed), loaded(&record, &CamInfo::SigCamInfoRefresh);
    probe.Refetch();
    list.Refetch();
    user.Refetch();
    record.SetCamId(1);
    record.Refresh(true);
    QVERIFY(CameraTest::WaitFor(
        [&] { return !probed.isEmpty() && !listed.isEmpty() && !measured.isEmpty() && !loaded.isEmpty(); }));
    // Its end is not awaited: the text is read right after, so it adds what is logged during the
    // call itself.
    list.Refetch();
    const QString text = log.Text();
    // The level goes down before the checks, because a failing check leaves the function at once
    // and later tests would then run with full logging.
    DebugLogger::Instance()->SetAllLevels(DebugLogger::LOG_NOTICE);
    // These messages have to be present. Without them an empty log would pass the password search
    // too.
    QVERIFY(text.contains("Cap retrieved = '") && text.contains("Sending camera cap web api"));
    QVERIFY(text.contains("Cam info = '"));
    // One password is typed into the editor above. The other two are not, so they could reach the
    // log only with the server's replies. A failure names the text that was found.
    for (const char* secret : {"probe-secret", "vivex-factory", "cam-secret-1"})
        QVERIFY2(!text.contains(secret), secret);
}

// The class is declared in no header, so callers get it through this function as a plain QObject.
// It has no parent, and the caller owns it.
QObject* NewTestCapSources()
{
    return new TestCapSources;
}
#include "TestCapSources.moc"
