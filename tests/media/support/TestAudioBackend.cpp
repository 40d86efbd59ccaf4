#include "TestAudioBackend.h"
#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>
#include <functional>

namespace {
constexpr int kPullMs = 5;
constexpr int kPushMs = 20;

class TestAudioSink : public AudioSinkIF
{
public:
    TestAudioSink(TestAudioBackend* backend, std::shared_ptr<TestSinkRecord> record, const QAudioFormat& format)
        : m_pBackend(backend), m_Record(std::move(record)), m_ByteRate(format.bytesForDuration(1000000))
    {
        m_Clock.start();
        m_Timer.setInterval(kPullMs);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Pull(); });
    }

    void Start(QIODevice* device) override
    {
        m_pDevice = device;
        {
            QMutexLocker lock(&m_Record->mutex);
            ++m_Record->starts;
        }
        if (m_FailOpen) {
            m_Error = QAudio::OpenError;
            m_State = QAudio::StoppedState;
            return;
        }
        m_Error = QAudio::NoError;
        m_State = QAudio::ActiveState;
        m_Consumed = 0;
        m_Started = m_Clock.elapsed();
        m_Timer.start();
    }
    void Stop() override
    {
        m_Timer.stop();
        m_State = QAudio::StoppedState;
        m_Error = QAudio::NoError;
        QMutexLocker lock(&m_Record->mutex);
        ++m_Record->stops;
    }
    void Reset() override
    {
        m_Consumed = 0;
        m_Started = m_Clock.elapsed();
        QMutexLocker lock(&m_Record->mutex);
        ++m_Record->resets;
    }
    void Suspend() override
    {
        m_Timer.stop();
        m_State = QAudio::SuspendedState;
    }
    void Resume() override
    {
        m_State = QAudio::ActiveState;
        m_Consumed = 0;
        m_Started = m_Clock.elapsed();
        m_Timer.start();
    }
    QAudio::State State() const override { return m_State; }
    QAudio::Error Error() const override { return m_Error; }

    bool m_FailOpen = false;

private:
    // Reads what a device playing at the byte rate would have taken by now.
    void Pull()
    {
        if (!m_pDevice || m_State == QAudio::StoppedState || m_State == QAudio::SuspendedState)
            return;
        const qint64 due = (m_Clock.elapsed() - m_Started) * m_ByteRate / 1000 - m_Consumed;
        if (due <= 0)
            return;
        if (m_pBackend->TakeForcedUnderrun()) {
            MarkUnderrun();
            return;
        }
        QByteArray chunk(int(due), '\0');
        const qint64 n = m_pDevice->read(chunk.data(), due);
        if (n <= 0) {
            // Nothing to play: a real device runs dry and restarts its count.
            m_Consumed = 0;
            m_Started = m_Clock.elapsed();
            if (m_State == QAudio::ActiveState)
                MarkUnderrun();
            return;
        }
        m_Consumed += n;
        m_State = QAudio::ActiveState;
        m_Error = QAudio::NoError;
        QMutexLocker lock(&m_Record->mutex);
        m_Record->data.append(chunk.constData(), int(n));
        m_Record->reads.append({m_Clock.elapsed(), int(n), m_Clock.msecsSinceReference() + m_Clock.elapsed()});
    }
    void MarkUnderrun()
    {
        m_State = QAudio::IdleState;
        m_Error = QAudio::UnderrunError;
        QMutexLocker lock(&m_Record->mutex);
        ++m_Record->underruns;
    }

    TestAudioBackend* m_pBackend;
    std::shared_ptr<TestSinkRecord> m_Record;
    qint64 m_ByteRate;
    QIODevice* m_pDevice = nullptr;
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_Started = 0;
    qint64 m_Consumed = 0;
    QAudio::State m_State = QAudio::StoppedState;
    QAudio::Error m_Error = QAudio::NoError;
};

// The device of a push sink: takes what fits into the sink's free room and records it.
class TestPushDevice : public QIODevice
{
public:
    explicit TestPushDevice(std::function<qint64(const char*, qint64)> write) : m_Write(std::move(write)) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override { return m_Write(data, length); }

private:
    std::function<qint64(const char*, qint64)> m_Write;
};

class TestPushSink : public AudioPushSinkIF
{
public:
    TestPushSink(std::shared_ptr<TestPushRecord> record, int periodBytes, int periods, bool draining)
        : m_Record(std::move(record)), m_PeriodBytes(periodBytes), m_BufferBytes(periodBytes * periods),
          m_ByteRate(draining ? m_Record->format.bytesForDuration(1000000) : 0),
          m_Device([this](const char* data, qint64 length) { return Write(data, length); })
    {
        m_Clock.start();
    }
    ~TestPushSink() override { m_Device.close(); }

