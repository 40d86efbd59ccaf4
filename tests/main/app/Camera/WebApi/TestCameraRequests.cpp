// The camera requests that take their parameters from a record: the connection test, the
// capability renewal and change, the snapshot, the LAN search, the privilege profile and the
// audio patterns, against the test server (parameters as logged there, replies as scripted).
#include "../CameraRequestsTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Cgi/CamSearcher.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/WebApi/AudioPatternLister.h"
#include "main/app/Camera/WebApi/CapRenewer.h"
#include "main/app/Camera/WebApi/ConnectionTester.h"
#include "main/app/Camera/WebApi/ProfileLoader.h"
#include "main/app/Camera/WebApi/SnapshotLoader.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

using namespace CameraRequestsTest;
using CameraTest::Compact;
using CameraTest::Requests;
using CameraTest::WaitFor;

class TestCameraRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(CameraTest::Start(), CameraTest::Server().ErrorText()); }
    void cleanup() { CameraTest::Settle(0); }
    void paramsOfTheCapabilityRequests_data();
    void paramsOfTheCapabilityRequests();
    void requestsAsTheServerGetsThem();
    void connectionTestReplies_data();
    void connectionTestReplies();
    void renewAndChangeReplies_data();
    void renewAndChangeReplies();
    void aNewTestAbortsTheOlder();
    void snapshotParams_data();
    void snapshotParams();
    void snapshotReplies_data();
    void snapshotReplies();
    void snapshotOfAPictureTooLarge();
    void snapshotOfASavedCameraReadsItAgain();
    void snapshotOfACameraThatFailsToLoad();
    void searchRunsToItsEnd();
    void searchCountsAheadOfTheList();
    void searchStartRefused_data();
    void searchStartRefused();
    void abortStopsThePolling();
    void startWhilePollingStartsOver();
    void profileKeepsKnownDevices();
    void profileReplies();
    void profileRefreshTwice();
    void audioPatterns();
    void audioPatternReplies_data();
    void audioPatternReplies();
    void noPasswordInTheLog();
};

namespace {
const QString kCap = QStringLiteral("ULVO.Tarnwatch.CameraCap");
const QString kSearch = QStringLiteral("ULVO.Tarnwatch.Camera.Search");

CapRefreshParams Params(const QString& vendor, const QString& model, const QString& firmware, const QString& channel,
                        const QString& sourcePath, const QString& videoType = "H.264")
{
    CapRefreshParams p;
    p.camId = 0;
    p.vendor = vendor;
    p.model = model;
    p.firmware = firmware;
    p.ip = QStringLiteral("127.0.0.41");
    p.port = 554;
    p.channel = channel;
    p.user = QStringLiteral("admin");
    p.password = QStringLiteral("s3cret-pw");
    p.streamingType = QStringLiteral("RTSP");
    p.sourcePath = sourcePath;
    p.videoType = videoType;
    return p;
}

QString Str(const Json::Value& params, const char* key)
{
    return QString::fromStdString(params[key].asString());
}

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A PNG that declares a size without holding its pixels.
QByteArray PngDeclaring(quint32 width, quint32 height)
{
    QByteArray png = Png(1, 1);
    // The header chunk follows the 8-byte signature: length, "IHDR", width, height, ... CRC.
    qToBigEndian(width, reinterpret_cast<uchar*>(png.data()) + 16);
    qToBigEndian(height, reinterpret_cast<uchar*>(png.data()) + 20);
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= uchar(png.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    qToBigEndian(crc ^ 0xFFFFFFFFu, reinterpret_cast<uchar*>(png.data()) + 29);
    return png;
}

} // namespace

void TestCameraRequests::paramsOfTheCapabilityRequests_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("testModel");
    QTest::addColumn<QString>("renewModel");
    QTest::addColumn<QString>("testChannel");
    QTest::addColumn<QString>("renewPath");
    QTest::newRow("empty firmware and channel") << "Axan"
                                                << ""
                                                << ""
                                                << ""
                                                << "Axan AX-100M"
                                                << "Axan AX-100M"
                                                << "1"
                                                << "";
    QTest::newRow("firmware and channel") << "Axan"
                                          << "2.1"
                                          << "3"
                                          << ""
                                          << "Axan AX-100M|2.1"
                                          << "Axan AX-100M"
                                          << "3"
                                          << "";
    QTest::newRow("empty vendor") << ""
                                  << ""
                                  << "1"
                                  << ""
                                  << " AX-100M"
                                  << " AX-100M"
                                  << "1"
                                  << "";
    QTest::newRow("path with reserved characters") << "User"
                                                   << ""
                                                   << ""
                                                   << "/a b?c=d"
                                                   << "User AX-100M"
                                                   << "User AX-100M"
                                                   << "1"
                                                   << "%2Fa%20b%3Fc%3Dd";
    QTest::newRow("unreserved and UTF-8") << "User"
                                          << ""
                                          << ""
                                          << "/Kamera-ä_1.~"
                                          << "User AX-100M"
                                          << "User AX-100M"
                                          << "1"
                                          << "%2FKamera-%C3%A4_1.~";
}

