#pragma once
#include <QList>
#include <QMutex>
#include <QThread>

class FunctionBase;

// Runs tasks off the GUI thread one after another, newest wins: a task still
// queued when a newer one arrives is dropped. RunTask blocks its caller (the GUI
// thread) until the task running before it has finished.
// A task that throws is logged, reports -1 through SigDone, and the thread lives on.
// Threads: RunTask on the owner's thread, run() on the worker; Mutex guards
// Queue and Running.
class CallbackThread : public QThread
{
    Q_OBJECT
public:
    explicit CallbackThread(QObject* parent = nullptr);
    ~CallbackThread() override;

    // Takes ownership of the task.
    void RunTask(FunctionBase* task);

signals:
    void SigDone(int result);
    void SigAllDone();

protected:
    void run() override;

private:
    bool IsRunning();

    QList<FunctionBase*> Queue;
    QMutex Mutex;
    bool Running = false;
};
