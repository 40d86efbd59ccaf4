#include "lib/Network/UlvoNetworkCallbackInvoker.h"

#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>
#include <unordered_set>
#include <vector>

namespace {
// The invokers that posted their parameter to a callback and are not deleted yet.
std::mutex g_postedMutex;
std::unordered_set<UlvoNetworkCallbackInvoker*>& Posted()
{
    static std::unordered_set<UlvoNetworkCallbackInvoker*> posted;
    return posted;
}
} // namespace

UlvoNetworkCallbackInvoker::UlvoNetworkCallbackInvoker(UlvoNetworkCallbackPtr callback, UlvoCallbackParam* param)
    : Callback(std::move(callback)), Param(param)
{
    RegisterNetworkMetaTypes();
    if (Callback) {
        connect(this, &UlvoNetworkCallbackInvoker::SigParamReady, Callback.data(),
                &UlvoNetworkCallback::SlotInvokeCallback);
        connect(Callback.data(), &UlvoNetworkCallback::SigExecuted, this, &UlvoNetworkCallbackInvoker::SlotDeleteLater);
    }
}

UlvoNetworkCallbackInvoker::~UlvoNetworkCallbackInvoker()
{
    {
        std::lock_guard<std::mutex> lock(g_postedMutex);
        Posted().erase(this);
    }
    delete Param;
    if (Callback) {
        // Cut the ties before letting go: once the reference is dropped the callback
        // may be destroyed on its own thread while this object is still being torn
        // down here. Dropped on the callback's own thread it posts nothing, so this
        // destructor is safe inside that thread's teardown.
        disconnect(this, nullptr, Callback.data(), nullptr);
        disconnect(Callback.data(), nullptr, this, nullptr);
        QObject* home = Callback.data();
        // Nor is it sent back to a thread that has ended (a worker stopped before its
        // request did): the call would never come, and the callback would stay for good.
        if (home->thread() == QThread::currentThread() || HasThreadEnded(home)) {
            Callback.reset();
        } else {
            // This reference goes back to the callback's own thread. A callback made
            // without WrapCallback is deleted by whoever lets go of it last, and that
            // must not be this thread: its own one may still be in its slot, emitting
            // the SigExecuted that brought this invoker down.
            UlvoNetworkCallback* callback = Callback.data();
            callback->LetGoOnOwnThread(std::move(Callback));
        }
    }
}

void UlvoNetworkCallbackInvoker::SetToken(UlvoRequestTokenPtr token)
{
    Param->Token = std::move(token);
}

void UlvoNetworkCallbackInvoker::TakeOutcome(QNetworkReply*) {}

void UlvoNetworkCallbackInvoker::ReadTaken() {}

void UlvoNetworkCallbackInvoker::HandBackRead(bool deliver)
{
    if (deliver)
        PostParam();
    else
        DropRead();
    emit SigReplyRead();
}

void UlvoNetworkCallbackInvoker::SlotDeleteLater(QObject* pSender)
{
    if (pSender == this)
        deleteLater();
}

void UlvoNetworkCallbackInvoker::PostParam()
{
    {
        std::lock_guard<std::mutex> lock(g_postedMutex);
        Posted().insert(this);
    }
    emit SigParamReady(Param);
}

void UlvoNetworkCallbackInvoker::DropUndelivered()
{
    std::vector<UlvoNetworkCallbackInvoker*> dropped;
    {
        std::lock_guard<std::mutex> lock(g_postedMutex);
        for (UlvoNetworkCallbackInvoker* invoker : Posted()) {
            const UlvoNetworkCallback* callback = invoker->Callback.data();
            // Only one of an ended thread (nobody else deletes it) whose callback lives here
            // (nothing runs its posted call meanwhile).
            if (HasThreadEnded(invoker) && (!callback || callback->thread() == QThread::currentThread()))
                dropped.push_back(invoker);
        }
    }
    for (UlvoNetworkCallbackInvoker* invoker : dropped) {
        if (invoker->Callback)
            QCoreApplication::removePostedEvents(invoker->Callback.data(), QEvent::MetaCall);
        delete invoker;
    }
}
