// Sound out and in: volume, mu-law, the audio output against the test sink, the audio
// decoder, the microphone capture over the raw upload, and the device watch.
#include "UlvoTestRunner.h"
#include "TestAudioBackend.h"
#include "UlvoTestLog.h"
#include "MediaFixtures.h"
#include "UlvoTestServer.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/src/AudioDeviceInfo.h"
#include "media/src/AudioIn.h"
#include "media/src/AudioOutMem.h"
#include "media/src/AudioVolume.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderAudioFFMpeg.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include <QJsonArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <cstring>

namespace {
// Sixteen-bit mono samples of one value, as a PCM block of the output would hold them.
void FillPcm(Block* b, int16_t value, int samples)
{
    b->SetBufferSize(samples * 2);
    for (int i = 0; i < samples; ++i)
        std::memcpy(b->m_pData + 2 * i, &value, 2);
    // Size and position both count bytes: 800 samples make 1600 for each. The position has to
    // match what the loop wrote, as it tells how much of the buffer is filled.
    b->m_Position = samples * 2;
}

// Index of the first sample of this value in 16-bit PCM, or -1.
int FirstSample(const QByteArray& pcm, int16_t value)
{
    // The bound i + 1 keeps the two-byte copy inside the array, so an odd last byte is ignored.
    // The result counts samples, not bytes: a value first met at byte 1600 gives 800.
    for (int i = 0; i + 1 < pcm.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, pcm.constData() + i, 2);
        if (s == value)
            return i / 2;
    }
    return -1;
}

// Collapses neighbouring equal samples into one entry, so 800 samples of 1000 followed by 800 of
// 2000 give {1000, 2000}. A block played out of order, or one split by another value, shows up as
// a wrong list. A shortened block does not, which is why the tests also compare the byte count.
QList<int16_t> DistinctRuns(const QByteArray& pcm)
{
    QList<int16_t> runs;
    for (int i = 0; i + 1 < pcm.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, pcm.constData() + i, 2);
        if (runs.isEmpty() || runs.last() != s)
            runs.append(s);
    }
    return runs;
}

// Linear value of a mu-law byte (G.711), to check what the decoder plays.
int16_t MuLawToLinear(uint8_t u)
{
    // Mu-law bytes travel inverted. After the complement the low four bits are the mantissa, the
    // next three the exponent and the top bit the sign. 0xF2 becomes 0x0D: mantissa 13, exponent
    // 0, so 13 * 8 + 132 - 132 = 104, the step nearest to 100.
    u = ~u;
    int t = ((u & 0x0F) << 3) + 0x84;
    t <<= (u & 0x70) >> 4;
    // The bias 0x84 added before the shift comes off again here, on the side the sign asks for.
    // 0x4E inverts to 0xB1: (8 + 132) << 3 is 1120, and 132 - 1120 gives -988 for a sample of
    // -1000.
    return int16_t((u & 0x80) ? (0x84 - t) : (t - 0x84));
}

// An audio output of a file pipeline with its clock anchored at stream time 0.
struct OutputRig
{
    // The clock is anchored before the output is made, so stream times of queued blocks count from
    // the construction of the rig. With network set, the output plays blocks without waiting for
    // their time, which most tests use to avoid depending on the clock.
    explicit OutputRig(bool network = false)
    {
        registry.SetNetworkSource(network);
        Block anchor;
        anchor.m_Pts = 0;
        registry.GetClock()->CorrectTimeFile(&anchor, Clock::AUDIO);
        out = new AudioOutMem(&registry);
    }
    ~OutputRig() { delete out; }
    // The thread is started only if the device opened; a failed Open() leaves the rig without a
    // running thread and returns false.
    bool Start() { return out->Open() == MediaStatus::AOUT_OK && out->ThreadStart() == MediaStatus::THREAD_OK; }
    // Queues one block of 100 ms of 8 kHz mono at the given stream time.
    void Queue(int16_t value, int64_t ptsMs, int session = -1)
    {
        Block* b = out->GetEmptyBlock();
        // A failing QVERIFY in a helper leaves only the helper: the failure is recorded, but the
        // calling test runs on without this block.
        QVERIFY(b);
        FillPcm(b, value, 800);
        // The presentation time is in microseconds and m_Time in milliseconds, so a block due at
        // 700 ms carries 700000 and 700.
        b->m_Pts = ptsMs * 1000;
        b->m_Time = ptsMs;
        // A negative session stands for the clock's current one, read at the moment of queueing. A
        // test that wants a foreign session passes the number itself.
        b->m_Session = session < 0 ? registry.GetClock()->GetSession() : session;
        // The format is announced before the block that needs it. Repeating it with each block
        // does no harm, since the output keeps the first format it fixed.
        out->CheckAndSetAudioFormat(1, 8000, 16, AudioVolume::SIGNED_INT);
        out->QueueBlock(b);
    }
    // Owned by the rig and handed to the output by pointer. The destructor body deletes the output
    // before members are destroyed, so the registry outlives it.
    GlobalInfoBase registry;
    AudioOutMem* out = nullptr;
};

} // namespace

