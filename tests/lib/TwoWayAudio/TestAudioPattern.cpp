/*
 * Runs the single audio pattern player against a scripted server and checks its requests, the
 * bytes that reach the output, its start and stop signals, and who owns the play. A test scripts
 * the server's answer first, then starts a play for a widget and waits with the event loop
 * running, because the play goes on in its own thread. The player, server and mixer outlive each
 * test, so the server is reset before a test, and the player is stopped and waited for after it.
 */
#include "AudioPlayerFixture.h"
#include "UlvoTestLog.h"
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSemaphore>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <memory>

namespace {
// Counts a signal of the pattern player on the test's thread: emitted there it counts at
// once, emitted on the pattern thread it arrives queued, so the count is never raced.
class SignalCount : public QObject
{
public:
    // The signal type is left open so that a signal inherited from QThread, such as finished, can
    // be counted too. Counts of signals from the pattern thread grow only while the test runs its
    // event loop, as in qWaitFor or qWait.
    template <typename Signal>
    SignalCount(AudioPatternThread* player, Signal signal)
    {
        connect(player, signal, this, [this] { ++m_Count; });
    }
    int size() const { return m_Count; }

private:
    int m_Count = 0;
};

// Describes one stream part as a header followed by u-law sound. Each u-law byte decodes to one
// 16-bit sample, so 100 sound bytes come out as 200 played bytes.
QJsonObject PatternUlaw(int bytes, int header)
{
    return QJsonObject{{"ulaw", bytes}, {"header", header}};
}

// The length is in seconds. An hbId of 0 asks the server itself; any other value sends the request
// through that recording server.
AudioPatternPlayInfo Pattern(int id, int seconds, bool isDefault, const QString& name = QStringLiteral("alarm.wav"),
                             int hbId = 0)
{
    AudioPatternPlayInfo info;
    info.id = id;
    info.length = seconds;
    info.isDefault = isDefault;
    info.fileName = name;
    info.hbId = hbId;
    return info;
}
} // namespace

class TestAudioPattern : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pathOfEachServer_data();
    void pathOfEachServer();
    void serverReadsTheFileNameAsGiven_data();
    void serverReadsTheFileNameAsGiven();
    void headerIsSkipped_data();
    void headerIsSkipped();
    void shortPartIsSkipped();
    void stopsAfterItsLength();
    void newPatternStopsTheOldOne();
    void restartNeverWaitsForTheRunningPlay();
    void stopCallsOffTheDeferredStart_data();
    void stopCallsOffTheDeferredStart();
    void ownerGoneStopsAndDropsTheBuffer();
    void stopForAnotherOwnerChangesNothing();
    void nullOwnerIsRefused();
    void failedOpenEndsAtOnce();
    void brokenStreamIsAskedAgainOncePerSecond();

private:
    bool PlayFor(QWidget* owner, const AudioPatternPlayInfo& info);
    AudioPlayerFixture m_Fixture;
    AudioPatternThread* m_Player = nullptr;
};

void TestAudioPattern::initTestCase()
{
    QVERIFY2(m_Fixture.Start(), m_Fixture.Server().ErrorText());
    m_Player = AudioPatternThread::Instance();
    // Every test works on this one instance, so a play left running would leak into the next test.
    QCOMPARE(AudioPatternThread::Instance(), m_Player);
}

void TestAudioPattern::init()
{
    // Tests compare request counts with fixed numbers such as 1 or 2, so requests from the test
    // before must not be counted.
    m_Fixture.Server().Reset();
    AudioMixer::GetInstance()->EndAlert();
}

void TestAudioPattern::cleanup()
{
    // Passing null stops the play whichever widget owns it, which matters here because a test's
    // local widgets are already destroyed.
    m_Player->StopFor(nullptr);
    // Stopping only asks the thread to end; the wait keeps the old run from reaching into the next
    // test's script.
    QVERIFY(m_Player->wait(5000));
}

