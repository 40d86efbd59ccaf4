#pragma once
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <climits>

class FunctionBase;

// Runs tasks off the GUI thread one after another, newest wins: a task still
// queued when a newer one arrives is dropped. RunTask blocks its caller (the GUI
// thread) until the task running before it has finished and been reported.
// The worker thread is started once and sleeps between tasks: starting a thread for
// every seek cost the GUI thread a fifth of a millisecond each time.
// A task that throws is logged, reports -1 through SigDone, and the thread lives on.
// Threads: RunTask and WaitIdle on the owner's thread, run() on the worker; Mutex
// guards Queue, Running and Quitting.
class CallbackThread : public QThread
{
    Q_OBJECT
public:
    explicit CallbackThread(QObject* parent = nullptr);
    // Lets the task running now finish, then ends the worker.
    ~CallbackThread() override;

    // Takes ownership of the task.
    void RunTask(FunctionBase* task);
    // Waits until the tasks handed over so far have run and SigAllDone was emitted;
    // false when the time ran out first.
    bool WaitIdle(unsigned long timeoutMs = ULONG_MAX);

signals:
    void SigDone(int result);
    void SigAllDone();

protected:
    void run() override;

private:
    QList<FunctionBase*> Queue;
    QMutex Mutex;
    QWaitCondition WorkArrived;
    QWaitCondition BecameIdle;
    bool Running = false;
    bool Quitting = false;
};
