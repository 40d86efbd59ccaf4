#include "lib/Network/UlvoNetworkMgrThread.h"

#include "lib/Network/PendingTask.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoReplyReadingPool.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkHandler.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/Network/UlvoRequestToken.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimerEvent>

namespace {
constexpr int kLastReqId = 0x7FFFFFFE;
// Process-wide: a re-created manager goes on counting where the last one stopped.
// Read and advanced under the manager thread's mutex.
int g_nextReqId = 1;
}

UlvoNetworkMgrThread::UlvoNetworkMgrThread()
{
    RegisterNetworkMetaTypes();
    SetReplyReadingStopped(false);
    // Once the client ends, no reply is read further: its reader would only hold the exit.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(
            app, &QCoreApplication::aboutToQuit, this, [] { SetReplyReadingStopped(true); }, Qt::DirectConnection);
    moveToThread(this);
    ReadingPool = new UlvoReplyReadingPool;
    ReadingPool->moveToThread(this);
    for (int i = 0; i < kHandlerCount; ++i) {
        UlvoNetworkHandler* handler = MakeHandler();
        handler->moveToThread(this);
        Pool.append(handler);
        Idle.append(handler);
    }
    connect(this, &UlvoNetworkMgrThread::SigProcessPending, this, &UlvoNetworkMgrThread::SlotProcessQueue,
            Qt::QueuedConnection);
    // Made here, before the thread runs, and let go of with this object: a call posted to the
    // thread for its end would have its call object freed by whichever thread lets go of it
    // last, the destructor's or the network thread's.
    connect(this, &UlvoNetworkMgrThread::SigEndOnThread, this, &UlvoNetworkMgrThread::SlotEndOnThread,
            Qt::QueuedConnection);
}

UlvoNetworkMgrThread::~UlvoNetworkMgrThread()
{
    SetReplyReadingStopped(true);
    if (isRunning()) {
        // The handlers, their network access managers and replies live on the
        // network thread: they go there, as its last work, then the loop ends.
        emit SigEndOnThread();
        wait();
        (void)m_endedOnThread.load(std::memory_order_acquire);
    }
    delete TakeReadingPool();
    // The network thread's last use of the tables was under the mutex.
    QMutexLocker lock(&Mutex);
    AbortDeliveriesLocked();
    qDeleteAll(Pool);
    Pool.clear();
}

UlvoReplyReadingPool* UlvoNetworkMgrThread::TakeReadingPool()
{
    QMutexLocker lock(&Mutex);
    UlvoReplyReadingPool* pool = ReadingPool;
    ReadingPool = nullptr;
    return pool;
}

void UlvoNetworkMgrThread::SlotEndOnThread()
{
    // Before the handlers whose requests it reads; reading has stopped, so its threads end
    // at their readers' next check.
    delete TakeReadingPool();
    {
        QMutexLocker lock(&Mutex);
        // A reply already on its way to its callback (one whose reading was stopped by this
        // end among them) is dropped there, not delivered once this thread, whose invoker
        // would free it, is gone.
        AbortDeliveriesLocked();
        qDeleteAll(Pool);
        Pool.clear();
    }
    m_endedOnThread.store(true, std::memory_order_release);
    quit();
}

void UlvoNetworkMgrThread::run()
{
    exec();
}

UlvoNetworkHandler* UlvoNetworkMgrThread::MakeHandler()
{
    auto* handler = new UlvoNetworkHandler;
    handler->SetLimitAll(true);
    handler->SetReadingPool(ReadingPool);
    connect(handler, &UlvoNetworkHandler::SigFinished, this, &UlvoNetworkMgrThread::SlotReqFinished);
    return handler;
}