void TestCameraRequests::paramsOfTheCapabilityRequests()
{
    QFETCH(QString, vendor);
    QFETCH(QString, firmware);
    QFETCH(QString, channel);
    QFETCH(QString, path);
    const CapRefreshParams params = Params(vendor, "AX-100M", firmware, channel, path);
    const Json::Value test = ConnectionTester::BuildParams(params);
    const Json::Value renew = CapRenewer::BuildRenewParams(params);
    QTEST(Str(test, "camModel"), "testModel");
    QTEST(Str(renew, "camModel"), "renewModel");
    QTEST(Str(test, "camChannel"), "testChannel");
    QCOMPARE(Str(renew, "camChannel"), channel);
    QCOMPARE(Str(test, "camSourcePath"), path);
    QTEST(Str(renew, "camSourcePath"), "renewPath");
    QCOMPARE(Str(test, "camPassWord"), QStringLiteral("s3cret-pw"));
    QCOMPARE(Str(renew, "camPassWord"), QStringLiteral("s3cret-pw"));
    QCOMPARE(CapRenewer::BuildChangeParams(params).getMemberNames(),
             (std::vector<std::string>{"camIP", "camPort", "camVendor"}));
}

void TestCameraRequests::requestsAsTheServerGetsThem()
{
    QVERIFY(Reset());
    const CapRefreshParams params = Params("Axan", "AX-100M", "", "", "/live");
    ConnectionTester tester(nullptr);
    CapRenewer renewer(nullptr);
    QSignalSpy tested(&tester, &ConnectionTester::SigTested);
    QSignalSpy renewed(&renewer, &CapRenewer::SigCapRenewed);
    QSignalSpy updated(&renewer, &CapRenewer::SigCapUpdated);
    tester.TestConnection(params);
    renewer.RenewCap(params);
    QVERIFY(WaitFor([&] { return !tested.isEmpty() && !renewed.isEmpty(); }));
    renewer.UpdateCap(params);
    QVERIFY(WaitFor([&] { return !updated.isEmpty(); }));
    const QJsonObject test = ParamsOf(Requests(kCap, "CameraTest").first());
    QCOMPARE(test.value("camPort"), QJsonValue("554"));
    QCOMPARE(test.value("camId"), QJsonValue(0));
    QCOMPARE(test.value("camChannel"), QJsonValue("1"));
    QCOMPARE(test.value("camStreamingType"), QJsonValue("RTSP"));
    QCOMPARE(test.keys().size(), 10);
    const QJsonObject renew = ParamsOf(Requests(kCap, "RenewCap").first());
    QCOMPARE(renew.value("camSourcePath"), QJsonValue("%2Flive"));
    QCOMPARE(renew.value("camChannel"), QJsonValue(""));
    const QJsonArray change = Requests(kCap, "ChangeCap");
    QCOMPARE(ParamsOf(change.first()),
             (QJsonObject{{"camIP", "127.0.0.41"}, {"camPort", "554"}, {"camVendor", "Axan"}}));
    for (const char* method : {"CameraTest", "RenewCap", "ChangeCap"}) {
        const QJsonObject record = Requests(kCap, method).first().toObject();
        QCOMPARE(record.value("version").toInt(), 1);
        QCOMPARE(ServerOf(record), 0);
    }
    QCOMPARE(tested.first().at(0).toString(), QString());
    QCOMPARE(renewed.first(), (QList<QVariant>{true, QString()}));
    QCOMPARE(updated.first().at(0).toString(), QString());
}