// True means that the player took the widget as owner, not that sound has begun: the stream is
// opened later on the pattern thread, so callers wait for a signal, a request or played bytes.
bool TestAudioPattern::PlayFor(QWidget* owner, const AudioPatternPlayInfo& info)
{
    m_Player->StopFor(nullptr);
    m_Player->SetPatternInfo(owner, info);
    m_Player->Restart();
    return m_Player->GetOwner() == owner;
}

void TestAudioPattern::pathOfEachServer_data()
{
    // The expected paths are compared as whole strings, so the order of the parameters counts as
    // well as their values. The pattern's length has no place in the path.
    const QString web = QStringLiteral("/webapi/") + QString(55, '_') + QStringLiteral("entry.cgi?");
    QTest::addColumn<int>("hbId");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QString>("path");
    QTest::newRow("logged-in server")
        << 0 << true
        << web + "api=ULVO.Tarnwatch.AudioPattern&version=1&method=PlayPattern&fileName=\"alarm.wav\"&isDefault=1&id=4";
    // For a recording server the call is wrapped: the outer request is a redirect with the hbId,
    // and the pattern call travels inside it as a JSON object.
    QTest::newRow("recording server 3")
        << 3 << false
        << web + "api=ULVO.Tarnwatch.CMS&method=Redirect&version=1&hbId=3&isMFStream=true&webAPI={\"api\":"
                 "\"ULVO.Tarnwatch.AudioPattern\",\"version\":1,\"method\":\"PlayPattern\",\"fileName\":\"alarm.wav\","
                 "\"isDefault\":0,\"id\":4}";
}

void TestAudioPattern::pathOfEachServer()
{
    QFETCH(int, hbId);
    QFETCH(bool, isDefault);
    QFETCH(QString, path);
    QCOMPARE(AudioPatternThread::MakePatternPath(Pattern(4, 5, isDefault, QStringLiteral("alarm.wav"), hbId)), path);
}

void TestAudioPattern::serverReadsTheFileNameAsGiven_data()
{
    QTest::addColumn<int>("hbId");
    QTest::addColumn<QString>("name");
    // Each odd character can break a different layer: the quotes and backslash need JSON escaping,
    // the ampersand and hash would cut the query short, a bare %20 would be decoded to a space,
    // and the ü is outside ASCII.
    const QString hostile = QStringLiteral("my \"song\" & more\\#1 %20 ü.wav");
    QTest::newRow("plain name, own server") << 0 << QStringLiteral("alarm.wav");
    QTest::newRow("quotes and ampersand, own server") << 0 << hostile;
    QTest::newRow("quotes and ampersand, recording server") << 3 << hostile;
    // Put into the JSON unescaped, this name would close the inner object early and bring in an id
    // of 99, which the check for id 6 would catch.
    QTest::newRow("braces, recording server") << 3 << QStringLiteral("a\"},\"id\":99,\"x\":{\".wav");
}

void TestAudioPattern::serverReadsTheFileNameAsGiven()
{
    QFETCH(int, hbId);
    QFETCH(QString, name);
    // No parts are sent, since only the request matters here.
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{}}}));
    QWidget owner;
    QVERIFY(PlayFor(&owner, Pattern(6, 5, true, name, hbId)));
    QVERIFY(QTest::qWaitFor([&] { return m_Fixture.Requests("pattern").size() == 1; }, 5000));
    const QJsonObject params = m_Fixture.Requests("pattern")[0].toObject().value("params").toObject();
    // Behind a redirect the pattern's own parameters sit one level deeper, under webAPI.
    const QJsonObject call = hbId == 0 ? params : params.value("webAPI").toObject();
    QCOMPARE(call.value("fileName").toString(), name);
    QCOMPARE(call.value("id").toInt(), 6);
    QCOMPARE(call.value("isDefault").toInt(), 1);
    if (hbId != 0)
        QCOMPARE(params.value("hbId").toInt(), hbId);
}

void TestAudioPattern::headerIsSkipped_data()
{
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("samples");
    // The same 1058-byte part either way; the header size follows the pattern's kind.
    QTest::newRow("default pattern") << true << 58 << 1000;
    // For an uploaded pattern the player skips 44 bytes, not 58: 1058 - 44 = 1014 samples, or 2028
    // played bytes. The last 14 bytes of the scripted header are therefore played as sound.
    QTest::newRow("uploaded pattern") << false << 58 << 1014;
}

