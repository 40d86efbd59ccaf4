#include "lib/Tools/RunInThread.h"
#include <QThread>
#include <QTimer>

void FunctionAdapter::SlotCall()
{
    emit SigCall();
}

void RunInThread(std::function<void()> function, QThread* thread, int delayMs)
{
    // A thread that has ended already neither runs the call nor ends again to take the
    // adapter with it: both would stay behind for good.
    if (!thread || thread->isFinished())
        return;
    auto* adapter = new FunctionAdapter;
    adapter->moveToThread(thread);
    QObject::connect(adapter, &FunctionAdapter::SigCall, adapter, std::move(function), Qt::DirectConnection);
    QObject::connect(adapter, &FunctionAdapter::SigCall, adapter, &QObject::deleteLater);
    // A thread that ends before the call came (its owner went first) takes the call and
    // the adapter with it: its last act deletes what was left for later.
    QObject::connect(thread, &QThread::finished, adapter, &QObject::deleteLater);
    // The timer is started from inside the target thread, so the caller's thread
    // needs no event loop of its own.
    QMetaObject::invokeMethod(
        adapter, [adapter, delayMs] { QTimer::singleShot(delayMs, adapter, &FunctionAdapter::SlotCall); },
        Qt::QueuedConnection);
}
