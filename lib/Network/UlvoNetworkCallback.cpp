#include "lib/Network/UlvoNetworkCallback.h"

#include "lib/Network/UlvoCallbackParam.h"

UlvoNetworkCallback::UlvoNetworkCallback()
{
    RegisterNetworkMetaTypes();
}

UlvoNetworkCallback::~UlvoNetworkCallback() = default;

void UlvoNetworkCallback::SlotInvokeCallback(UlvoCallbackParam* pCallbackParam)
{
    // The sender is the invoker that delivered this parameter; only it deletes
    // itself on SigExecuted, the other invokers of this callback keep waiting.
    QObject* invoker = sender();
    if (pCallbackParam)
        Invoke(pCallbackParam);
    emit SigExecuted(invoker);
}

UlvoNetworkCallbackPtr WrapCallback(UlvoNetworkCallback* callback)
{
    return UlvoNetworkCallbackPtr(callback, &QObject::deleteLater);
}
