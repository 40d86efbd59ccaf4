#include "TestAudioBackend.h"
#include "lib/MediaInfo/AudioDeviceUtils.h"
#include "media/src/AudioDeviceInfo.h"
#include <QtTest>

class TestMediaInfo : public QObject
{
    Q_OBJECT
private slots:
    void audioDevicesFollowTheWatch_data();
    void audioDevicesFollowTheWatch();
};

void TestMediaInfo::audioDevicesFollowTheWatch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::newRow("input") << 0 << 2;
    QTest::newRow("output") << 1 << 3;
    QTest::newRow("unknown mode") << 2 << 0;
    QTest::newRow("negative mode") << -1 << 0;
}

void TestMediaInfo::audioDevicesFollowTheWatch()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    TestAudioBackend* backend = TestAudioBackend::InstallOnce();
    backend->SetDeviceCount(QAudio::AudioInput, 2);
    backend->SetDeviceCount(QAudio::AudioOutput, 3);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioInput);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
    QCOMPARE(GetAudioDeviceCount(mode), count);
    QCOMPARE(GetAudioDeviceList(mode).size(), count);
    // The test's devices are null ones; an unknown mode answers a null device too.
    QVERIFY(GetAudioDevice(mode).isNull());
}

QTEST_GUILESS_MAIN(TestMediaInfo)
#include "TestMediaInfo.moc"
