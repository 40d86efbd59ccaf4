// The batch wizards' request object against the test server's camera-batch route: verify
// merged by id hash, the wire form of a batch, check, the add modes and the progress loop.
#include "main/app/Camera/List/CamBatchAddHelper.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Calls CamBatchAddHelper as a wizard would and checks both ends: the signals it emits and the
// requests the test server recorded. Replies arrive later, so a test sets up its signal spies,
// makes the call, waits on a spy and only then reads the last request's parameters. Where the
// server's own answer does not fit the case, a scripted reply is registered before the call. The
// free functions that read replies are also called directly with hand-written JSON.
const QString kWizardApi = QStringLiteral("ULVO.Tarnwatch.Camera.Wizard");

// Fills in the fields the tests vary and fixes the rest. The name is built from the hash, so
// Cam("c", ...) is called "Cam c", which lets a test tell which row a record came from.
CamVerifyData Cam(const QString& hash, const QString& vendor, const QString& model, const QString& password)
{
    CamVerifyData cam;
    cam.idHash = hash;
    cam.vendor = vendor;
    cam.model = model;
    cam.password = password;
    cam.ip = QStringLiteral("127.0.0.1");
    cam.port = 8080;
    cam.name = QStringLiteral("Cam ") + hash;
    cam.user = QStringLiteral("admin");
    return cam;
}

} // namespace

// Each test uses a local helper of its own; what they share is the test server, which init resets
// before every test and every data row.
class TestCamBatchAddHelper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void verifyMergesRecordsByIdHash();
    void verifyOfNothingSendsNothing();
    void verifyReplyWithoutResultsKeepsRecords();
    void checkDropsEmptyNames();
    void addModes_data();
    void addModes();
    void progressPollsUntilTheProcessEnds_data();
    void progressPollsUntilTheProcessEnds();
    void batchEditSendsItsParamsAndLogsNoPassword();
};

void TestCamBatchAddHelper::init()
{
    // The tests compare exact request counts, such as a single BatAddProgressDone for each row, so
    // requests left from an earlier row would break them.
    QVERIFY(CameraTest::Reset());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("global-stores"), QJsonObject()).isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-batch"), QJsonObject()).isNull());
}

void TestCamBatchAddHelper::cleanup()
{
    // Requests still open are aborted first, and then the deletes this queues are run, so that
    // nothing from this test reaches the next one.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

void TestCamBatchAddHelper::verifyMergesRecordsByIdHash()
{
    CamBatchAddHelper helper(nullptr);
    QSignalSpy verified(&helper, &CamBatchAddHelper::SigVerified);
    // Two rows with one hash: both are sent, the later one is kept. The route fails a camera
    // without a password.
    helper.VerifyCam({Cam("a", "Axis", "P1", "x"), Cam("a", "Axis", "P2", ""), Cam("c", "ONVIF", "Any", "y"),
                      Cam("d", "onvif", "Own", "z")});
    QVERIFY(verified.wait(15000));
    const QJsonArray sent =
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify"))["camList"]
            .toArray();
    // Merging affects the records, not the request: four rows go out and three records, a, c and
    // d, come back.
    QCOMPARE(sent.size(), 4);
    // The model "Any" of an ONVIF camera is sent under a generic name, while a specific model such
    // as "Own" goes out unchanged, even with the vendor in lower case.
    QCOMPARE(sent[2].toObject()["model"].toString(), QStringLiteral("Generic_ONVIF"));
    QCOMPARE(sent[3].toObject()["model"].toString(), QStringLiteral("Own"));
    QCOMPARE(sent[0].toObject()["username"].toString(), QStringLiteral("admin"));
    // The id hash travels as tmpId, the key by which the results in the reply are matched to their
    // records.
    QCOMPARE(sent[0].toObject()["tmpId"].toString(), QStringLiteral("a"));
    QCOMPARE(sent[0].toObject()["port"].toInt(), 8080);
    const QList<CamVerifyData> records = verified.first().first().value<QList<CamVerifyData>>();
    QCOMPARE(records.size(), 3);
    // Looked up by hash so that the test does not depend on the order of the records in the
    // signal.
    QHash<QString, CamVerifyData> byHash;
    for (const CamVerifyData& record : records)
        byHash.insert(record.idHash, record);
    // P2 shows that the later row won. It has no password, so its state is 1 for failed, while c
    // with a password ends at 0.
    QCOMPARE(byHash["a"].model, QStringLiteral("P2"));
    QCOMPARE(byHash["a"].authState, 1);
    QCOMPARE(byHash["c"].authState, 0);
    QCOMPARE(byHash["c"].name, QStringLiteral("Cam c"));
}

void TestCamBatchAddHelper::verifyOfNothingSendsNothing()
{
    CamBatchAddHelper helper(nullptr);
    QSignalSpy before(&helper, &CamBatchAddHelper::SigBeforeCamVerify);
    QSignalSpy verified(&helper, &CamBatchAddHelper::SigVerified);
    helper.VerifyCam({});
    // Checked without a wait: for an empty list both signals must have been emitted by the time
    // VerifyCam returns.
    QCOMPARE(before.size(), 1);
    QCOMPARE(verified.size(), 1);
    QVERIFY(verified.first().first().value<QList<CamVerifyData>>().isEmpty());
    // Gives a request sent by mistake time to reach the server; counting at once could miss it.
    CameraTest::Settle(100);
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CamBatAddVerify")).size(),
             0);
}

