#include "AudioPlayerFixture.h"
#include "UlvoTestLog.h"
#include "lib/TwoWayAudio/Players/AudioAlertThread.h"
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QtTest>
#include <vector>

// QtCore's object creation hooks (slots 3 and 4: an object made, an object going).
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {
QJsonObject Ulaw(int bytes, int header = 0)
{
    return QJsonObject{{"ulaw", bytes}, {"header", header}};
}
// Tracks every live QObject while it exists, to tell which ones a thread left behind.
class LiveObjects
{
public:
    LiveObjects()
    {
        s_pSelf = this;
        m_PreviousAdd = qtHookData[kAddObject];
        m_PreviousRemove = qtHookData[kRemoveObject];
        qtHookData[kAddObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&Removed);
    }
    ~LiveObjects()
    {
        qtHookData[kAddObject] = m_PreviousAdd;
        qtHookData[kRemoveObject] = m_PreviousRemove;
        s_pSelf = nullptr;
    }
    // The class names of the objects living in `thread` that `owner` neither is nor owns.
    QStringList StrayIn(const QThread* thread, const QObject* owner)
    {
        QStringList stray;
        QMutexLocker lock(&m_Lock);
        for (QObject* object : qAsConst(m_Objects)) {
            if (object->thread() != thread || object == owner)
                continue;
            bool owned = false;
            for (const QObject* up = object->parent(); up && !owned; up = up->parent())
                owned = up == owner;
            if (!owned)
                stray.append(QString::fromLatin1(object->metaObject()->className()));
        }
        return stray;
    }

private:
    static constexpr int kAddObject = 3;
    static constexpr int kRemoveObject = 4;
    static void Added(QObject* object)
    {
        QMutexLocker lock(&s_pSelf->m_Lock);
        s_pSelf->m_Objects.insert(object);
    }
    static void Removed(QObject* object)
    {
        QMutexLocker lock(&s_pSelf->m_Lock);
        s_pSelf->m_Objects.remove(object);
    }
    static LiveObjects* s_pSelf;
    QMutex m_Lock;
    QSet<QObject*> m_Objects;
    quintptr m_PreviousAdd = 0;
    quintptr m_PreviousRemove = 0;
};
LiveObjects* LiveObjects::s_pSelf = nullptr;
} // namespace

class TestAudioAlert : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void muLawExpansion_data();
    void muLawExpansion();
    void feedHandsOverPieces_data();
    void feedHandsOverPieces();
    void feedRetriesUntilTakenOrStopped();
    void oneSecondOfSoundIsOneSecondPlayed();
    void noContentMarkerAfterALongerPart();
    void brokenStreamReopensAfterFiveSeconds();
    void stopEndsTheThread();
    void stopLeavesNothingBehind_data();
    void stopLeavesNothingBehind();

private:
    AudioPlayerFixture m_Fixture;
};

void TestAudioAlert::initTestCase()
{
    QVERIFY2(m_Fixture.Start(), m_Fixture.Server().ErrorText());
}

void TestAudioAlert::init()
{
    m_Fixture.Server().Reset();
}

void TestAudioAlert::muLawExpansion_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("linear");
    QTest::newRow("silence 0xff") << 0xFF << 0;
    QTest::newRow("silence 0x7f") << 0x7F << 0;
    QTest::newRow("loudest negative") << 0x00 << -32124;
    QTest::newRow("loudest positive") << 0x80 << 32124;
    QTest::newRow("small positive") << 0xFE << 8;
    QTest::newRow("small negative") << 0x7E << -8;
    QTest::newRow("mid") << 0xA5 << 6652;
}

void TestAudioAlert::muLawExpansion()
{
    QFETCH(int, code);
    QFETCH(int, linear);
    QCOMPARE(int(MuLawToLinear(uint8_t(code))), linear);
}

void TestAudioAlert::feedHandsOverPieces_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("writes");
    QTest::newRow("800 bytes are 800 samples") << 800 << QList<int>{1600};
    QTest::newRow("exactly one piece") << 8192 << QList<int>{16384};
    QTest::newRow("longer than the decode buffer") << 20000 << QList<int>{16384, 16384, 7232};
    QTest::newRow("nothing") << 0 << QList<int>{};
}