void TestAudioPattern::headerIsSkipped()
{
    QFETCH(bool, isDefault);
    QFETCH(int, header);
    QFETCH(int, samples);
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(1058 - header, header)}}}));
    // The record of played bytes carries over from earlier plays, so the test measures from where
    // it stands now.
    const int offset = m_Fixture.Played().size();
    QWidget owner;
    QVERIFY(PlayFor(&owner, Pattern(1, 5, isDefault)));
    QVERIFY(m_Fixture.WaitPlayed(offset, 2 * samples));
    // The wait above ends once enough bytes are there; this pause gives surplus bytes time to show
    // up before the exact comparison.
    QTest::qWait(200);
    QCOMPARE(m_Fixture.Played().size() - offset, 2 * samples);
}

void TestAudioPattern::shortPartIsSkipped()
{
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE);
    // The first part's 30 bytes are fewer than the 44-byte header of an uploaded pattern, so it
    // yields no samples. The second gives 100 samples, 200 bytes, which shows that the stream is
    // read on after the short part.
    QVERIFY(m_Fixture.Script("pattern",
                             QJsonObject{{"parts", QJsonArray{QJsonObject{{"size", 30}}, PatternUlaw(100, 44)}}}));
    const int offset = m_Fixture.Played().size();
    QWidget owner;
    QVERIFY(PlayFor(&owner, Pattern(1, 5, false)));
    QVERIFY(m_Fixture.WaitPlayed(offset, 200));
    QTest::qWait(200);
    QCOMPARE(m_Fixture.Played().size() - offset, 200);
    QVERIFY(log.Text().contains("holds no sound"));
}

void TestAudioPattern::stopsAfterItsLength()
{
    // The server repeats the part without end, so only the pattern's own length can stop this
    // play.
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(160, 58)}}, {"repeat", true}}));
    SignalCount started(m_Player, &AudioPatternThread::SigAudioStart);
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    QWidget owner;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(PlayFor(&owner, Pattern(1, 1, true)));
    // The least is the pattern's second; the most a freeze detector (repeating, it never stops).
    QVERIFY(QTest::qWaitFor([&] { return stopped.size() == 1; }, 15000));
    const qint64 took = clock.elapsed();
    // The lower bound sits 50 ms under the one-second length to allow for timer tolerance.
    QVERIFY2(took >= 950 && took < 15000, qPrintable(QString::number(took)));
    QCOMPARE(started.size(), 1);
    QVERIFY(m_Player->wait(2000));
    QCOMPARE(m_Player->GetOwner(), nullptr);
    // A second stop signal from the pattern thread would still be queued, as wait() runs no event
    // loop; this pause delivers it so that the next check can see it.
    QTest::qWait(100);
    QCOMPARE(stopped.size(), 1);
}

void TestAudioPattern::newPatternStopsTheOldOne()
{
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(160, 58)}}, {"repeat", true}}));
    QWidget first, second;
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    SignalCount started(m_Player, &AudioPatternThread::SigAudioStart);
    // Thirty seconds is far beyond the waits below, so the first play can end only because the
    // second replaces it.
    QVERIFY(PlayFor(&first, Pattern(1, 30, true)));
    QVERIFY(QTest::qWaitFor([&] { return started.size() == 1; }, 5000));
    QVERIFY(PlayFor(&second, Pattern(2, 30, true)));
    QVERIFY(QTest::qWaitFor([&] { return started.size() == 2; }, 5000));
    // The one stop belongs to the first play. The stop made inside the first PlayFor found nothing
    // playing and must not add to the count.
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(m_Player->GetOwner(), &second);
    QCOMPARE(m_Fixture.Requests("pattern").size(), 2);
}

