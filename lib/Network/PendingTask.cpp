#include "lib/Network/PendingTask.h"

#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkHandler.h"

BasePendingTask::~BasePendingTask() = default;

void PendingWebApi::Execute(UlvoNetworkHandler* handler)
{
    static const Json::Value noParams;
    handler->SendWebApi(Api, Method, Version, ServerId, Params ? *Params : noParams, Custom, Callback, MultiPart);
}

void PendingGet::Execute(UlvoNetworkHandler* handler)
{
    handler->SendGet(Request, Custom, Callback);
}