// Qt Test runs the private slots in order: initTestCase() once, init() before each test function
// and each of its data rows. The slots ending in _data supply those rows. Sound devices are
// replaced by one shared backend, whose sinks record what the output wrote.
class TestAudio : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void muLaw_data();
    void muLaw();
    void volumeScaling_data();
    void volumeScaling();

    void outputPlaysBlocksInTimeOrder();
    void outputDropsLateAndOldSessionBlocks();
    void outputSilentAtOtherRates();
    void outputNetworkSourcePlaysAtOnce();
    void outputFlushDropsWaitingBlock();
    void outputDeviceErrorSilencesForGood();
    void outputUnderrunRestarts();
    void outputVolumeAndMute();
    void outputKeepsFirstFormat();

    void decoderPlaysG711AsS16();
    void decoderResamplesAacToS32();
    void decoderAnnouncesUnsigned8();

    void captureLevelsAndUpload_data();
    void captureLevelsAndUpload();
    void captureStartsOnceAndNeedsDevice();
    void captureFailedSendsAskForNewConnection();
    void captureConvertsNearestFormat();

    void deviceWatchFollowsDefaultDevice();

private:
    TestAudioBackend* m_Backend = nullptr;
    // Shared by the capture tests. Those that read back an upload call Reset() first, so that
    // entry 0 of the server's list is their own.
    UlvoTestServer m_Server;
};

void TestAudio::initTestCase()
{
    m_Backend = TestAudioBackend::InstallOnce();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestAudio::init()
{
    // The backend is shared, so a failing device, three outputs or an offered 48 kHz format left
    // by one test would reach the next. The capture pattern is not reset here: a test that
    // captures sets its own.
    m_Backend->SetFailOpen(false);
    m_Backend->SetDeviceCount(QAudio::AudioInput, 1);
    m_Backend->SetDeviceCount(QAudio::AudioOutput, 1);
    m_Backend->SetCaptureFormat(QAudioFormat());
    // Clears the recorded sinks so that LastSink() and SinkCount() speak of the running test
    // alone.
    m_Backend->ForgetSinks();
}

void TestAudio::muLaw_data()
{
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("code");
    QTest::newRow("zero") << 0 << 0xFF;
    // 0x7E decodes to -8, the first step below zero. That is 7 away from -1 and just within the
    // smallest tolerance of 8 that muLaw() grants.
    QTest::newRow("minus one") << -1 << 0x7E;
    // The coarsest step: 0x80 decodes to (120 + 132) * 128 - 132 = 32124, which is 643 below the
    // sample. The tolerance grows with the sample and is 32767 / 16 + 8 = 2055 here.
    QTest::newRow("largest") << 32767 << 0x80;
    QTest::newRow("smallest") << -32768 << 0x00;
    QTest::newRow("one hundred") << 100 << 0xF2;
    QTest::newRow("minus one thousand") << -1000 << 0x4E;
}

void TestAudio::muLaw()
{
    QFETCH(int, sample);
    QFETCH(int, code);
    QCOMPARE(int(EncodeMuLaw(int16_t(sample))), code);
    // What a decoder makes of it lies within one step of the sample.
    QVERIFY(qAbs(MuLawToLinear(uint8_t(code)) - sample) <= qMax(8, qAbs(sample) / 16 + 8));
}

void TestAudio::volumeScaling_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    const int s = AudioVolume::SIGNED_INT, u = AudioVolume::UNSIGNED_INT, f = AudioVolume::FLOAT;
    // Volume 80 is unity gain, so a sample is scaled by volume / 80 and then held within the range
    // of its type. 30000 at volume 100 would be 37500 and stops at 32767.
    QTest::newRow("s16 volume 80 unchanged") << s << 16 << 80 << 30000.0 << 30000.0;
    QTest::newRow("s16 volume 100 clamps") << s << 16 << 100 << 30000.0 << 32767.0;
    QTest::newRow("s16 volume 100 clamps below") << s << 16 << 100 << -30000.0 << -32768.0;
    // 1000 * 50 / 80 = 625.
    QTest::newRow("s16 volume 50") << s << 16 << 50 << 1000.0 << 625.0;
    // Plain scaling would leave 1234 / 80, about 15. The expected 0 makes volume 1 count as
    // silence.
    QTest::newRow("s16 volume 1 silent") << s << 16 << 1 << 1234.0 << 0.0;
    QTest::newRow("s8 volume 100 clamps") << s << 8 << 100 << 120.0 << 127.0;
    QTest::newRow("s32 volume 100 clamps") << s << 32 << 100 << 2147483000.0 << 2147483647.0;
    // A detour through a 32-bit float would turn 123456789 into 123456792, so this row also
    // demands that wide samples keep their exact value.
    QTest::newRow("s32 volume 80 unchanged") << s << 32 << 80 << -123456789.0 << -123456789.0;
    QTest::newRow("u8 volume 80 unchanged") << u << 8 << 80 << 200.0 << 200.0;
    // Unsigned samples swing around their middle, 128 for eight bits: (192 - 128) * 100 / 80 + 128
    // = 208. Scaling the raw 192 would give 240 and shift the silent level.
    QTest::newRow("u8 scales around the middle") << u << 8 << 100 << 192.0 << 208.0;
    // (64 - 128) * 50 / 80 is -40, and 128 - 40 = 88.
    QTest::newRow("u8 below the middle") << u << 8 << 50 << 64.0 << 88.0;
    QTest::newRow("u8 silence is the middle") << u << 8 << 0 << 17.0 << 128.0;
    QTest::newRow("u16 silence is the middle") << u << 16 << 0 << 17.0 << 32768.0;
    // 65000 lies 32232 above the middle; scaled by 1.25 that is 40290, and 32768 + 40290 passes
    // 65535.
    QTest::newRow("u16 clamps at the top") << u << 16 << 100 << 65000.0 << 65535.0;
    QTest::newRow("float volume 100") << f << 32 << 100 << 0.5 << 0.625;
    QTest::newRow("float silent") << f << 32 << 0 << 0.5 << 0.0;
    // A sample size the scaling does not handle must come back untouched rather than be garbled.
    QTest::newRow("24-bit left alone") << s << 24 << 100 << 1000.0 << 1000.0;
}