// The pattern thread held up in its run (here by a direct slot on its start signal; in the
// program by a stream that takes its time to close): a new play is asked from the GUI thread,
// which goes on at once and takes the new play when the old run has ended.
void TestAudioPattern::restartNeverWaitsForTheRunningPlay()
{
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(160, 58)}}, {"repeat", true}}));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    QSemaphore release;
    std::atomic<int> held{0};
    // Declared after the semaphore and the counter, so it is destroyed before them and takes away
    // the connection whose slot refers to both.
    QObject context;
    connect(
        m_Player, &AudioPatternThread::SigAudioStart, &context,
        [&] {
            // Only the first start is held; the second run passes straight through. The timeout
            // lets the thread go on even if the test fails before releasing it.
            if (held.fetch_add(1) == 0)
                release.tryAcquire(1, 10000);
        },
        Qt::DirectConnection);
    SignalCount started(m_Player, &AudioPatternThread::SigAudioStart);
    QWidget first, second;
    QVERIFY(PlayFor(&first, Pattern(1, 30, true)));
    // Waits on the held counter, not on the signal count: slots are called in the order they were
    // connected, so the first start reaches the count only after the holding slot returns.
    QVERIFY(QTest::qWaitFor([&] { return held.load() == 1; }, 5000));
    QVERIFY(PlayFor(&second, Pattern(2, 30, true)));
    // Back on the GUI thread while the old run is still held: nothing waited for it.
    QCOMPARE(held.load(), 1);
    QVERIFY(m_Player->isRunning());
    release.release();
    QVERIFY(QTest::qWaitFor([&] { return started.size() == 2; }, 5000));
    QCOMPARE(m_Player->GetOwner(), &second);
    const QJsonArray requests = m_Fixture.Requests("pattern");
    // The newest request must carry the second pattern's id, so the deferred start used the new
    // info and not the old.
    QCOMPARE(requests.last().toObject().value("params").toObject().value("id").toInt(), 2);
    QVERIFY2(!log.Text().contains("did not end"), qPrintable(log.Text()));
}

void TestAudioPattern::stopCallsOffTheDeferredStart_data()
{
    QTest::addColumn<bool>("ownerGoes");
    QTest::newRow("stopped by its owner") << false;
    QTest::newRow("its owner destroyed") << true;
}

// A play asked while the run before it still ends, and stopped before it began: its stop is
// heard once and it never opens its stream.
void TestAudioPattern::stopCallsOffTheDeferredStart()
{
    QFETCH(bool, ownerGoes);
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(160, 58)}}, {"repeat", true}}));
    QSemaphore release;
    std::atomic<int> held{0};
    QObject context;
    connect(
        m_Player, &AudioPatternThread::SigAudioStart, &context,
        [&] {
            if (held.fetch_add(1) == 0)
                release.tryAcquire(1, 10000);
        },
        Qt::DirectConnection);
    QWidget first;
    // Kept on the heap so that one data row can destroy it in the middle of the test.
    auto second = std::make_unique<QWidget>();
    QVERIFY(PlayFor(&first, Pattern(1, 30, true)));
    QVERIFY(QTest::qWaitFor([&] { return held.load() == 1; }, 5000));
    // Taken while the first run is held, so any later request could come only from the play that
    // is called off.
    const int opened = m_Fixture.Requests("pattern").size();
    QVERIFY(PlayFor(second.get(), Pattern(2, 30, true)));
    QVERIFY(m_Player->IsStartPending());
    // Created after the second PlayFor, so the stop of the first play is not in this count.
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    if (ownerGoes)
        second.reset();
    else
        m_Player->StopFor(second.get());
    // No events are processed since the stop, so this passes only if the signal is sent directly
    // from StopFor or from the widget's destruction.
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!m_Player->IsStartPending());
    SignalCount finished(m_Player, &QThread::finished);
    release.release();
    // The player hears of the run's end before this count does: it starts nothing.
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
    QVERIFY(!m_Player->isRunning());
    QCOMPARE(m_Fixture.Requests("pattern").size(), opened);
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(held.load(), 1);
}

