#include "lib/Network/WebApiSend.h"

#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"


int SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
               DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    return UlvoNetworkMgr::Instance()->SendWebApi(api, method, version, serverId, params, std::move(custom),
                                                  std::move(callback));
}

int SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
               UlvoNetworkCallbackPtr callback)
{
    return SendWebApi(api, method, version, serverId, params, DestructiblePtr(), std::move(callback));
}

int SendWebApiMultipart(const QString& api, const QString& method, int version, int serverId, QHttpMultiPart* multiPart,
                        DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    return UlvoNetworkMgr::Instance()->SendWebApi(api, method, version, serverId, Json::Value(), std::move(custom),
                                                  std::move(callback), multiPart);
}

int SendWebApiMultipart(const QString& api, const QString& method, int version, int serverId, QHttpMultiPart* multiPart,
                        UlvoNetworkCallbackPtr callback)
{
    return SendWebApiMultipart(api, method, version, serverId, multiPart, DestructiblePtr(), std::move(callback));
}

int SendGet(QNetworkRequest request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    return UlvoNetworkMgr::Instance()->SendGet(request, std::move(custom), std::move(callback));
}

bool AbortReq(int reqId)
{
    return UlvoNetworkMgr::Instance()->AbortReq(reqId);
}

void AbortAllReq()
{
    UlvoNetworkMgr::Instance()->AbortAllReq();
}