void TestAudioAlert::feedHandsOverPieces()
{
    QFETCH(int, length);
    QFETCH(QList<int>, writes);
    QByteArray ulaw(qMax(length, 1), '\0');
    for (int i = 0; i < ulaw.size(); ++i)
        ulaw[i] = char(i % 251);
    std::vector<int16_t> decode(MuLawFeed::DECODE_SAMPLES);
    QList<int> seen;
    QByteArray pcm;
    const bool whole = MuLawFeed::Feed(
        reinterpret_cast<const uint8_t*>(ulaw.constData()), length, decode.data(),
        [&](const void* data, int bytes) {
            seen.append(bytes);
            pcm.append(static_cast<const char*>(data), bytes);
            return bytes;
        },
        [] { return false; });
    QVERIFY(whole);
    QCOMPARE(seen, writes);
    for (int i = 0; i < length; i += 997) {
        int16_t sample;
        memcpy(&sample, pcm.constData() + 2 * i, 2);
        QCOMPARE(sample, MuLawToLinear(uint8_t(ulaw[i])));
    }
}

void TestAudioAlert::feedRetriesUntilTakenOrStopped()
{
    std::vector<int16_t> decode(MuLawFeed::DECODE_SAMPLES);
    const QByteArray ulaw(100, '\x10');
    int tries = 0;
    QElapsedTimer clock;
    clock.start();
    // A full ring refuses three times, then takes the piece.
    QVERIFY(MuLawFeed::Feed(
        reinterpret_cast<const uint8_t*>(ulaw.constData()), ulaw.size(), decode.data(),
        [&](const void*, int bytes) { return ++tries > 3 ? bytes : 0; }, [] { return false; }));
    QCOMPARE(tries, 4);
    QVERIFY(clock.elapsed() >= 3 * MuLawFeed::RETRY_MS - 5);

    // A ring that stays full holds the feed only until a stop.
    tries = 0;
    QVERIFY(!MuLawFeed::Feed(
        reinterpret_cast<const uint8_t*>(ulaw.constData()), ulaw.size(), decode.data(),
        [&](const void*, int) {
            ++tries;
            return 0;
        },
        [&] { return tries >= 5; }));
    QCOMPARE(tries, 5);
}

void TestAudioAlert::oneSecondOfSoundIsOneSecondPlayed()
{
    // 8 kHz stereo mu-law: 16000 bytes a second, 32000 bytes of 16-bit samples.
    QVERIFY(m_Fixture.Script("alert", QJsonObject{{"parts", QJsonArray{Ulaw(8000), Ulaw(8000)}}}));
    const int offset = m_Fixture.Played().size();
    AudioAlertThread alert;
    alert.Start();
    QVERIFY(m_Fixture.WaitPlayed(offset, 32000));
    QTest::qWait(200);
    QCOMPARE(m_Fixture.Played().size() - offset, 32000);
    alert.Stop();
    const QJsonArray requests = m_Fixture.Requests("alert");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].toObject().value("path").toString(),
             QStringLiteral("/webapi/entry.cgi?api=ULVO.Tarnwatch.ActionRule&method=SendData2Player&version=1"));
}

void TestAudioAlert::noContentMarkerAfterALongerPart()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG2);
    // The marker ends the alert and the mixer then drops what it has not played: the parts
    // come far enough apart for each sound to be played first.
    QVERIFY(m_Fixture.Script(
        "alert", QJsonObject{{"parts", QJsonArray{Ulaw(800), QJsonObject{{"text", "TQWebClientAO"}}, Ulaw(400)}},
                             {"interval_ms", 400}}));
    const int offset = m_Fixture.Played().size();
    AudioAlertThread alert;
    alert.Start();
    QVERIFY(m_Fixture.WaitPlayed(offset, 2400));
    QTest::qWait(200);
    alert.Stop();
    // The marker is no sound: only the two audio parts were played.
    QCOMPARE(m_Fixture.Played().size() - offset, 2400);
    QVERIFY(log.Text().contains("No alert content"));
}

