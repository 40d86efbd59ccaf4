#include "lib/Network/WebApiSend.h"

#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkMgr.h"

#include <QHttpMultiPart>
#include <memory>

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

int SendWebApiMultipartOwned(const QString& api, const QString& method, int version, int serverId,
                             QHttpMultiPart* multiPart, UlvoNetworkCallbackPtr callback)
{
    auto reqId = std::make_shared<int>(0);
    auto release = [multiPart, reqId](int id) {
        if (id == *reqId)
            multiPart->deleteLater();
    };
    QObject::connect(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqRemoved, multiPart, release);
    QObject::connect(UlvoNetworkMgr::Instance(), &UlvoNetworkMgr::SigReqDropped, multiPart, release);
    *reqId = SendWebApiMultipart(api, method, version, serverId, multiPart, std::move(callback));
    return *reqId;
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

void StopReadingAllReplies()
{
    UlvoNetworkMgr::Instance()->StopReadingAllReplies();
}
