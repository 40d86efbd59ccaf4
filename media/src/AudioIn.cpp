#include "media/src/AudioIn.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/src/AudioBackend.h"
#include "media/src/AudioDeviceInfo.h"
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {
constexpr int kUploadRate = 8000;
constexpr int kUploadChannels = 2;
constexpr int kSendAttempts = 3;
constexpr int kPulseMs = 50;

bool IsUploadFormat(const QAudioFormat& f)
{
    return f.sampleRate() == kUploadRate && f.channelCount() == kUploadChannels && f.sampleSize() == 16 &&
           f.sampleType() == QAudioFormat::SignedInt && f.byteOrder() == QAudioFormat::LittleEndian;
}

AVSampleFormat CaptureSampleFormat(const QAudioFormat& f)
{
    if (f.byteOrder() != QAudioFormat::LittleEndian)
        return AV_SAMPLE_FMT_NONE;
    if (f.sampleType() == QAudioFormat::UnSignedInt && f.sampleSize() == 8)
        return AV_SAMPLE_FMT_U8;
    if (f.sampleType() == QAudioFormat::SignedInt && f.sampleSize() == 16)
        return AV_SAMPLE_FMT_S16;
    if (f.sampleType() == QAudioFormat::SignedInt && f.sampleSize() == 32)
        return AV_SAMPLE_FMT_S32;
    if (f.sampleType() == QAudioFormat::Float && f.sampleSize() == 32)
        return AV_SAMPLE_FMT_FLT;
    return AV_SAMPLE_FMT_NONE;
}
} // namespace

uint8_t EncodeMuLaw(int16_t sample)
{
    static const int kSegmentEnds[8] = {0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF, 0x1FFF};
    int value = sample >> 2;
    int mask = 0xFF;
    if (value < 0) {
        value = -value;
        mask = 0x7F;
    }
    if (value > 8159)
        value = 8159;
    value += 33;
    int segment = 0;
    while (segment < 8 && value > kSegmentEnds[segment])
        ++segment;
    if (segment >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    const int code = (segment << 4) | ((value >> (segment + 1)) & 0xF);
    return static_cast<uint8_t>(code ^ mask);
}

CaptureConverter::~CaptureConverter()
{
    swr_free(&m_pSwr);
}

bool CaptureConverter::Setup(const QAudioFormat& format)
{
    swr_free(&m_pSwr);
    const AVSampleFormat in = CaptureSampleFormat(format);
    if (in == AV_SAMPLE_FMT_NONE || format.sampleRate() <= 0 || format.channelCount() <= 0)
        return false;
    AVChannelLayout inLayout;
    AVChannelLayout outLayout;
    av_channel_layout_default(&inLayout, format.channelCount());
    av_channel_layout_default(&outLayout, kUploadChannels);
    const int rc = swr_alloc_set_opts2(&m_pSwr, &outLayout, AV_SAMPLE_FMT_S16, kUploadRate, &inLayout, in,
                                       format.sampleRate(), 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0 || swr_init(m_pSwr) < 0) {
        swr_free(&m_pSwr);
        return false;
    }
    m_InRate = format.sampleRate();
    m_InFrame = format.channelCount() * format.sampleSize() / 8;
    return true;
}

QByteArray& CaptureConverter::Convert(const char* data, int length)
{
    m_Out.resize(0);
    if (!m_pSwr || m_InFrame <= 0)
        return m_Out;
    const int inSamples = length / m_InFrame;
    const int64_t outSamples =
        av_rescale_rnd(swr_get_delay(m_pSwr, m_InRate) + inSamples, kUploadRate, m_InRate, AV_ROUND_UP);
    // The buffer keeps its capacity between calls, so steady capture allocates nothing.
    m_Out.resize(int(outSamples) * kUploadChannels * 2);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_Out.data())};
    const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(data)};
    const int done = swr_convert(m_pSwr, out, int(outSamples), in, inSamples);
    m_Out.resize(done > 0 ? done * kUploadChannels * 2 : 0);
    return m_Out;
}

AudioInDevice::AudioInDevice(QObject* parent, TqHttpClient* sender, AudioIn* owner)
    : QIODevice(parent), m_pSender(sender), m_pOwner(owner)
{
}

AudioInDevice::~AudioInDevice()
{
    delete m_pConverter;
}

