#pragma once
#include <QAudio>
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QList>
#include <QString>

class QIODevice;

// A sound output as the audio output thread drives it: pull mode from a QIODevice.
// Created, used and deleted on one thread.
class AudioSinkIF
{
public:
    virtual ~AudioSinkIF() = default;
    virtual void Start(QIODevice* device) = 0;
    virtual void Stop() = 0;
    virtual void Reset() = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual QAudio::State State() const = 0;
    virtual QAudio::Error Error() const = 0;
};

// A sound output in push mode: Start hands back the device the caller writes into, and
// the caller asks how much room there is first. Created, used and deleted on one thread.
class AudioPushSinkIF
{
public:
    virtual ~AudioPushSinkIF() = default;
    virtual QIODevice* Start() = 0;
    virtual void Stop() = 0;
    virtual QAudio::State State() const = 0;
    virtual QAudio::Error Error() const = 0;
    virtual int BytesFree() const = 0;
    virtual int PeriodSize() const = 0;
    virtual void SetVolume(qreal volume) = 0;
    virtual qreal Volume() const = 0;
};

// A sound capture in push mode: it writes what it records into the device.
class AudioSourceIF
{
public:
    virtual ~AudioSourceIF() = default;
    virtual void Start(QIODevice* device) = 0;
    virtual void Stop() = 0;
};

// The engine's door to the sound devices: Qt Multimedia in the program, a double in the
// tests (which install theirs before the first use). Stateless, so any thread may call it.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    virtual QList<QAudioDeviceInfo> AvailableDevices(QAudio::Mode mode) = 0;
    // Identity of the system's current default device; a change means the default moved.
    virtual QString DefaultDeviceName(QAudio::Mode mode) = 0;
    virtual QString DeviceName(const QAudioDeviceInfo& device) = 0;
    virtual bool IsFormatSupported(const QAudioDeviceInfo& device, const QAudioFormat& format) = 0;
    virtual QAudioFormat NearestFormat(const QAudioDeviceInfo& device, const QAudioFormat& format) = 0;
    virtual AudioSinkIF* CreateSink(const QAudioDeviceInfo& device, const QAudioFormat& format) = 0;
    virtual AudioPushSinkIF* CreatePushSink(const QAudioDeviceInfo& device, const QAudioFormat& format) = 0;
    virtual AudioSourceIF* CreateSource(const QAudioDeviceInfo& device, const QAudioFormat& format,
                                        int bufferBytes) = 0;

    // The installed backend, or the Qt Multimedia one.
    static AudioBackend* Get();
    // Replaces the backend for the rest of the process (not owned; null restores Qt's).
    static void Install(AudioBackend* backend);
};
