#pragma once
#include "lib/Network/UlvoRequestToken.h"

#include <QHash>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

class QEvent;
class UlvoNetworkCallbackInvoker;

// Parses and reads large JSON replies beside the network thread: a reply of 100,000 rows
// (the User app's profiles on a big site, 88 MB) takes seconds to parse and read, and on the
// network thread it held every other app's requests and replies that long.
//
// Order: a reply is read here when its body is large (kApartBodyBytes or more) or when a reply
// of the same callback or receiver is still here; every other reply is read on the network
// thread as it ends, so the small replies keep their network order among themselves. The
// replies of one callback or receiver form a lane: read one after the other and handed back in
// the order they ended. A reply read here is delivered when its reading ends, as if it had
// taken that much longer to arrive.
//
// Threads: the object lives on the network thread, where Read, the hand-back and the lanes are.
// A reading thread takes a reply to read and gives it back under m_mutex (a standard mutex,
// which ThreadSanitizer sees) and touches nothing but that reply's invoker, which nothing else
// touches meanwhile. The destructor stops and joins the reading threads and deletes the
// invokers of the replies not handed back: their requests end with the network thread.
// The reading threads run in the background (ThreadPriority), below the GUI and network
// threads, which answer the user.
class UlvoReplyReadingPool : public QObject
{
    Q_OBJECT
public:
    // Below this a body parses in a few tens of milliseconds: it is read where it ended.
    static constexpr qint64 kApartBodyBytes = 2 << 20;
    // A few: a second large reply read while the first still is holds no small one behind both.
    static constexpr int kMaxThreads = 4;

    UlvoReplyReadingPool();
    ~UlvoReplyReadingPool() override;

    // True when the reply must be read here (see above).
    bool TakesReply(const UlvoNetworkCallbackInvoker& invoker) const;
    // Takes over the invoker, whose TakeOutcome has run. It is read with token as the request
    // read (an abort stops a long reader), then handed back here (HandBackRead): delivered, or,
    // when token was aborted or every reading stopped meanwhile, deleted.
    void Read(UlvoNetworkCallbackInvoker* invoker, UlvoRequestTokenPtr token);

protected:
    bool event(QEvent* event) override;

private:
    struct Job
    {
        UlvoNetworkCallbackInvoker* invoker = nullptr;
        UlvoRequestTokenPtr token;
        // The callback and its receiver (null without one): the lane's keys.
        const void* callback = nullptr;
        const void* receiver = nullptr;
    };
    // The replies of one callback or receiver, the first being read (or read and on its way
    // back), the others waiting behind it; keys counts the jobs of each callback and receiver.
    struct Lane
    {
        std::deque<Job> jobs;
        QHash<const void*, int> keys;

        // True when a reply of the callback or of the receiver is in this lane.
        bool Holds(const void* callback, const void* receiver) const;
    };

    // Hands the lane's first job to a reading thread, starting one when none is free.
    void StartReading(const Lane& lane);
    void HandBack(UlvoNetworkCallbackInvoker* invoker);
    void RunReader();

    std::list<Lane> m_lanes;

    // Guards what follows: the jobs to read, those read and not yet handed back, the threads'
    // count of idle ones and the stop.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_toRead;
    std::vector<UlvoNetworkCallbackInvoker*> m_read;
    int m_idle = 0;
    bool m_stopping = false;
    // Started and joined on the network thread only.
    std::vector<std::thread> m_threads;
};
