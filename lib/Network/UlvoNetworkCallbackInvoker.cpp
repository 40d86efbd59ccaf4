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
        // down here. Dropping it posts nothing itself (WrapCallback's deleter does
        // what its thread needs), so this destructor is safe inside Qt's teardown.
        disconnect(this, nullptr, Callback.data(), nullptr);
        disconnect(Callback.data(), nullptr, this, nullptr);
        Callback.reset();
    }
}

void UlvoNetworkCallbackInvoker::SetToken(UlvoRequestTokenPtr token)
{
    Param->Token = std::move(token);
}

void UlvoNetworkCallbackInvoker::SlotDeleteLater(QObject* pSender)
{
    if (pSender == this)
        deleteLater();
}