void UlvoNetworkMgrThread::MakeRoomForWaiting()
{
    const int stallMs = GetRequestLimits().StallMs;
    if (Pending.isEmpty() || !Idle.isEmpty() || stallMs <= 0) {
        if (StallTimerId != 0 && Pending.isEmpty()) {
            killTimer(StallTimerId);
            StallTimerId = 0;
        }
        return;
    }
    int freed = 0;
    for (auto it = Executing.constBegin(); it != Executing.constEnd() && freed < Pending.size(); ++it) {
        UlvoNetworkHandler* stalled = it.value();
        if (SetAside.contains(stalled) || stalled->QuietMs() < stallMs)
            continue;
        UlvoNetworkHandler* fresh = nullptr;
        if (!Spare.isEmpty())
            fresh = Spare.takeFirst();
        else if (Pool.size() < kMaxHandlers)
            fresh = MakeHandler(); // made here, on the network thread it serves
        else
            break;
        if (!Pool.contains(fresh))
            Pool.append(fresh);
        SetAside.insert(stalled);
        Idle.append(fresh);
        ++freed;
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE,
                 "Request %d silent for %lld ms: its place goes to a waiting request.", it.key(),
                 static_cast<long long>(stalled->QuietMs()));
        emit SigProcessPending();
    }
    if (StallTimerId == 0)
        StallTimerId = startTimer(qMax(50, stallMs / 4));
}

void UlvoNetworkMgrThread::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != StallTimerId) {
        QThread::timerEvent(event);
        return;
    }
    QMutexLocker lock(&Mutex);
    MakeRoomForWaiting();
}

void UlvoNetworkMgrThread::SetNextReqId(int reqId)
{
    g_nextReqId = (reqId >= 1 && reqId <= kLastReqId) ? reqId : 1;
}

int UlvoNetworkMgrThread::GetReqID()
{
    QMutexLocker lock(&Mutex);
    const int reqId = g_nextReqId;
    g_nextReqId = (reqId >= kLastReqId) ? 1 : reqId + 1;
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Current webapi request number is %d", reqId);
    return reqId;
}

int UlvoNetworkMgrThread::Enqueue(QSharedPointer<BasePendingTask> task, const char* logText)
{
    const int reqId = task->ReqId;
    QMutexLocker lock(&Mutex);
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG2, "%s", logText);
    Pending.append(std::move(task));
    emit SigProcessPending();
    return reqId;
}

int UlvoNetworkMgrThread::SendWebApi(const QString& api, const QString& method, int version, int serverId,
                                     JsonValuePtr params, DestructiblePtr custom, UlvoNetworkCallbackPtr callback,
                                     QHttpMultiPart* multiPart)
{
    auto task = QSharedPointer<PendingWebApi>::create();
    task->ReqId = GetReqID();
    task->ServerId = serverId;
    task->Params = std::move(params);
    task->Custom = std::move(custom);
    task->Callback = std::move(callback);
    task->MultiPart = multiPart;
    task->Api = api;
    task->Method = method;
    task->Version = version;
    return Enqueue(task, "Preparing a pending task for webapi");
}

int UlvoNetworkMgrThread::Get(const QNetworkRequest& request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    auto task = QSharedPointer<PendingGet>::create();
    task->ReqId = GetReqID();
    task->ServerId = -1;
    task->Custom = std::move(custom);
    task->Callback = std::move(callback);
    task->Request = request;
    return Enqueue(task, "Preparing a pending task for simple get request");
}

void UlvoNetworkMgrThread::SlotProcessQueue()
{
    QSharedPointer<BasePendingTask> task;
    {
        QMutexLocker lock(&Mutex);
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG2, "Process queue - idler:%d, executer:%d, pending task:%d",
                 Idle.size(), Executing.size(), Pending.size());
        if (Idle.isEmpty() || Pending.isEmpty()) {
            MakeRoomForWaiting();
            return;
        }
        task = Pending.takeFirst();
        UlvoNetworkHandler* handler = Idle.takeFirst();
        task->Execute(handler);
        if (task->ReplyUnread) {
            if (UlvoRequestTokenPtr token = handler->CurrentToken())
                token->Abort();
        }
        Executing.insert(task->ReqId, handler);
    }
    // The task (and with it the caller's references) is released here, outside the lock.
}