void TestCameraRequests::connectionTestReplies_data()
{
    QTest::addColumn<QJsonObject>("data"); // the reply's data; "error" scripts a failure instead
    QTest::addColumn<QString>("error");
    QTest::newRow("reached") << QJsonObject{{"result", 0}} << QString();
    QTest::newRow("no result") << QJsonObject{} << QString();
    QTest::newRow("result not a number") << QJsonObject{{"result", "3"}} << QString();
    QTest::newRow("not reached, no reason") << QJsonObject{{"result", 3}} << GetTextByKey("tq_common_error_system");
    QTest::newRow("not reached with a code") << QJsonObject{{"result", 3}, {"error", QJsonObject{{"code", 402}}}}
                                             << GetErrorMsg(CameraTest::Parse(R"({"error": {"code": 402}})"));
    QTest::newRow("failed call") << QJsonObject{{"error", 402}}
                                 << GetErrorMsg(CameraTest::Parse(R"({"error": {"code": 402}})"));
}

void TestCameraRequests::connectionTestReplies()
{
    QFETCH(QJsonObject, data);
    QVERIFY(Reset());
    if (data.value("error").isDouble())
        QVERIFY(ScriptError(kCap, "CameraTest", data.value("error").toInt()));
    else
        QVERIFY(ScriptData(kCap, "CameraTest", data));
    ConnectionTester tester(nullptr);
    QSignalSpy tested(&tester, &ConnectionTester::SigTested);
    tester.TestConnection(Params("Axan", "AX-100M", "", "", ""));
    QVERIFY(WaitFor([&] { return !tested.isEmpty(); }));
    QTEST(tested.first().at(0).toString(), "error");
}

void TestCameraRequests::renewAndChangeReplies_data()
{
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("needUpdate");
    QTest::newRow("differs") << QJsonObject{{"Isdiff", true}} << false << true;
    QTest::newRow("same") << QJsonObject{{"Isdiff", false}} << false << false;
    QTest::newRow("no flag") << QJsonObject{} << false << false;
    QTest::newRow("flag as text") << QJsonObject{{"Isdiff", "true"}} << false << false;
    QTest::newRow("failed") << QJsonObject{} << true << false;
}

void TestCameraRequests::renewAndChangeReplies()
{
    QFETCH(QJsonObject, data);
    QFETCH(bool, fail);
    QVERIFY(Reset());
    for (const char* method : {"RenewCap", "ChangeCap"}) {
        if (fail)
            QVERIFY(ScriptError(kCap, method, 400));
        else
            QVERIFY(ScriptData(kCap, method, data));
    }
    CapRenewer renewer(nullptr);
    QSignalSpy renewed(&renewer, &CapRenewer::SigCapRenewed);
    QSignalSpy updated(&renewer, &CapRenewer::SigCapUpdated);
    renewer.RenewCap(Params("Axan", "AX-100M", "", "", ""));
    QVERIFY(WaitFor([&] { return !renewed.isEmpty(); }));
    renewer.UpdateCap(Params("Vivex", "", "", "", ""));
    QVERIFY(WaitFor([&] { return !updated.isEmpty(); }));
    QTEST(renewed.first().at(0).toBool(), "needUpdate");
    const QString expected = fail ? GetErrorMsg(CameraTest::Parse(R"({"error": {"code": 400}})")) : QString();
    QCOMPARE(renewed.first().at(1).toString(), expected);
    QCOMPARE(updated.first().at(0).toString(), expected);
}

void TestCameraRequests::aNewTestAbortsTheOlder()
{
    QVERIFY(Reset());
    // The first request is answered late, and as a failure.
    QVERIFY(
        CameraTest::Server().Script({{"api", kCap},
                                     {"method", "CameraTest"},
                                     {"delay_ms", 400},
                                     {"count", 1},
                                     {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"result", 3}}}}}}));
    ConnectionTester tester(nullptr);
    QSignalSpy tested(&tester, &ConnectionTester::SigTested);
    tester.TestConnection(Params("Axan", "AX-100M", "", "", ""));
    QVERIFY(WaitFor([] { return Requests(kCap, "CameraTest").size() == 1; }));
    tester.TestConnection(Params("Axan", "AX-200", "", "", ""));
    QVERIFY(WaitFor([&] { return !tested.isEmpty(); }));
    CameraTest::Settle(700);
    QCOMPARE(tested.size(), 1);
    // The answer is the second request's (the scripted failure went to the first).
    QCOMPARE(tested.first().at(0).toString(), QString());
    QCOMPARE(ParamsOf(Requests(kCap, "CameraTest").last()).value("camModel"), QJsonValue("Axan AX-200"));
}

