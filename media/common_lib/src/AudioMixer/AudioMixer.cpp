/*
 * Feeds one output device from three rings, choosing one source per step. The Write methods raise
 * a source's flag and fill its ring; Execute, on the mixer thread, picks a ring by flag, reads
 * what the device can take and writes it out. Device changes arrive through a semaphore, so the
 * device is opened, written and closed only on the mixer thread.
 */
#include "media/common_lib/src/AudioMixer/AudioMixer.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "media/src/AudioDeviceInfo.h"
#include <QCoreApplication>
#include <QMutex>
#include <memory>

AudioMixer* AudioMixer::GetInstance()
{
    static QMutex creation;
    static std::atomic<AudioMixer*> instance{nullptr};
    return GetOrCreateUnderLock(instance, creation, [] {
        auto* mixer = new AudioMixer();
        // The device-change slot needs an event loop: the mixer object belongs to the
        // GUI thread, whichever thread asked for it first.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && mixer->thread() != app->thread())
            mixer->moveToThread(app->thread());
        return mixer;
    });
}

AudioMixer::AudioMixer()
{
    connect(AudioDeviceInfo::GetInstance(), &AudioDeviceInfo::SigChangeAudioDeviceInfo, this,
            &AudioMixer::SlotAudioDeviceChanged);
}

// The thread has to end here: Execute uses the rings and the device, which are destroyed before
// the base destructor runs.
AudioMixer::~AudioMixer()
{
    // The output belongs to the mixer thread, which closes it on the way out.
    Destroy();
}

// The flag goes up before the write; in the other order a mixer step in between could find no
// active source and drop the new bytes.
int AudioMixer::WriteAlertData(const void* data, int length)
{
    m_AlertActive = true;
    return m_AlertRing.Write(data, length);
}

int AudioMixer::WriteBeepData(const void* data, int length)
{
    m_BeepActive = true;
    return m_BeepRing.Write(data, length);
}

int AudioMixer::WritePatternData(const void* data, int length)
{
    m_PatternActive = true;
    return m_PatternRing.Write(data, length);
}

void AudioMixer::SlotAudioDeviceChanged(QAudio::Mode Mode)
{
    if (Mode == QAudio::AudioOutput)
        m_DeviceChanged.release();
}

void AudioMixer::OpenOutput()
{
    m_Device.OpenDevice(OutputFormat());
    m_Device.SetVolume(m_Volume);
}

// Priority follows the flags, not the data: while the beep flag is up, alert data is dropped even
// if the beep ring is empty.
AudioRing* AudioMixer::ChooseSource()
{
    if (m_BeepActive) {
        m_AlertRing.Drop();
        m_PatternRing.Drop();
        return &m_BeepRing;
    }
    if (m_AlertActive) {
        m_BeepRing.Drop();
        m_PatternRing.Drop();
        return &m_AlertRing;
    }
    if (m_PatternActive) {
        m_AlertRing.Drop();
        m_BeepRing.Drop();
        return &m_PatternRing;
    }
    m_AlertRing.Drop();
    m_BeepRing.Drop();
    m_PatternRing.Drop();
    return nullptr;
}

void AudioMixer::Execute()
{
    std::unique_ptr<char[]> buffer(new char[MAX_WRITE_BYTES]);
    OpenOutput();
    while (WaitEvent(STEP_MS) != WAIT_STOP) {
        if (m_AlertRing.IsEmpty() && m_BeepRing.IsEmpty() && m_PatternRing.IsEmpty())
            continue;
        // Reached only when some ring holds data, so a change during silence is handled with the
        // next sound.
        if (m_DeviceChanged.tryAcquire()) {
            m_Device.CloseDevice();
            OpenOutput();
        }
        const int writable = qMin(m_Device.BytesWritable(), int(MAX_WRITE_BYTES));
        AudioRing* source = ChooseSource();
        if (!source || writable <= 0)
            continue;
        const int n = source->Read(buffer.get(), writable);
        if (n > 0)
            m_Device.WriteData(buffer.get(), n);
    }
    m_Device.CloseDevice();
}