void TestAudioAlert::brokenStreamReopensAfterFiveSeconds()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    QVERIFY(m_Fixture.Script("alert", QJsonObject{{"parts", QJsonArray{Ulaw(80)}}, {"drop_after", 1}}));
    AudioAlertThread alert;
    alert.Start();
    QVERIFY(QTest::qWaitFor([&] { return m_Fixture.Requests("alert").size() >= 2; }, 9000));
    alert.Stop();
    const QJsonArray requests = m_Fixture.Requests("alert");
    const double gap =
        requests[1].toObject().value("time").toDouble() - requests[0].toObject().value("time").toDouble();
    // The reconnect runs on a coarse timer, which may fire up to 5 % early.
    QVERIFY2(gap >= 4.7, qPrintable(QString::number(gap)));
    QVERIFY(log.Text().contains("Audio Alert Thread Failed to Connect to Hb!"));
}

void TestAudioAlert::stopEndsTheThread()
{
    QVERIFY(m_Fixture.Script("alert", QJsonObject{{"parts", QJsonArray{}}}));
    AudioAlertThread alert;
    alert.Start();
    QVERIFY(QTest::qWaitFor([&] { return m_Fixture.Requests("alert").size() == 1; }, 5000));
    // The thread blocks in a read of a silent stream; the stop must still end it at once.
    QElapsedTimer clock;
    clock.start();
    alert.Stop();
    // A freeze detector: an unseen stop would leave the thread in its read of the silent stream.
    QVERIFY(alert.wait(10000));
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // A new login starts it again.
    alert.Start();
    QVERIFY(QTest::qWaitFor([&] { return m_Fixture.Requests("alert").size() == 2; }, 5000));
}

void TestAudioAlert::stopLeavesNothingBehind_data()
{
    QTest::addColumn<QJsonObject>("script");
    QTest::addColumn<QString>("waitFor");
    QTest::newRow("before the stream opens") << QJsonObject{{"parts", QJsonArray{}}} << QString();
    QTest::newRow("while reading a silent stream") << QJsonObject{{"parts", QJsonArray{}}} << QStringLiteral("request");
    QTest::newRow("while a reopen waits") << QJsonObject{{"parts", QJsonArray{Ulaw(80)}}, {"drop_after", 1}}
                                          << QStringLiteral("Audio Alert Thread Failed to Connect to Hb!");
}

// Whatever the thread was doing, once it has ended nothing but the worker and what the
// worker owns lives in it: a call still waiting there would never run and never be freed.
void TestAudioAlert::stopLeavesNothingBehind()
{
    QFETCH(QJsonObject, script);
    QFETCH(QString, waitFor);
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    QVERIFY(m_Fixture.Script("alert", script));
    {
        LiveObjects live;
        AudioAlertThread alert;
        alert.Start();
        if (waitFor == QLatin1String("request"))
            QVERIFY(QTest::qWaitFor([&] { return m_Fixture.Requests("alert").size() == 1; }, 5000));
        else if (!waitFor.isEmpty())
            QVERIFY(QTest::qWaitFor([&] { return log.Text().contains(waitFor); }, 5000));
        alert.Stop();
        QVERIFY(alert.wait(2000));
        const QStringList stray = live.StrayIn(&alert, alert.GetWorker());
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1Char(' '))));
        // A new login after a quick logout starts it again.
        alert.Start();
        alert.Stop();
        QVERIFY(alert.wait(2000));
        const QStringList strayAgain = live.StrayIn(&alert, alert.GetWorker());
        QVERIFY2(strayAgain.isEmpty(), qPrintable(strayAgain.join(QLatin1Char(' '))));
    }
    // Nothing of the stopped thread opens the stream again.
    const int requests = m_Fixture.Requests("alert").size();
    QTest::qWait(200);
    QCOMPARE(m_Fixture.Requests("alert").size(), requests);
}

QObject* NewTestAudioAlert()
{
    return new TestAudioAlert;
}

#include "TestAudioAlert.moc"
