#include "lib/HolePunching/HolePunchingWorker.h"

#include "lib/Network/Base/RelayServiceHost.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutexLocker>

namespace {
constexpr int64_t kPunchTimeoutMs = 10000;

#define PUNCH_LOG(...) ULVO_LOG(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG, __VA_ARGS__)

LibPunch::PunchConfig WorkerConfig()
{
    LibPunch::PunchConfig config;
    config.punchTimeoutMs = kPunchTimeoutMs;
    config.idleLimitSeconds = -1;
    config.listenOnAllInterfaces = false;
    return config;
}
}

HolePunchingWorker::HolePunchingWorker(bool blHttps, const QString& serverId, const QString& hbExternalIp,
                                       int hbUdpPunchPort)
    : m_blHttps(blHttps), m_serverId(serverId), m_hbExternalIp(hbExternalIp),
      m_relayUrl(MakeRelayServiceUrl(GetRelayGlobalHost())), m_hbUdpPunchPort(hbUdpPunchPort),
      m_punchWorker(std::make_unique<LibPunch::PunchWorker>(WorkerConfig()))
{
}

HolePunchingWorker::~HolePunchingWorker()
{
    PUNCH_LOG("~HolePunchingWorker() start...");
    m_punchWorker.reset();
    PUNCH_LOG("~HolePunchingWorker() end!");
}

void HolePunchingWorker::MarkPunching()
{
    QMutexLocker lock(&m_mutex);
    m_status = Punching;
}

void HolePunchingWorker::Run()
{
    PUNCH_LOG("HolePunchingWorker Run() start...https=[%d] serverId=[%s] hbExternalIp=[%s] hbUdpPunchPort=[%d]",
              m_blHttps, qUtf8Printable(m_serverId), qUtf8Printable(m_hbExternalIp), m_hbUdpPunchPort);
    {
        QMutexLocker lock(&m_mutex);
        m_status = Punching;
    }
    LibPunch::PunchTarget target;
    target.relayUrl = m_relayUrl.toStdString();
    target.serverId = m_serverId.toStdString();
    target.hbExternalIp = m_hbExternalIp.toStdString();
    target.protocol = m_blHttps ? LibPunch::PUNCH_PROTOCOL_HTTPS : LibPunch::PUNCH_PROTOCOL_HTTP;
    target.hbUdpPunchPort = static_cast<uint16_t>(m_hbUdpPunchPort);
    m_punchWorker->Run(target, &HolePunchingWorker::PunchCallback, this);
    int status;
    {
        QMutexLocker lock(&m_mutex);
        m_port = -1;
        m_status = NotPunched;
        status = m_status;
    }
    PUNCH_LOG("HolePunchingWorker Run() end! status=[%d]", status);
}

void HolePunchingWorker::PunchCallback(const LibPunch::PunchResult& result, void* context)
{
    auto* worker = static_cast<HolePunchingWorker*>(context);
    QMutexLocker lock(&worker->m_mutex);
    if (result.code == LibPunch::PUNCH_CODE_TUNNEL_UP) {
        worker->m_port = result.tcpPort;
        worker->m_status = Punched;
    } else {
        worker->m_status = NotPunched;
    }
    PUNCH_LOG("Punch callback: serverId='%s' hbExternalIp='%s' udpPunchPort='%d with result [code: %d] [port: %d]",
              qUtf8Printable(worker->m_serverId), qUtf8Printable(worker->m_hbExternalIp), worker->m_hbUdpPunchPort,
              result.code, result.tcpPort);
}

void HolePunchingWorker::Stop()
{
    PUNCH_LOG("HolePunchingWorker Stop() start...https='%d' serverId='%s' hbExternalIp='%s' hbUdpPunchPort='%d'",
              m_blHttps, qUtf8Printable(m_serverId), qUtf8Printable(m_hbExternalIp), m_hbUdpPunchPort);
    m_punchWorker->Stop();
    {
        QMutexLocker lock(&m_mutex);
        m_port = -1;
        m_status = NotPunched;
    }
    PUNCH_LOG("HolePunchingWorker Stop() end!");
}

void HolePunchingWorker::GetStatus(int& status, int& port)
{
    QMutexLocker lock(&m_mutex);
    status = m_status;
    port = m_port;
}
