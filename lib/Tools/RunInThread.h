#pragma once
#include <QObject>
#include <functional>

class QThread;

// Carries one call into another thread's event loop: SlotCall runs there and only
// emits SigCall, to which the function and the adapter's own deletion are tied.
class FunctionAdapter : public QObject
{
    Q_OBJECT
signals:
    void SigCall();
public slots:
    void SlotCall();
};

// Runs `function` once in `thread`, after `delayMs` milliseconds, from that
// thread's event loop. A null thread, or one that has finished, does nothing. May be
// called from any thread.
void RunInThread(std::function<void()> function, QThread* thread, int delayMs);
