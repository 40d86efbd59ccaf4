#include "lib/ConnectionFinder/AutoConnect.h"

#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/Base/IpAddressText.h"
#include "lib/Network/Base/WanHttpRequestSender.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>

#define AUTO_LOG(level, ...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::level, __VA_ARGS__)

namespace {
constexpr int kProbeTimeoutMs = 5000;
constexpr int kCompletionPollMs = 500;
constexpr int kPunchPollMs = 500;
const char* const kProbePath = "/webman/pingpong.cgi";
const char* const kTunnelHost = "127.0.0.1";
}

void AutoConnAborter::SetAbort(bool abort)
{
    AUTO_LOG(LOG_DEBUG, "Set abort! [%d]", abort);
    m_abort.store(abort);
    emit SigAbort();
}

FoundConnection AutoConnectWorker::GetResult()
{
    QMutexLocker lock(&m_mutex);
    return m_result;
}

void AutoConnectWorker::SetResult(const FoundConnection& result)
{
    QMutexLocker lock(&m_mutex);
    m_result = result;
}

bool AutoConnectWorker::IsStopped()
{
    QMutexLocker lock(&m_mutex);
    return m_stopped;
}

void AutoConnectWorker::MarkStopped()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
}

void AutoConnectWorker::Abort()
{
    m_abortRequested.store(true);
    emit SigAbort();
}

bool AutoConnectWorker::TestConnection(const std::string& host, unsigned int port, bool https)
{
    const QString scheme = https ? QStringLiteral("https") : QStringLiteral("http");
    const QString pattern =
        IsIPv6Text(host.c_str()) ? QStringLiteral("%1://[%2]:%3%4") : QStringLiteral("%1://%2:%3%4");
    const QString url =
        pattern.arg(scheme, QString::fromStdString(host), QString::number(port), QString::fromLatin1(kProbePath));
    WanHttpRequestSender sender;
    sender.SetTimeout(kProbeTimeoutMs);
    sender.SetAcceptAnyCertificate(true);
    connect(this, &AutoConnectWorker::SigAbort, &sender, &WanHttpRequestSender::SigAbortRequest);
    QString reply;
    // An abort that came before the connection above is seen here instead.
    const bool ok = !IsAbortRequested() && sender.SendHttpReqWithBlock(url, QString(), reply);
    if (ok) {
        AUTO_LOG(LOG_DEBUG, "Test connction success! url=[%s] port=[%d] result=[%s]", qUtf8Printable(url), int(port),
                 qUtf8Printable(reply));
    } else {
        AUTO_LOG(LOG_DEBUG, "Failed to test connection: url=[%s] port=[%d]", qUtf8Printable(url), int(port));
    }
    return ok;
}

TestConnectionWorker::TestConnectionWorker(const std::string& ip, int port, bool https, int method)
    : m_https(https), m_port(port), m_ip(ip), m_method(method)
{
}

void TestConnectionWorker::DoTask()
{
    AUTO_LOG(LOG_DEBUG, "Test connection: method=[%d] ip=[%s] port[%u]", m_method, m_ip.c_str(), unsigned(m_port));
    if (TestConnection(m_ip, static_cast<unsigned int>(m_port), m_https)) {
        AUTO_LOG(LOG_DEBUG, "Test connection to [%s] via port [%u] is successful", m_ip.c_str(), unsigned(m_port));
        SetResult(FoundConnection{m_ip, m_port, m_method});
    } else {
        AUTO_LOG(LOG_DEBUG, "Test connection failed.");
    }
}

TestHolePunchingWorker::TestHolePunchingWorker(bool https, const std::string& serverId, const std::string& externalIp,
                                               int udpPunchPort)
    : m_https(https), m_serverId(serverId), m_externalIp(externalIp), m_udpPunchPort(udpPunchPort)
{
}

void TestHolePunchingWorker::DoTask()
{
    m_listenPort = -1;
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(kPunchPollMs);
    connect(&timer, &QTimer::timeout, &loop, [this] { CheckPunched(); });
    auto finish = [&timer, &loop] {
        timer.stop();
        loop.quit();
    };
    connect(this, &TestHolePunchingWorker::SigPunchCompleted, &loop, finish);
    connect(this, &AutoConnectWorker::SigAbort, &loop, finish);
    AUTO_LOG(LOG_DEBUG, "Test connection to %s:%u", kTunnelHost, unsigned(m_listenPort));
    HolePunchingMgr* mgr = HolePunchingMgr::Instance();
    mgr->Connect(m_https, QString::fromStdString(m_serverId), QString::fromStdString(m_externalIp), m_udpPunchPort);
    if (!IsAbortRequested()) {
        timer.start();
        loop.exec();
    }
    AUTO_LOG(LOG_DEBUG, "Punching waiting loop is finished: TcpListenPort=[%d]", m_listenPort);
    if (m_listenPort <= 0) {
        AUTO_LOG(LOG_DEBUG, "Failed to test hole punching.");
        // An aborted search is joined on the GUI thread: the punch, which may take up
        // to a second to see its stop, ends without this task waiting for it.
        if (IsAbortRequested())
            mgr->DisconnectInBackground();
        else
            mgr->Disconnect();
        return;
    }
    if (TestConnection(kTunnelHost, static_cast<unsigned int>(m_listenPort), m_https)) {
        AUTO_LOG(LOG_DEBUG, "Test connection to [%s:%u] is successful\n", kTunnelHost, unsigned(m_listenPort));
        SetResult(FoundConnection{kTunnelHost, m_listenPort, CONN_METHOD_HOPWIRE_PUNCH});
    } else {
        AUTO_LOG(LOG_INFO, "Hole punching test connection failed! ip=[%s] port=[%d]", kTunnelHost, m_listenPort);
        mgr->Disconnect();
    }
}

