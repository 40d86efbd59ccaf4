#pragma once
#include "lib/TwoWayAudio/AODevice/AODevice.h"
#include "media/src/AudioBackend.h"
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QIODevice>
#include <QPointer>
#include <memory>

// The audio output on the system's sound output in push mode. Open while it holds an
// output; every call must come from the thread that opened it (the mixer thread).
class AODeviceDesktop : public AODevice
{
public:
    AODeviceDesktop() = default;
    ~AODeviceDesktop() override;
    AODeviceDesktop(const AODeviceDesktop&) = delete;
    AODeviceDesktop& operator=(const AODeviceDesktop&) = delete;

    bool OpenDevice(const AOFormat& format) override;
    bool CloseDevice() override;
    int WriteData(const char* data, int length) override;
    void SetVolume(int volume) override;
    bool IsNoError() override;
    bool Prepare(const AOFormat&) override { return true; }

    // Free bytes of the output in whole periods; 0 when closed.
    int BytesFree() const;
    int BytesWritable() const { return BytesFree(); }
    bool IsOpen() const { return m_pOutput != nullptr; }

private:
    QAudioFormat m_Format;
    QAudioDeviceInfo m_Device;
    std::unique_ptr<AudioPushSinkIF> m_pOutput;
    QPointer<QIODevice> m_pPush; // owned by the output
};
