// The action helpers of a tile: continuous and step PTZ moves, directions, lens commands,
// patrols and the other camera actions, read back from the test server's request log.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/Liveview/OsdActionHelper.h"
#include "main/app/Liveview/PtzActionHelper.h"
#include <QSignalSpy>

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
// One logged request. The time is in seconds with a fraction, so gaps are multiplied by 1000
// before they are compared with milliseconds.
struct Call
{
    QString method;
    QJsonObject params;
    double time = 0;
};
} // namespace

// Drives the helpers as a tile would and judges them only by what reaches the server. Requests
// arrive asynchronously, so each test waits for the log to fill before it reads an entry. One
// server serves all tests.
class TestPtzActionHelper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pressAndRelease_data();
    void pressAndRelease();
    void directionIndex_data();
    void directionIndex();
    void homeHasNoMoveType();
    void patrolStoppedWithHelper();
    void cameraActions();
    void secondWiperClickReplacesFirst();

private:
    QList<Call> PtzCalls(int expected);
    UlvoTestServer m_Server;
};

// The server starts first because the login data needs its port. The helpers are never given an
// address, they only find the server through this global login.
void TestPtzActionHelper::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

// Qt Test calls this before every test function and every data row. The exact request counts below
// rely on the log starting empty each time.
void TestPtzActionHelper::init()
{
    QVERIFY(m_Server.Reset());
}

// Polls the log until it holds at least the expected number of calls or five seconds have passed.
// It returns whatever is there and does not fail by itself, so callers must check the size before
// indexing.
QList<Call> TestPtzActionHelper::PtzCalls(int expected)
{
    QList<Call> calls;
    QElapsedTimer clock;
    clock.start();
    do {
        // Every round reads the whole log again; without clearing, earlier calls would be counted
        // twice.
        calls.clear();
        for (const QJsonValue& v : m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"))) {
            const QJsonObject o = v.toObject();
            calls.append({o.value("api_method").toString(), o.value("params").toObject(), o.value("time").toDouble()});
        }
        if (calls.size() >= expected)
            break;
        // qWait keeps the event loop running, so the helper's timers and network traffic go on
        // while the test waits.
        QTest::qWait(50);
    } while (clock.elapsed() < 5000);
    return calls;
}

void TestPtzActionHelper::pressAndRelease_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("moveTypes");
    // Gaps between the requests' arrivals, in milliseconds: lower bounds with room for
    // the delivery's own jitter (a loaded machine delays one request more than the next).
    QTest::addColumn<QList<int>>("gaps");
    QTest::newRow("continuous pan") << 3 << 0 << 500 << "Move" << QStringList{"Start", "Stop"} << QList<int>{300};
    // After a press of only 100 ms the release leads to two Stops. The first gap of 0 asks only
    // for the right order, the second for at least 30 ms between the Stops.
    QTest::newRow("short continuous press stops twice") << 3 << 0 << 100 << "Move"
                                                        << QStringList{"Start", "Stop", "Stop"} << QList<int>{0, 30};
    // Steps go out at 0, 1000 and 2000 ms of a 2500 ms press, and the release adds none: three
    // calls without a move type.
    QTest::newRow("step pan repeats every second") << 1 << 0 << 2500 << "Move" << QStringList{"", "", ""}
                                                   << QList<int>{800, 800};
    QTest::newRow("step zoom, nothing on release") << 0 << int(VD_PTZ_ZOOM_IN) << 1500 << "Zoom" << QStringList{"", ""}
                                                   << QList<int>{800};
    QTest::newRow("continuous focus") << 0x20 << int(VD_PTZ_FOCUS_OUT) << 400 << "Focus" << QStringList{"Start", "Stop"}
                                      << QList<int>{250};
    // Mask 0x20 gives focus its Start and Stop in the row above, but iris looks at bit 7 (0x80)
    // and so falls back to a single step. The 300 ms press ends before a repeat is due.
    QTest::newRow("iris needs bit 7") << 0x20 << int(VD_PTZ_IRIS_IN) << 300 << "Iris" << QStringList{""} << QList<int>{};
}

