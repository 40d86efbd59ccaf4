// Recorded files from a broken or hostile server (the test server's /media/hostile): a
// stop or a deletion during the open ends it within a second or two, and every play
// ends by itself with an end or an error, never playing on with nothing to show. So do
// live streams that decode nothing, while healthy slow ones play on.
#include "UlvoTestRunner.h"
#include "RecordingPicSink.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessHttp.h"
#include "media/src/DemuxThread.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {
MAGENT_STS LastStatus(const QSignalSpy& spy)
{
    return spy.isEmpty() ? MAGENT_STS(0) : spy.last().at(0).value<MAGENT_STS>();
}

// Shortens the HTTP source's time-out and the open limit while it lives.
struct ShortLimits
{
    ShortLimits()
    {
        AccessHttp::SetTimeoutSec(2);
        DemuxThread::SetOpenLimitMs(6000);
    }
    ~ShortLimits()
    {
        AccessHttp::SetTimeoutSec(30);
        DemuxThread::SetOpenLimitMs(60000);
    }
};
} // namespace

class TestHostileSource : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stopOrDeleteDuringOpen_data();
    void stopOrDeleteDuringOpen();
    void playEndsWithItsReason_data();
    void playEndsWithItsReason();
    void openLimitCountsForEachOpen();
    void liveStreamThatDecodesNothingEnds_data();
    void liveStreamThatDecodesNothingEnds();
    void slowLiveStreamPlaysOn_data();
    void slowLiveStreamPlaysOn();

private:
    QString HostileUrl(const QString& query) const
    {
        return m_Server.BaseUrl() + QStringLiteral("/media/hostile?") + query;
    }
    UlvoTestServer m_Server;
};

namespace {
// A freeze detector: an abort that did not reach the socket would wait out the source's 30 s
// time-out or the server's 60 s hold; any loaded run ends far sooner.
constexpr int kFrozenMs = 10000;
} // namespace

void TestHostileSource::initTestCase()
{
    InitMediaEngine();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestHostileSource::stopOrDeleteDuringOpen_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("deleteAgent");
    const struct
    {
        const char* name;
        const char* query;
    } routes[] = {{"one byte a second", "file=clip_bframes.mp4&case=trickle"},
                  {"silent after the head", "file=clip_bframes.mp4&case=silent"},
                  {"silent after the movie box", "file=clip_bframes.mp4&case=silent_moov"}};
    for (const auto& r : routes) {
        QTest::newRow(qPrintable(QStringLiteral("%1, stop").arg(QLatin1String(r.name)))) << r.query << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, delete").arg(QLatin1String(r.name)))) << r.query << true;
    }
}

// The open is under way (the server holds it far beyond a second with its usual
// time-outs) when the player stops or goes: the abort reaches the HTTP source's socket,
// so the stop is reported, or the destructor returns, within two seconds, and every
// thread of the pipeline ends by itself.
void TestHostileSource::stopOrDeleteDuringOpen()
{
    QFETCH(QString, query);
    QFETCH(bool, deleteAgent);
    QVERIFY(m_Server.Reset());
    UlvoTestLog log(DebugLogger::THREAD, DebugLogger::LOG_ERROR);
    RecordingPicSink sink;
    auto* agent = new MediaAgent;
    QSignalSpy status(agent, &MediaAgent::StatusChanged);
    agent->SetPicCtrl(&sink);
    agent->SetMediaURL(HostileUrl(query + QStringLiteral("&hold=60")), 1);
    QCOMPARE(agent->Play(0, 0), 0);
    // Inside the open: the server has the request and holds it.
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests(QString(), QString(), QStringLiteral("/media/hostile")).isEmpty(),
                             kFrozenMs);
    QCOMPARE(agent->GetStatus(), int(MAGENT_PLAY_PENDING));
    QElapsedTimer clock;
    clock.start();
    if (deleteAgent) {
        delete agent;
        QVERIFY2(clock.elapsed() < kFrozenMs, qPrintable(QString::number(clock.elapsed())));
    } else {
        QCOMPARE(agent->Stop(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(LastStatus(status), MAGENT_STOPPED, kFrozenMs);
        QCOMPARE(agent->GetEndReason(), int(MAGENT_END_NONE));
        delete agent;
    }
    QVERIFY(MediaAgent::WaitForReleases(kFrozenMs));
    QVERIFY2(clock.elapsed() < 2 * kFrozenMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!log.Text().contains(QLatin1String("Failed to stop thread")));
}

void TestHostileSource::playEndsWithItsReason_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("reasons"); // what may end the play
    const QList<int> end{MAGENT_END_OF_STREAM};
    const QList<int> error{MAGENT_END_ERROR};
    QTest::newRow("whole MP4 ends") << "file=clip_bframes.mp4" << end;
    QTest::newRow("whole AVI ends") << "file=clip_mjpeg_pcm.avi" << end;
    QTest::newRow("server ignoring ranges ends") << "file=clip_bframes.mp4&case=ignore_range" << end;
    QTest::newRow("every sample past the end of the file") << "file=clip_bframes.mp4&patch=huge_samples" << error;
    QTest::newRow("MP4 track timescale 0") << "file=clip_bframes.mp4&patch=timescale0" << error;
    QTest::newRow("AVI rate and scale 0") << "file=clip_mjpeg_pcm.avi&patch=avi_rate0" << error;
    QTest::newRow("server stalls half-way") << "file=clip_bframes.mp4&case=stall&after=4000" << error;
    QTest::newRow("Content-Length 4 GiB longer, connection open")
        << "file=clip_bframes.mp4&case=long" << QList<int>{MAGENT_END_OF_STREAM, MAGENT_END_ERROR};
}

