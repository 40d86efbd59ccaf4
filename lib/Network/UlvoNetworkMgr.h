#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QObject>
#include <atomic>
#include <memory>
#include <vector>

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
    // See WebApiSend.h. The requests made afterwards go to a network thread of their own:
    // the one that ran the earlier ones may still be inside a long reply reader.
    void StopReadingAllReplies();

    // The UI text id of a web-API error code (3499 for codes without an entry).
    int GetErrorTextId(int code) const;

signals:
    // A request that reached a handler has ended: reply, network error or abort while running.
    void SigReqRemoved(int ReqId);
    // A request was taken off the queue before it started; no SigReqRemoved follows for it.
    void SigReqDropped(int ReqId);

private:
    UlvoNetworkMgr();

    UlvoNetworkMgrThread* StartThread();

    // The thread new requests go to; the earlier ones stay until the manager goes, for
    // their requests' ends and aborts. The GUI thread adds to them; ThreadsLock guards the list.
    std::atomic<UlvoNetworkMgrThread*> Current{nullptr};
    QMutex ThreadsLock;
    std::vector<std::unique_ptr<UlvoNetworkMgrThread>> Threads;
    QMap<int, int> ErrorTable;
};