void TestCamBatchAddHelper::verifyReplyWithoutResultsKeepsRecords()
{
    // Needs no server, since the function changes the given hash in place.
    QHash<QString, CamVerifyData> records{{"a", Cam("a", "Axis", "P1", "x")}};
    ApplyVerifyResults(records, CameraTest::Parse(R"({"other": 1})"));
    // Without a resultList the record is neither verified (0) nor failed (1) but stands at 2.
    QCOMPARE(records["a"].authState, 2);
    // No "result" fails the record, no "name" empties it, an unknown id is skipped.
    ApplyVerifyResults(records, CameraTest::Parse(R"({"resultList": [{"tmpId": "a"}, {"tmpId": "zz", "result": 0}]})"));
    // The entry "zz" reports success, yet it must not add a record of its own.
    QCOMPARE(records.size(), 1);
    QCOMPARE(records["a"].authState, 1);
    QVERIFY(records["a"].name.isEmpty());
}

void TestCamBatchAddHelper::checkDropsEmptyNames()
{
    // Scripted for one call, so that the list holds an empty name between two commas: "Gate,,Door"
    // must come out as Gate and Door.
    QVERIFY(CameraTest::Server().Script(
        {{"api", kWizardApi},
         {"method", "CamBatAddCheck"},
         {"count", 1},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"dupNameList", "Gate,,Door"}}}}}}));
    CamBatchAddHelper helper(nullptr);
    QSignalSpy checked(&helper, &CamBatchAddHelper::SigChecked);
    helper.CheckCam({Cam("a", "Axis", "P1", "x")}, 0);
    QVERIFY(checked.wait(15000));
    QCOMPARE(checked.first().first().toStringList(), (QStringList{"Gate", "Door"}));
    const QJsonObject data = CameraTest::LastParams(kWizardApi, QStringLiteral("CamBatAddCheck"))["data"].toObject();
    // Mode 0 is sent as the word "quick".
    QCOMPARE(data["mode"].toString(), QStringLiteral("quick"));
    QCOMPARE(data["camList"].toArray().size(), 1);
    // A null value must give an empty list, so a reply without the names counts as no duplicates.
    QCOMPARE(ReadDupNameList(Json::Value()), QStringList());
}

void TestCamBatchAddHelper::addModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("sentMode"); // empty: nothing sent
    QTest::newRow("quick") << 0 << "quick";
    QTest::newRow("complete copies the tv standard") << 1 << "complete";
    // A mode outside the known ones must not fall back to another; it ends in SigAddFailed.
    QTest::newRow("unknown mode fails unsent") << 7 << "";
}

