#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <memory>

class QHttpMultiPart;
class UlvoNetworkMgrThread;

// The one web-API request manager of the process. Requests are queued from any
// thread and run on the manager's network thread by at most ten handlers; the
// reply reaches the request's callback on the callback's thread.
// The manager itself lives on the application's thread, where SigReqRemoved and
// SigReqDropped arrive. Most code uses the free functions of WebApiSend.h.
class UlvoNetworkMgr : public QObject
{
    Q_OBJECT
public:
    static UlvoNetworkMgr* Instance();
    // Stops the network thread and ends its open requests; GUI thread, before the
    // application object goes (its destruction must not race the thread's timers).
    static void Shutdown();
    ~UlvoNetworkMgr() override;

    int SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
                   DestructiblePtr custom, UlvoNetworkCallbackPtr callback, QHttpMultiPart* multiPart = nullptr);
    int SendGet(const QNetworkRequest& request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
    bool AbortReq(int reqId);
    void AbortAllReq();

    // The UI text id of a web-API error code (3499 for codes without an entry).
    int GetErrorTextId(int code) const;

signals:
    // A request that reached a handler has ended: reply, network error or abort while running.
    void SigReqRemoved(int ReqId);
    // A request was taken off the queue before it started; no SigReqRemoved follows for it.
    void SigReqDropped(int ReqId);

private:
    UlvoNetworkMgr();

    std::unique_ptr<UlvoNetworkMgrThread> Thread;
    QMap<int, int> ErrorTable;
};
