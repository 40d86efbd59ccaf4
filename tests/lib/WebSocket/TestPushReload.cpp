// A window's reload on pushes: a burst of the kind it follows costs a bounded number of
// reloads, notices of other kinds or that its reader refuses cost none, and a closed window
// (or one put aside) gets none, not even the reload its last push had asked for.
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "lib/WebSocket/WebSocketNotifier.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
constexpr int kWindowMs = 100;

Json::Value DeviceNotice(const char* kind, int id)
{
    Json::Value frame(Json::objectValue);
    frame[kind]["id"] = id;
    return frame;
}

// Sends the notices over the given time, the event loop turning after each as after a frame.
void SendOver(int pushes, int spreadMs, const char* kind, int id)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < pushes; ++i) {
        WebSocketNotifier::Instance()->DispatchMessage(DeviceNotice(kind, id));
        const qint64 due = qint64(i + 1) * spreadMs / pushes;
        do
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        while (clock.elapsed() < due);
    }
}

// The reader of a window that shows device 7 only.
bool ShowsDevice(const Json::Value& data)
{
    return data.isObject() && data["id"].isInt() && data["id"].asInt() == 7;
}
} // namespace

class TestPushReload : public QObject
{
    Q_OBJECT
private slots:
    void burstCostsBoundedReloads_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("burst of the followed kind") << "iomodUpdate" << 7 << true;
        QTest::newRow("push of another kind ignored") << "camUpdate" << 7 << false;
        QTest::newRow("device the window does not show") << "iomodUpdate" << 8 << false;
    }
    void burstCostsBoundedReloads()
    {
        QFETCH(QString, kind);
        QFETCH(int, id);
        QFETCH(bool, reloads);
        QObject window;
        int runs = 0;
        int read = 0;
        auto* reload = new UlvoPushReload(&window, kWindowMs, [&] { ++runs; });
        reload->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce)
            ->FollowPush(WEBSOCKET_MSG_IOMOD_UPDATE, [&](const Json::Value& data) {
                ++read;
                return ShowsDevice(data);
            });
        QElapsedTimer clock;
        clock.start();
        SendOver(1000, 500, qPrintable(kind), id);
        const qint64 spent = clock.elapsed();
        QTRY_VERIFY(!reload->IsPending());
        QTest::qWait(2 * kWindowMs);
        QCOMPARE(reload->Runs(), runs);
        if (!reloads) {
            QCOMPARE(runs, 0);
            // Another kind never reaches the reader; the followed kind reaches it each time.
            QCOMPARE(read, kind == "iomodUpdate" ? 1000 : 0);
            return;
        }
        QCOMPARE(read, 1000);
        // The first few at once, then one a window: never one a push, and a steady stream
        // still gets its reloads.
        QVERIFY2(runs >= 2 && runs <= UlvoCoalescedRun::kPushRunsAtOnce + spent / kWindowMs + 2,
                 qPrintable(QStringLiteral("%1 reloads in %2 ms").arg(runs).arg(spent)));
    }

    void closedWindowGetsNone_data()
    {
        QTest::addColumn<int>("runsAtOnce");
        QTest::addColumn<bool>("closed");
        QTest::newRow("reload due when closed") << 0 << true;
        QTest::newRow("closed after reloads at once") << UlvoCoalescedRun::kPushRunsAtOnce << true;
        QTest::newRow("put aside, reload due forgotten") << 0 << false;
    }
    void closedWindowGetsNone()
    {
        QFETCH(int, runsAtOnce);
        QFETCH(bool, closed);
        auto window = std::make_unique<QObject>();
        int runs = 0;
        auto* reload = new UlvoPushReload(window.get(), kWindowMs, [&] { ++runs; });
        reload->SetRunsAtOnce(runsAtOnce)->FollowPush(WEBSOCKET_MSG_IOMOD_UPDATE);
        for (int i = 0; i <= runsAtOnce; ++i)
            WebSocketNotifier::Instance()->DispatchMessage(DeviceNotice("iomodUpdate", 7));
        QVERIFY(reload->IsPending());
        const int before = runs;
        QCOMPARE(before, runsAtOnce);
        if (closed) {
            QPointer<UlvoPushReload> watched(reload);
            window.reset();
            QVERIFY(watched.isNull());
        } else {
            reload->StopFollowingPushes();
            reload->Cancel();
        }
        SendOver(200, 200, "iomodUpdate", 7);
        QTest::qWait(2 * kWindowMs);
        QCOMPARE(runs, before);
    }

    // The task queue's and the stores' signals ask through the same run as the pushes.
    void followedSignalJoinsThePushes()
    {
        QObject window;
        QObject announcer;
        int runs = 0;
        auto* reload = new UlvoPushReload(&window, kWindowMs, [&] { ++runs; });
        reload->Follow(&announcer, &QObject::objectNameChanged)->FollowPush(WEBSOCKET_MSG_IOMOD_UPDATE);
        for (int i = 0; i < 50; ++i) {
            announcer.setObjectName(QString::number(i));
            WebSocketNotifier::Instance()->DispatchMessage(DeviceNotice("iomodUpdate", i));
        }
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QTest::qWait(2 * kWindowMs);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestPushReload)
#include "TestPushReload.moc"
