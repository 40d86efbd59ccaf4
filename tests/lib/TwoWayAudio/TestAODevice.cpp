/*
 * Runs AODeviceDesktop against a fake audio backend and checks what reaches the output: sizes of
 * writes, free space, format, volume and the logged failures. Before each test init puts back one
 * output with three free periods of 1024 bytes, and the expected numbers rest on that. Sinks are
 * counted over the whole run, so tests compare the count with one taken at their start.
 */
#include "TestAudioBackend.h"
#include "UlvoTestLog.h"
#include "lib/TwoWayAudio/AODevice/AODeviceDesktop.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AudioDeviceInfo.h"
#include <QtTest>

class TestAODevice : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void writeTakesWholeFreePeriods_data();
    void writeTakesWholeFreePeriods();
    void bytesFreeInWholePeriods();
    void secondOpenKeepsTheOutput();
    void openUsesTheMixerFormat();
    void volumeIsAFraction();
    void noDeviceStaysClosed();
    void closedWriteIsLogged();

private:
    void SetOutputs(int count);
    TestAudioBackend* m_Backend = nullptr;
};

void TestAODevice::initTestCase()
{
    m_Backend = TestAudioBackend::InstallOnce();
}

void TestAODevice::init()
{
    SetOutputs(1);
    // Playing out is off, so space that a test fills stays filled and the free count is exact.
    m_Backend->SetPushBuffer(1024, 3, false);
}

void TestAODevice::SetOutputs(int count)
{
    m_Backend->SetDeviceCount(QAudio::AudioOutput, count);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
}

void TestAODevice::writeTakesWholeFreePeriods_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("writes");
    // Three periods of 1024 take 3072 bytes; the other 1928 of the 5000 are not written.
    QTest::newRow("5000 bytes into 3 free periods") << 5000 << QList<int>{1024, 1024, 1024};
    QTest::newRow("less than one period") << 100 << QList<int>{100};
    QTest::newRow("a period and a bit") << 1500 << QList<int>{1024, 476};
    QTest::newRow("nothing") << 0 << QList<int>{};
    QTest::newRow("negative length") << -5 << QList<int>{};
}

void TestAODevice::writeTakesWholeFreePeriods()
{
    QFETCH(int, length);
    QFETCH(QList<int>, writes);
    AODeviceDesktop device;
    QVERIFY(device.OpenDevice(AOFormat{}));
    // At least one byte, so the zero and negative rows still pass a pointer to real data.
    QByteArray data(qMax(length, 1), '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i);
    int expected = 0;
    for (int w : writes)
        expected += w;
    QCOMPARE(device.WriteData(data.constData(), length), expected);
    auto sink = m_Backend->LastPushSink();
    QCOMPARE(sink->Writes(), writes);
    // Written from the start of the buffer; the rest is dropped.
    QCOMPARE(sink->Data(), data.left(expected));
}

void TestAODevice::bytesFreeInWholePeriods()
{
    AODeviceDesktop device;
    QCOMPARE(device.BytesFree(), 0);
    QVERIFY(device.OpenDevice(AOFormat{}));
    QCOMPARE(device.BytesFree(), 3072);
    QCOMPARE(device.WriteData(QByteArray(100, 'a').constData(), 100), 100);
    // The 100 bytes leave 2972 free, which holds only two whole periods: 2 * 1024 = 2048.
    QCOMPARE(device.BytesFree(), 2048);
    device.CloseDevice();
    QCOMPARE(device.BytesFree(), 0);
}

void TestAODevice::secondOpenKeepsTheOutput()
{
    AODeviceDesktop device;
    const int before = m_Backend->PushSinkCount();
    QVERIFY(device.OpenDevice(AOFormat{}));
    QVERIFY(device.OpenDevice(AOFormat{}));
    QCOMPARE(m_Backend->PushSinkCount(), before + 1);
    QVERIFY(device.IsNoError());
    QVERIFY(device.CloseDevice());
    QVERIFY(!device.IsNoError());
    // Closing a closed device still reports success.
    QVERIFY(device.CloseDevice());
    QVERIFY(device.OpenDevice(AOFormat{}));
    // The open after a close makes a second sink, where the repeated open above made none.
    QCOMPARE(m_Backend->PushSinkCount(), before + 2);
}

void TestAODevice::openUsesTheMixerFormat()
{
    AODeviceDesktop device;
    // Prepare gets a default format on purpose: the one given to OpenDevice must decide what the
    // sink is made with.
    QVERIFY(device.Prepare(AOFormat{}));
    QVERIFY(device.OpenDevice(AOFormat{2, 8000, 16}));
    const QAudioFormat format = m_Backend->LastPushSink()->format;
    QCOMPARE(format.channelCount(), 2);
    QCOMPARE(format.sampleRate(), 8000);
    QCOMPARE(format.sampleSize(), 16);
    QCOMPARE(format.codec(), QStringLiteral("audio/pcm"));
    QCOMPARE(format.byteOrder(), QAudioFormat::LittleEndian);
    QCOMPARE(format.sampleType(), QAudioFormat::SignedInt);
}

void TestAODevice::volumeIsAFraction()
{
    AODeviceDesktop device;
    device.SetVolume(30); // closed: ignored
    QVERIFY(device.OpenDevice(AOFormat{}));
    device.SetVolume(50);
    // 50 on the scale of 100 arrives as 0.5.
    QCOMPARE(m_Backend->LastPushSink()->Volume(), 0.5);
}

void TestAODevice::noDeviceStaysClosed()
{
    SetOutputs(0);
    // The log capture has to exist before the open, or the warning would be missed.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_WARN);
    const int before = m_Backend->PushSinkCount();
    AODeviceDesktop device;
    QVERIFY(!device.OpenDevice(AOFormat{}));
    QVERIFY(!device.IsOpen());
    QCOMPARE(m_Backend->PushSinkCount(), before);
    QVERIFY(log.Text().contains("Failed to open audio device: no available devices"));
}

void TestAODevice::closedWriteIsLogged()
{
    UlvoTestLog log(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_ERROR);
    AODeviceDesktop device;
    // A write without an open returns 0 bytes taken, not a negative error code.
    QCOMPARE(device.WriteData("abcd", 4), 0);
    QVERIFY(log.Text().contains("Failed to write data: must open device first"));
}

QObject* NewTestAODevice()
{
    return new TestAODevice;
}

#include "TestAODevice.moc"