void TestCameraRequests::snapshotParams_data()
{
    QTest::addColumn<int>("serverId");
    QTest::addColumn<int>("camId");
    QTest::newRow("logged-in server") << 0 << 7;
    QTest::newRow("recording server") << 3 << 21;
}

void TestCameraRequests::snapshotParams()
{
    QFETCH(int, serverId);
    CameraTest::InstallCameras(R"([{"id": 7, "ownerHbId": 3, "camIdOnRecServer": 21, "isStatusUnrecognized": false}])");
    QVERIFY(Reset());
    SnapshotLoader loader(nullptr, serverId);
    QSignalSpy loaded(&loader, &SnapshotLoader::SigLoaded);
    CapRefreshParams params = Params("Axan", "AX-100M", "", "", "/a b", "H 264+");
    params.camId = 7;
    loader.LoadSnapshot(params);
    QVERIFY(WaitFor([&] { return !loaded.isEmpty(); }));
    const QJsonArray requests = Requests(kCap, "GetSnapshot");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(ServerOf(requests.first()), 0);
    const QJsonObject sent = ParamsOf(requests.first());
    QTEST(sent.value("camId").toInt(), "camId");
    QCOMPARE(sent.value("camVideoType"), QJsonValue("H%20264%2B"));
    QCOMPARE(sent.value("camSourcePath"), QJsonValue("/a b"));
    QCOMPARE(sent.value("camModel"), QJsonValue("Axan AX-100M"));
    QCOMPARE(sent.value("camChannel"), QJsonValue("1"));
    QCOMPARE(sent.value("camPort"), QJsonValue("554"));
    QCOMPARE(sent.value("camPassword"), QJsonValue("s3cret-pw"));
    QVERIFY(!sent.contains("camPassWord"));
    QCOMPARE(sent.value("jsonResponse"), QJsonValue(true));
    CameraTest::InstallCameras("[]");
}

void TestCameraRequests::snapshotReplies_data()
{
    QTest::addColumn<int>("script"); // 0 the server's picture, 1 a reply without "img", 2 not a picture, 3 a failure
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QSize>("size");
    QTest::newRow("picture") << 0 << false << QSize(64, 48);
    QTest::newRow("no img") << 1 << false << QSize();
    QTest::newRow("img not a picture") << 2 << false << QSize();
    QTest::newRow("failure") << 3 << true << QSize();
}

void TestCameraRequests::snapshotReplies()
{
    QFETCH(int, script);
    QVERIFY(Reset());
    if (script == 1)
        QVERIFY(ScriptData(kCap, "GetSnapshot", {{"contentType", "image/jpeg"}}));
    if (script == 2)
        QVERIFY(ScriptData(kCap, "GetSnapshot", {{"img", "bm90IGFuIGltYWdl"}, {"contentType", "image/jpeg"}}));
    if (script == 3)
        QVERIFY(ScriptError(kCap, "GetSnapshot", 400));
    SnapshotLoader loader(nullptr, 0);
    QSignalSpy loaded(&loader, &SnapshotLoader::SigLoaded);
    loader.LoadSnapshot(Params("Axan", "AX-100M", "", "", ""));
    QVERIFY(WaitFor([&] { return !loaded.isEmpty(); }));
    QTEST(!loaded.first().at(0).toString().isEmpty(), "failed");
    const QImage image = loaded.first().at(1).value<QImage>();
    QTEST(image.isNull() ? QSize() : image.size(), "size");
}

void TestCameraRequests::snapshotOfAPictureTooLarge()
{
    Json::Value data(Json::objectValue);
    data["contentType"] = "image/png";
    data["img"] = Png(2, 3).toBase64().toStdString();
    QCOMPARE(SnapshotLoader::DecodeImage(data).size(), QSize(2, 3));
    // Refused from its header alone: a picture that large is never decoded.
    data["img"] = PngDeclaring(8193, 2).toBase64().toStdString();
    QVERIFY(SnapshotLoader::DecodeImage(data).isNull());
    data["img"] = PngDeclaring(2, 40000).toBase64().toStdString();
    QVERIFY(SnapshotLoader::DecodeImage(data).isNull());
    data["img"] = 5;
    QVERIFY(SnapshotLoader::DecodeImage(data).isNull());
}

