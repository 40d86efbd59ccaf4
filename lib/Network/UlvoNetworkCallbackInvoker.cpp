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
    if (Callback && Callback->thread() != QThread::currentThread()) {
        // If this is the last reference, the callback must go on its own thread:
        // hand the reference over there instead of dropping it here.
        UlvoNetworkCallbackPtr last = std::move(Callback);
        QObject* target = last.data();
        QMetaObject::invokeMethod(target, [held = std::move(last)]() mutable { held.reset(); }, Qt::QueuedConnection);
    }
}

void UlvoNetworkCallbackInvoker::SlotDeleteLater(QObject* pSender)
{
    if (pSender == this)
        deleteLater();
}
