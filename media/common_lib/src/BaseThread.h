#pragma once
#include "media/common_lib/src/NonSyncDestroyIF.h"
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Base of the media engine's worker threads. The subclass supplies Execute, which runs
// on the new thread and calls WaitEvent regularly; any thread may raise the event
// (SignalEvent) or ask for a stop (PreDestroy, Destroy). One mutex guards every member.
// A thread is never killed: Destroy waits for Execute to return, logging an error when
// that takes longer than 30 s.
class BaseThread : public QThread, public NonSyncDestroyIF
{
    Q_OBJECT
public:
    enum Status { STOPPED = 0, STOP_REQUESTED = 1, STARTING = 2, RUNNING = 3 };
    enum WaitResult { WAIT_STOP = 0, WAIT_TIMEOUT = 1, WAIT_EVENT = 2 };

    BaseThread();
    ~BaseThread() override;

    virtual void Start(const QString& name, QThread::Priority priority = QThread::InheritPriority);
    virtual void Destroy();
    void PreDestroy() override;
    bool IsReadyDestroy() override;

    // Non-blocking stop request: the loop's next WaitEvent answers 0.
    void RequestStop() { PreDestroy(); }
    bool IsStopped() { return IsReadyDestroy(); }
    int GetStatus();
    QString GetName();

    int WaitEvent(int timeoutMs);
    void SignalEvent();
    void WakeEvent() { SignalEvent(); }

protected:
    void run() override;
    virtual void Execute() = 0;

private:
    void RaiseEventLocked();

    int m_Status = STOPPED;
    int m_PendingEvents = 0; // 1 while an event waits for the thread's next WaitEvent
    QWaitCondition m_EventCond;
    QWaitCondition m_StopDoneCond;
    QMutex m_Mutex;
    QString m_Name;
};
