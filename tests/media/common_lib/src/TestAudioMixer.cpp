/*
 * Checks AudioRing on its own, then AudioMixer against a test backend whose sinks record the bytes
 * pushed to them. Each source writes a tone made of one repeated letter, so the recorded data
 * shows which source was heard, how much of it and in what order. The backend is shared by all the
 * tests, so sinks are counted relative to a number taken before the mixer starts.
 */
#include "TestAudioBackend.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "media/common_lib/src/AudioMixer/AudioRing.h"
#include "media/src/AudioDeviceInfo.h"
#include <QtTest>
#include <memory>

namespace {
// Waits (bounded) until the sink's data holds the byte.
bool WaitForByte(const std::shared_ptr<TestPushRecord>& sink, char byte, int timeoutMs = 5000)
{
    // A null sink never satisfies the condition, so it ends as a plain false after the time-out.
    return QTest::qWaitFor([&] { return sink && sink->Data().contains(byte); }, timeoutMs);
}

QByteArray Tone(char value, int bytes)
{
    return QByteArray(bytes, value);
}
} // namespace

class TestAudioMixer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void ringTakesWholeChunks_data();
    void ringTakesWholeChunks();
    void ringWrapsInOrder();
    void ringDropForgetsPending();
    void mixerIsOneObject();
    void beepWinsOverPattern();
    void stoppedSourceIsDropped();
    void deviceChangeWaitsForData();
    void dataWaitsForADevice();

private:
    void RefreshOutputs(int count);
    std::shared_ptr<TestPushRecord> StartAndTakeSink(AudioMixer& mixer);
    TestAudioBackend* m_Backend = nullptr;
};

void TestAudioMixer::initTestCase()
{
    m_Backend = TestAudioBackend::InstallOnce();
}

void TestAudioMixer::init()
{
    // The backend outlives each test: dataWaitsForADevice sets the device count to 0, for example,
    // so buffer settings and a single output are put back before every test.
    m_Backend->SetPushBuffer(1024, 8, true);
    RefreshOutputs(1);
}

void TestAudioMixer::RefreshOutputs(int count)
{
    // The count changes first, so that whatever the slot looks up already finds the new number of
    // devices.
    m_Backend->SetDeviceCount(QAudio::AudioOutput, count);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
}

// Starts the mixer and gives the output it opened; null when none came within 5 s.
std::shared_ptr<TestPushRecord> TestAudioMixer::StartAndTakeSink(AudioMixer& mixer)
{
    // Taken before Start(): a later count could already include the new sink, and the wait would
    // then time out.
    const int before = m_Backend->PushSinkCount();
    mixer.Start("AudioMixerThread", QThread::LowPriority);
    if (!QTest::qWaitFor([&] { return m_Backend->PushSinkCount() > before; }, 5000))
        return nullptr;
    return m_Backend->LastPushSink();
}

void TestAudioMixer::ringTakesWholeChunks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("accepted");
    QTest::newRow("one byte too many refused") << 0 << AudioRing::CAPACITY + 1 << 0;
    QTest::newRow("exactly full accepted") << 0 << AudioRing::CAPACITY << AudioRing::CAPACITY;
    QTest::newRow("last free byte") << AudioRing::CAPACITY - 1 << 1 << 1;
    // 10 bytes are free and 11 are offered: the answer must be 0, not 10.
    QTest::newRow("no partial take") << AudioRing::CAPACITY - 10 << 11 << 0;
    QTest::newRow("empty write") << 0 << 0 << 0;
}

void TestAudioMixer::ringTakesWholeChunks()
{
    QFETCH(int, before);
    QFETCH(int, length);
    QFETCH(int, accepted);
    AudioRing ring;
    // The buffer has at least one byte even where the row says 0; the length handed to Write() is
    // still the row's own.
    const QByteArray filler(qMax(before, 1), 'a');
    if (before > 0)
        QCOMPARE(ring.Write(filler.constData(), before), before);
    const QByteArray chunk(qMax(length, 1), 'b');
    QCOMPARE(ring.Write(chunk.constData(), length), accepted);
    // A refused write must leave the fill level as it was, hence before + 0 in those rows.
    QCOMPARE(ring.Count(), before + accepted);
}

