#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QNetworkRequest>
#include <QSharedPointer>
#include <QThread>

class BasePendingTask;
class QHttpMultiPart;
class UlvoNetworkHandler;

// The network thread of the request manager with its pool of ten handlers.
// The thread object lives in the thread it runs, so its slots run there.
//
// Threads: the send and abort functions run on any caller's thread; dispatch and
// completion on the network thread. Mutex guards Executing, Idle, Pending,
// Delivering and the request-id counter. Lock order: Mutex before a handler's own mutex.
class UlvoNetworkMgrThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kHandlerCount = 10;

    UlvoNetworkMgrThread();
    ~UlvoNetworkMgrThread() override;

    int SendWebApi(const QString& api, const QString& method, int version, int serverId, JsonValuePtr params,
                   DestructiblePtr custom, UlvoNetworkCallbackPtr callback, QHttpMultiPart* multiPart);
    int Get(const QNetworkRequest& request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
    bool AbortReq(int reqId);
    void AbortAllReq();
    int GetReqID();

    // The id the next request takes (1 to 2147483646); for checking the wrap-around.
    static void SetNextReqId(int reqId);

signals:
    void SigProcessPending();
    // A request that reached a handler has ended (reply, error or abort).
    void SigReqRemoved(int ReqId);
    // A request was taken off the queue before it started (aborted there).
    void SigReqDropped(int ReqId);

public slots:
    void SlotReqFinished();
    void SlotProcessQueue();

protected:
    void run() override;

private:
    int Enqueue(QSharedPointer<BasePendingTask> task, const char* logText);

    QMutex Mutex;
    QHash<int, UlvoNetworkHandler*> Executing;
    QList<UlvoNetworkHandler*> Idle;
    QList<QSharedPointer<BasePendingTask>> Pending;
    QList<UlvoNetworkHandler*> Pool;
    // Requests whose handler has finished but whose reply may still be on its way to
    // the callback's thread: an abort then stops it there. Entries lapse by
    // themselves once the reply was delivered and released.
    QHash<int, QWeakPointer<UlvoRequestToken>> Delivering;
};
