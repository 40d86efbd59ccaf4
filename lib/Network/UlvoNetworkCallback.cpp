#include "lib/Network/UlvoNetworkCallback.h"

#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoReplyFailureWatch.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <exception>

namespace {
QEvent::Type LetGoEventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
} // namespace

UlvoNetworkCallback::UlvoNetworkCallback()
{
    RegisterNetworkMetaTypes();
}

UlvoNetworkCallback::~UlvoNetworkCallback() = default;

void UlvoNetworkCallback::SlotInvokeCallback(UlvoCallbackParam* pCallbackParam)
{
    // The sender is the invoker that delivered this parameter; only it deletes
    // itself on SigExecuted, the other invokers of this callback keep waiting.
    QObject* invoker = sender();
    // An invoker of a network thread that has ended (the manager's end) cannot take its own
    // deletion there: it goes from this thread once its reply was dealt with. Judged before
    // the deletion is asked of that thread, which then can no longer run it too.
    const bool orphaned = invoker && HasThreadEnded(invoker);
    if (pCallbackParam) {
        // An abort that reached the request after its reply was posted here wins.
        if (pCallbackParam->Token && !pCallbackParam->Token->TakeForDelivery()) {
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Reply of an aborted request dropped.");
            Discard(pCallbackParam);
        } else {
            // The receiver's code is the one boundary of a reply: nothing it throws may
            // leave the event loop, and it is never called a second time for one reply.
            try {
                Invoke(pCallbackParam);
            } catch (const std::exception& error) {
                ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply handler failed: %s", error.what());
                UlvoReplyFailureWatch::Report(GetReceiver());
            } catch (...) {
                ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply handler failed.");
                UlvoReplyFailureWatch::Report(GetReceiver());
            }
        }
    }
    emit SigExecuted(invoker);
    // Not inside this slot: the invoker holds this callback, which its going may end. Until
    // then it keeps this callback, and with it the call posted here.
    if (orphaned)
        QMetaObject::invokeMethod(
            this, [invoker] { delete invoker; }, Qt::QueuedConnection);
}

void UlvoNetworkCallback::LetGoOnOwnThread(UlvoNetworkCallbackPtr reference)
{
    // Posted under the lock: this thread then touches nothing of the callback once its own
    // thread may let go of the reference (an earlier hand-back's event takes this one too).
    std::lock_guard<std::mutex> lock(m_handedBackMutex);
    m_handedBack.push_back(std::move(reference));
    QCoreApplication::postEvent(this, new QEvent(LetGoEventType()));
}

bool UlvoNetworkCallback::event(QEvent* event)
{
    if (event->type() != LetGoEventType())
        return QObject::event(event);
    std::vector<UlvoNetworkCallbackPtr> handedBack;
    {
        std::lock_guard<std::mutex> lock(m_handedBackMutex);
        handedBack.swap(m_handedBack);
    }
    // The last of them may delete this callback, as a deferred delete would here.
    handedBack.clear();
    return true;
}

void UlvoNetworkCallback::Discard(UlvoCallbackParam*) {}

bool UlvoNetworkCallback::ReadReplyText(ReplyTextReading& reading) const
{
    if (!m_textReader || IsReplyReadingStopped())
        return false;
    try {
        return m_textReader(reading);
    } catch (const std::exception& error) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply text reader failed: %s", error.what());
    } catch (...) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply text reader failed.");
    }
    return false;
}

void UlvoNetworkCallback::ReadReply(ReplyReading& reading) const
{
    if (!Reader)
        return;
    if (IsReplyReadingStopped()) {
        reading.Ok = false;
        return;
    }
    try {
        Reader(reading);
    } catch (const std::exception& error) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply reader failed: %s", error.what());
        reading.Ok = false;
    } catch (...) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR, "Reply reader failed.");
        reading.Ok = false;
    }
}

qint64 UlvoNetworkCallback::ReplyBodyLimit(const Json::Value& request) const
{
    const Json::ArrayIndex page = PagedByLimit ? RequestedPageSize(request) : 0;
    const Json::ArrayIndex rows = page > 0 ? page : RowBound;
    return rows > 0 ? ReplyBodyLimitForRows(rows) : 0;
}

QObject* UlvoNetworkCallback::GetReceiver() const
{
    return nullptr;
}

const void* UlvoNetworkCallback::ReceiverKey() const
{
    return nullptr;
}

bool HasThreadEnded(const QObject* object)
{
    const QThread* thread = object->thread();
    return !thread || thread->isFinished();
}

namespace {
void ReleaseCallback(UlvoNetworkCallback* callback)
{
    if (callback->thread() == QThread::currentThread() || HasThreadEnded(callback))
        delete callback;
    else
        callback->deleteLater();
}
}

UlvoNetworkCallbackPtr WrapCallback(UlvoNetworkCallback* callback)
{
    return UlvoNetworkCallbackPtr(callback, &ReleaseCallback);
}
