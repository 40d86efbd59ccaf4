#include "lib/Network/UlvoReplyReadingPool.h"

#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoNetworkCallbackInvoker.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/ThreadPriority.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

namespace {
// Tells the network thread that replies were read. The event carries nothing: what was read
// is taken under the pool's lock, and the event itself is made and freed by Qt.
QEvent::Type ReadEventType()
{
    static const int type = QEvent::registerEventType();
    return static_cast<QEvent::Type>(type);
}
}

UlvoReplyReadingPool::UlvoReplyReadingPool() = default;

UlvoReplyReadingPool::~UlvoReplyReadingPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A reader in its walk stops at its next check: the client's end stops every reading.
    for (std::thread& thread : m_threads)
        thread.join();
    m_toRead.clear();
    m_read.clear();
    for (Lane& lane : m_lanes) {
        for (Job& job : lane.jobs)
            delete job.invoker;
    }
    m_lanes.clear();
}

bool UlvoReplyReadingPool::Lane::Holds(const void* callback, const void* receiver) const
{
    return keys.contains(callback) || (receiver && keys.contains(receiver));
}

bool UlvoReplyReadingPool::TakesReply(const UlvoNetworkCallbackInvoker& invoker) const
{
    if (invoker.ReadBodyBytes() >= kApartBodyBytes)
        return true;
    const UlvoNetworkCallback* callback = invoker.GetCallback();
    if (!callback)
        return false;
    const void* receiver = callback->ReceiverKey();
    return std::any_of(m_lanes.cbegin(), m_lanes.cend(),
                       [&](const Lane& lane) { return lane.Holds(callback, receiver); });
}

void UlvoReplyReadingPool::Read(UlvoNetworkCallbackInvoker* invoker, UlvoRequestTokenPtr token)
{
    Job job;
    job.invoker = invoker;
    job.token = std::move(token);
    const UlvoNetworkCallback* callback = invoker->GetCallback();
    job.callback = callback;
    // The receiver's key outlives the receiver, so a lane keeps its order after it is gone.
    job.receiver = callback ? callback->ReceiverKey() : nullptr;
    auto lane = std::find_if(m_lanes.begin(), m_lanes.end(),
                             [&](const Lane& each) { return each.Holds(job.callback, job.receiver); });
    const bool started = lane != m_lanes.end();
    if (!started)
        lane = m_lanes.emplace(m_lanes.end());
    // Counted as the hand-back uncounts them: a missing key joins no lane.
    for (const void* key : {job.callback, job.receiver}) {
        if (key)
            ++lane->keys[key];
    }
    lane->jobs.push_back(std::move(job));
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG2,
             "A reply of %lld bytes is read beside the network thread, %d of its receiver's before it.",
             static_cast<long long>(invoker->ReadBodyBytes()), int(lane->jobs.size()) - 1);
    // A lane with a reply before this one reads this one once that one was handed back.
    if (!started)
        StartReading(*lane);
}

void UlvoReplyReadingPool::StartReading(const Lane& lane)
{
    bool startThread = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_toRead.push_back(lane.jobs.front());
        startThread = m_idle == 0 && int(m_threads.size()) < kMaxThreads;
    }
    if (startThread)
        m_threads.emplace_back([this] { RunReader(); });
    else
        m_wake.notify_one();
}

void UlvoReplyReadingPool::RunReader()
{
    // A reading is work beside the user's: at the default weight the four readers of a login
    // on a big site took two thirds of two cores and held the GUI thread's turns three times
    // as long as their work. Behind it they still take every cycle it leaves.
    // A system that refuses leaves the reader at the GUI thread's weight: it still reads, and
    // the log says why the GUI thread shares its core with it.
    if (!ThreadPriority::RunCallingThreadInBackground()) {
        const std::string why = std::error_code(errno, std::generic_category()).message();
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                 "A reply reading thread keeps the GUI thread's priority: the system refused to lower it (%s).",
                 why.c_str());
    }
    // What a reader frees, it frees here once its reply is handed back: a pool thread started
    // from here would run the whole process's pool work at the readers' weight.
    UlvoThreadKeptGarbage garbage;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stopping || !m_toRead.empty(); });
        --m_idle;
        if (m_stopping)
            return;
        Job job = std::move(m_toRead.front());
        m_toRead.pop_front();
        lock.unlock();
        {
            const ReplyReadingScope reading(job.token.data());
            job.invoker->ReadTaken();
        }
        job.token.reset();
        lock.lock();
        m_read.push_back(job.invoker);
        lock.unlock();
        QCoreApplication::postEvent(this, new QEvent(ReadEventType()));
        garbage.Free();
        lock.lock();
    }
}

bool UlvoReplyReadingPool::event(QEvent* event)
{
    if (event->type() != ReadEventType())
        return QObject::event(event);
    std::vector<UlvoNetworkCallbackInvoker*> read;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        read.swap(m_read);
    }
    for (UlvoNetworkCallbackInvoker* invoker : read)
        HandBack(invoker);
    return true;
}

void UlvoReplyReadingPool::HandBack(UlvoNetworkCallbackInvoker* invoker)
{
    auto lane = std::find_if(m_lanes.begin(), m_lanes.end(),
                             [invoker](const Lane& each) { return each.jobs.front().invoker == invoker; });
    if (lane == m_lanes.end())
        return;
    const Job job = std::move(lane->jobs.front());
    lane->jobs.pop_front();
    for (const void* key : {job.callback, job.receiver}) {
        if (key && --lane->keys[key] == 0)
            lane->keys.remove(key);
    }
    // The next reply of the lane is read meanwhile; its hand-back comes after this one's.
    if (lane->jobs.empty())
        m_lanes.erase(lane);
    else
        StartReading(*lane);
    // Nobody takes a reply whose request was aborted, nor one read once the client is ending
    // (its network thread may be gone before the callback could hand the reply back). An
    // abort that comes once the reply was posted is still heard on the callback's thread.
    const bool deliver = (!job.token || !job.token->IsAborted()) && !IsReplyReadingStopped();
    invoker->HandBackRead(deliver);
    if (!deliver)
        delete invoker;
}