// With the source's time-out at 2 s and the open limit at 6 s, each play stops by itself
// well within 20 s and says why; a source that breaks off or cannot be timed is an
// error, distinct from the end of a whole file.
void TestHostileSource::playEndsWithItsReason()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, reasons);
    ShortLimits limits;
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(HostileUrl(query + QStringLiteral("&hold=30")), 1);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(LastStatus(status), MAGENT_STOPPED, 20000);
    QVERIFY2(reasons.contains(agent.GetEndReason()), qPrintable(QString::number(agent.GetEndReason())));
    if (agent.GetEndReason() == MAGENT_END_OF_STREAM)
        QVERIFY(sink.ShownCount() > 0);
}

// Two opens held by the server, the second started 1.5 s after the first, with the open
// limit at 3 s: the first is called off at its limit while the second, watched by the
// same watchdog, is still opening; the second ends at its own limit.
void TestHostileSource::openLimitCountsForEachOpen()
{
    struct Limits
    {
        Limits() { DemuxThread::SetOpenLimitMs(3000); }
        ~Limits() { DemuxThread::SetOpenLimitMs(60000); }
    } limits;
    RecordingPicSink firstSink;
    RecordingPicSink secondSink;
    MediaAgent first;
    MediaAgent second;
    QSignalSpy firstStatus(&first, &MediaAgent::StatusChanged);
    QSignalSpy secondStatus(&second, &MediaAgent::StatusChanged);
    first.SetPicCtrl(&firstSink);
    second.SetPicCtrl(&secondSink);
    const QString url = HostileUrl(QStringLiteral("file=clip_bframes.mp4&case=trickle_head&hold=60"));
    first.SetMediaURL(url, 1);
    second.SetMediaURL(url, 1);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(first.Play(0, 0), 0);
    QTest::qWait(1500);
    QCOMPARE(second.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(LastStatus(firstStatus), MAGENT_STOPPED, 5000);
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(second.GetStatus(), int(MAGENT_PLAY_PENDING));
    QTRY_COMPARE_WITH_TIMEOUT(LastStatus(secondStatus), MAGENT_STOPPED, 5000);
    QVERIFY2(clock.elapsed() >= 4400, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(firstSink.ShownCount(), 0);
    QCOMPARE(secondSink.ShownCount(), 0);
}

void TestHostileSource::liveStreamThatDecodesNothingEnds_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("box stream whose first fragment never ends")
        << "/media/boxstream?file=clip_boxstream.mp4&trickle=1000";
    QTest::newRow("pictures that never decode") << "/media/live?file=clip_mjpeg.mjpeg&codec=H264;PCMU&fps=10";
}

// A live stream plays while its data comes, but makes no picture: a fragment whose bytes
// dribble in for ever (one a second), or parts the video decoder can make nothing of. With
// the limit for a stream without pictures at 4 s, the play ends within 20 s with an error,
// not as a stream that has ended, and shows nothing.
void TestHostileSource::liveStreamThatDecodesNothingEnds()
{
    QFETCH(QString, address);
    struct Limit
    {
        Limit() { DemuxThread::SetPictureLimitMs(4000); }
        ~Limit() { DemuxThread::SetPictureLimitMs(20000); }
    } limit;
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + address, 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(LastStatus(status), MAGENT_STOPPED, 20000);
    QCOMPARE(agent.GetEndReason(), int(MAGENT_END_ERROR));
    QCOMPARE(sink.ShownCount(), 0);
}

void TestHostileSource::slowLiveStreamPlaysOn_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("pictures");
    // 24 pictures at one a second: 23 s, past the 20 s limit.
    QTest::newRow("camera at one picture a second") << "file=clip_h264.h264&fps=1&audio=0" << 24;
    // Joined after a key picture: five pictures 2.5 s apart before the next key picture,
    // which is shown 12.5 s in; its fifth picture after it 10 s later.
    QTest::newRow("first key picture 12.5 s in") << "file=clip_h264.h264&fps=0.4&start=1&audio=0" << 5;
}

// Healthy streams that make pictures slowly are not taken for streams that make none: a
// camera at one picture a second, and a stream whose first key picture comes 12.5 s after
// it was joined, play on past the limit for a stream without pictures (its default, 20 s),
// showing pictures, and end only when stopped.
void TestHostileSource::slowLiveStreamPlaysOn()
{
    QFETCH(QString, query);
    QFETCH(int, pictures);
    QCOMPARE(DemuxThread::GetPictureLimitMs(), 20000);
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(m_Server.BaseUrl() + QStringLiteral("/media/live?") + query, 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= pictures || LastStatus(status) == MAGENT_STOPPED, 60000);
    QVERIFY2(LastStatus(status) != MAGENT_STOPPED,
             qPrintable(QStringLiteral("ended by itself after %1 ms with %2 pictures, reason %3")
                            .arg(clock.elapsed())
                            .arg(sink.ShownCount())
                            .arg(agent.GetEndReason())));
    QVERIFY2(clock.elapsed() > DemuxThread::GetPictureLimitMs(), qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    QCOMPARE(agent.Stop(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(LastStatus(status), MAGENT_STOPPED, 10000);
    QCOMPARE(agent.GetEndReason(), int(MAGENT_END_NONE));
}

int RunHostileSourceTests(int argc, char** argv)
{
    TestHostileSource test;
    return RunTestObject(&test, argc, argv);
}

#include "TestHostileSource.moc"
