#include "media/common_lib/src/BaseThread.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
constexpr unsigned long kStopWaitMs = 30000;
constexpr unsigned long kFinishWaitMs = 5000;

long long Pid()
{
    return QCoreApplication::applicationPid();
}
} // namespace

BaseThread::BaseThread()
{
    setStackSize(4 * 1024 * 1024);
}

BaseThread::~BaseThread()
{
    Destroy();
    wait(kFinishWaitMs);
}

// An event raised while the thread is busy stays pending until its next wait, however
// many waits it made before: a wake-up that found nobody waiting is never lost, so a wait
// for a picture's due time, say, ends at once for a seek raised just before it.
void BaseThread::RaiseEventLocked()
{
    m_PendingEvents = 1;
    m_EventCond.wakeAll();
}

void BaseThread::Start(const QString& name, QThread::Priority priority)
{
    ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld] %s: Start thread", Pid(), name.toUtf8().constData());
    QMutexLocker lock(&m_Mutex);
    m_Name = name;
    if (isRunning()) {
        ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "Error ... [%s] thread already running...",
                 name.toUtf8().constData());
        return;
    }
    m_Status = STARTING;
    setObjectName(name);
    start(priority);
}

void BaseThread::run()
{
    bool mayRun = false;
    QString name;
    {
        QMutexLocker lock(&m_Mutex);
        if (m_Status == STARTING) {
            m_Status = RUNNING;
            mayRun = true;
        }
        name = m_Name;
    }
    ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld]: %s Thread Start", Pid(), name.toUtf8().constData());
    if (mayRun)
        Execute();
    ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld]: %s Thread going to stop", Pid(),
             name.toUtf8().constData());
    setPriority(QThread::HighPriority);
    QMutexLocker lock(&m_Mutex);
    m_Status = STOPPED;
    m_StopDoneCond.wakeAll();
}

int BaseThread::WaitEvent(int timeoutMs)
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status == STOP_REQUESTED)
        return WAIT_STOP;
    if (m_PendingEvents != 0) {
        m_PendingEvents = 0;
        return WAIT_EVENT;
    }
    if (timeoutMs == 0)
        return WAIT_EVENT;
    QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
    while (m_PendingEvents == 0 && m_Status != STOP_REQUESTED) {
        if (!m_EventCond.wait(&m_Mutex, deadline))
            break;
    }
    if (m_Status == STOP_REQUESTED)
        return WAIT_STOP;
    if (m_PendingEvents == 0)
        return WAIT_TIMEOUT;
    m_PendingEvents = 0;
    return WAIT_EVENT;
}

void BaseThread::SignalEvent()
{
    QMutexLocker lock(&m_Mutex);
    RaiseEventLocked();
}

void BaseThread::PreDestroy()
{
    QMutexLocker lock(&m_Mutex);
    if (m_Status == STARTING || m_Status == RUNNING) {
        m_Status = STOP_REQUESTED;
        RaiseEventLocked();
    }
}

bool BaseThread::IsReadyDestroy()
{
    QMutexLocker lock(&m_Mutex);
    return m_Status == STOPPED;
}

int BaseThread::GetStatus()
{
    QMutexLocker lock(&m_Mutex);
    return m_Status;
}

QString BaseThread::GetName()
{
    QMutexLocker lock(&m_Mutex);
    return m_Name;
}

void BaseThread::Destroy()
{
    QMutexLocker lock(&m_Mutex);
    const QByteArray name = m_Name.toUtf8();
    ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld] %s: Destroy thread start. m_Status=[%d]", Pid(),
             name.constData(), m_Status);
    if (m_Status != STOPPED) {
        if (m_Status == STARTING || m_Status == RUNNING) {
            m_Status = STOP_REQUESTED;
            RaiseEventLocked();
        }
        ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld] %s: Waiting for destroy", Pid(),
                 name.constData());
        if (!m_StopDoneCond.wait(&m_Mutex, kStopWaitMs)) {
            // A thread killed in the middle of its work leaves its locks held and its
            // objects half changed; every loop of the engine ends by itself (its waits all
            // have limits), so this waits on, only saying so.
            ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_ERROR, "[%lld] %s: Failed to stop thread", Pid(),
                     name.constData());
            while (m_Status != STOPPED)
                m_StopDoneCond.wait(&m_Mutex, kStopWaitMs);
        }
    }
    // The worker takes the mutex at the end of run(); let it go while waiting.
    lock.unlock();
    wait();
    lock.relock();
    ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_DEBUG, "[%lld] %s: Destroy thread done", Pid(), name.constData());
}
