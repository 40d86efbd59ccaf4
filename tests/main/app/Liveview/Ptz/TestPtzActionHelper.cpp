// The action helpers of a tile: continuous and step PTZ moves, directions, lens commands,
// patrols and the other camera actions, read back from the test server's request log.
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "main/app/Liveview/Ptz/OsdActionHelper.h"
#include "main/app/Liveview/Ptz/PtzActionHelper.h"
#include <QSignalSpy>

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>
#include <memory>

namespace {
struct Call
{
    QString method;
    QJsonObject params;
    double time = 0;
};
} // namespace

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
    void shortPressStopsAgainWhenHelperGoes();
    void startAfterShortPress_data();
    void startAfterShortPress();
    void stopOfAnotherMethodAfterShortPress();
    void moveGoesAfterTheAnswerBeforeIt_data();
    void moveGoesAfterTheAnswerBeforeIt();
    void cameraActions();
    void secondWiperClickReplacesFirst();

private:
    QList<Call> PtzCalls(int expected);
    UlvoTestServer m_Server;
};

void TestPtzActionHelper::initTestCase()
{
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestPtzActionHelper::init()
{
    QVERIFY(m_Server.Reset());
}

QList<Call> TestPtzActionHelper::PtzCalls(int expected)
{
    QList<Call> calls;
    QElapsedTimer clock;
    clock.start();
    do {
        calls.clear();
        for (const QJsonValue& v : m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ"))) {
            const QJsonObject o = v.toObject();
            calls.append({o.value("api_method").toString(), o.value("params").toObject(), o.value("time").toDouble()});
        }
        if (calls.size() >= expected)
            break;
        QTest::qWait(50);
    } while (clock.elapsed() < 20000);
    return calls;
}

void TestPtzActionHelper::pressAndRelease_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("holdMs");      // on the helper's clock, from press to release
    QTest::addColumn<int>("repeats");     // repeat ticks while a step command is held
    QTest::addColumn<bool>("secondStop"); // a second stop is due after the release
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("moveTypes");
    QTest::newRow("continuous pan") << 3 << 0 << 500 << 0 << false << "Move" << QStringList{"Start", "Stop"};
    QTest::newRow("continuous pan held just long enough")
        << 3 << 0 << int(PtzActionHelper::SHORT_PRESS_MS) << 0 << false << "Move" << QStringList{"Start", "Stop"};
    QTest::newRow("short continuous press stops twice")
        << 3 << 0 << 100 << 0 << true << "Move" << QStringList{"Start", "Stop", "Stop"};
    QTest::newRow("step pan repeats while held") << 1 << 0 << 2500 << 2 << false << "Move" << QStringList{"", "", ""};
    QTest::newRow("step zoom, nothing on release")
        << 0 << int(VD_PTZ_ZOOM_IN) << 1500 << 1 << false << "Zoom" << QStringList{"", ""};
    QTest::newRow("continuous focus") << 0x20 << int(VD_PTZ_FOCUS_OUT) << 400 << 0 << false << "Focus"
                                      << QStringList{"Start", "Stop"};
    QTest::newRow("iris needs bit 7") << 0x20 << int(VD_PTZ_IRIS_IN) << 300 << 0 << false << "Iris" << QStringList{""};
}

