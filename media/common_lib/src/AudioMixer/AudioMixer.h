#pragma once
#include "lib/TwoWayAudio/AODevice/AODeviceDesktop.h"
#include "media/common_lib/src/AudioMixer/AudioRing.h"
#include "media/common_lib/src/BaseThread.h"
#include <QAudio>
#include <QSemaphore>
#include <atomic>

// The process-wide player of local sounds: the live view's alert beep, the server's alert
// sounds and audio patterns. Producers write 16-bit stereo 8 kHz PCM into one ring per
// source from their own threads; the mixer thread plays one source at a time by priority
// (beep, alert, pattern) and drops the others' pending data meanwhile. The output device
// lives on the mixer thread; the source flags are atomics written by the producers.
class AudioMixer : public BaseThread
{
    Q_OBJECT
public:
    static constexpr int MAX_WRITE_BYTES = 25600; // per 10 ms step
    static constexpr int STEP_MS = 10;

    static AudioMixer* GetInstance();

    AudioMixer();
    ~AudioMixer() override;

    int WriteAlertData(const void* data, int length);
    int WriteBeepData(const void* data, int length);
    int WritePatternData(const void* data, int length);
    void StopAlert() { m_AlertActive = false; }
    void StopBeep() { m_BeepActive = false; }
    void StopPattern() { m_PatternActive = false; }
    void FlushPattern() { m_PatternRing.Drop(); }

    // The names the alert and pattern players use for the same operations.
    void EndAlert() { StopAlert(); }
    void EndPattern() { StopPattern(); }
    void DropPatternData() { FlushPattern(); }

    static AOFormat OutputFormat() { return AOFormat{2, 8000, 16}; }

public slots:
    void SlotAudioDeviceChanged(QAudio::Mode Mode);

protected:
    void Execute() override;

private:
    void OpenOutput();
    AudioRing* ChooseSource();

    QSemaphore m_DeviceChanged{0};
    AODeviceDesktop m_Device; // mixer thread only
    std::atomic<bool> m_AlertActive{false};
    std::atomic<bool> m_BeepActive{false};
    std::atomic<bool> m_PatternActive{false};
    AudioRing m_AlertRing;
    AudioRing m_BeepRing;
    AudioRing m_PatternRing;
    int m_Volume = 100;
};