void UlvoNetworkMgrThread::SlotReqFinished()
{
    auto* handler = qobject_cast<UlvoNetworkHandler*>(sender());
    QMutexLocker lock(&Mutex);
    if (!handler || !Pool.contains(handler)) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE, "Failed to get the finished webapi instance.");
        return;
    }
    const int reqId = Executing.key(handler, 0);
    if (reqId == 0) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE,
                 "The instance stack may be crashed, can not find sender.");
        return;
    }
    if (Executing.remove(reqId) == 0) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE, "Failed to remove sender from executer stack.");
        return;
    }
    if (Delivering.size() >= 64) {
        for (auto it = Delivering.begin(); it != Delivering.end();)
            it = it.value().isNull() ? Delivering.erase(it) : std::next(it);
    }
    if (UlvoRequestTokenPtr token = handler->CurrentToken())
        Delivering.insert(reqId, token.toWeakRef());
    emit SigReqRemoved(reqId);
    // A set-aside request's place was taken meanwhile: its handler waits as a spare.
    if (SetAside.remove(handler))
        Spare.append(handler);
    else
        Idle.append(handler);
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG2, "Request finished - idler:%d, executer:%d, pending task:%d",
             Idle.size(), Executing.size(), Pending.size());
    emit SigProcessPending();
}

bool UlvoNetworkMgrThread::AbortReq(int reqId)
{
    if (reqId <= 0)
        return false;
    QSharedPointer<BasePendingTask> dropped;
    bool removed = false;
    {
        QMutexLocker lock(&Mutex);
        if (UlvoNetworkHandler* handler = Executing.value(reqId, nullptr)) {
            const bool stopped = handler->Abort();
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Abort request %d in executing %s.", reqId,
                     stopped ? "success" : "failed");
            return stopped;
        }
        if (UlvoRequestTokenPtr token = Delivering.take(reqId).toStrongRef()) {
            const bool stopped = token->Abort();
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Abort request %d in delivery %s.", reqId,
                     stopped ? "success" : "failed");
            return stopped;
        }
        for (int i = 0; i < Pending.size(); ++i) {
            if (Pending.at(i)->ReqId != reqId)
                continue;
            dropped = Pending.takeAt(i);
            removed = !dropped.isNull();
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Abort request %d in pending task %s.", reqId,
                     removed ? "success" : "failed");
            break;
        }
    }
    // Told outside the lock: a listener on this thread may well send or abort again.
    if (removed)
        emit SigReqDropped(reqId);
    return removed;
}

void UlvoNetworkMgrThread::StopReadingAllReplies()
{
    QMutexLocker lock(&Mutex);
    for (UlvoNetworkHandler* handler : qAsConst(Executing)) {
        if (UlvoRequestTokenPtr token = handler->CurrentToken())
            token->Abort();
    }
    AbortDeliveriesLocked();
    for (const auto& task : qAsConst(Pending))
        task->ReplyUnread = true;
}

void UlvoNetworkMgrThread::AbortDeliveriesLocked()
{
    for (const auto& weak : qAsConst(Delivering)) {
        if (UlvoRequestTokenPtr token = weak.toStrongRef())
            token->Abort();
    }
    Delivering.clear();
}

void UlvoNetworkMgrThread::AbortAllReq()
{
    QList<QSharedPointer<BasePendingTask>> dropped;
    {
        QMutexLocker lock(&Mutex);
        for (UlvoNetworkHandler* handler : qAsConst(Executing))
            handler->Abort();
        AbortDeliveriesLocked();
        dropped.swap(Pending);
    }
    for (const auto& task : qAsConst(dropped))
        emit SigReqDropped(task->ReqId);
}
