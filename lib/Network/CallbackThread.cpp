#include "lib/Network/CallbackThread.h"

#include "lib/Network/FunctionBase.h"

#include "main/misc/Debug/DebugLogger.h"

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
    wait();
    QMutexLocker lock(&Mutex);
    qDeleteAll(Queue);
    Queue.clear();
}

bool CallbackThread::IsRunning()
{
    QMutexLocker lock(&Mutex);
    return Running;
}

void CallbackThread::RunTask(FunctionBase* task)
{
    wait();
    // The flag is cleared at the very end of run(), so it may still be set for a
    // moment after the thread reports it has finished.
    while (IsRunning())
        QThread::msleep(100);
    QMutexLocker lock(&Mutex);
    qDeleteAll(Queue);
    Queue.clear();
    Queue.append(task);
    Running = true;
    start(QThread::InheritPriority);
}

void CallbackThread::run()
{
    for (;;) {
        FunctionBase* task = nullptr;
        {
            QMutexLocker lock(&Mutex);
            if (Queue.isEmpty() || !Running)
                break;
            task = Queue.takeFirst();
        }
        if (!task) {
            emit SigAllDone();
            QMutexLocker lock(&Mutex);
            Running = false;
            return;
        }
        emit SigDone(RunGuarded(task));
        delete task;
    }
    emit SigAllDone();
    QMutexLocker lock(&Mutex);
    Running = false;
}
