/*
 * Points the login at a local test server, swaps in a fake audio output and makes sure the
 * process-wide mixer runs into it. Start has to succeed before played sound can be read, since it
 * finds the sink that Played and WaitPlayed look at. Script and Requests both go through the
 * server's audio-stream control, one to set a stream up and one to see who asked for it.
 */
#include "AudioPlayerFixture.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "media/src/AudioDeviceInfo.h"
#include <QJsonArray>
#include <QtTest>

bool AudioPlayerFixture::Start()
{
    if (!m_Server.Start())
        return false;
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QString(), QString(),
                                              false);
    TestAudioBackend* backend = TestAudioBackend::InstallOnce();
    backend->SetDeviceCount(QAudio::AudioOutput, 1);
    // Room for several seconds, played out in real time.
    backend->SetPushBuffer(1024, 256, true);
    AudioDeviceInfo::GetInstance()->SlotChangeAudioDeviceInfo(QAudio::AudioOutput);
    AudioMixer* mixer = AudioMixer::GetInstance();
    if (mixer->GetStatus() == BaseThread::RUNNING) {
        // Started by an earlier test class of this run: its output is the last one made.
        m_Sink = backend->LastPushSink();
        return m_Sink != nullptr;
    }
    // Counted before the thread starts, so a sink made before the wait begins still counts as new.
    const int before = backend->PushSinkCount();
    mixer->Start("AudioMixerThread", QThread::LowPriority);
    if (!QTest::qWaitFor([&] { return backend->PushSinkCount() > before; }, 5000))
        return false;
    m_Sink = backend->LastPushSink();
    return true;
}

bool AudioPlayerFixture::Script(const QString& stream, QJsonObject script)
{
    script.insert(QStringLiteral("stream"), stream);
    return !m_Server.Control(QStringLiteral("audio-stream"), script).isNull();
}

QJsonArray AudioPlayerFixture::Requests(const QString& stream)
{
    // A failed call falls through the conversions to an empty array, so it looks like no requests.
    return m_Server.Control(QStringLiteral("audio-stream"), QJsonObject{{"stream", stream}})
        .toObject()
        .value(QStringLiteral("requests"))
        .toArray();
}

QByteArray AudioPlayerFixture::Played() const
{
    // Empty until Start has found a sink.
    return m_Sink ? m_Sink->Data() : QByteArray();
}

bool AudioPlayerFixture::WaitPlayed(int offset, int bytes, int timeoutMs) const
{
    // With offset 5000 and bytes 2400 the wait ends at 7400 bytes.
    return QTest::qWaitFor([&] { return Played().size() - offset >= bytes; }, timeoutMs);
}
