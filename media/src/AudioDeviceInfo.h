#pragma once
#include <QAudio>
#include <QAudioDeviceInfo>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class QTimer;

// The process-wide watch of the sound devices: the lists of input and output devices and
// the current one of each. It polls the system's default devices and emits
// SigChangeAudioDeviceInfo when one of them changed; the slot refreshes that list. Lives
// on the GUI thread; other threads read through the getters, which take m_Mutex (it
// guards the lists and the current devices).
class AudioDeviceInfo : public QObject
{
    Q_OBJECT
public:
    static constexpr int POLL_MS = 1000;

    static AudioDeviceInfo* GetInstance();

    QAudioDeviceInfo GetDeviceInfo(int mode);
    QList<QAudioDeviceInfo> GetDeviceList(int mode);
    int GetDeviceCount(int mode);

signals:
    void SigChangeAudioDeviceInfo(QAudio::Mode Mode);

public slots:
    void SlotChangeAudioDeviceInfo(QAudio::Mode Mode);

private:
    AudioDeviceInfo();
    void PollDefaults();

    QMutex m_Mutex;
    QAudioDeviceInfo m_CurrentInput;
    QAudioDeviceInfo m_CurrentOutput;
    QList<QAudioDeviceInfo> m_InputDevices;
    QList<QAudioDeviceInfo> m_OutputDevices;
    QString m_DefaultInputName;  // GUI thread only
    QString m_DefaultOutputName; // GUI thread only
    QTimer* m_pPoll = nullptr;
};
