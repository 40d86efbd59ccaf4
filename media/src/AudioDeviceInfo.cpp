#include "media/src/AudioDeviceInfo.h"
#include "media/src/AudioBackend.h"
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <atomic>

AudioDeviceInfo* AudioDeviceInfo::GetInstance()
{
    static QMutex creation;
    static std::atomic<AudioDeviceInfo*> instance{nullptr};
    AudioDeviceInfo* watch = instance.load();
    if (!watch) {
        QMutexLocker lock(&creation);
        watch = instance.load();
        if (!watch) {
            watch = new AudioDeviceInfo();
            instance = watch;
        }
    }
    return watch;
}

AudioDeviceInfo::AudioDeviceInfo()
{
    qRegisterMetaType<QAudio::Mode>("QAudio::Mode");
    AudioBackend* backend = AudioBackend::Get();
    m_InputDevices = backend->AvailableDevices(QAudio::AudioInput);
    m_OutputDevices = backend->AvailableDevices(QAudio::AudioOutput);
    if (!m_InputDevices.isEmpty())
        m_CurrentInput = m_InputDevices.first();
    if (!m_OutputDevices.isEmpty())
        m_CurrentOutput = m_OutputDevices.first();
    m_DefaultInputName = backend->DefaultDeviceName(QAudio::AudioInput);
    m_DefaultOutputName = backend->DefaultDeviceName(QAudio::AudioOutput);
    connect(this, &AudioDeviceInfo::SigChangeAudioDeviceInfo, this, &AudioDeviceInfo::SlotChangeAudioDeviceInfo);

    m_pPoll = new QTimer(this);
    m_pPoll->setInterval(POLL_MS);
    connect(m_pPoll, &QTimer::timeout, this, &AudioDeviceInfo::PollDefaults);
    // The watch belongs to the GUI thread, whoever asked for it first: the poll needs an
    // event loop and the slot must run where the lists are replaced.
    QCoreApplication* app = QCoreApplication::instance();
    if (app && thread() != app->thread())
        moveToThread(app->thread());
    QMetaObject::invokeMethod(m_pPoll, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void AudioDeviceInfo::PollDefaults()
{
    // Only a change of the default device counts, as with the system's own notification.
    AudioBackend* backend = AudioBackend::Get();
    const QString input = backend->DefaultDeviceName(QAudio::AudioInput);
    const QString output = backend->DefaultDeviceName(QAudio::AudioOutput);
    if (output != m_DefaultOutputName) {
        m_DefaultOutputName = output;
        emit SigChangeAudioDeviceInfo(QAudio::AudioOutput);
    }
    if (input != m_DefaultInputName) {
        m_DefaultInputName = input;
        emit SigChangeAudioDeviceInfo(QAudio::AudioInput);
    }
}

void AudioDeviceInfo::SlotChangeAudioDeviceInfo(QAudio::Mode Mode)
{
    if (Mode != QAudio::AudioInput && Mode != QAudio::AudioOutput)
        return;
    const QList<QAudioDeviceInfo> devices = AudioBackend::Get()->AvailableDevices(Mode);
    QMutexLocker lock(&m_Mutex);
    if (Mode == QAudio::AudioOutput) {
        m_OutputDevices = devices;
        if (!devices.isEmpty())
            m_CurrentOutput = devices.first();
    } else {
        m_InputDevices = devices;
        if (!devices.isEmpty())
            m_CurrentInput = devices.first();
    }
}

QAudioDeviceInfo AudioDeviceInfo::GetDeviceInfo(int mode)
{
    QMutexLocker lock(&m_Mutex);
    if (mode == QAudio::AudioInput)
        return m_CurrentInput;
    if (mode == QAudio::AudioOutput)
        return m_CurrentOutput;
    return QAudioDeviceInfo();
}

QList<QAudioDeviceInfo> AudioDeviceInfo::GetDeviceList(int mode)
{
    QMutexLocker lock(&m_Mutex);
    if (mode == QAudio::AudioInput)
        return m_InputDevices;
    if (mode == QAudio::AudioOutput)
        return m_OutputDevices;
    return {};
}

int AudioDeviceInfo::GetDeviceCount(int mode)
{
    return GetDeviceList(mode).size();
}