void TestAudio::volumeScaling()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, volume);
    QFETCH(double, in);
    QFETCH(double, out);
    // Larger than a sample and zeroed, because the 24-bit case stores and loads four bytes while
    // only three are passed for scaling.
    uint8_t buffer[8] = {};
    auto store = [&](double v) {
        if (type == AudioVolume::FLOAT) {
            const float x = float(v);
            std::memcpy(buffer, &x, 4);
        } else if (size == 8) {
            buffer[0] = uint8_t(int(v));
        } else if (size == 16) {
            const uint16_t x = uint16_t(int(v));
            std::memcpy(buffer, &x, 2);
        } else {
            // Goes through a 64-bit integer because converting a negative double straight to an
            // unsigned type is undefined. This way -123456789 wraps to the same bits as its signed
            // 32-bit form.
            const uint32_t x = uint32_t(int64_t(v));
            std::memcpy(buffer, &x, 4);
        }
    };
    auto load = [&]() -> double {
        if (type == AudioVolume::FLOAT) {
            float x;
            std::memcpy(&x, buffer, 4);
            return x;
        }
        if (size == 8)
            return type == AudioVolume::SIGNED_INT ? double(int8_t(buffer[0])) : double(buffer[0]);
        // The bits are read unsigned and then reinterpreted by type, undoing store(): 0x8AD0 is
        // -30000 as a signed sample and 35536 as an unsigned one.
        if (size == 16) {
            uint16_t x;
            std::memcpy(&x, buffer, 2);
            return type == AudioVolume::SIGNED_INT ? double(int16_t(x)) : double(x);
        }
        uint32_t x;
        std::memcpy(&x, buffer, 4);
        return type == AudioVolume::SIGNED_INT ? double(int32_t(x)) : double(x);
    };
    store(in);
    const int bytes = size == 24 ? 3 : qMax(1, size / 8);
    AudioVolume::VolumeAdjust(buffer, bytes, type, size, volume);
    // Comparing doubles allows about one part in 10^12, far finer than one step in 2147483647, so
    // integer results still have to match exactly.
    QCOMPARE(load(), out);
}

void TestAudio::outputPlaysBlocksInTimeOrder()
{
    // Taken before the rig anchors stream time 0, so no block is due before start + its time.
    QElapsedTimer start;
    start.start();
    OutputRig rig;
    // Volume 80 leaves samples unchanged, so the recorded PCM can be compared with the queued
    // values directly.
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    // Gaps between the blocks leave each one time to spare: a block held up past the late
    // limit is dropped by design, and a loaded machine may hold the output thread that long.
    auto dueMs = [](int k) { return 400 + 300 * k; };
    // The blocks are due at 400, 700, 1000, 1300 and 1600 ms. Each lasts 100 ms, which leaves 200
    // ms between the end of one and the start of the next.
    for (int k = 0; k < 5; ++k)
        rig.Queue(int16_t(1000 * (k + 1)), dueMs(k));
    // A full pool means the output has finished with the blocks, whether it played or dropped
    // them. The sink reads on its own schedule, so the bytes are waited for separately: five
    // blocks of 800 two-byte samples.
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE), 10000);
    auto sink = m_Backend->LastSink();
    QVERIFY(sink);
    QTRY_COMPARE_WITH_TIMEOUT(sink->Data().size(), 5 * 1600, 10000);
    QCOMPARE(sink->format.sampleRate(), 8000);
    QCOMPARE(sink->format.channelCount(), 1);
    const QByteArray pcm = sink->Data();
    QCOMPARE(DistinctRuns(pcm), (QList<int16_t>{1000, 2000, 3000, 4000, 5000}));
    // Each block reaches the sink no earlier than its stream time after time 0 was anchored;
    // a busy machine can only make a block later, never earlier.
    const QList<TestSinkRecord::Read> reads = sink->Reads();
    // Adds up the sizes of the reads until one reaches past the sample's first byte, and returns
    // that read's time relative to start. With reads of 1600 bytes, sample 800 at byte 1600
    // belongs to the second. A sample that was not read gives -1, which fails the comparison
    // below.
    auto readTimeOf = [&](int sampleIndex) {
        int bytes = 0;
        for (const auto& r : reads) {
            bytes += r.bytes;
            if (bytes > sampleIndex * 2)
                return r.steadyMs - start.msecsSinceReference();
        }
        return qint64(-1);
    };
    for (int k = 0; k < 5; ++k) {
        const qint64 at = readTimeOf(FirstSample(pcm, int16_t(1000 * (k + 1))));
        // Allows 25 ms of earliness: block 0 may not arrive before 375 ms, block 4 not before 1575
        // ms. There is no upper limit.
        QVERIFY2(at >= dueMs(k) - 25, qPrintable(QStringLiteral("block %1 at %2 ms").arg(k).arg(at)));
    }
}