void TestCamBatchAddHelper::addModes()
{
    QFETCH(int, mode);
    QFETCH(QString, sentMode);
    CamBatchAddHelper helper(nullptr);
    QSignalSpy added(&helper, &CamBatchAddHelper::SigAdded);
    QSignalSpy failed(&helper, &CamBatchAddHelper::SigAddFailed);
    // The same parameters serve every row, so a difference in what is sent comes from the mode
    // alone.
    const Json::Value params = CameraTest::Parse(R"({"data": {"camServerId": 0, "camTvStandard": 2}})");
    helper.AddCam({Cam("a", "Axis", "P1", "secret")}, mode, params);
    if (sentMode.isEmpty()) {
        // No wait here either: the refusal is signalled before AddCam returns.
        QCOMPARE(failed.size(), 1);
        CameraTest::Settle(100);
        QCOMPARE(CameraTest::Requests(kWizardApi, QStringLiteral("CamBatAddSaveAll")).size(), 0);
        return;
    }
    QVERIFY(added.wait(15000));
    // The signal carries the id of the server process that saves the batch, the number that
    // progress polling needs.
    QVERIFY(added.first().first().toInt() > 0);
    const QJsonObject data = CameraTest::LastParams(kWizardApi, QStringLiteral("CamBatAddSaveAll"))["data"].toObject();
    QCOMPARE(data["mode"].toString(), sentMode);
    // Only "complete" carries the standard, and under another key: camTvStandard 2 in the
    // parameters becomes tvStandard 2 in the request. "quick" must leave the key out altogether.
    QCOMPARE(data.contains("tvStandard"), mode == 1);
    if (mode == 1)
        QCOMPARE(data["tvStandard"].toInt(), 2);
    QCOMPARE(data["camServerId"].toInt(), 0);
    QCOMPARE(data["camList"].toArray()[0].toObject()["password"].toString(), QStringLiteral("secret"));
}

void TestCamBatchAddHelper::progressPollsUntilTheProcessEnds_data()
{
    QTest::addColumn<QJsonObject>("script"); // the one progress reply scripted; empty: the route's steps
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<bool>("done");
    // With no script the server answers 50 and then 100, so the helper has to ask twice.
    QTest::newRow("two steps to 100") << QJsonObject() << QList<int>{50, 100} << true;
    // The end is reached at 100 or above, so 101 is reported as progress and also finishes the
    // process.
    QTest::newRow("past 100 ends too") << QJsonObject{{"success", true}, {"data", QJsonObject{{"progress", 101}}}}
                                       << QList<int>{101} << true;
    // A negative number counts as failure although the reply itself succeeded, and it is not
    // reported as progress.
    QTest::newRow("negative fails") << QJsonObject{{"success", true}, {"data", QJsonObject{{"progress", -1}}}}
                                    << QList<int>{} << false;
    QTest::newRow("failed reply") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 117}}}}
                                  << QList<int>{} << false;
}