void TestPtzActionHelper::pressAndRelease()
{
    QFETCH(int, mask);
    QFETCH(int, command);
    QFETCH(int, holdMs);
    QFETCH(int, repeats);
    QFETCH(bool, secondStop);
    QFETCH(QString, method);
    QFETCH(QStringList, moveTypes);
    sMediaInfo info;
    info.CamId = 7;
    info.PTZContCap = mask;
    info.PTZDirection = 8;
    PtzActionHelper helper(nullptr, &info);
    // The press is timed on a clock of the test's own, and the release follows the timers'
    // own ticks: what is sent depends on no machine's speed.
    qint64 now = 1700000000000;
    helper.SetClock([&now] { return now; });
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
    const bool continuous = moveTypes.first() == QLatin1String("Start");
    int ticks = 0;
    bool released = false;
    const auto release = [&] {
        now += holdMs;
        send(false);
        released = true;
    };
    // Connected after the helper's own slot: the release comes right after the step of the
    // last tick, before the timer could tick once more.
    QObject::connect(&helper.GetRepeatTimer(), &QTimer::timeout, &helper, [&] {
        if (++ticks == repeats)
            release();
    });
    QSignalSpy secondStops(&helper.GetStopAgainTimer(), &QTimer::timeout);
    send(true);
    QCOMPARE(helper.GetRepeatTimer().isActive(), !continuous);
    QCOMPARE(helper.GetRepeatTimer().interval(), int(PtzActionHelper::REPEAT_STEP_MS));
    // The press is in before the release is sent.
    QCOMPARE(PtzCalls(1).size(), 1);
    if (repeats == 0)
        release();
    QTRY_VERIFY_WITH_TIMEOUT(released, 30000);
    QVERIFY(!helper.GetRepeatTimer().isActive());
    QCOMPARE(helper.GetStopAgainTimer().isActive(), secondStop);
    if (secondStop) {
        QCOMPARE(helper.GetStopAgainTimer().interval(), int(PtzActionHelper::STOP_AGAIN_MS));
        QVERIFY(secondStops.wait(30000));
        QVERIFY(!helper.GetStopAgainTimer().isActive());
    }
    const QList<Call> calls = PtzCalls(moveTypes.size());
    QTest::qWait(200); // nothing more follows
    QCOMPARE(PtzCalls(moveTypes.size()).size(), moveTypes.size());
    // Requests sent close together may reach the server in either order: compare them as
    // a set. The press and its first stop carry the speed; repeated steps and second stops 0.
    QStringList expected;
    for (int i = 0; i < moveTypes.size(); ++i) {
        const bool speed = i == 0 || (moveTypes[i] == QLatin1String("Stop") && i == 1);
        expected << method + '|' + moveTypes[i] + '|' + (method == "Move" ? QString::number(speed ? 5 : 0) : "-");
    }
    QStringList got;
    for (const Call& call : calls) {
        QCOMPARE(call.params.value("cameraId").toInt(), 7);
        if (call.method == "Move")
            QCOMPARE(call.params.value("direction").toString(), QStringLiteral("dir_0"));
        else
            QVERIFY(!call.params.value("control").toString().isEmpty());
        got << call.method + '|' + call.params.value("moveType").toString() + '|' +
                   (call.method == "Move" ? QString::number(call.params.value("ptSpeed").toInt()) : "-");
    }
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    QCOMPARE(got, expected);
}

void TestPtzActionHelper::directionIndex_data()
{
    QTest::addColumn<int>("directions");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("direction");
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
    info.PTZContCap = 0xFF;
    PtzActionHelper helper(nullptr, &info);
    helper.SlotSendPtzHome();
    const QList<Call> calls = PtzCalls(1);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].method, QStringLiteral("Move"));
    QCOMPARE(calls[0].params.value("direction").toString(), QStringLiteral("home"));
    QVERIFY(!calls[0].params.contains("moveType"));
}