    QIODevice* Start() override
    {
        m_Device.open(QIODevice::WriteOnly);
        m_State = QAudio::IdleState;
        m_Queued = 0;
        m_DrainedAt = m_Clock.elapsed();
        QMutexLocker lock(&m_Record->mutex);
        ++m_Record->starts;
        return &m_Device;
    }
    void Stop() override
    {
        m_Device.close();
        m_State = QAudio::StoppedState;
        QMutexLocker lock(&m_Record->mutex);
        ++m_Record->stops;
    }
    QAudio::State State() const override { return m_State; }
    QAudio::Error Error() const override { return QAudio::NoError; }
    int BytesFree() const override
    {
        if (m_State == QAudio::StoppedState)
            return 0;
        Drain();
        return int(m_BufferBytes - m_Queued);
    }
    int PeriodSize() const override { return m_PeriodBytes; }
    void SetVolume(qreal volume) override
    {
        QMutexLocker lock(&m_Record->mutex);
        m_Record->volume = volume;
    }
    qreal Volume() const override { return m_Record->Volume(); }

private:
    // What a device playing at the byte rate has taken out of its buffer by now.
    void Drain() const
    {
        if (m_ByteRate <= 0)
            return;
        const qint64 now = m_Clock.elapsed();
        const qint64 played = (now - m_DrainedAt) * m_ByteRate / 1000;
        if (played <= 0)
            return;
        m_Queued = qMax<qint64>(0, m_Queued - played);
        m_DrainedAt = now;
    }
    qint64 Write(const char* data, qint64 length)
    {
        Drain();
        const qint64 n = qMin<qint64>(length, m_BufferBytes - m_Queued);
        if (n <= 0)
            return 0;
        m_Queued += n;
        m_State = QAudio::ActiveState;
        QMutexLocker lock(&m_Record->mutex);
        m_Record->data.append(data, int(n));
        m_Record->writes.append(int(n));
        return n;
    }

    std::shared_ptr<TestPushRecord> m_Record;
    int m_PeriodBytes;
    qint64 m_BufferBytes;
    qint64 m_ByteRate;
    mutable qint64 m_Queued = 0;
    mutable qint64 m_DrainedAt = 0;
    QElapsedTimer m_Clock;
    QAudio::State m_State = QAudio::StoppedState;
    TestPushDevice m_Device;
};

class TestAudioSource : public AudioSourceIF
{
public:
    TestAudioSource(QByteArray pattern, bool paced) : m_Pattern(std::move(pattern)), m_Paced(paced)
    {
        m_Timer.setInterval(kPushMs);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            if (!m_pDevice || m_Pattern.isEmpty())
                return;
            // Paced: as many pushes as are due by the clock, so a late timer loses nothing.
            const qint64 due = m_Paced ? m_Clock.elapsed() / kPushMs : m_Pushed + 1;
            for (; m_Pushed < due && m_pDevice; ++m_Pushed) {
                // The device encodes in place, so every push hands over a fresh copy.
                QByteArray copy = m_Pattern;
                copy.detach();
                m_pDevice->write(copy);
            }
        });
    }
    void Start(QIODevice* device) override
    {
        m_pDevice = device;
        m_Clock.start();
        m_Pushed = 0;
        m_Timer.start();
    }
    void Stop() override
    {
        m_Timer.stop();
        m_pDevice = nullptr;
    }

private:
    QByteArray m_Pattern;
    bool m_Paced;
    QIODevice* m_pDevice = nullptr;
    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_Pushed = 0;
};
} // namespace

QByteArray TestSinkRecord::Data() const
{
    QMutexLocker lock(&mutex);
    return data;
}

int TestSinkRecord::Starts() const
{
    QMutexLocker lock(&mutex);
    return starts;
}

int TestSinkRecord::Underruns() const
{
    QMutexLocker lock(&mutex);
    return underruns;
}

QList<TestSinkRecord::Read> TestSinkRecord::Reads() const
{
    QMutexLocker lock(&mutex);
    return reads;
}

QByteArray TestPushRecord::Data() const
{
    QMutexLocker lock(&mutex);
    return data;
}

QList<int> TestPushRecord::Writes() const
{
    QMutexLocker lock(&mutex);
    return writes;
}