qint64 AudioInDevice::writeData(const char* data, qint64 length)
{
    if (length < 2)
        return length;
    if (IsUploadFormat(m_pOwner->m_Format)) {
        // Encoded in place: the mu-law byte of sample i lands at byte i.
        EncodeAndSend(reinterpret_cast<uint8_t*>(const_cast<char*>(data)), int(length / 2));
        return length;
    }
    if (!m_pConverter) {
        m_pConverter = new CaptureConverter;
        if (!m_pConverter->Setup(m_pOwner->m_Format))
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR, "Capture format cannot be converted");
    }
    QByteArray& converted = m_pConverter->Convert(data, int(length));
    if (converted.size() >= 2)
        EncodeAndSend(reinterpret_cast<uint8_t*>(converted.data()), converted.size() / 2);
    return length;
}

void AudioInDevice::EncodeAndSend(uint8_t* samples, int count)
{
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        int16_t s;
        std::memcpy(&s, samples + 2 * i, 2);
        sum += std::abs(int(s));
        samples[i] = EncodeMuLaw(s);
    }
    const int64_t average = sum / count;
    m_pOwner->m_Level = static_cast<int>(qMin<int64_t>(100, 1 + average / 50));
    if (!m_pSender)
        return;
    bool sent = false;
    for (int attempt = 0; attempt < kSendAttempts && !sent; ++attempt)
        sent = m_pSender->WriteBody(reinterpret_cast<const char*>(samples), count) > 0;
    if (!sent) {
        m_pSender->Close();
        delete m_pSender;
        m_pSender = nullptr;
        m_pOwner->m_pSender = nullptr;
        emit SigReBuildConnection();
        return;
    }
    const int value = m_pOwner->m_Started ? m_pOwner->m_Level : -1;
    m_pOwner->m_Level = 0;
    if (!m_LastPulse.isValid() || m_LastPulse.elapsed() >= kPulseMs) {
        m_LastPulse.start();
        emit SigDoAudioPulse(qMin(value / 3, 30));
    }
}

AudioIn::AudioIn() = default;

AudioIn::~AudioIn()
{
    SlotStopReceiveAudioData();
    delete m_pSender; // a sender set but never started with
}

void AudioIn::SetSender(TqHttpClient* client)
{
    if (m_pSender != client)
        delete m_pSender;
    m_pSender = client;
}

void AudioIn::InitializeFormat()
{
    m_Format.setSampleRate(kUploadRate);
    m_Format.setChannelCount(kUploadChannels);
    m_Format.setSampleSize(16);
    m_Format.setSampleType(QAudioFormat::SignedInt);
    m_Format.setByteOrder(QAudioFormat::LittleEndian);
    m_Format.setCodec(QStringLiteral("audio/pcm"));
    AudioBackend* backend = AudioBackend::Get();
    const QAudioDeviceInfo device = AudioDeviceInfo::GetInstance()->GetDeviceInfo(QAudio::AudioInput);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Audio Device [%s].",
             backend->DeviceName(device).toUtf8().constData());
    if (!backend->IsFormatSupported(device, m_Format)) {
        m_Format = backend->NearestFormat(device, m_Format);
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "Original setting not supported, new format: %d, %d, %s %d %d.", m_Format.sampleRate(),
                 int(m_Format.sampleType()), m_Format.codec().toUtf8().constData(), m_Format.channelCount(),
                 m_Format.sampleSize());
    }
}

int AudioIn::GetInputDeviceCount()
{
    return AudioDeviceInfo::GetInstance()->GetDeviceCount(QAudio::AudioInput);
}

void AudioIn::SlotStartReceiveAudioData()
{
    if (m_Started)
        return;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Start live audio out.");
    InitializeFormat();
    const QList<QAudioDeviceInfo> devices = AudioDeviceInfo::GetInstance()->GetDeviceList(QAudio::AudioInput);
    if (devices.isEmpty())
        return;
    m_DeviceInfo = devices.first();
    m_pDevice = new AudioInDevice(this, m_pSender, this);
    m_pInput = AudioBackend::Get()->CreateSource(m_DeviceInfo, m_Format, 1024);
    m_pDevice->open(QIODevice::WriteOnly);
    m_pInput->Start(m_pDevice);
    m_Started = 1;
    connect(m_pDevice, &AudioInDevice::SigReBuildConnection, this, &AudioIn::SigReBuildConnection);
    connect(m_pDevice, &AudioInDevice::SigDoAudioPulse, this, &AudioIn::SigDoAudioPulse);
}

void AudioIn::SlotStopReceiveAudioData()
{
    if (!m_Started)
        return;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Stop live audio out.");
    m_pDevice->close();
    m_pInput->Stop();
    if (m_pSender)
        m_pSender->Close();
    delete m_pDevice;
    m_pDevice = nullptr;
    delete m_pInput;
    m_pInput = nullptr;
    delete m_pSender;
    m_pSender = nullptr;
    m_Started = 0;
    m_Level = 0;
}