void TestCameraRequests::snapshotOfASavedCameraReadsItAgain()
{
    QVERIFY(Reset());
    SnapshotLoader loader(nullptr, 0);
    QSignalSpy loaded(&loader, &SnapshotLoader::SigLoaded);
    for (int round = 1; round <= 2; ++round) {
        loader.LoadSnapshot(0, 1);
        QVERIFY(WaitFor([&] { return loaded.size() == round; }));
        QCOMPARE(Requests("ULVO.Tarnwatch.Camera", "GetInfo").size(), round);
    }
    QCOMPARE(loaded.last().at(0).toString(), QString());
    const QJsonObject sent = ParamsOf(Requests(kCap, "GetSnapshot").last());
    const Json::Value& camera = loader.GetCamInfo()->GetJson();
    QCOMPARE(sent.value("camId").toInt(), 1);
    QCOMPARE(sent.value("camIP").toString(), QString::fromStdString(camera["host"].asString()));
    QCOMPARE(sent.value("camPassword").toString(), QStringLiteral("cam-secret-1"));
    QCOMPARE(sent.value("camStreamingType"), QJsonValue(""));
}

void TestCameraRequests::snapshotOfACameraThatFailsToLoad()
{
    QVERIFY(Reset());
    QVERIFY(ScriptError("ULVO.Tarnwatch.Camera", "GetInfo", 400));
    SnapshotLoader loader(nullptr, 0);
    QSignalSpy loaded(&loader, &SnapshotLoader::SigLoaded);
    loader.LoadSnapshot(0, 1);
    QVERIFY(WaitFor([&] { return !loaded.isEmpty(); }));
    QVERIFY(!loaded.first().at(0).toString().isEmpty());
    QVERIFY(loaded.first().at(1).value<QImage>().isNull());
    CameraTest::Settle(200);
    QCOMPARE(Requests(kCap, "GetSnapshot").size(), 0);
}

void TestCameraRequests::searchRunsToItsEnd()
{
    QVERIFY(Reset());
    CamSearcher searcher(nullptr);
    QSignalSpy started(&searcher, &CamSearcher::SigStartSearch);
    QSignalSpy found(&searcher, &CamSearcher::SigCamFound);
    QSignalSpy finished(&searcher, &CamSearcher::SigFinishSearch);
    searcher.StartSearch();
    QCOMPARE(started.size(), 1);
    QVERIFY(searcher.IsSearching());
    QVERIFY(WaitFor([&] { return found.size() == 2; }));
    // Between two polls the search still runs.
    QVERIFY(searcher.IsSearching());
    QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
    QVERIFY(!searcher.IsSearching());
    QCOMPARE(found.size(), 3);
    const CamSearchData first = found.at(0).at(0).value<CamSearchData>();
    QCOMPARE((QStringList{first.vendor, first.model, first.ip, first.mac}),
             (QStringList{"Axan", "AX-100M", "127.0.0.21", "00:11:32:00:00:21"}));
    QCOMPARE(first.port, 80);
    const CamSearchData last = found.at(2).at(0).value<CamSearchData>();
    QCOMPARE(last.model, QStringLiteral("N/A"));
    QCOMPARE(last.port, -1);
    const QJsonArray polls = Requests(kSearch, "GetInfo");
    QCOMPARE(polls.size(), 2);
    QCOMPARE(ParamsOf(polls.at(0)), (QJsonObject{{"target", "all"}, {"pid", 7}, {"offset", 0}}));
    QCOMPARE(ParamsOf(polls.at(1)), (QJsonObject{{"target", "all"}, {"pid", 7}, {"offset", 2}}));
    QCOMPARE(Requests(kSearch, "Start").size(), 1);
}

