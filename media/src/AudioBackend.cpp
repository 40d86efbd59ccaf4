#include "media/src/AudioBackend.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include <QAudioInput>
#include <QAudioOutput>
#include <atomic>

namespace {
class QtAudioSink : public AudioSinkIF
{
public:
    QtAudioSink(const QAudioDeviceInfo& device, const QAudioFormat& format) : m_Output(device, format) {}
    void Start(QIODevice* device) override { m_Output.start(device); }
    void Stop() override { m_Output.stop(); }
    void Reset() override { m_Output.reset(); }
    void Suspend() override { m_Output.suspend(); }
    void Resume() override { m_Output.resume(); }
    QAudio::State State() const override { return m_Output.state(); }
    QAudio::Error Error() const override { return m_Output.error(); }

private:
    QAudioOutput m_Output;
};

class QtAudioPushSink : public AudioPushSinkIF
{
public:
    QtAudioPushSink(const QAudioDeviceInfo& device, const QAudioFormat& format) : m_Output(device, format) {}
    QIODevice* Start() override { return m_Output.start(); }
    void Stop() override { m_Output.stop(); }
    QAudio::State State() const override { return m_Output.state(); }
    QAudio::Error Error() const override { return m_Output.error(); }
    int BytesFree() const override { return m_Output.bytesFree(); }
    int PeriodSize() const override { return m_Output.periodSize(); }
    void SetVolume(qreal volume) override { m_Output.setVolume(volume); }
    qreal Volume() const override { return m_Output.volume(); }

private:
    QAudioOutput m_Output;
};

class QtAudioSource : public AudioSourceIF
{
public:
    QtAudioSource(const QAudioDeviceInfo& device, const QAudioFormat& format, int bufferBytes) : m_Input(device, format)
    {
        m_Input.setBufferSize(bufferBytes);
    }
    void Start(QIODevice* device) override { m_Input.start(device); }
    void Stop() override { m_Input.stop(); }

private:
    QAudioInput m_Input;
};

class QtAudioBackend : public AudioBackend
{
public:
    QList<QAudioDeviceInfo> AvailableDevices(QAudio::Mode mode) override
    {
        return QAudioDeviceInfo::availableDevices(mode);
    }
    QString DefaultDeviceName(QAudio::Mode mode) override
    {
        return mode == QAudio::AudioInput ? QAudioDeviceInfo::defaultInputDevice().deviceName()
                                          : QAudioDeviceInfo::defaultOutputDevice().deviceName();
    }
    QString DeviceName(const QAudioDeviceInfo& device) override { return device.deviceName(); }
    bool IsFormatSupported(const QAudioDeviceInfo& device, const QAudioFormat& format) override
    {
        return device.isFormatSupported(format);
    }
    QAudioFormat NearestFormat(const QAudioDeviceInfo& device, const QAudioFormat& format) override
    {
        return device.nearestFormat(format);
    }
    AudioSinkIF* CreateSink(const QAudioDeviceInfo& device, const QAudioFormat& format) override
    {
        return new QtAudioSink(device, format);
    }
    AudioPushSinkIF* CreatePushSink(const QAudioDeviceInfo& device, const QAudioFormat& format) override
    {
        return new QtAudioPushSink(device, format);
    }
    AudioSourceIF* CreateSource(const QAudioDeviceInfo& device, const QAudioFormat& format, int bufferBytes) override
    {
        return new QtAudioSource(device, format, bufferBytes);
    }
};

std::atomic<AudioBackend*> g_Installed{nullptr};
} // namespace

AudioBackend* AudioBackend::Get()
{
    static QtAudioBackend qt;
    AudioBackend* installed = g_Installed.load();
    return installed ? installed : &qt;
}

ULVO_REGISTER_SEAM("AudioBackend::Install");

void AudioBackend::Install(AudioBackend* backend)
{
    g_Installed = backend;
}
