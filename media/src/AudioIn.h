#pragma once
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <cstdint>

class AudioIn;
class AudioSourceIF;
class TqHttpClient;
struct SwrContext;

// G.711 mu-law of one 16-bit sample (the 14-bit form of ITU-T G.711).
uint8_t EncodeMuLaw(int16_t sample);

// Turns captured PCM of any format the device offers into 8 kHz stereo signed 16-bit,
// the form the upload carries. Owned by the capture's device; capture thread only.
class CaptureConverter
{
public:
    ~CaptureConverter();
    // False for a format it cannot take.
    bool Setup(const QAudioFormat& format);
    // The converted samples; valid until the next call.
    QByteArray& Convert(const char* data, int length);

private:
    SwrContext* m_pSwr = nullptr;
    int m_InRate = 0;
    int m_InFrame = 0;
    QByteArray m_Out;
};

// Where the capture pushes its bytes: each buffer is encoded to mu-law in place (after
// conversion when the device gave another format), sent on the raw upload and measured
// for the level meter. Capture thread only.
class AudioInDevice : public QIODevice
{
    Q_OBJECT
public:
    AudioInDevice(QObject* parent, TqHttpClient* sender, AudioIn* owner);
    ~AudioInDevice() override;

    void ClearSender() { m_pSender = nullptr; }

signals:
    void SigReBuildConnection();
    void SigDoAudioPulse(int Volume);

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    void EncodeAndSend(uint8_t* samples, int count);

    TqHttpClient* m_pSender;
    AudioIn* m_pOwner;
    QElapsedTimer m_LastPulse;
    CaptureConverter* m_pConverter = nullptr;
};

// Microphone capture for talk-back to a camera: records with the sound source, encodes
// G.711 mu-law as it arrives and streams it on the raw upload the two-way audio
// controller opened. The owner moves it to a capture thread of its own; everything here
// runs there.
class AudioIn : public QObject
{
    Q_OBJECT
public:
    AudioIn();
    ~AudioIn() override;

    void SetSender(TqHttpClient* client);
    void InitializeFormat();
    static int GetInputDeviceCount();

    int GetLevel() const { return m_Level; }
    bool IsStarted() const { return m_Started != 0; }
    const QAudioFormat& GetFormat() const { return m_Format; }
    TqHttpClient* GetSender() const { return m_pSender; }

signals:
    void SigReBuildConnection();
    void SigDoAudioPulse(int Volume);

public slots:
    void SlotStartReceiveAudioData();
    void SlotStopReceiveAudioData();

private:
    friend class AudioInDevice;

    int m_Level = 0;
    int m_Started = 0;
    QAudioFormat m_Format;
    QAudioDeviceInfo m_DeviceInfo;
    AudioSourceIF* m_pInput = nullptr;
    AudioInDevice* m_pDevice = nullptr;
    TqHttpClient* m_pSender = nullptr;
};