void TestAudio::outputDropsLateAndOldSessionBlocks()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN);
    OutputRig rig;
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    // Lets the stream clock move on to about 600 ms, so the block stamped 0 has missed its time
    // while the one stamped 1000 still lies ahead.
    QTest::qWait(600);
    rig.Queue(111, 0);                                            // half a second late
    rig.Queue(222, 0, rig.registry.GetClock()->GetSession() + 5); // not this session
    rig.Queue(333, 1000);                                         // due in time
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE), 10000);
    auto sink = m_Backend->LastSink();
    QVERIFY(sink);
    QTRY_COMPARE_WITH_TIMEOUT(sink->Data().size(), 1600, 10000);
    QCOMPARE(DistinctRuns(sink->Data()), QList<int16_t>{333});
    // Both drops log the same text, one for the late block and one for the foreign session.
    QCOMPARE(log.Text().count(QStringLiteral("Audio data too late")), 2);
}

void TestAudio::outputSilentAtOtherRates()
{
    OutputRig rig(true);
    rig.out->SetVolume(80);
    rig.out->SetNormalRate(false);
    QVERIFY(rig.Start());
    rig.Queue(10, 0);
    rig.Queue(20, 100);
    // The pool has to be full before the rate returns to normal. Otherwise 10 or 20 might still be
    // queued and be played after all.
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE), 10000);
    rig.out->SetNormalRate(true);
    rig.Queue(30, 200);
    // The sink is asked for anew at each poll, since the output may not have created it yet and
    // the pointer is null until then.
    auto sink = [&] { return m_Backend->LastSink(); };
    QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() == 1600, 10000);
    QCOMPARE(DistinctRuns(sink()->Data()), QList<int16_t>{30});
}

void TestAudio::outputNetworkSourcePlaysAtOnce()
{
    OutputRig rig(true);
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    QElapsedTimer timer;
    timer.start();
    rig.Queue(7, 3600000); // an hour ahead: a live source does not wait for it
    auto sink = [&] { return m_Backend->LastSink(); };
    QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() == 1600, 10000);
    QVERIFY(timer.elapsed() < 10000);
}

void TestAudio::outputFlushDropsWaitingBlock()
{
    OutputRig rig;
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    rig.Queue(5, 30000); // due in half a minute
    // The thread takes it and waits for its time.
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->QueuedCount(), 0, 10000);
    // One block is in neither list: the thread holds it while waiting for its time.
    QCOMPARE(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE) - 1);
    QElapsedTimer timer;
    timer.start();
    rig.out->FlushBuffer();
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE), 10000);
    // The block is due after 30 s, so getting it back within 20 s shows that the flush ended the
    // wait and not the clock.
    QVERIFY(timer.elapsed() < 20000);
    auto sink = m_Backend->LastSink();
    // Whether a sink exists by now is left open; what counts is that the block was not heard.
    QVERIFY(!sink || sink->Data().isEmpty());
}

void TestAudio::outputDeviceErrorSilencesForGood()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    m_Backend->SetFailOpen(true);
    OutputRig rig(true);
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    // More than the first block is queued because the error flag comes from the output thread as
    // it works through them.
    for (int k = 0; k < 20; ++k)
        rig.Queue(int16_t(k + 1), 100 * k);
    QTRY_VERIFY_WITH_TIMEOUT(rig.out->GetState() & AudioOutBase::ST_DEVICE_ERROR, 10000);
    m_Backend->SetFailOpen(false);
    // The device would open now. The blocks still have to return to the pool without being played,
    // and the single start counted below shows that no second attempt was made.
    for (int k = 0; k < 5; ++k)
        rig.Queue(int16_t(100 + k), 3000 + 100 * k);
    QTRY_COMPARE_WITH_TIMEOUT(rig.out->FreeCount(), int(AudioOutBase::POOL_SIZE), 10000);
    auto sink = m_Backend->LastSink();
    QVERIFY(sink);
    QVERIFY(sink->Data().isEmpty());
    QCOMPARE(sink->Starts(), 1);
    // Code 1 is QAudio::OpenError.
    QVERIFY(log.Text().contains(QStringLiteral("Open Audio Error, Error Code: 1")));
}