void TestHolePunchingWorker::CheckPunched()
{
    int status = 0;
    int port = -1;
    HolePunchingMgr::Instance()->GetStatus(status, port);
    AUTO_LOG(LOG_DEBUG, "Get punch status: status=[%d] port=[%d]", status, port);
    if (status == 2) {
        m_listenPort = port;
        AUTO_LOG(LOG_DEBUG, "Hole punching is success! TcpListenPort=[%d]", m_listenPort);
        emit SigPunchCompleted();
    } else if (status == 0) {
        AUTO_LOG(LOG_DEBUG, "Hole punching is failed!");
        emit SigPunchCompleted();
    } else {
        AUTO_LOG(LOG_DEBUG, "Waiting for hole punching...");
    }
}

AutoConnectManager::~AutoConnectManager()
{
    ClearWorkers();
}

void AutoConnectManager::AddWorker(AutoConnectWorker* worker)
{
    if (worker)
        m_workers.append(worker);
}

int AutoConnectManager::TestConnection(FoundConnection& result)
{
    if (m_workers.isEmpty())
        return -1;
    std::stable_sort(m_workers.begin(), m_workers.end(),
                     [](AutoConnectWorker* a, AutoConnectWorker* b) { return a->GetPriority() < b->GetPriority(); });
    m_ending = false;
    RunTasks();
    if (!CheckCompletion()) {
        QEventLoop loop;
        QTimer poll;
        poll.setSingleShot(true);
        poll.setInterval(kCompletionPollMs);
        connect(this, &AutoConnectManager::SigTaskCompleted, &loop, &QEventLoop::quit);
        // An abort ends the wait at once; the poll below only backs up the checks that
        // the workers post as they finish.
        if (m_aborter)
            connect(m_aborter, &AutoConnAborter::SigAbort, &loop, [this] { CheckCompletion(); });
        connect(&poll, &QTimer::timeout, &loop, [this, &poll] {
            if (!CheckCompletion())
                poll.start();
        });
        poll.start();
        loop.exec();
    }
    AUTO_LOG(LOG_DEBUG, "TestConnection: stop all running workers, join all thread, and cleanup");
    AbortWorkers();
    JoinTasks();
    const FoundConnection found = GetResult();
    ClearWorkers();
    AUTO_LOG(LOG_DEBUG, "TestConnection: result empty=[%d]", found.ip.empty());
    if (found.ip.empty())
        return -1;
    result = found;
    return 0;
}

void AutoConnectManager::RunTasks()
{
    for (AutoConnectWorker* worker : qAsConst(m_workers))
        m_futures.append(QtConcurrent::run([this, worker] { return RunWorker(worker); }));
    AUTO_LOG(LOG_DEBUG, "all threads are running");
}

bool AutoConnectManager::RunWorker(AutoConnectWorker* worker)
{
    // A task that starts after the test has ended (or runs on the joining thread)
    // does nothing: its result could no longer be chosen.
    if (!m_ending.load() && !worker->IsAbortRequested())
        worker->DoTask();
    worker->MarkStopped();
    // The answer may decide the test now: the searching thread looks at once rather
    // than at its next poll, which would keep a found server waiting.
    QMetaObject::invokeMethod(
        this, [this] { CheckCompletion(); }, Qt::QueuedConnection);
    return true;
}

bool AutoConnectManager::CheckCompletion()
{
    if ((m_aborter && m_aborter->IsAborted()) || IsTestCompleted()) {
        emit SigTaskCompleted();
        return true;
    }
    return false;
}

bool AutoConnectManager::IsTestCompleted()
{
    bool pending = false;
    AutoConnectWorker* previous = nullptr;
    for (AutoConnectWorker* worker : qAsConst(m_workers)) {
        if (previous && previous->GetPriority() != worker->GetPriority() && pending) {
            AUTO_LOG(LOG_DEBUG, "Higher priority thread is still running, not yet complete");
            return false;
        }
        previous = worker;
        if (!worker->GetResult().ip.empty()) {
            AUTO_LOG(LOG_DEBUG, "Higher priority thread is successfully stopped, test complete");
            return true;
        }
        if (worker->IsStopped())
            AUTO_LOG(LOG_DEBUG, "Higher priority thread is stopped by not succeeded");
        else
            pending = true;
    }
    if (pending) {
        AUTO_LOG(LOG_DEBUG, "Lowest priority thread is still running, not yet complete");
        return false;
    }
    AUTO_LOG(LOG_DEBUG, "All threads are stopped, test complete");
    return true;
}

void AutoConnectManager::AbortWorkers()
{
    m_ending = true;
    for (AutoConnectWorker* worker : qAsConst(m_workers))
        worker->Abort();
}

void AutoConnectManager::JoinTasks()
{
    for (QFuture<bool>& future : m_futures) {
        future.waitForFinished();
        AUTO_LOG(LOG_DEBUG, "Wait future finished!");
    }
    m_futures.clear();
}

FoundConnection AutoConnectManager::GetResult()
{
    for (AutoConnectWorker* worker : qAsConst(m_workers)) {
        const FoundConnection result = worker->GetResult();
        if (!result.ip.empty())
            return result;
    }
    return FoundConnection();
}

void AutoConnectManager::ClearWorkers()
{
    // Only after JoinTasks: no task touches a worker any more.
    qDeleteAll(m_workers);
    m_workers.clear();
}