void TestCamBatchAddHelper::progressPollsUntilTheProcessEnds()
{
    QFETCH(QJsonObject, script);
    QFETCH(QList<int>, progress);
    QFETCH(bool, done);
    // Has to be registered before polling starts. One reply is enough, as each scripted row ends
    // the loop with its first answer.
    if (!script.isEmpty())
        QVERIFY(CameraTest::Server().Script(
            {{"api", kWizardApi}, {"method", "GetBatSaveProgress"}, {"count", 1}, {"reply", script}}));
    CamBatchAddHelper helper(nullptr);
    QSignalSpy updates(&helper, &CamBatchAddHelper::SigUpdateAddProgress);
    QSignalSpy finished(&helper, &CamBatchAddHelper::SigBatchProcessDone);
    QSignalSpy failed(&helper, &CamBatchAddHelper::SigGetProgressFailed);
    QSignalSpy added(&helper, &CamBatchAddHelper::SigAdded);
    // Unlike VerifyCam, an empty list is still sent here, which is a short way to get a real
    // process id.
    helper.AddCam({}, 0, Json::Value(Json::objectValue));
    QVERIFY(added.wait(15000));
    const int pid = added.first().first().toInt();
    helper.StartAddProgressPolling(pid);
    // The loop always ends by telling the server that the client has seen the end.
    QVERIFY(CameraTest::WaitFor(
        [] { return CameraTest::Requests(kWizardApi, QStringLiteral("BatAddProgressDone")).size() == 1; }));
    QList<int> seen;
    for (const QList<QVariant>& update : updates)
        seen.append(update.first().toInt());
    QCOMPARE(seen, progress);
    // Exactly one of the two end signals may come, and only once.
    QCOMPARE(finished.size(), done ? 1 : 0);
    QCOMPARE(failed.size(), done ? 0 : 1);
    QCOMPARE(CameraTest::LastParams(kWizardApi, QStringLiteral("BatAddProgressDone"))["pid"].toInt(), pid);
    // Leaves time for a poll that should not happen. The expected count is one request per
    // progress value, so 2 for 50 and 100; the failing rows report no value but still took one
    // request.
    CameraTest::Settle(200);
    QCOMPARE(CameraTest::Requests(kWizardApi, QStringLiteral("GetBatSaveProgress")).size(),
             progress.isEmpty() ? 1 : progress.size());
}

void TestCamBatchAddHelper::batchEditSendsItsParamsAndLogsNoPassword()
{
    QTemporaryDir dir;
    // The logger is one shared instance, so the test points it at a temporary folder and raises
    // the camera level to debug to catch the messages it looks for.
    DebugLogger* logger = DebugLogger::Instance();
    logger->SetPath(dir.path());
    logger->SetEnable(true);
    logger->SetLevel(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG);
    CamBatchAddHelper helper(nullptr);
    QSignalSpy applied(&helper, &CamBatchAddHelper::SigBatchEditApplied);
    QSignalSpy added(&helper, &CamBatchAddHelper::SigAdded);
    const Json::Value params = CameraTest::Parse(
        R"({"srcCamId": 3, "ownerHbId": 0, "data": {"password": "batch-edit-secret", "camIds": "4,5"}})");
    helper.BatchEditCam(params);
    QVERIFY(applied.wait(15000));
    QVERIFY(applied.first().first().toInt() > 0);
    const QJsonObject sent = CameraTest::LastParams(kWizardApi, QStringLiteral("CamBatEditCopyApply"));
    // The parameters go out as given, with srcCamId beside data rather than inside it.
    QCOMPARE(sent["srcCamId"].toInt(), 3);
    QCOMPARE(sent["data"].toObject()["password"].toString(), QStringLiteral("batch-edit-secret"));
    QCOMPARE(sent["data"].toObject()["camIds"].toString(), QStringLiteral("4,5"));
    helper.AddCam({Cam("a", "Axis", "P1", "batch-add-secret")}, 0, Json::Value(Json::objectValue));
    QVERIFY(added.wait(15000));
    // Written out first, because messages may still be waiting in memory when the file is read.
    logger->FlushNow();
    QFile file(dir.path() + QStringLiteral("/tarnc.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    // Switched off ahead of the log checks, since a failing QVERIFY returns at once and would
    // leave logging on for later tests.
    logger->SetEnable(false);
    // These two lines prove that both calls were logged. Without them an empty log would pass the
    // password checks below.
    QVERIFY(log.contains(QStringLiteral("Sending batch edit apply web api")));
    QVERIFY(log.contains(QStringLiteral("Sending add cam web api")));
    QVERIFY(!log.contains(QStringLiteral("batch-edit-secret")));
    QVERIFY(!log.contains(QStringLiteral("batch-add-secret")));
}

// The new object belongs to the caller.
QObject* NewTestCamBatchAddHelper()
{
    return new TestCamBatchAddHelper;
}

#include "TestCamBatchAddHelper.moc"