qreal TestPushRecord::Volume() const
{
    QMutexLocker lock(&mutex);
    return volume;
}

AudioPushSinkIF* TestAudioBackend::CreatePushSink(const QAudioDeviceInfo&, const QAudioFormat& format)
{
    auto record = std::make_shared<TestPushRecord>();
    record->format = format;
    QMutexLocker lock(&m_Mutex);
    m_PushSinks.append(record);
    return new TestPushSink(record, m_PushPeriodBytes, m_PushPeriods, m_PushDraining);
}

void TestAudioBackend::SetPushBuffer(int periodBytes, int periods, bool draining)
{
    QMutexLocker lock(&m_Mutex);
    m_PushPeriodBytes = periodBytes;
    m_PushPeriods = periods;
    m_PushDraining = draining;
}

std::shared_ptr<TestPushRecord> TestAudioBackend::LastPushSink() const
{
    QMutexLocker lock(&m_Mutex);
    return m_PushSinks.isEmpty() ? nullptr : m_PushSinks.last();
}

int TestAudioBackend::PushSinkCount() const
{
    QMutexLocker lock(&m_Mutex);
    return m_PushSinks.size();
}

TestAudioBackend* TestAudioBackend::InstallOnce()
{
    static TestAudioBackend backend;
    AudioBackend::Install(&backend);
    return &backend;
}

QList<QAudioDeviceInfo> TestAudioBackend::AvailableDevices(QAudio::Mode mode)
{
    QMutexLocker lock(&m_Mutex);
    const int count = mode == QAudio::AudioInput ? m_InputCount : m_OutputCount;
    QList<QAudioDeviceInfo> devices;
    for (int i = 0; i < count; ++i)
        devices.append(QAudioDeviceInfo());
    return devices;
}

QString TestAudioBackend::DefaultDeviceName(QAudio::Mode mode)
{
    QMutexLocker lock(&m_Mutex);
    return mode == QAudio::AudioInput ? m_DefaultInput : m_DefaultOutput;
}

bool TestAudioBackend::IsFormatSupported(const QAudioDeviceInfo&, const QAudioFormat& format)
{
    QMutexLocker lock(&m_Mutex);
    return !m_CaptureFormat.isValid() || m_CaptureFormat == format;
}

QAudioFormat TestAudioBackend::NearestFormat(const QAudioDeviceInfo&, const QAudioFormat& format)
{
    QMutexLocker lock(&m_Mutex);
    return m_CaptureFormat.isValid() ? m_CaptureFormat : format;
}

AudioSinkIF* TestAudioBackend::CreateSink(const QAudioDeviceInfo&, const QAudioFormat& format)
{
    auto record = std::make_shared<TestSinkRecord>();
    record->format = format;
    {
        QMutexLocker lock(&m_Mutex);
        m_Sinks.append(record);
    }
    auto* sink = new TestAudioSink(this, record, format);
    sink->m_FailOpen = m_FailOpen;
    return sink;
}

AudioSourceIF* TestAudioBackend::CreateSource(const QAudioDeviceInfo&, const QAudioFormat&, int)
{
    return new TestAudioSource(CapturePattern(), m_CapturePaced);
}

void TestAudioBackend::SetDeviceCount(QAudio::Mode mode, int count)
{
    QMutexLocker lock(&m_Mutex);
    (mode == QAudio::AudioInput ? m_InputCount : m_OutputCount) = count;
}

void TestAudioBackend::SetDefaultDeviceName(QAudio::Mode mode, const QString& name)
{
    QMutexLocker lock(&m_Mutex);
    (mode == QAudio::AudioInput ? m_DefaultInput : m_DefaultOutput) = name;
}

void TestAudioBackend::SetCaptureFormat(const QAudioFormat& format)
{
    QMutexLocker lock(&m_Mutex);
    m_CaptureFormat = format;
}

void TestAudioBackend::SetCapturePattern(const QByteArray& pattern)
{
    QMutexLocker lock(&m_Mutex);
    m_Pattern = pattern;
}

QByteArray TestAudioBackend::CapturePattern() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Pattern;
}

std::shared_ptr<TestSinkRecord> TestAudioBackend::LastSink() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Sinks.isEmpty() ? nullptr : m_Sinks.last();
}

int TestAudioBackend::SinkCount() const
{
    QMutexLocker lock(&m_Mutex);
    return m_Sinks.size();
}

void TestAudioBackend::ForgetSinks()
{
    QMutexLocker lock(&m_Mutex);
    m_Sinks.clear();
}