void TestAudio::outputUnderrunRestarts()
{
    OutputRig rig(true);
    rig.out->SetVolume(80);
    QVERIFY(rig.Start());
    rig.Queue(1, 0);
    auto sink = [&] { return m_Backend->LastSink(); };
    QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() == 1600, 10000);
    // Past the output's start-up passes (10 of at least 50 ms each) an underrun stops the
    // sink, and the next data starts it again.
    QTest::qWait(1000);
    // Counted after the wait, so that starts made during the start-up passes are not taken for the
    // restart.
    const int starts = sink()->Starts();
    m_Backend->ForceUnderrun();
    QTest::qWait(200);
    for (int k = 0; k < 3; ++k)
        rig.Queue(int16_t(2 + k), 100 * (k + 1));
    // The total includes the first block, so the underrun may lose nothing: four blocks of 1600
    // bytes, in order.
    QTRY_VERIFY_WITH_TIMEOUT(sink()->Data().size() == 4 * 1600, 10000);
    QVERIFY(sink()->Starts() > starts);
    QCOMPARE(DistinctRuns(sink()->Data()), (QList<int16_t>{1, 2, 3, 4}));
}

void TestAudio::outputVolumeAndMute()
{
    OutputRig rig(true);
    // Volumes above 100 are cut to 100.
    rig.out->SetVolume(150);
    QCOMPARE(rig.out->GetVolume(), 100);
    rig.out->SetMute(true);
    QCOMPARE(rig.out->GetVolume(), 0);
    // A volume set while muted is remembered but not reported; it appears once the mute is lifted.
    rig.out->SetVolume(30);
    QCOMPARE(rig.out->GetVolume(), 0);
    rig.out->SetMute(false);
    QCOMPARE(rig.out->GetVolume(), 30);
    // The sink hears the volume: 100 turns 20000 into 25000.
    rig.out->SetVolume(100);
    QVERIFY(rig.Start());
    rig.Queue(20000, 0);
    auto sink = [&] { return m_Backend->LastSink(); };
    QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() == 1600, 10000);
    QCOMPARE(DistinctRuns(sink()->Data()), QList<int16_t>{25000});
}

void TestAudio::outputKeepsFirstFormat()
{
    OutputRig rig(true);
    QVERIFY(rig.Start());
    rig.out->CheckAndSetAudioFormat(2, 16000, 16, AudioVolume::SIGNED_INT);
    // The flag is waited for because only a fixed format is protected: the second announcement has
    // to come after it to test that.
    QTRY_VERIFY_WITH_TIMEOUT(rig.out->GetState() & AudioOutBase::ST_FORMAT_FIXED, 10000);
    rig.out->CheckAndSetAudioFormat(1, 44100, 32, AudioVolume::FLOAT);
    QCOMPARE(rig.out->GetFormat().sampleRate(), 16000);
    QCOMPARE(rig.out->GetFormat().channelCount(), 2);
    QCOMPARE(m_Backend->SinkCount(), 1);
}

void TestAudio::decoderPlaysG711AsS16()
{
    GlobalInfoBase reg;
    reg.SetNetworkSource(true);
    QByteArray ulaw;
    // Mu-law codes 20 to 219, repeated four times, so the four blocks of 200 bytes below hold the
    // same codes.
    for (int i = 0; i < 800; ++i)
        ulaw.append(char(i % 200 + 20));
    {
        ES es(&reg);
        EsFormat format;
        format.Init(AUDIO_ES);
        format.codec = FourCC::ULAW;
        format.audio.channels = 1;
        format.audio.sampleRate = 8000;
        QCOMPARE(es.CreateDecoder(format), 0);
        auto* decoder = dynamic_cast<DecoderAudioFFMpeg*>(es.GetDecoder());
        QVERIFY(decoder);
        decoder->GetAudioOut()->SetVolume(80);
        QCOMPARE(decoder->GetAudioOut()->ThreadStart(), int(MediaStatus::THREAD_OK));
        for (int k = 0; k < 4; ++k) {
            Block* b = new Block(200, ulaw.constData() + 200 * k);
            // 200 samples at 8000 Hz last 25 ms, so the stamps follow one another without a gap.
            b->m_Pts = 1000000 + k * 25000;
            reg.GetClock()->CorrectTimeFile(b, Clock::AUDIO);
            QCOMPARE(es.SendData(b), 0);
        }
        auto sink = [&] { return m_Backend->LastSink(); };
        QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() == 1600, 10000);
        // Mu-law already decodes to packed 16-bit samples, which the output takes as they are.
        QVERIFY(!decoder->HasResampler());
        QCOMPARE(sink()->format.sampleSize(), 16);
        QCOMPARE(sink()->format.sampleType(), QAudioFormat::SignedInt);
        QCOMPARE(sink()->format.sampleRate(), 8000);
        const QByteArray pcm = sink()->Data();
        for (int i = 0; i < 800; ++i) {
            int16_t s;
            std::memcpy(&s, pcm.constData() + 2 * i, 2);
            // At volume 80 the decoder's samples reach the sink unchanged, so the comparison can
            // be exact.
            QCOMPARE(s, MuLawToLinear(uint8_t(ulaw[i])));
        }
    }
}