void TestPtzActionHelper::pressAndRelease()
{
    QFETCH(int, mask);
    QFETCH(int, command);
    QFETCH(int, holdMs);
    QFETCH(QString, method);
    QFETCH(QStringList, moveTypes);
    QFETCH(QList<int>, gaps);
    sMediaInfo info;
    info.CamId = 7;
    info.PTZContCap = mask;
    info.PTZDirection = 8;
    // The helper receives a pointer to info, so info is declared first and outlives it.
    PtzActionHelper helper(nullptr, &info);
    // Press and release use the same slot and differ only in the start flag. Commands up to
    // VD_PTZ_DIR_LAST are directions; a command not named here ends up as iris.
    auto send = [&](bool start) {
        if (command <= VD_PTZ_DIR_LAST)
            helper.SlotSendPtzReq(command, start, 5);
        else if (command == VD_PTZ_ZOOM_IN)
            helper.SlotSendPtzZoom(true, start);
        else if (command == VD_PTZ_FOCUS_OUT)
            helper.SlotSendPtzFocus(false, start);
        else
            helper.SlotSendPtzIris(true, start);
    };
    send(true);
    QTest::qWait(holdMs);
    send(false);
    // PtzCalls returns as soon as enough calls are there. This pause gives the second Stop, or an
    // unwanted request on release, time to arrive and be counted.
    QTest::qWait(400);
    const QList<Call> calls = PtzCalls(moveTypes.size());
    QCOMPARE(calls.size(), moveTypes.size());
    for (int i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls[i].method, method);
        QCOMPARE(calls[i].params.value("cameraId").toInt(), 7);
        // A missing key also reads as an empty string, so "" in a row stands for a step request
        // without a move type.
        QCOMPARE(calls[i].params.value("moveType").toString(), moveTypes[i]);
        if (method == "Move") {
            QCOMPARE(calls[i].params.value("direction").toString(), QStringLiteral("dir_0"));
            // Repeated steps and second stops carry speed 0.
            QCOMPARE(calls[i].params.value("ptSpeed").toInt(), i == 0 || moveTypes[i] == "Stop" && i == 1 ? 5 : 0);
        } else {
            QVERIFY(!calls[i].params.value("control").toString().isEmpty());
        }
        // gaps[i - 1] belongs to the pair of calls i - 1 and i, so each row needs one gap fewer
        // than it has move types.
        if (i > 0)
            QVERIFY2((calls[i].time - calls[i - 1].time) * 1000 >= gaps[i - 1],
                     qPrintable(QString::number((calls[i].time - calls[i - 1].time) * 1000)));
    }
}

void TestPtzActionHelper::directionIndex_data()
{
    QTest::addColumn<int>("directions");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("direction");
    // The rows fit command * directions / 32, rounded down: 20 * 4 / 32 is 2.5 and gives dir_2, 5
    // * 8 / 32 is 1.25 and gives dir_1. With 32 directions the command is the index itself.
    QTest::newRow("20 of 4 directions") << 4 << 20 << "dir_2";
    QTest::newRow("5 of 8 directions") << 8 << 5 << "dir_1";
    QTest::newRow("28 of 8 directions") << 8 << 28 << "dir_7";
    QTest::newRow("31 of 32 directions") << 32 << 31 << "dir_31";
}

void TestPtzActionHelper::directionIndex()
{
    QFETCH(int, directions);
    QFETCH(int, command);
    QFETCH(QString, direction);
    sMediaInfo info;
    info.CamId = 3;
    info.PTZContCap = 3;
    info.PTZDirection = directions;
    PtzActionHelper helper(nullptr, &info);
    helper.SlotSendPtzReq(command, true, 1);
    const QList<Call> calls = PtzCalls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].params.value("direction").toString(), direction);
}

void TestPtzActionHelper::homeHasNoMoveType()
{
    sMediaInfo info;
    info.CamId = 3;
    // With all eight low bits set, a missing move type cannot be put down to a missing capability.
    info.PTZContCap = 0xFF;
    PtzActionHelper helper(nullptr, &info);
    helper.SlotSendPtzHome();
    const QList<Call> calls = PtzCalls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].method, QStringLiteral("Move"));
    QCOMPARE(calls[0].params.value("direction").toString(), QStringLiteral("home"));
    // Asks for the key itself, since reading its value could not tell a missing entry from an
    // empty one.
    QVERIFY(!calls[0].params.contains("moveType"));
}

