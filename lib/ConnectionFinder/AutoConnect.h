#pragma once
#include "lib/ConnectionFinder/ConnectionTypes.h"

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <string>

// The abort flag of one connection search. Lives on the searching thread; the flag
// itself may be read from any thread.
class AutoConnAborter : public QObject
{
    Q_OBJECT
public:
    void SetAbort(bool abort);
    bool IsAborted() const { return m_abort.load(); }

signals:
    void SigAbort();

private:
    std::atomic<bool> m_abort{false};
};

// One reachability test, run as a task of the global thread pool. The object lives on
// the thread of its manager; DoTask runs on a pool thread.
// Threads: m_mutex guards stopped and result; the abort flag is atomic; the rest is
// set before the task starts.
class AutoConnectWorker : public QObject
{
    Q_OBJECT
public:
    void SetPriority(int priority) { m_priority = priority; }
    int GetPriority() const { return m_priority; }
    FoundConnection GetResult();
    bool IsStopped();
    void MarkStopped();
    // Sets the abort flag, which a task not yet under way sees before it sends
    // anything, and emits SigAbort for one that is.
    void Abort();
    bool IsAbortRequested() const { return m_abortRequested.load(); }

    // POST of an empty body to "/webman/pingpong.cgi" (5,000 ms); true for any reply
    // below 400. Any certificate is accepted: the login checks it afterwards.
    bool TestConnection(const std::string& host, unsigned int port, bool https);

    virtual void DoTask() = 0;

signals:
    void SigAbort();

protected:
    void SetResult(const FoundConnection& result);

private:
    QMutex m_mutex;
    bool m_stopped = false;
    int m_priority = 0;
    FoundConnection m_result;
    std::atomic<bool> m_abortRequested{false};
};

// Probes one candidate address.
class TestConnectionWorker : public AutoConnectWorker
{
    Q_OBJECT
public:
    TestConnectionWorker(const std::string& ip, int port, bool https, int method);
    void DoTask() override;

private:
    const bool m_https;
    const int m_port;
    const std::string m_ip;
    const int m_method;
};

// Opens a hole-punched tunnel through the hole-punching manager, then probes its
// local end on 127.0.0.1. A tunnel that answers stays up for the login.
class TestHolePunchingWorker : public AutoConnectWorker
{
    Q_OBJECT
public:
    TestHolePunchingWorker(bool https, const std::string& serverId, const std::string& externalIp, int udpPunchPort);
    void DoTask() override;

signals:
    void SigPunchCompleted();

private:
    void CheckPunched();

    const bool m_https;
    const std::string m_serverId;
    const std::string m_externalIp;
    const int m_udpPunchPort;
    int m_listenPort = -1;
};

// Runs its workers in parallel and returns the answer of the most preferred one: an
// answer decides once every worker of a lower priority number has stopped.
// Used on one thread (the searching one), which it keeps responsive in a local event
// loop; the workers' tasks run on the global thread pool.
class AutoConnectManager : public QObject
{
    Q_OBJECT
public:
    ~AutoConnectManager() override;

    void SetAborter(AutoConnAborter* aborter) { m_aborter = aborter; }
    // Takes ownership.
    void AddWorker(AutoConnectWorker* worker);
    // 0 with the winner's result; -1 when nobody answered (result untouched) or there
    // are no workers.
    int TestConnection(FoundConnection& result);

signals:
    void SigTaskCompleted();

private:
    void RunTasks();
    bool RunWorker(AutoConnectWorker* worker);
    bool CheckCompletion();
    bool IsTestCompleted();
    void AbortWorkers();
    void JoinTasks();
    FoundConnection GetResult();
    void ClearWorkers();

    AutoConnAborter* m_aborter = nullptr;
    QList<AutoConnectWorker*> m_workers;
    QList<QFuture<bool>> m_futures;
    std::atomic<bool> m_ending{false};
};
