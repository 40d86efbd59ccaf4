#include "lib/Network/UlvoNetworkMgr.h"

#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkCallbackInvoker.h"
#include "lib/Network/UlvoNetworkMgrThread.h"
#include "lib/Network/WebApiErrorTable.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

namespace {
std::atomic<UlvoNetworkMgr*> g_instance{nullptr};
QMutex g_instanceMutex;

// The manager's thread and its handlers are stopped before the application
// object goes, not left running into static destruction.
void DestroyNetworkMgr()
{
    delete g_instance.load(std::memory_order_acquire);
    // The handlers let go of their callbacks on the network thread, which hands each
    // one to its own thread for deletion; run those deletions now, while the event
    // queue still works, rather than leave them to the queue's teardown.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // A reply posted here just before the end, never to be read, goes with its invoker.
        UlvoNetworkCallbackInvoker::DropUndelivered();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
}

void UlvoNetworkMgr::Shutdown()
{
    DestroyNetworkMgr();
}

UlvoNetworkMgr* UlvoNetworkMgr::Instance()
{
    return GetOrCreateUnderLock(g_instance, g_instanceMutex, [] { return new UlvoNetworkMgr; });
}

UlvoNetworkMgr::UlvoNetworkMgr()
{
    RegisterNetworkMetaTypes();
    // Completion signals must arrive on the application's thread, whoever asked first.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
    FillWebApiErrorTable(ErrorTable);
    Current = StartThread();
    static bool routineAdded = false;
    if (!routineAdded && QCoreApplication::instance()) {
        routineAdded = true;
        qAddPostRoutine(DestroyNetworkMgr);
    }
}

UlvoNetworkMgrThread* UlvoNetworkMgr::StartThread()
{
    auto thread = std::make_unique<UlvoNetworkMgrThread>();
    connect(thread.get(), &UlvoNetworkMgrThread::SigReqRemoved, this, &UlvoNetworkMgr::SigReqRemoved);
    // Queued even when the abort came from this thread, so a group never
    // finishes inside the abort call that emptied it.
    connect(thread.get(), &UlvoNetworkMgrThread::SigReqDropped, this, &UlvoNetworkMgr::SigReqDropped,
            Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    UlvoNetworkMgrThread* started = thread.get();
    QMutexLocker lock(&ThreadsLock);
    Threads.push_back(std::move(thread));
    return started;
}

UlvoNetworkMgr::~UlvoNetworkMgr()
{
    Current = nullptr;
    std::vector<std::unique_ptr<UlvoNetworkMgrThread>> threads;
    {
        QMutexLocker lock(&ThreadsLock);
        threads.swap(Threads);
    }
    // Each thread ends its requests as it stops, outside the lock.
    threads.clear();
    // A later Instance() builds a fresh manager.
    UlvoNetworkMgr* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
}

int UlvoNetworkMgr::SendWebApi(const QString& api, const QString& method, int version, int serverId,
                               const Json::Value& params, DestructiblePtr custom, UlvoNetworkCallbackPtr callback,
                               QHttpMultiPart* multiPart)
{
    return Current.load()->SendWebApi(api, method, version, serverId, JsonValuePtr::create(params), std::move(custom),
                                      std::move(callback), multiPart);
}

int UlvoNetworkMgr::SendGet(const QNetworkRequest& request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback)
{
    return Current.load()->Get(request, std::move(custom), std::move(callback));
}

bool UlvoNetworkMgr::AbortReq(int reqId)
{
    // Request ids are the process's own: at most one thread knows the id.
    QMutexLocker lock(&ThreadsLock);
    for (const auto& thread : Threads) {
        if (thread->AbortReq(reqId))
            return true;
    }
    return false;
}

void UlvoNetworkMgr::AbortAllReq()
{
    QMutexLocker lock(&ThreadsLock);
    for (const auto& thread : Threads)
        thread->AbortAllReq();
}

void UlvoNetworkMgr::StopReadingAllReplies()
{
    UlvoNetworkMgrThread* earlier = Current.load();
    Current = StartThread();
    earlier->StopReadingAllReplies();
}

int UlvoNetworkMgr::GetErrorTextId(int code) const
{
    return ErrorTable.value(code, kWebApiSystemErrorTextId);
}