void TestCameraRequests::searchCountsAheadOfTheList()
{
    QVERIFY(Reset());
    const QJsonArray two{QJsonObject{{"vendor", "Axan"}, {"ip", "127.0.0.21"}, {"model", 5}},
                         QJsonObject{{"vendor", "Vivex"}, {"ip", "127.0.0.22"}, {"port", "80"}}};
    QVERIFY(ScriptData(kSearch, "GetInfo", {{"camCount", 3}, {"camList", two}}));
    CamSearcher searcher(nullptr);
    QSignalSpy found(&searcher, &CamSearcher::SigCamFound);
    searcher.StartSearch();
    // Two of the scripted reply, then the two of the server's first page.
    QVERIFY(WaitFor([&] { return found.size() == 4; }));
    // Members of the wrong kind read as their defaults.
    QCOMPARE(found.at(0).at(0).value<CamSearchData>().model, QStringLiteral("N/A"));
    QCOMPARE(found.at(1).at(0).value<CamSearchData>().port, -1);
    QCOMPARE(ParamsOf(Requests(kSearch, "GetInfo").at(1)).value("offset").toInt(), 3);
    searcher.Abort();
}

void TestCameraRequests::searchStartRefused_data()
{
    QTest::addColumn<QJsonObject>("start"); // empty: a failed call
    QTest::newRow("failed") << QJsonObject{};
    QTest::newRow("no pid") << QJsonObject{{"other", 1}};
    QTest::newRow("negative pid") << QJsonObject{{"pid", -1}};
}

void TestCameraRequests::searchStartRefused()
{
    QFETCH(QJsonObject, start);
    QVERIFY(Reset());
    if (start.isEmpty())
        QVERIFY(ScriptError(kSearch, "Start", 400));
    else
        QVERIFY(ScriptData(kSearch, "Start", start));
    CamSearcher searcher(nullptr);
    QSignalSpy finished(&searcher, &CamSearcher::SigFinishSearch);
    searcher.StartSearch();
    QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
    QVERIFY(!searcher.IsSearching());
    QCOMPARE(searcher.GetPid(), -1);
    CameraTest::Settle(200);
    QCOMPARE(Requests(kSearch, "GetInfo").size(), 0);
}

void TestCameraRequests::abortStopsThePolling()
{
    QVERIFY(Reset());
    CamSearcher searcher(nullptr);
    QSignalSpy found(&searcher, &CamSearcher::SigCamFound);
    QSignalSpy aborted(&searcher, &CamSearcher::SigAbortSearch);
    QSignalSpy finished(&searcher, &CamSearcher::SigFinishSearch);
    searcher.StartSearch();
    QVERIFY(WaitFor([&] { return found.size() == 2; }));
    searcher.Abort();
    QCOMPARE(aborted.size(), 1);
    QVERIFY(!searcher.IsSearching());
    // The next poll would carry no search id; none is sent.
    CameraTest::Settle(1500);
    QCOMPARE(Requests(kSearch, "GetInfo").size(), 1);
    QCOMPARE(finished.size(), 0);
    searcher.Abort();
    QCOMPARE(aborted.size(), 1);
}

void TestCameraRequests::startWhilePollingStartsOver()
{
    QVERIFY(Reset());
    CamSearcher searcher(nullptr);
    QList<QString> order;
    connect(&searcher, &CamSearcher::SigStartSearch, this, [&] { order.append("start"); });
    connect(&searcher, &CamSearcher::SigAbortSearch, this, [&] { order.append("abort"); });
    QSignalSpy found(&searcher, &CamSearcher::SigCamFound);
    QSignalSpy finished(&searcher, &CamSearcher::SigFinishSearch);
    searcher.StartSearch();
    QVERIFY(WaitFor([&] { return found.size() == 2; }));
    searcher.StartSearch();
    QCOMPARE(order, (QList<QString>{"start", "abort", "start"}));
    QVERIFY(WaitFor([&] { return !finished.isEmpty(); }));
    const QJsonArray polls = Requests(kSearch, "GetInfo");
    QCOMPARE(ParamsOf(polls.at(1)).value("offset").toInt(), 0);
}