void TestPtzActionHelper::patrolStoppedWithHelper()
{
    sMediaInfo info;
    info.CamId = 9;
    {
        PtzActionHelper quiet(nullptr, &info);
    }
    {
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

// A short continuous press whose tile goes before the second stop is due (its window closed
// right after the press): the second stop is sent as the helper goes, to the camera of the
// press, since the first may have reached the camera before the start.
void TestPtzActionHelper::shortPressStopsAgainWhenHelperGoes()
{
    auto info = std::make_unique<sMediaInfo>();
    info->CamId = 7;
    info->HBId = 0;
    info->PTZContCap = 3;
    info->PTZDirection = 8;
    {
        PtzActionHelper helper(nullptr, info.get());
        qint64 now = 1700000000000;
        helper.SetClock([&now] { return now; });
        helper.SlotSendPtzReq(0, true, 5);
        now += 50;
        helper.SlotSendPtzReq(0, false, 5);
        QVERIFY(helper.GetStopAgainTimer().isActive());
        // The tile's record goes with the tile, before its helper.
        info.reset();
    }
    const QList<Call> calls = PtzCalls(3);
    QCOMPARE(calls.size(), 3);
    QStringList moves;
    for (const Call& call : calls) {
        QCOMPARE(call.method, QStringLiteral("Move"));
        QCOMPARE(call.params.value("cameraId").toInt(), 7);
        QCOMPARE(call.params.value("direction").toString(), QStringLiteral("dir_0"));
        moves << call.params.value("moveType").toString();
    }
    std::sort(moves.begin(), moves.end());
    QCOMPARE(moves, (QStringList{"Start", "Stop", "Stop"}));
}

void TestPtzActionHelper::startAfterShortPress_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("next");
    // The calls the server gets, as a set: "method moveType".
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a zoom after a short zoom: the late second stop is dropped")
        << int(VD_PTZ_ZOOM_IN) << int(VD_PTZ_ZOOM_OUT) << QStringList{"Zoom Start", "Zoom Start", "Zoom Stop"};
    QTest::newRow("a pan after a short zoom: the zoom is stopped again at once")
        << int(VD_PTZ_ZOOM_IN) << 0 << QStringList{"Move Start", "Zoom Start", "Zoom Stop", "Zoom Stop"};
    QTest::newRow("a zoom after a short pan: the pan is stopped again at once")
        << 0 << int(VD_PTZ_ZOOM_IN) << QStringList{"Move Start", "Move Stop", "Move Stop", "Zoom Start"};
}

// A short continuous press is followed, before its second stop is due, by the start of
// another press that is held: the second stop of the short one still goes when the new one
// is of another method, whose stop would not stop it.
void TestPtzActionHelper::startAfterShortPress()
{
    QFETCH(int, first);
    QFETCH(int, next);
    QFETCH(QStringList, calls);
    sMediaInfo info;
    info.CamId = 7;
    info.PTZContCap = 3 | 0x4;
    info.PTZDirection = 8;
    PtzActionHelper helper(nullptr, &info);
    qint64 now = 1700000000000;
    helper.SetClock([&now] { return now; });
    const auto send = [&helper](int command, bool start) {
        if (command == VD_PTZ_ZOOM_IN || command == VD_PTZ_ZOOM_OUT)
            helper.SlotSendPtzZoom(command == VD_PTZ_ZOOM_IN, start);
        else
            helper.SlotSendPtzReq(command, start, 5);
    };
    send(first, true);
    now += 50;
    send(first, false);
    QVERIFY(helper.GetStopAgainTimer().isActive());
    now += 50;
    send(next, true);
    QVERIFY(!helper.GetStopAgainTimer().isActive());
    QList<Call> got = PtzCalls(calls.size());
    QTest::qWait(2 * PtzActionHelper::STOP_AGAIN_MS); // nothing more follows
    got = PtzCalls(calls.size());
    QStringList sent;
    for (const Call& call : got) {
        QCOMPARE(call.params.value("cameraId").toInt(), 7);
        sent << call.method + ' ' + call.params.value("moveType").toString();
    }
    std::sort(sent.begin(), sent.end());
    QCOMPARE(sent, calls);
}

// A wheel notch during a drag that ends within 150 ms: the drag's stop is a short press by the
// notch's start, and the notch's second stop, still pending, goes too.
void TestPtzActionHelper::stopOfAnotherMethodAfterShortPress()
{
    sMediaInfo info;
    info.CamId = 7;
    info.PTZContCap = 3 | 0x4;
    info.PTZDirection = 8;
    PtzActionHelper helper(nullptr, &info);
    qint64 now = 1700000000000;
    helper.SetClock([&now] { return now; });
    QSignalSpy secondStops(&helper.GetStopAgainTimer(), &QTimer::timeout);
    helper.SlotSendPtzReq(0, true, 5);
    now += 1000;
    helper.SlotSendPtzZoomStep(true);
    QVERIFY(helper.GetStopAgainTimer().isActive());
    now += 50;
    helper.SlotSendPtzReq(0, false, 5);
    QVERIFY(secondStops.wait(30000));
    QList<Call> got = PtzCalls(6);
    QTest::qWait(2 * PtzActionHelper::STOP_AGAIN_MS); // nothing more follows
    got = PtzCalls(6);
    QStringList sent;
    for (const Call& call : got)
        sent << call.method + ' ' + call.params.value("moveType").toString();
    std::sort(sent.begin(), sent.end());
    QCOMPARE(sent, (QStringList{"Move Start", "Move Stop", "Move Stop", "Zoom Start", "Zoom Stop", "Zoom Stop"}));
}

void TestPtzActionHelper::moveGoesAfterTheAnswerBeforeIt_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("notch");
    QTest::addColumn<bool>("helperGoes");
    QTest::addColumn<QStringList>("moveTypes");
    QTest::newRow("a wheel notch") << int(VD_PTZ_ZOOM_IN) << true << false << QStringList{"Start", "Stop", "Stop"};
    QTest::newRow("a wheel notch whose tile goes")
        << int(VD_PTZ_ZOOM_IN) << true << true << QStringList{"Start", "Stop", "Stop"};
    QTest::newRow("a held pan") << 0 << false << false << QStringList{"Start", "Stop"};
}

