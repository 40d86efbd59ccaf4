#include "lib/Network/CallbackThread.h"

#include "lib/Network/FunctionBase.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <exception>

namespace {
// A task is outside code for this thread: whatever it throws is logged here and the
// thread goes on with the next task. A task that fails reports -1, so a caller
// waiting for its report is never left waiting.
int RunGuarded(FunctionBase* task)
{
    try {
        task->Execute();
        return task->GetResult();
    } catch (const std::exception& error) {
        ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_ERROR, "Worker task failed: %s", error.what());
    } catch (...) {
        ULVO_LOG(DebugLogger::THREAD, DebugLogger::LOG_ERROR, "Worker task failed.");
    }
    return -1;
}
}

CallbackThread::CallbackThread(QObject* parent) : QThread(parent) {}

CallbackThread::~CallbackThread()
{
    {
        QMutexLocker lock(&Mutex);
        Quitting = true;
        WorkArrived.wakeAll();
    }
    wait();
    QMutexLocker lock(&Mutex);
    qDeleteAll(Queue);
    Queue.clear();
}

void CallbackThread::RunTask(FunctionBase* task)
{
    QMutexLocker lock(&Mutex);
    while (Running)
        BecameIdle.wait(&Mutex);
    qDeleteAll(Queue);
    Queue.clear();
    Queue.append(task);
    Running = true;
    WorkArrived.wakeOne();
    lock.unlock();
    // Does nothing once the worker runs; the worker finds the task whenever it gets to look.
    start(QThread::InheritPriority);
}

bool CallbackThread::WaitIdle(unsigned long timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs == ULONG_MAX ? QDeadlineTimer::Forever : QDeadlineTimer(qint64(timeoutMs)));
    QMutexLocker lock(&Mutex);
    while (Running) {
        if (!BecameIdle.wait(&Mutex, deadline))
            return !Running;
    }
    return true;
}

void CallbackThread::run()
{
    QMutexLocker lock(&Mutex);
    for (;;) {
        while (!Running && !Quitting)
            WorkArrived.wait(&Mutex);
        if (!Running)
            return;
        // One run: the queued tasks one after another (a null one ends the run), then
        // the report that all are done, then idle again.
        while (!Queue.isEmpty()) {
            FunctionBase* task = Queue.takeFirst();
            if (!task)
                break;
            lock.unlock();
            emit SigDone(RunGuarded(task));
            delete task;
            lock.relock();
        }
        lock.unlock();
        emit SigAllDone();
        lock.relock();
        Running = false;
        BecameIdle.wakeAll();
    }
}
