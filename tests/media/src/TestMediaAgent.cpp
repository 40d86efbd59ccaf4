// The agent's commands against pipelines that do not answer: a stop never waits for an
// open or a release, and the end is reported through StatusChanged.
#include "UlvoTestRunner.h"
#include "RecordingPicSink.h"
#include "UlvoTestServer.h"
#include "media/src/DemuxMF.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QWaitCondition>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {
// A sink whose picture lock can be held shut: the video output's thread then waits in
// it, and so does every stop of that output, until the gate opens again (or 20 s pass).
class GatedPicSink : public RecordingPicSink
{
public:
    void CloseGate()
    {
        QMutexLocker lock(&m_GateMutex);
        m_Closed = true;
    }
    void OpenGate()
    {
        QMutexLocker lock(&m_GateMutex);
        m_Closed = false;
        m_Gate.wakeAll();
    }
    bool IsHolding()
    {
        QMutexLocker lock(&m_GateMutex);
        return m_Holding;
    }
    int Locks() const { return m_Locks; }
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double rx, double ry,
                int64_t timeMs) override
    {
        ++m_Locks;
        {
            QMutexLocker lock(&m_GateMutex);
            if (m_Closed) {
                m_Holding = true;
                m_Gate.wait(&m_GateMutex, 20000);
                m_Holding = false;
            }
        }
        return RecordingPicSink::PicLock(data, stride, width, height, waitMs, rx, ry, timeMs);
    }

private:
    QMutex m_GateMutex;
    QWaitCondition m_Gate;
    bool m_Closed = false;
    bool m_Holding = false;
    std::atomic<int> m_Locks{0};
};

QList<int> Statuses(const QSignalSpy& spy)
{
    QList<int> seen;
    for (const QList<QVariant>& args : spy)
        seen.append(int(args.at(0).value<MAGENT_STS>()));
    return seen;
}
} // namespace

class TestMediaAgent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stopCallsPendingOpenOff();
    void stopAndPlayNeverWaitForTheRelease();
    void pictureControlOutlivesTheRelease();
    void queuedPlayStartsWhileTheAgentsThreadIsBusy();
    void bitrateCountedWhileRead();

private:
    QString LiveUrl(const QString& query) const { return m_Server.BaseUrl() + QStringLiteral("/media/live?") + query; }

    UlvoTestServer m_Server;
};

void TestMediaAgent::initTestCase()
{
    InitMediaEngine();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    QVERIFY(m_Server.AddFixture(QJsonObject{{QStringLiteral("path"), QStringLiteral("/media/stall")},
                                            {QStringLiteral("handler"), QStringLiteral("stall")},
                                            {QStringLiteral("hold_s"), 30}}));
}

// The server takes the stream request and says nothing. A Stop calls the open off: the
// stop is reported well before the reader's 10 s read time-out, without a second request,
// and a Play given meanwhile (with a new address) follows the stop and plays.
void TestMediaAgent::stopCallsPendingOpenOff()
{
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + QStringLiteral("/media/stall?cam=1"), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE(m_Server.Requests(QString(), QString(), QStringLiteral("/media/stall")).size(), 1);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAY_PENDING));

    QElapsedTimer sinceStop;
    sinceStop.start();
    QCOMPARE(agent.Stop(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 5000);
    QVERIFY2(sinceStop.elapsed() < 5000, qPrintable(QString::number(sinceStop.elapsed())));
    QCOMPARE(Statuses(status), (QList<int>{MAGENT_PLAYING, MAGENT_STOPPED}));
    QCOMPARE(m_Server.Requests(QString(), QString(), QStringLiteral("/media/stall")).size(), 1);

    // Again, with a new address and a Play while the first open is still being called off.
    status.clear();
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE(m_Server.Requests(QString(), QString(), QStringLiteral("/media/stall")).size(), 2);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=30")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    QCOMPARE(Statuses(status), (QList<int>{MAGENT_PLAYING, MAGENT_STOPPED, MAGENT_PLAYING, MAGENT_PLAYING}));
    agent.Stop();
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
}