void TestAudio::decoderResamplesAacToS32()
{
    UlvoTestLog log(DebugLogger::DECODER, DebugLogger::LOG_DEBUG);
    QByteArray config;
    // Splits the ADTS stream into bare frames and fills config, which goes to the decoder as the
    // format's extra data.
    const QList<QByteArray> frames = AdtsFrames(MediaFixture(QStringLiteral("tone_aac.adts")), &config);
    QVERIFY(frames.size() >= 10);
    GlobalInfoBase reg;
    reg.SetNetworkSource(true);
    {
        ES es(&reg);
        EsFormat format;
        format.Init(AUDIO_ES);
        format.codec = FourCC::MP4A;
        format.audio.channels = 2;
        format.audio.sampleRate = 44100;
        format.extra = config;
        QCOMPARE(es.CreateDecoder(format), 0);
        auto* decoder = dynamic_cast<DecoderAudioFFMpeg*>(es.GetDecoder());
        QVERIFY(decoder);
        decoder->GetAudioOut()->SetVolume(80);
        QCOMPARE(decoder->GetAudioOut()->ThreadStart(), int(MediaStatus::THREAD_OK));
        for (int k = 0; k < 10; ++k) {
            Block* b = new Block(frames[k].size(), frames[k].constData());
            // An AAC frame holds 1024 samples, which at 44100 Hz last about 23220 microseconds.
            b->m_Pts = 1000000 + k * 23220;
            reg.GetClock()->CorrectTimeFile(b, Clock::AUDIO);
            QCOMPARE(es.SendData(b), 0);
        }
        auto sink = [&] { return m_Backend->LastSink(); };
        // Eight frames of 1024 samples, each two channels of four bytes, are 65536 bytes. Ten
        // frames were sent, so up to two may still be held back in the decoder or the device.
        QTRY_VERIFY_WITH_TIMEOUT(sink() && sink()->Data().size() >= 8 * 1024 * 8, 10000);
        QVERIFY(decoder->HasResampler());
        QCOMPARE(sink()->format.sampleSize(), 32);
        QCOMPARE(sink()->format.sampleType(), QAudioFormat::SignedInt);
        QCOMPARE(sink()->format.channelCount(), 2);
        QCOMPARE(sink()->format.sampleRate(), 44100);
        // The tone is heard: the samples swing well away from zero.
        const QByteArray pcm = sink()->Data();
        int32_t peak = 0;
        // The first 4096 bytes, 512 stereo samples, are left out as the start of the decoding.
        for (int i = 4096; i + 4 <= pcm.size(); i += 4) {
            int32_t s;
            std::memcpy(&s, pcm.constData() + i, 4);
            peak = qMax(peak, qAbs(s));
        }
        // 1 << 26 is a thirty-second of the 32-bit full scale, well above rounding noise.
        QVERIFY2(peak > (1 << 26), qPrintable(QString::number(peak)));
    }
    // Read after the ES is gone. The message must appear once for the stream, not once per frame.
    QCOMPARE(log.Text().count(QStringLiteral("Resample Audio Enabled:")), 1);
}

void TestAudio::decoderAnnouncesUnsigned8()
{
    GlobalInfoBase reg;
    reg.SetNetworkSource(true);
    ES es(&reg);
    EsFormat format;
    format.Init(AUDIO_ES);
    format.codec = MakeFourCC('u', '8', ' ', ' ');
    format.audio.channels = 1;
    format.audio.sampleRate = 8000;
    QCOMPARE(es.CreateDecoder(format), 0);
    auto* decoder = dynamic_cast<DecoderAudioFFMpeg*>(es.GetDecoder());
    QVERIFY(decoder);
    QCOMPARE(decoder->GetAudioOut()->ThreadStart(), int(MediaStatus::THREAD_OK));
    for (int k = 0; k < 3; ++k) { // the decoder starts once its queue holds three blocks
        Block* b = new Block(400, QByteArray(400, char(0xA0)).constData());
        // 400 one-byte samples at 8000 Hz last 50 ms.
        b->m_Pts = 1000000 + k * 50000;
        reg.GetClock()->CorrectTimeFile(b, Clock::AUDIO);
        QCOMPARE(es.SendData(b), 0);
    }
    // Waits for the announced format and not for sound: it is the sample type that must stay
    // unsigned on its way to the output.
    QTRY_VERIFY_WITH_TIMEOUT(decoder->GetAudioOut()->GetState() & AudioOutBase::ST_FORMAT_FIXED, 10000);
    QCOMPARE(decoder->GetAudioOut()->GetFormat().sampleSize(), 8);
    QCOMPARE(decoder->GetAudioOut()->GetFormat().sampleType(), QAudioFormat::UnSignedInt);
}

