#pragma once
#include "media/src/AudioBackend.h"
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <atomic>
#include <memory>

// What one test sink was given and read, shared between the sink (audio output thread)
// and the test; m_Mutex guards every member.
struct TestSinkRecord
{
    struct Read
    {
        qint64 ms = 0; // since the sink was created
        int bytes = 0;
        qint64 steadyMs = 0; // on the monotonic clock, comparable with other QElapsedTimers
    };
    mutable QMutex mutex;
    QAudioFormat format;
    QByteArray data;
    QList<Read> reads;
    int starts = 0;
    int stops = 0;
    int resets = 0;
    int underruns = 0;

    QByteArray Data() const;
    int Starts() const;
    int Underruns() const;
    QList<Read> Reads() const;
};

// What one push-mode test sink was written, shared between the sink (the writer's thread)
// and the test; mutex guards every member.
struct TestPushRecord
{
    mutable QMutex mutex;
    QAudioFormat format;
    QByteArray data;
    QList<int> writes; // bytes of each write call that reached the device
    int starts = 0;
    int stops = 0;
    qreal volume = 1.0;

    QByteArray Data() const;
    QList<int> Writes() const;
    qreal Volume() const;
};

// The sound devices of the tests: a chosen number of (null) devices per mode, a default
// device name the test can change, sinks that pull their device at the format's byte rate
// and record what they read, and sources that push a test pattern. Sinks can fake an
// open error (from their start) or an underrun (at the next pull).
class TestAudioBackend : public AudioBackend
{
public:
    QList<QAudioDeviceInfo> AvailableDevices(QAudio::Mode mode) override;
    QString DefaultDeviceName(QAudio::Mode mode) override;
    QString DeviceName(const QAudioDeviceInfo&) override { return QStringLiteral("test device"); }
    bool IsFormatSupported(const QAudioDeviceInfo&, const QAudioFormat& format) override;
    QAudioFormat NearestFormat(const QAudioDeviceInfo&, const QAudioFormat& format) override;
    AudioSinkIF* CreateSink(const QAudioDeviceInfo& device, const QAudioFormat& format) override;
    AudioSourceIF* CreateSource(const QAudioDeviceInfo& device, const QAudioFormat& format, int bufferBytes) override;
    AudioPushSinkIF* CreatePushSink(const QAudioDeviceInfo& device, const QAudioFormat& format) override;

    // Installs one backend for the whole test process (idempotent) and returns it.
    static TestAudioBackend* InstallOnce();

    void SetDeviceCount(QAudio::Mode mode, int count);
    void SetDefaultDeviceName(QAudio::Mode mode, const QString& name);
    void SetFailOpen(bool fail) { m_FailOpen = fail; }
    void ForceUnderrun() { m_ForceUnderrun = true; }
    bool TakeForcedUnderrun() { return m_ForceUnderrun.exchange(false); }
    // The capture format the device offers instead of the asked one (invalid: any is fine).
    void SetCaptureFormat(const QAudioFormat& format);
    // What each source pushes every 20 ms.
    void SetCapturePattern(const QByteArray& pattern);
    QByteArray CapturePattern() const;
    // Sources made from now on push by the clock: a late tick pushes what is due.
    void SetCapturePaced(bool paced) { m_CapturePaced = paced; }

    // Push sinks made from now on: a buffer of `periods` periods of `periodBytes` each, which
    // plays (frees room) at the format's byte rate when `draining`, else never.
    void SetPushBuffer(int periodBytes, int periods, bool draining);
    std::shared_ptr<TestPushRecord> LastPushSink() const;
    int PushSinkCount() const;

    std::shared_ptr<TestSinkRecord> LastSink() const;
    int SinkCount() const;
    void ForgetSinks();

private:
    mutable QMutex m_Mutex;
    int m_InputCount = 1;
    int m_OutputCount = 1;
    QString m_DefaultInput = QStringLiteral("in-0");
    QString m_DefaultOutput = QStringLiteral("out-0");
    QAudioFormat m_CaptureFormat;
    QByteArray m_Pattern;
    QList<std::shared_ptr<TestSinkRecord>> m_Sinks;
    QList<std::shared_ptr<TestPushRecord>> m_PushSinks;
    int m_PushPeriodBytes = 1024;
    int m_PushPeriods = 8;
    bool m_PushDraining = true;
    std::atomic<bool> m_FailOpen{false};
    std::atomic<bool> m_CapturePaced{false};
    std::atomic<bool> m_ForceUnderrun{false};
};