// The video output's thread hangs in the player's picture lock, so releasing the
// pipeline cannot end. Stop and a following Play still come straight back: the agent
// is stopping meanwhile, reports the stop once the release is done, and then plays.
void TestMediaAgent::stopAndPlayNeverWaitForTheRelease()
{
    GatedPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=30")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    sink.CloseGate();
    QTRY_VERIFY(sink.IsHolding());

    status.clear();
    QCOMPARE(agent.Stop(), 0);
    QCOMPARE(agent.GetStatus(), int(MAGENT_STOPPING));
    QCOMPARE(agent.Play(0, 0), 0);
    QCOMPARE(agent.Stop(), 0); // cancels that play; the stop goes on
    QCOMPARE(agent.Play(0, 0), 0);
    QVERIFY(sink.IsHolding()); // none of the calls waited for the release
    QTest::qWait(200);
    QCOMPARE(agent.GetStatus(), int(MAGENT_STOPPING));
    QVERIFY(status.isEmpty());

    const int before = sink.ShownCount();
    sink.OpenGate();
    QTRY_VERIFY_WITH_TIMEOUT(status.size() >= 2, 10000);
    QCOMPARE(Statuses(status).mid(0, 2), (QList<int>{MAGENT_STOPPED, MAGENT_PLAYING}));
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= before + 5, 15000);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    agent.Stop();
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
    QVERIFY(!Statuses(status).contains(MAGENT_STOPPING));
}

// A player drops its picture control (as before its end) while a stop still releases
// the pipeline whose output hangs in that control: the call returns only once the
// output has let go of it, and nothing reaches the control afterwards.
void TestMediaAgent::pictureControlOutlivesTheRelease()
{
    GatedPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=30")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    sink.CloseGate();
    QTRY_VERIFY(sink.IsHolding());
    QCOMPARE(agent.Stop(), 0);
    std::thread opener([&sink] {
        QThread::msleep(300);
        sink.OpenGate();
    });
    agent.SetPicCtrl(nullptr);
    QVERIFY(!sink.IsHolding());
    const int locks = sink.Locks();
    opener.join();
    QTest::qWait(300);
    QCOMPARE(sink.Locks(), locks);
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
}

// A Play given while a stop still releases the pipeline starts as soon as the release is
// done, even while the agent's own thread is busy and runs no events (a window
// repainting): the pictures of the new play come meanwhile. Listeners then hear the
// stop before the play.
void TestMediaAgent::queuedPlayStartsWhileTheAgentsThreadIsBusy()
{
    GatedPicSink sink;
    MediaAgent agent;
    QObject listener;
    QList<int> seen;
    connect(
        &agent, &MediaAgent::StatusChanged, &listener, [&seen](MAGENT_STS s) { seen.append(int(s)); },
        Qt::QueuedConnection);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=30")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 5, 15000);
    sink.CloseGate();
    QTRY_VERIFY(sink.IsHolding());
    QCOMPARE(agent.Stop(), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTest::qWait(100);
    seen.clear();

    const int before = sink.ShownCount();
    sink.OpenGate();
    // This thread stays busy: no event of it runs until the new pictures have come.
    QElapsedTimer busy;
    busy.start();
    while (sink.ShownCount() < before + 5 && busy.elapsed() < 10000)
        QThread::msleep(10);
    QVERIFY2(
        sink.ShownCount() >= before + 5,
        qPrintable(QStringLiteral("%1 new pictures in %2 ms").arg(sink.ShownCount() - before).arg(busy.elapsed())));
    QTRY_VERIFY(!seen.isEmpty() && seen.last() == MAGENT_PLAYING);
    QCOMPARE(seen.mid(0, 2), (QList<int>{MAGENT_STOPPED, MAGENT_PLAYING}));
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    agent.Stop();
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
}

// The network reader counts bytes on the demux thread while the player reads the rate
// on its own; the window still adds up (ThreadSanitizer watches the fields).
void TestMediaAgent::bitrateCountedWhileRead()
{
    GlobalInfoBase registry;
    DemuxMF demux(m_Server.BaseUrl() + QStringLiteral("/media/live"), &registry);
    demux.CountBytes(0); // opens a window now
    std::atomic<bool> counting{true};
    QFuture<void> reader = QtConcurrent::run([&] {
        while (counting)
            demux.GetBitrate();
    });
    for (int i = 0; i < 3072; ++i)
        demux.CountBytes(20);
    counting = false;
    reader.waitForFinished();
    QTest::qWait(3100);
    QCOMPARE(demux.GetBitrate(), 20); // 3072 x 20 bytes in the window, in KiB per second
}

int RunMediaAgentTests(int argc, char** argv)
{
    TestMediaAgent test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMediaAgent.moc"