void TestAudioMixer::ringWrapsInOrder()
{
    AudioRing ring;
    // Move both positions close to the end, then write across it.
    const int lead = AudioRing::CAPACITY - 1000;
    QByteArray lead_bytes(lead, 'x');
    QCOMPARE(ring.Write(lead_bytes.constData(), lead), lead);
    QByteArray sink(lead, '\0');
    // Reading everything back empties the ring but leaves it 1000 bytes short of its end, so the
    // 5000-byte pattern below is split into 1000 bytes before the end and 4000 after it.
    QCOMPARE(ring.Read(sink.data(), lead), lead);

    QByteArray pattern(5000, '\0');
    // i * 7 alone repeats every 256 bytes once cut to a char. The i / 256 term shifts each block
    // by one (index 0 gives 0, index 256 gives 1), so data misplaced by a whole block is noticed
    // too.
    for (int i = 0; i < pattern.size(); ++i)
        pattern[i] = char(i * 7 + i / 256);
    QCOMPARE(ring.Write(pattern.constData(), pattern.size()), pattern.size());
    // Asks for 10 bytes more than are pending; Read() must return 5000, not 5010.
    QByteArray back(pattern.size() + 10, '\0');
    QCOMPARE(ring.Read(back.data(), back.size()), pattern.size());
    back.truncate(pattern.size());
    QCOMPARE(back, pattern);
    QCOMPARE(ring.Count(), 0);
}

void TestAudioMixer::ringDropForgetsPending()
{
    AudioRing ring;
    QCOMPARE(ring.Write("abcdef", 6), 6);
    char two[2];
    QCOMPARE(ring.Read(two, 2), 2);
    ring.Drop();
    QCOMPARE(ring.Count(), 0);
    // "cdef" was pending at the drop; reading "gh" next proves that none of it comes back.
    QCOMPARE(ring.Write("gh", 2), 2);
    QCOMPARE(ring.Read(two, 2), 2);
    QCOMPARE(QByteArray(two, 2), QByteArray("gh"));
}

void TestAudioMixer::mixerIsOneObject()
{
    QCOMPARE(AudioMixer::GetInstance(), AudioMixer::GetInstance());
}

void TestAudioMixer::beepWinsOverPattern()
{
    AudioMixer mixer;
    auto sink = StartAndTakeSink(mixer);
    QVERIFY(sink);
    // 8000 samples of 2 channels and 2 bytes make 32000 bytes a second, so a 3200-byte tone lasts
    // 0.1 s.
    QCOMPARE(sink->format.sampleRate(), 8000);
    QCOMPARE(sink->format.channelCount(), 2);
    QCOMPARE(sink->format.sampleSize(), 16);
    QCOMPARE(sink->Volume(), 1.0);

    // Ten seconds of pattern: far more than plays before the beep.
    const QByteArray pattern = Tone('p', 320000);
    QCOMPARE(mixer.WritePatternData(pattern.constData(), pattern.size()), pattern.size());
    QVERIFY(WaitForByte(sink, 'p'));
    const QByteArray beep = Tone('b', 3200);
    QCOMPARE(mixer.WriteBeepData(beep.constData(), beep.size()), beep.size());
    QVERIFY(WaitForByte(sink, 'b'));
    // Three times the length of the beep: enough for its last bytes to arrive and for any
    // surviving pattern to show itself.
    QTest::qWait(300);
    const QByteArray heard = sink->Data();
    // Once the beep started, the pattern's pending data is gone for good.
    const int firstBeep = heard.indexOf('b');
    QVERIFY(heard.indexOf('p', firstBeep) < 0);
    QCOMPARE(heard.count('b'), beep.size());

    // While the beep is marked playing, new pattern data is dropped as it arrives.
    QCOMPARE(mixer.WritePatternData(pattern.constData(), 3200), 3200);
    QTest::qWait(200);
    QVERIFY(sink->Data().indexOf('p', firstBeep) < 0);

    mixer.StopBeep();
    const QByteArray next = Tone('q', 3200);
    QCOMPARE(mixer.WritePatternData(next.constData(), next.size()), next.size());
    QVERIFY(WaitForByte(sink, 'q'));
    // WaitForByte returns at the first 'q'. The full count is compared after Destroy(), by which
    // time all 3200 bytes must have reached the sink.
    mixer.Destroy();
    QCOMPARE(sink->Data().count('q'), next.size());
}