void TestCameraRequests::profileKeepsKnownDevices()
{
    CameraTest::InstallCameras(R"([{"id": 3, "ownerHbId": 0, "camIdOnRecServer": 3, "isStatusUnrecognized": false}])");
    const QJsonArray list{
        QJsonObject{{"type", 0}, {"objId", 3}, {"groupingId", 0}, {"objName", "Lobby"}, {"liveview", true}},
        QJsonObject{{"type", 0}, {"objId", 99}, {"groupingId", 0}},
        QJsonObject{{"type", 5}, {"objName", "Door"}, {"status", "2"}},
        QJsonObject{{"type", 1}, {"objId", 0}, {"objName", "Local"}, {"deviceType", 4}},
        // A camera group's id is no server id: kept. All cameras of a server: kept while the
        // server is known.
        QJsonObject{{"type", 1}, {"objId", 42}}, QJsonObject{{"type", 2}, {"objId", 0}, {"groupingId", 77}},
        QJsonObject{{"type", 2}, {"objId", 0}, {"groupingId", 0}, {"objName", "All local"}}};
    QVERIFY(Reset({{"data", QJsonObject{{"LoadProfile", QJsonObject{{"authCamList", list}}}}}}));
    ProfileLoader loader(nullptr);
    QSignalSpy before(&loader, &ProfileLoader::SigBeforeRefresh);
    QSignalSpy success(&loader, &ProfileLoader::SigRefreshSuccess);
    loader.Refresh();
    QCOMPARE(before.size(), 1);
    QVERIFY(WaitFor([&] { return !success.isEmpty(); }));
    const QList<CamProfileData> kept = success.first().at(0).value<QList<CamProfileData>>();
    QCOMPARE(kept.size(), 5);
    QCOMPARE(kept.at(0).objName, QStringLiteral("Lobby"));
    QVERIFY(kept.at(0).liveview && !kept.at(0).playback);
    QCOMPARE(kept.at(1).type, 5);
    QCOMPARE(kept.at(1).objId, -1);
    QCOMPARE(kept.at(1).status, 1);
    QCOMPARE(kept.at(2).deviceType, 4);
    QCOMPARE(kept.at(3).objId, 42);
    QCOMPARE(kept.at(4).objName, QStringLiteral("All local"));
    QCOMPARE(Requests("ULVO.Tarnwatch.UserPrivilege", "LoadProfile").size(), 1);
    QCOMPARE(QMetaType::type("CamProfileData") != QMetaType::UnknownType, true);
    QCOMPARE(QMetaType::type("CamProfileDataList") != QMetaType::UnknownType, true);
    CameraTest::InstallCameras("[]");
}

void TestCameraRequests::profileReplies()
{
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    QList<CamProfileData> list;
    ProfileLoader::ParseProfileData(Data(R"({"authCamList": []})"), list);
    QVERIFY(list.isEmpty());
    QVERIFY(!log.Text().contains("Profile data not contain valid cam list"));
    ProfileLoader::ParseProfileData(Data(R"({"other": []})"), list);
    QVERIFY(list.isEmpty());
    QVERIFY(log.Text().contains("Profile data not contain valid cam list"));
    ProfileLoader::ParseProfileData(Data(R"({"authCamList": {"type": 5}})"), list);
    QVERIFY(list.isEmpty());

    QVERIFY(Reset());
    QVERIFY(ScriptError("ULVO.Tarnwatch.UserPrivilege", "LoadProfile", 400));
    ProfileLoader loader(nullptr);
    QSignalSpy failed(&loader, &ProfileLoader::SigRefreshFailed);
    loader.Refresh();
    QVERIFY(WaitFor([&] { return !failed.isEmpty(); }));
    QCOMPARE(failed.first().at(0).toString(), GetErrorMsg(Data(R"({"error": {"code": 400}})")));
}

void TestCameraRequests::profileRefreshTwice()
{
    QVERIFY(Reset());
    QVERIFY(ScriptDelay("ULVO.Tarnwatch.UserPrivilege", "LoadProfile", 400));
    ProfileLoader loader(nullptr);
    QSignalSpy before(&loader, &ProfileLoader::SigBeforeRefresh);
    QSignalSpy success(&loader, &ProfileLoader::SigRefreshSuccess);
    loader.Refresh();
    QVERIFY(WaitFor([] { return Requests("ULVO.Tarnwatch.UserPrivilege", "LoadProfile").size() == 1; }));
    loader.Refresh();
    QCOMPARE(before.size(), 2);
    QVERIFY(WaitFor([&] { return !success.isEmpty(); }));
    CameraTest::Settle(700);
    QCOMPARE(success.size(), 1);
}

