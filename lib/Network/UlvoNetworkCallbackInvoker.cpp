#include "lib/Network/UlvoNetworkCallbackInvoker.h"

#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"

#include <QThread>

UlvoNetworkCallbackInvoker::UlvoNetworkCallbackInvoker(UlvoNetworkCallbackPtr callback, UlvoCallbackParam* param)
    : Callback(std::move(callback)), Param(param)
{
    RegisterNetworkMetaTypes();
    if (Callback) {
        connect(this, &UlvoNetworkCallbackInvoker::SigParamReady, Callback.data(),
                &UlvoNetworkCallback::SlotInvokeCallback);
        connect(Callback.data(), &UlvoNetworkCallback::SigExecuted, this, &UlvoNetworkCallbackInvoker::SlotDeleteLater);
    }
}

UlvoNetworkCallbackInvoker::~UlvoNetworkCallbackInvoker()
{
    delete Param;
    if (Callback) {
        // Cut the ties before letting go: once the reference is dropped the callback
        // may be destroyed on its own thread while this object is still being torn
        // down here. Dropped on the callback's own thread it posts nothing, so this
        // destructor is safe inside that thread's teardown.
        disconnect(this, nullptr, Callback.data(), nullptr);
        disconnect(Callback.data(), nullptr, this, nullptr);
        QObject* home = Callback.data();
        // Nor is it sent back to a thread that has ended (a worker stopped before its
        // request did): the call would never come, and the callback would stay for good.
        if (home->thread() == QThread::currentThread() || HasThreadEnded(home)) {
            Callback.reset();
        } else {
            // This reference goes back to the callback's own thread. A callback made
            // without WrapCallback is deleted by whoever lets go of it last, and that
            // must not be this thread: its own one may still be in its slot, emitting
            // the SigExecuted that brought this invoker down.
            UlvoNetworkCallbackPtr last = std::move(Callback);
            QMetaObject::invokeMethod(
                home, [last]() mutable { last.reset(); }, Qt::QueuedConnection);
        }
    }
}

void UlvoNetworkCallbackInvoker::SetToken(UlvoRequestTokenPtr token)
{
    Param->Token = std::move(token);
}

void UlvoNetworkCallbackInvoker::TakeOutcome(QNetworkReply*) {}

void UlvoNetworkCallbackInvoker::ReadTaken() {}

void UlvoNetworkCallbackInvoker::HandBackRead(bool deliver)
{
    if (deliver)
        emit SigParamReady(Param);
    else
        DropRead();
    emit SigReplyRead();
}

void UlvoNetworkCallbackInvoker::SlotDeleteLater(QObject* pSender)
{
    if (pSender == this)
        deleteLater();
}