namespace {
// A capture on its own thread, as the two-way audio controller runs it, uploading to
// the test server's raw upload sink.
struct CaptureRig
{
    CaptureRig(const QString& baseUrl, bool withSender)
    {
        if (withSender) {
            UrlInfo info;
            ParseUrl(&info,
                     baseUrl + QStringLiteral("/webapi/") + QString(55, QLatin1Char('_')) +
                         QStringLiteral("entry.cgi?api=ULVO.Tarnwatch.AudioOut&method=SetupChannel"),
                     false);
            auto* client = new TqHttpClient(info, 5, true);
            // A constructor cannot end the test, so the result is kept for the test to check. The
            // connection is opened here, before the client changes threads.
            opened = client->OpenRawDataUpload() == 0;
            client->MoveToThread(&thread);
            in.SetSender(client);
        }
        // After the move, the start slot runs on the capture thread once its event loop is up, not
        // on the test's thread.
        in.moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, &in, &AudioIn::SlotStartReceiveAudioData);
        // The ending thread emits finished() itself, after its event loop has returned. A direct
        // call stops the capture there; a queued one would find no loop to deliver it.
        QObject::connect(&thread, &QThread::finished, &in, &AudioIn::SlotStopReceiveAudioData, Qt::DirectConnection);
        // The receiver lives in the test's thread, so both lambdas run there while the test
        // processes events. The list and the counter therefore need no lock.
        QObject::connect(&in, &AudioIn::SigDoAudioPulse, &receiver, [this](int v) { pulses.append(v); });
        QObject::connect(&in, &AudioIn::SigReBuildConnection, &receiver, [this] { ++rebuilds; });
    }
    ~CaptureRig()
    {
        thread.quit();
        // Waits until the stop slot has run, because the members it uses are destroyed right after
        // this.
        thread.wait(30000);
    }
    QThread thread;
    AudioIn in;
    QObject receiver;
    QList<int> pulses;
    int rebuilds = 0;
    bool opened = false;
};

// Alternates a and b, starting with a. Read as stereo, a is the left channel and b the right;
// count is the total of samples, so 320 make 160 pairs.
QByteArray Samples(int16_t a, int16_t b, int count)
{
    QByteArray pcm;
    for (int i = 0; i < count; ++i) {
        const int16_t s = (i % 2) ? b : a;
        pcm.append(reinterpret_cast<const char*>(&s), 2);
    }
    return pcm;
}
} // namespace

void TestAudio::captureLevelsAndUpload_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("pulse");
    QTest::newRow("silence gives pulses of 0") << 0 << 0 << 0;
    // The two values cancel out in a plain mean, so a pulse above 0 requires the level to be taken
    // from magnitudes.
    QTest::newRow("loud gives pulses of 30") << 5000 << -5000 << 30;
    QTest::newRow("average 1500 gives 10") << 1500 << -1500 << 10;
}

void TestAudio::captureLevelsAndUpload()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, pulse);
    m_Server.Reset();
    m_Backend->SetCapturePattern(Samples(int16_t(a), int16_t(b), 320)); // 20 ms of 8 kHz stereo
    {
        CaptureRig rig(m_Server.BaseUrl(), true);
        QVERIFY(rig.opened);
        rig.thread.start(QThread::HighPriority);
        QTRY_VERIFY_WITH_TIMEOUT(rig.pulses.size() >= 5, 10000);
        for (int v : rig.pulses)
            QCOMPARE(v, pulse);
        QTRY_VERIFY_WITH_TIMEOUT(m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject())
                                         .toObject()["uploads"]
                                         .toArray()
                                         .at(0)
                                         .toObject()["payload_bytes"]
                                         .toInt() >= 1600,
                                 10000);
    }
    // Read after the rig is gone, when the capture has stopped and the upload no longer grows.
    const QJsonObject upload =
        m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject()).toObject()["uploads"].toArray().at(0).toObject();
    QVERIFY(upload["query"].toString().contains(QStringLiteral("SetupChannel")));
    const QByteArray payload = QByteArray::fromBase64(upload["payload"].toString().toLatin1());
    QVERIFY(payload.size() >= 320);
    // Each 16-bit sample becomes one byte, so a 20 ms pattern of 640 bytes uploads as 320. Even
    // bytes come from a and odd ones from b, which shows that the channels keep their order.
    for (int i = 0; i < 320; ++i)
        QCOMPARE(uint8_t(payload[i]), EncodeMuLaw(int16_t((i % 2) ? b : a)));
}

void TestAudio::captureStartsOnceAndNeedsDevice()
{
    m_Backend->SetCapturePattern(Samples(100, 100, 320));
    {
        // Runs without a thread or a sender: the slots are called directly, so their effect can be
        // checked at once.
        AudioIn in;
        in.SlotStartReceiveAudioData();
        QVERIFY(in.IsStarted());
        in.SlotStartReceiveAudioData(); // the second start changes nothing
        QVERIFY(in.IsStarted());
        in.SlotStopReceiveAudioData();
        QVERIFY(!in.IsStarted());
        QCOMPARE(in.GetLevel(), 0);
    }
    // Without a microphone the capture quietly does not start. The watch reads the lists
    // again only on a device change.
    AudioDeviceInfo* watch = AudioDeviceInfo::GetInstance();
    m_Backend->SetDeviceCount(QAudio::AudioInput, 0);
    watch->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    QCOMPARE(AudioIn::GetInputDeviceCount(), 0);
    AudioIn in;
    in.SlotStartReceiveAudioData();
    QVERIFY(!in.IsStarted());
    // Brings the microphone back for the tests that follow. init() resets the backend's count but
    // does not make the watch read it again, hence the explicit call.
    m_Backend->SetDeviceCount(QAudio::AudioInput, 1);
    watch->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    QCOMPARE(AudioIn::GetInputDeviceCount(), 1);
}