void TestCameraRequests::audioPatterns()
{
    QVERIFY(Reset());
    AudioPatternLister lister(nullptr, 0);
    QSignalSpy listed(&lister, &AudioPatternLister::SigListed);
    lister.List();
    QVERIFY(WaitFor([&] { return !listed.isEmpty(); }));
    QCOMPARE(listed.first().at(0).toString(), QString());
    const QList<AudioPatternData> patterns = listed.first().at(1).value<QList<AudioPatternData>>();
    QCOMPARE(patterns.size(), 5);
    QList<bool> valid;
    for (const AudioPatternData& pattern : patterns)
        valid.append(pattern.IsValid());
    // Only built-in clips of a known name can play; an uploaded sound has no display name.
    QCOMPARE(valid, (QList<bool>{true, true, true, false, false}));
    QCOMPARE(patterns.at(0).displayName, GetAudioClipDisplayName("Bell"));
    QVERIFY(!patterns.at(0).displayName.isEmpty());
    QVERIFY(patterns.at(2).isDefault);
    QCOMPARE(patterns.at(2).fmt, QStringLiteral(".mp3"));
    QCOMPARE(patterns.at(3).fmt, QStringLiteral(".wav"));
    QCOMPARE(patterns.at(3).desc, QStringLiteral("Uploaded at the gate"));
    QVERIFY(!patterns.at(3).isDefault);
    const QJsonObject record = Requests("ULVO.Tarnwatch.AudioPattern", "List").first().toObject();
    QCOMPARE(record.value("version").toInt(), 1);
}

void TestCameraRequests::audioPatternReplies_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("firstValid");
    QTest::newRow("object") << QByteArray(R"({"audioPattern": {"id": 1}})") << 0 << false;
    QTest::newRow("text") << QByteArray(R"({"audioPattern": "Bell"})") << 0 << false;
    QTest::newRow("null") << QByteArray(R"({"audioPattern": null})") << 0 << false;
    QTest::newRow("missing") << QByteArray(R"({})") << 0 << false;
    QTest::newRow("length 0") << QByteArray(R"({"audioPattern": [{"id": 1, "length": 0, "name": "Bell"}]})") << 1
                              << false;
    QTest::newRow("id 0") << QByteArray(R"({"audioPattern": [{"id": 0, "length": 3, "name": "Bell"}]})") << 1 << false;
    QTest::newRow("wrong kinds") << QByteArray(R"({"audioPattern": [{"id": "1", "length": 3, "name": "Bell"}, 7]})")
                                 << 2 << false;
    QTest::newRow("valid") << QByteArray(R"({"audioPattern": [{"id": 4, "length": 3, "name": "Siren"}]})") << 1 << true;
}

void TestCameraRequests::audioPatternReplies()
{
    QFETCH(QByteArray, data);
    const QList<AudioPatternData> patterns = AudioPatternLister::ParsePatterns(CameraTest::Parse(data), 4);
    QTEST(patterns.size(), "count");
    if (!patterns.isEmpty()) {
        QTEST(patterns.first().IsValid(), "firstValid");
        QCOMPARE(patterns.first().serverId, 4);
    }
}

void TestCameraRequests::noPasswordInTheLog()
{
    QVERIFY(Reset());
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3);
    ConnectionTester tester(nullptr);
    CapRenewer renewer(nullptr);
    SnapshotLoader loader(nullptr, 0);
    QSignalSpy tested(&tester, &ConnectionTester::SigTested);
    QSignalSpy renewed(&renewer, &CapRenewer::SigCapRenewed);
    QSignalSpy loaded(&loader, &SnapshotLoader::SigLoaded);
    const CapRefreshParams params = Params("Axan", "AX-100M", "", "", "");
    tester.TestConnection(params);
    renewer.RenewCap(params);
    loader.LoadSnapshot(params);
    QVERIFY(WaitFor([&] { return !tested.isEmpty() && !renewed.isEmpty() && !loaded.isEmpty(); }));
    QVERIFY(log.Text().contains("Test connection params"));
    QVERIFY(log.Text().contains("Sending load snapshot webapi"));
    QVERIFY2(!log.Text().contains("s3cret-pw"), qPrintable(log.Text()));
}

QObject* NewTestCameraRequests()
{
    return new TestCameraRequests;
}

#include "TestCameraRequests.moc"