void TestAudioPattern::ownerGoneStopsAndDropsTheBuffer()
{
    // Parts come far faster than they play, so the mixer holds a backlog when the owner goes.
    QVERIFY(m_Fixture.Script(
        "pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(8000, 58)}}, {"repeat", true}, {"interval_ms", 5}}));
    auto owner = std::make_unique<QWidget>();
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    const int offset = m_Fixture.Played().size();
    QVERIFY(PlayFor(owner.get(), Pattern(1, 30, true)));
    // Each part decodes to 16000 bytes, so this waits until four parts' worth has been played.
    QVERIFY(m_Fixture.WaitPlayed(offset, 64000));
    owner.reset();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(m_Player->wait(3000));
    // Lets a write already under way finish before the baseline is taken; the check after it still
    // allows one more write of the largest size.
    QTest::qWait(100);
    const int after = m_Fixture.Played().size();
    QTest::qWait(500);
    // Nothing more is played: the backlog was dropped with the stop.
    QVERIFY(m_Fixture.Played().size() - after <= AudioMixer::MAX_WRITE_BYTES);
}

void TestAudioPattern::stopForAnotherOwnerChangesNothing()
{
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(160, 58)}}, {"repeat", true}}));
    QWidget owner, stranger;
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    QVERIFY(PlayFor(&owner, Pattern(1, 30, true)));
    QVERIFY(QTest::qWaitFor([&] { return m_Player->isRunning(); }, 2000));
    m_Player->StopFor(&stranger);
    QTest::qWait(200);
    QVERIFY(m_Player->isRunning());
    QCOMPARE(stopped.size(), 0);
    // The real owner's stop must still work after the stranger's was ignored, and it is counted
    // before the thread has ended.
    m_Player->StopFor(&owner);
    QCOMPARE(stopped.size(), 1);
    QVERIFY(m_Player->wait(3000));
}

void TestAudioPattern::nullOwnerIsRefused()
{
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    QWidget owner;
    // Restart is not called, so nothing plays: the test looks only at which owner is kept once the
    // null one is turned down.
    m_Player->SetPatternInfo(&owner, Pattern(1, 5, true));
    m_Player->SetPatternInfo(nullptr, Pattern(2, 5, true));
    QCOMPARE(m_Player->GetOwner(), &owner);
    QVERIFY(log.Text().contains("Widget for playing audio pattern is nullptr"));
}

void TestAudioPattern::failedOpenEndsAtOnce()
{
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"status", 500}}));
    QWidget owner;
    SignalCount started(m_Player, &AudioPatternThread::SigAudioStart);
    SignalCount stopped(m_Player, &AudioPatternThread::SigAudioStop);
    // With a length of 30 seconds, a stop within five can come only from the failed open. The stop
    // is signalled even though no start was.
    QVERIFY(PlayFor(&owner, Pattern(1, 30, true)));
    QVERIFY(QTest::qWaitFor([&] { return stopped.size() == 1; }, 5000));
    QCOMPARE(started.size(), 0);
    QVERIFY(m_Player->wait(3000));
}

void TestAudioPattern::brokenStreamIsAskedAgainOncePerSecond()
{
    // The server drops the connection after one part, so the player has to keep asking again.
    QVERIFY(m_Fixture.Script("pattern", QJsonObject{{"parts", QJsonArray{PatternUlaw(80, 58)}}, {"drop_after", 1}}));
    QWidget owner;
    QVERIFY(PlayFor(&owner, Pattern(1, 30, true)));
    // Opens at about 0, 1 and 2 seconds make three requests in this time; the bounds of 2 and 4
    // leave room for one either way, while reopening without a pause would go far past them.
    QTest::qWait(2600);
    const int requests = m_Fixture.Requests("pattern").size();
    // The first open and at most one reopen a second after the drops.
    QVERIFY2(requests >= 2 && requests <= 4, qPrintable(QString::number(requests)));
    // Dropped streams do not end the play: its 30 seconds are not over, so the thread must still
    // be running.
    QVERIFY(m_Player->isRunning());
}

// The class is visible only in this source file, so other code creates the test through this
// function. The object has no parent, so deleting it is up to the caller.
QObject* NewTestAudioPattern()
{
    return new TestAudioPattern;
}

#include "TestAudioPattern.moc"