void TestAudio::captureFailedSendsAskForNewConnection()
{
    m_Server.Reset();
    m_Backend->SetCapturePattern(Samples(800, -800, 320));
    CaptureRig rig(m_Server.BaseUrl(), true);
    QVERIFY(rig.opened);
    rig.thread.start();
    QTRY_VERIFY_WITH_TIMEOUT(rig.pulses.size() >= 3, 10000);
    m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject{{"close", true}});
    // Several sends may fail after the server closes the connection, yet the request for a new one
    // must come once.
    QTRY_COMPARE_WITH_TIMEOUT(rig.rebuilds, 1, 15000);
    // Later buffers are neither sent nor counted again; the capture itself runs on.
    const int pulses = rig.pulses.size();
    QTest::qWait(300);
    QCOMPARE(rig.rebuilds, 1);
    QCOMPARE(rig.pulses.size(), pulses);
}

void TestAudio::captureConvertsNearestFormat()
{
    m_Server.Reset();
    QAudioFormat offered;
    offered.setSampleRate(48000);
    offered.setChannelCount(2);
    offered.setSampleSize(16);
    offered.setSampleType(QAudioFormat::SignedInt);
    offered.setByteOrder(QAudioFormat::LittleEndian);
    offered.setCodec(QStringLiteral("audio/pcm"));
    m_Backend->SetCaptureFormat(offered);
    // 1920 samples are 960 pairs, 20 ms at 48 kHz.
    m_Backend->SetCapturePattern(Samples(1000, -1000, 1920)); // 20 ms of 48 kHz stereo
    QElapsedTimer timer;
    {
        CaptureRig rig(m_Server.BaseUrl(), true);
        timer.start();
        rig.thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(rig.pulses.size() >= 10, 10000);
        QCOMPARE(rig.in.GetFormat().sampleRate(), 48000);
    }
    // Taken after the capture thread has ended, so the time covers the whole capture and the rate
    // worked out from it is not overstated. The limit of 20000 leaves a quarter over the nominal
    // 16000 bytes a second.
    const qint64 elapsed = timer.elapsed();
    const QJsonObject upload =
        m_Server.Control(QStringLiteral("raw-uploads"), QJsonObject()).toObject()["uploads"].toArray().at(0).toObject();
    const int bytes = upload["payload_bytes"].toInt();
    // The upload carries 8 kHz stereo, 16000 bytes a second of capture at most (the raw
    // 48 kHz samples would make six times as many).
    QVERIFY2(bytes > 0 && bytes * 1000 / qMax<qint64>(1, elapsed) < 20000,
             qPrintable(QStringLiteral("%1 bytes in %2 ms").arg(bytes).arg(elapsed)));
    const QByteArray payload = QByteArray::fromBase64(upload["payload"].toString().toLatin1());
    QVERIFY(payload.size() > 640);
    // Two neighbouring bytes about 37 ms into the upload, one from each channel, past the first
    // samples of the conversion. Both channels are constant, so resampling must keep their values.
    // The set leaves open which channel comes first.
    const QSet<uint8_t> seen{uint8_t(payload[600]), uint8_t(payload[601])};
    QCOMPARE(seen, (QSet<uint8_t>{EncodeMuLaw(1000), EncodeMuLaw(-1000)}));
}

void TestAudio::deviceWatchFollowsDefaultDevice()
{
    AudioDeviceInfo* watch = AudioDeviceInfo::GetInstance();
    QCOMPARE(watch->thread(), QCoreApplication::instance()->thread());
    QSignalSpy spy(watch, &AudioDeviceInfo::SigChangeAudioDeviceInfo);
    // The count changes before the name, so that by the time the new default is noticed the list
    // already holds three devices.
    m_Backend->SetDeviceCount(QAudio::AudioOutput, 3);
    m_Backend->SetDefaultDeviceName(QAudio::AudioOutput,
                                    QStringLiteral("out-%1").arg(QDateTime::currentMSecsSinceEpoch()));
    // The time in the name makes it differ from an earlier default, so the watch sees a change
    // even when the test is repeated.
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 10000);
    QCOMPARE(spy.first().at(0).value<QAudio::Mode>(), QAudio::AudioOutput);
    QCOMPARE(watch->GetDeviceCount(QAudio::AudioOutput), 3);
    QCOMPARE(watch->GetDeviceList(QAudio::AudioOutput).size(), 3);
    // Other modes know nothing.
    QCOMPARE(watch->GetDeviceCount(2), 0);
    QVERIFY(watch->GetDeviceList(-1).isEmpty());
    QVERIFY(watch->GetDeviceInfo(5).isNull());
    // Without a change nothing more is reported.
    spy.clear();
    // Two poll intervals and a margin, so at least one full poll passes without a report.
    QTest::qWait(2 * AudioDeviceInfo::POLL_MS + 200);
    QCOMPARE(spy.count(), 0);
    m_Backend->SetDeviceCount(QAudio::AudioOutput, 1);
    // The watch outlives the test and keeps its list, so it is made to read the restored count.
    watch->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
}

int RunAudioTests(int argc, char** argv)
{
    TestAudio test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAudio.moc"
