#include "lib/TwoWayAudio/AODevice/AODeviceDesktop.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AudioBackend.h"
#include "media/src/AudioDeviceInfo.h"

AODeviceDesktop::~AODeviceDesktop()
{
    CloseDevice();
}

bool AODeviceDesktop::OpenDevice(const AOFormat& format)
{
    if (m_pOutput)
        return true;
    const QList<QAudioDeviceInfo> devices = AudioDeviceInfo::GetInstance()->GetDeviceList(QAudio::AudioOutput);
    if (devices.isEmpty()) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_WARN,
                 "Failed to open audio device: no available devices");
        return false;
    }
    AudioBackend* backend = AudioBackend::Get();
    m_Device = devices.first();
    ULVO_LOG(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_INFO, "Creating audio output, device name: %s",
             qUtf8Printable(backend->DeviceName(m_Device)));

    m_Format = QAudioFormat();
    m_Format.setSampleRate(format.sampleRate);
    m_Format.setChannelCount(format.channels);
    m_Format.setSampleSize(format.sampleBits);
    m_Format.setCodec(QStringLiteral("audio/pcm"));
    m_Format.setByteOrder(QAudioFormat::LittleEndian);
    m_Format.setSampleType(QAudioFormat::SignedInt);

    m_pOutput.reset(backend->CreatePushSink(m_Device, m_Format));
    m_pPush = m_pOutput->Start();
    return true;
}

bool AODeviceDesktop::CloseDevice()
{
    if (m_pOutput) {
        m_pOutput->Stop();
        // The output lives on this thread, which runs no event loop while it mixes: a
        // deferred deletion would keep every output of a device change until it ends.
        m_pOutput.reset();
        m_pPush = nullptr;
    }
    return true;
}

int AODeviceDesktop::WriteData(const char* data, int length)
{
    if (!m_pOutput) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER_AUDIO, DebugLogger::LOG_ERROR,
                 "Failed to write data: must open device first");
        return 0;
    }
    if (length < 1 || !m_pPush || m_pOutput->State() == QAudio::StoppedState)
        return 0;
    const int period = m_pOutput->PeriodSize();
    if (period <= 0)
        return 0;
    const int periods = m_pOutput->BytesFree() / period;
    int written = 0;
    for (int i = 0; i < periods && written < length; ++i) {
        const int chunk = qMin(period, length - written);
        const qint64 n = m_pPush->write(data + written, chunk);
        if (n <= 0)
            break;
        written += int(n);
    }
    // The rest did not fit into the free periods and is dropped, so the write never blocks.
    return written;
}

void AODeviceDesktop::SetVolume(int volume)
{
    if (m_pOutput)
        m_pOutput->SetVolume(volume / 100.0);
}

bool AODeviceDesktop::IsNoError()
{
    return m_pOutput && m_pOutput->Error() == QAudio::NoError;
}

int AODeviceDesktop::BytesFree() const
{
    if (!m_pOutput)
        return 0;
    const int period = m_pOutput->PeriodSize();
    if (period <= 0)
        return 0;
    return m_pOutput->BytesFree() / period * period;
}