void TestAudioMixer::stoppedSourceIsDropped()
{
    AudioMixer mixer;
    auto sink = StartAndTakeSink(mixer);
    QVERIFY(sink);
    const QByteArray alert = Tone('a', 320000);
    QCOMPARE(mixer.WriteAlertData(alert.constData(), alert.size()), alert.size());
    QVERIFY(WaitForByte(sink, 'a'));
    mixer.StopAlert();
    QTest::qWait(200);
    // The 200 ms before this let bytes already on their way arrive. The count must then stand
    // still for 300 ms, and stay below the 320000 written, which shows the alert was cut off
    // rather than played out.
    const int heard = sink->Data().count('a');
    QTest::qWait(300);
    QCOMPARE(sink->Data().count('a'), heard);
    QVERIFY(heard < alert.size());
    mixer.Destroy();
}

void TestAudioMixer::deviceChangeWaitsForData()
{
    AudioMixer mixer;
    const int before = m_Backend->PushSinkCount();
    mixer.Start("AudioMixerThread", QThread::LowPriority);
    QVERIFY(QTest::qWaitFor([&] { return m_Backend->PushSinkCount() == before + 1; }));
    mixer.SlotAudioDeviceChanged(QAudio::AudioInput); // not ours
    mixer.SlotAudioDeviceChanged(QAudio::AudioOutput);
    QTest::qWait(100);
    QCOMPARE(m_Backend->PushSinkCount(), before + 1);

    // The output change alone opened nothing; this first data after it is what makes the mixer
    // open its second sink.
    const QByteArray alert = Tone('c', 1600);
    QCOMPARE(mixer.WriteAlertData(alert.constData(), alert.size()), alert.size());
    QVERIFY(QTest::qWaitFor([&] { return m_Backend->PushSinkCount() == before + 2; }));
    auto sink = m_Backend->LastPushSink();
    QVERIFY(WaitForByte(sink, 'c'));
    QCOMPARE(sink->Volume(), 1.0);
    mixer.Destroy();
    QCOMPARE(m_Backend->PushSinkCount(), before + 2);
}

void TestAudioMixer::dataWaitsForADevice()
{
    RefreshOutputs(0);
    // Created before the mixer starts, so that the warning about the missing device is caught.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_WARN);
    AudioMixer mixer;
    const int before = m_Backend->PushSinkCount();
    mixer.Start("AudioMixerThread", QThread::LowPriority);
    const QByteArray pattern = Tone('w', 6400);
    QCOMPARE(mixer.WritePatternData(pattern.constData(), pattern.size()), pattern.size());
    QTest::qWait(100);
    QCOMPARE(m_Backend->PushSinkCount(), before);

    RefreshOutputs(1);
    mixer.SlotAudioDeviceChanged(QAudio::AudioOutput);
    QVERIFY(QTest::qWaitFor([&] { return m_Backend->PushSinkCount() == before + 1; }));
    auto sink = m_Backend->LastPushSink();
    // All 6400 bytes must come out: data written while there was no device is held, not lost.
    QVERIFY(QTest::qWaitFor([&] { return sink->Data().count('w') == pattern.size(); }));
    mixer.Destroy();
    QVERIFY(log.Text().contains("Failed to open audio device: no available devices"));
}

QObject* NewTestAudioMixer()
{
    // The class is defined only in this source file, so other code gets its instance here. It has
    // no parent; the caller owns it.
    return new TestAudioMixer;
}

#include "TestAudioMixer.moc"