// A move's start overtaken on its way by its stops (a loaded machine, a connection of its own):
// the stops still reach the camera after it, each sent once the move before it was answered,
// also when the tile has gone meanwhile.
void TestPtzActionHelper::moveGoesAfterTheAnswerBeforeIt()
{
    QFETCH(int, command);
    QFETCH(bool, notch);
    QFETCH(bool, helperGoes);
    QFETCH(QStringList, moveTypes);
    const QString method = command == VD_PTZ_ZOOM_IN ? QStringLiteral("Zoom") : QStringLiteral("Move");
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.PTZ"},
                             {"method", method},
                             {"where", QJsonObject{{"moveType", "Start"}}},
                             {"count", 1},
                             {"late", "start"}}));
    sMediaInfo info;
    info.CamId = 7;
    info.PTZContCap = 3 | 0x4;
    info.PTZDirection = 8;
    auto helper = std::make_unique<PtzActionHelper>(nullptr, &info);
    qint64 now = 1700000000000;
    helper->SetClock([&now] { return now; });
    if (notch) {
        QSignalSpy secondStops(&helper->GetStopAgainTimer(), &QTimer::timeout);
        helper->SlotSendPtzZoomStep(true);
        if (helperGoes)
            helper.reset();
        else
            QVERIFY(secondStops.wait(30000));
    } else {
        helper->SlotSendPtzReq(command, true, 5);
        now += 1000;
        helper->SlotSendPtzReq(command, false, 5);
    }
    {
        // Sent after the stops: once it is in, so are stops that went at once.
        PtzActionHelper witness(nullptr, &info);
        witness.SlotSendPtzHome();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const Call& call : PtzCalls(0))
                    if (call.params.value("direction").toString() == QLatin1String("home"))
                        return true;
                return false;
            }(),
            20000);
    }
    QVERIFY(m_Server.Release(QStringLiteral("start")));
    QStringList got;
    QTRY_COMPARE_WITH_TIMEOUT(
        [&] {
            got.clear();
            for (const Call& call : PtzCalls(0))
                if (call.method == method && call.params.contains("moveType"))
                    got << call.params.value("moveType").toString();
            return got.size();
        }(),
        moveTypes.size(), 20000);
    QCOMPARE(got, moveTypes);
}

void TestPtzActionHelper::cameraActions()
{
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.ExternalRecording"},
                                 {"method", "Record"},
                                 {"reply", QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}}}}));
    sMediaInfo info;
    info.CamId = 7;
    OsdActionHelper helper(nullptr, &info);
    QSignalSpy done(&helper, &OsdActionHelper::SigSendManualRecordingDone);
    helper.SlotSendManualRecording(true);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    QVERIFY(!done.at(0).at(0).toBool());
    QCOMPARE(helper.PendingRequest(OsdActionHelper::KIND_RECORD), 0);
    const QJsonObject record = m_Server.Requests("ULVO.Tarnwatch.ExternalRecording", "Record").at(0).toObject();
    QCOMPARE(record.value("params").toObject().value("cameraId").toInt(), 7);
    QCOMPARE(record.value("params").toObject().value("action").toString(), QStringLiteral("start"));

    helper.SlotSendLed(1);
    helper.SlotSendSpeedDry();
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlLED").size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PTZ", "SpeedDry").size(), 1, 5000);
    const QJsonObject led = m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlLED").at(0).toObject();
    QCOMPARE(led.value("params").toObject().value("camId").toInt(), 7);
    QCOMPARE(led.value("params").toObject().value("ctrlVal").toInt(), 1);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.PTZ", "SpeedDry").at(0).toObject().value("version").toVariant().toInt(),
             5);
}

void TestPtzActionHelper::secondWiperClickReplacesFirst()
{
    sMediaInfo info;
    info.CamId = 7;
    OsdActionHelper helper(nullptr, &info);
    helper.SlotSendWiper(true);
    const int first = helper.PendingRequest(OsdActionHelper::KIND_WIPER);
    helper.SlotSendWiper(false);
    const int second = helper.PendingRequest(OsdActionHelper::KIND_WIPER);
    QVERIFY(first > 0 && second > 0 && first != second);
    QTRY_COMPARE_WITH_TIMEOUT(helper.PendingRequest(OsdActionHelper::KIND_WIPER), 0, 5000);
    // The first may have left before its abort; the last one sent is the second.
    const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.DigitalOutput", "CtrlWiper");
    QVERIFY(!calls.isEmpty() && calls.size() <= 2);
    bool sawSecond = false;
    for (const QJsonValue& call : calls)
        sawSecond = sawSecond || !call.toObject().value("params").toObject().value("blActivate").toBool();
    QVERIFY(sawSecond);
}

QObject* NewTestPtzActionHelper()
{
    return new TestPtzActionHelper;
}
#include "TestPtzActionHelper.moc"
