#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QNetworkRequest>
#include <QSet>
#include <QSharedPointer>
#include <QThread>

#include <atomic>

class BasePendingTask;
class QHttpMultiPart;
class UlvoReplyReadingPool;
class UlvoNetworkHandler;

// The network thread of the request manager with its pool of ten handlers.
// The thread object lives in the thread it runs, so its slots run there.
//
// While requests wait and every place is taken, a running request that has shown no
// life for UlvoRequestLimits::StallMs is set aside: a further handler takes its place
// (up to kMaxHandlers in all), so stalled calls never block unrelated ones. When a
// set-aside request ends its handler is kept spare, and the pool is ten places again.
//
// Threads: the send and abort functions run on any caller's thread; dispatch and
// completion on the network thread. Mutex guards Executing, Idle, Pending, Pool,
// SetAside, Spare, Delivering, ReadingPool and the request-id counter. Lock order: Mutex before a
// handler's own mutex.
class UlvoNetworkMgrThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kHandlerCount = 10;
    static constexpr int kMaxHandlers = 40;

    UlvoNetworkMgrThread();
    ~UlvoNetworkMgrThread() override;

    int SendWebApi(const QString& api, const QString& method, int version, int serverId, JsonValuePtr params,
                   DestructiblePtr custom, UlvoNetworkCallbackPtr callback, QHttpMultiPart* multiPart);
    int Get(const QNetworkRequest& request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
    bool AbortReq(int reqId);
    void AbortAllReq();
    // Aborts the callbacks of every request made so far, running, queued or being
    // delivered, and lets the requests themselves go on (see WebApiSend.h).
    void StopReadingAllReplies();
    int GetReqID();

    // The id the next request takes (1 to 2147483646); for checking the wrap-around.
    static void SetNextReqId(int reqId);

signals:
    void SigProcessPending();
    // Asks the network thread's last work (the handlers go there) from the destructor.
    void SigEndOnThread();
    // A request that reached a handler has ended (reply, error or abort).
    void SigReqRemoved(int ReqId);
    // A request was taken off the queue before it started (aborted there).
    void SigReqDropped(int ReqId);

public slots:
    void SlotReqFinished();
    void SlotProcessQueue();

private slots:
    // The network thread's last work: its handlers and reading pool go, then its loop ends.
    void SlotEndOnThread();

protected:
    void run() override;
    void timerEvent(QTimerEvent* event) override;

private:
    int Enqueue(QSharedPointer<BasePendingTask> task, const char* logText);
    UlvoNetworkHandler* MakeHandler();
    // With Mutex held, on the network thread: sets aside stalled requests while others
    // wait, and keeps a check running until none waits.
    void MakeRoomForWaiting();
    // With Mutex held: no callback of a request being delivered runs, and none is tracked.
    void AbortDeliveriesLocked();
    // The reading pool, for its deletion (outside Mutex: it joins its threads).
    UlvoReplyReadingPool* TakeReadingPool();

    QMutex Mutex;
    QHash<int, UlvoNetworkHandler*> Executing;
    QList<UlvoNetworkHandler*> Idle;
    QList<QSharedPointer<BasePendingTask>> Pending;
    QList<UlvoNetworkHandler*> Pool;
    // Handlers whose stalled request no longer holds a place, and handlers free but
    // beyond the ten places.
    QSet<UlvoNetworkHandler*> SetAside;
    QList<UlvoNetworkHandler*> Spare;
    int StallTimerId = 0;
    // Requests whose handler has finished but whose reply may still be on its way to
    // the callback's thread: an abort then stops it there. Entries lapse by
    // themselves once the reply was delivered and released.
    QHash<int, QWeakPointer<UlvoRequestToken>> Delivering;
    // Reads the handlers' large replies beside this thread; lives on it, and goes before the
    // handlers (its threads stopped and joined).
    UlvoReplyReadingPool* ReadingPool = nullptr;
    // Set by the network thread's last work, read by the destructor once the thread has
    // ended: the order of the two, which Qt's own wait keeps, made plain to a race checker.
    std::atomic<bool> m_endedOnThread{false};
};
