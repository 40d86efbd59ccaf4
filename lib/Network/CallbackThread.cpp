#include "lib/Network/CallbackThread.h"

#include "lib/Network/FunctionBase.h"

#include <QMutexLocker>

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
        task->Execute();
        emit SigDone(task->GetResult());
        delete task;
    }
    emit SigAllDone();
    QMutexLocker lock(&Mutex);
    Running = false;
}