void TestPtzActionHelper::patrolStoppedWithHelper()
{
    sMediaInfo info;
    info.CamId = 9;
    {
        // This helper never starts a patrol, so its destruction must not send a Stop. If it did,
        // the count of one below would be two.
        PtzActionHelper quiet(nullptr, &info);
    }
    {
        // The inner block destroys the helper while its patrol is still running, and that alone
        // has to send the Stop.
        PtzActionHelper helper(nullptr, &info);
        helper.LensPatrol(0, 9, 4);
        QVERIFY(helper.IsPatrolRunning());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PTZ.Patrol", "Stop").size(), 1, 5000);
    const QJsonObject stop = m_Server.Requests("ULVO.Tarnwatch.PTZ.Patrol", "Stop").at(0).toObject();
    QCOMPARE(stop.value("params").toObject().value("camId").toInt(), 9);
    const QList<Call> calls = PtzCalls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].method, QStringLiteral("RunPatrol"));
    QCOMPARE(calls[0].params.value("patrolId").toInt(), 4);
}

void TestPtzActionHelper::cameraActions()
{
    // The prepared failure must be in place before the request goes out, so that the error path is
    // the one tested.
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.ExternalRecording"}, {"method", "Record"},
                                 {"reply", QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}}}}));
    sMediaInfo info;
    info.CamId = 7;
    OsdActionHelper helper(nullptr, &info);
    // The spy is connected before the slot runs, so the signal cannot be missed.
    QSignalSpy done(&helper, &OsdActionHelper::SigSendManualRecordingDone);
    helper.SlotSendManualRecording(true);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    QVERIFY(!done.at(0).at(0).toBool());
    // A failed request must also clear its pending entry, back to 0.
    QCOMPARE(helper.PendingRequest(OsdActionHelper::KIND_RECORD), 0);
    const QJsonObject record = m_Server.Requests("ULVO.Tarnwatch.ExternalRecording", "Record").at(0).toObject();
    QCOMPARE(record.value("params").toObject().value("cameraId").toInt(), 7);
    QCOMPARE(record.value("params").toObject().value("action").toString(), QStringLiteral("start"));

    helper.SlotSendLed(1);
    helper.SlotSendSpeedDry();
    // Both requests are awaited before the log is indexed, because at(0) needs an entry to exist.
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlLED").size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PTZ", "SpeedDry").size(), 1, 5000);
    const QJsonObject led = m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlLED").at(0).toObject();
    QCOMPARE(led.value("params").toObject().value("camId").toInt(), 7);
    QCOMPARE(led.value("params").toObject().value("ctrlVal").toInt(), 1);
    // Going through QVariant accepts the version as a number or as text; toInt on the JSON value
    // would turn a string into 0.
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.PTZ", "SpeedDry").at(0).toObject().value("version").toVariant().toInt(), 5);
}

void TestPtzActionHelper::secondWiperClickReplacesFirst()
{
    sMediaInfo info;
    info.CamId = 7;
    OsdActionHelper helper(nullptr, &info);
    helper.SlotSendWiper(true);
    const int first = helper.PendingRequest(OsdActionHelper::KIND_WIPER);
    // No event loop runs between the two clicks, so the first request is still pending when the
    // second replaces it.
    helper.SlotSendWiper(false);
    const int second = helper.PendingRequest(OsdActionHelper::KIND_WIPER);
    // A pending request has a positive id and 0 means none. Different ids show that the second
    // click made a request of its own.
    QVERIFY(first > 0 && second > 0 && first != second);
    QTRY_COMPARE_WITH_TIMEOUT(helper.PendingRequest(OsdActionHelper::KIND_WIPER), 0, 5000);
    // The first may have left before its abort; the last one sent is the second.
    const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlWiper");
    QVERIFY(!calls.isEmpty() && calls.size() <= 2);
    bool sawSecond = false;
    // Only the second click asks for deactivation, so one entry with blActivate false proves that
    // it arrived, whether or not the first was logged too.
    for (const QJsonValue& call : calls)
        sawSecond = sawSecond || !call.toObject().value("params").toObject().value("blActivate").toBool();
    QVERIFY(sawSecond);
}

QObject* NewTestPtzActionHelper()
{
    return new TestPtzActionHelper;
}
#include "TestPtzActionHelper.moc"
