#include "lib/Punch/PunchWorker.h"

#include "lib/Punch/EchoSites.h"
#include "lib/Punch/TunnelBuffers.h"
#include "lib/Punch/TunnelClients.h"

#include "platform/UdtLibrary.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

namespace LibPunch {

namespace {
constexpr int kListenBacklog = 64;
constexpr int kUdtMss = 1500;
constexpr int64_t kLoopWaitMs = 1000;
// Waits of the setup are cut in slices of this length, so a stop is seen within it.
constexpr int64_t kWorkerStopSliceMs = 1000;
constexpr int kStopTries = 4;

bool FindFreeUdpPort(uint16_t& port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof address;
    const bool ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(fd);
    port = ntohs(address.sin_port);
    return ok && port != 0;
}

template <typename T>
bool SetUdtOption(UDTSOCKET socket, UDTOpt option, T value)
{
    return UdtApi::setsockopt(socket, 0, option, &value, sizeof value) != UdtApi::kError;
}

// A stream socket of the tunnel's setup, configured and bound to the pass's port.
UDTSOCKET OpenUdtSocket(uint16_t port, bool rendezvous)
{
    UDTSOCKET socket = UdtApi::socket(AF_INET, SOCK_STREAM, 0);
    if (socket == UdtApi::kInvalidSock)
        return UdtApi::kInvalidSock;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    const bool ok =
        SetUdtOption(socket, UDT_SNDSYN, false) && SetUdtOption(socket, UDT_RCVSYN, false) &&
        (!rendezvous || SetUdtOption(socket, UDT_RENDEZVOUS, true)) && SetUdtOption(socket, UDT_MSS, kUdtMss) &&
        SetUdtOption(socket, UDP_SNDBUF, kTunnelUdpBuffer) && SetUdtOption(socket, UDP_RCVBUF, kTunnelUdpBuffer) &&
        SetUdtOption(socket, UDT_SNDBUF, kTunnelUdtBuffer) && SetUdtOption(socket, UDT_RCVBUF, kTunnelUdtBuffer) &&
        UdtApi::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != UdtApi::kError &&
        (rendezvous || UdtApi::listen(socket, kListenBacklog) != UdtApi::kError);
    if (!ok) {
        UdtApi::close(socket);
        return UdtApi::kInvalidSock;
    }
    return socket;
}

void CloseUdt(int epollId, int& socket)
{
    if (socket < 0)
        return;
    if (epollId >= 0)
        UdtApi::epoll_remove_usock(epollId, socket);
    UdtApi::close(socket);
    socket = -1;
}
}

PunchWorker::PunchWorker(const PunchConfig& config) : m_config(config)
{
    Reset(PUNCH_STATE_IDLE, PUNCH_CODE_NONE);
    // Posted when Run begins: a stop that comes earlier waits a little for it.
    sem_init(&m_startSemaphore, 0, 0);
}

PunchWorker::~PunchWorker()
{
    m_peers.reset();
    CloseSetupSockets();
    if (m_listener >= 0)
        ::close(m_listener);
    if (m_tunnelSocket >= 0)
        UdtApi::close(m_tunnelSocket);
    if (m_epollId >= 0)
        UdtApi::epoll_release(m_epollId);
    sem_destroy(&m_startSemaphore);
}

void PunchWorker::Reset(int state, int code)
{
    m_epollId = -1;
    m_listener = -1;
    m_tunnelSocket = -1;
    m_peers.reset();
    m_nextChannelId = 1;
    m_stop = false;
    m_result = PunchResult();
    m_result.state = state;
    m_result.code = code;
    m_state = state;
}

PunchResult PunchWorker::Snapshot() const
{
    PunchResult result = m_result;
    result.state = m_state.load();
    result.stopRequested = m_stop.load();
    return result;
}

PunchQueueStats PunchWorker::GetQueueStats() const
{
    PunchQueueStats stats;
    stats.tunnelQueued = m_statTunnelQueued.load();
    stats.largestChannelQueue = m_statChannelQueue.load();
    stats.tunnelHeld = m_statHeld.load();
    return stats;
}

int64_t PunchWorker::ElapsedMs() const
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return (static_cast<int64_t>(now.tv_sec) - m_start.tv_sec) * 1000 +
           (static_cast<int64_t>(now.tv_usec) - m_start.tv_usec) / 1000;
}

bool PunchWorker::Within()
{
    if (m_stop) {
        m_result.code = PUNCH_CODE_STOPPED;
        return false;
    }
    if (ElapsedMs() >= m_config.punchTimeoutMs) {
        m_result.code = PUNCH_CODE_DEADLINE;
        return false;
    }
    return true;
}

int64_t PunchWorker::RemainingMs()
{
    const int64_t remaining = m_config.punchTimeoutMs - ElapsedMs();
    return remaining > 0 ? remaining : -1;
}

bool PunchWorker::StopRequested() const
{
    return m_stop;
}

void PunchWorker::SetCode(int code)
{
    m_result.code = code;
}

int PunchWorker::Run(const PunchTarget& target, PunchCallback callback, void* context)
{
    sem_post(&m_startSemaphore);
    m_target = target;
    const int setup = Setup();
    if (callback && !m_stop)
        callback(Snapshot(), context);
    if (setup == 0)
        Loop();
    Cleanup(setup != 0);
    return setup;
}

int PunchWorker::Stop()
{
    for (int attempt = 0; attempt < kStopTries; ++attempt) {
        if (sem_trywait(&m_startSemaphore) == 0) {
            sem_post(&m_startSemaphore);
            break;
        }
        if (attempt + 1 < kStopTries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    if (m_state == PUNCH_STATE_FINISHED) {
        m_stop = true;
        return 0;
    }
    m_state = PUNCH_STATE_STOPPING;
    m_stop = true;
    return -1;
}

bool PunchWorker::OpenListener(int& port)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_listener < 0)
        return false;
    const int reuse = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(m_config.listenOnAllInterfaces ? INADDR_ANY : INADDR_LOOPBACK);
    const int flags = ::fcntl(m_listener, F_GETFL, 0);
    if (::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 || flags < 0 ||
        ::fcntl(m_listener, F_SETFL, flags | O_NONBLOCK) != 0 ||
        ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, kListenBacklog) != 0) {
        m_result.code = PUNCH_CODE_SOCKET;
        return false;
    }
    socklen_t size = sizeof address;
    if (::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        m_result.code = PUNCH_CODE_LISTENER_PORT;
        return false;
    }
    port = ntohs(address.sin_port);
    return true;
}

int PunchWorker::Setup()
{
    gettimeofday(&m_start, nullptr);
    m_result.tcpPort = -1;
    m_result.udpPort = -1;
    m_result.code = PUNCH_CODE_NONE;
    m_state = PUNCH_STATE_PUNCHING;
    if (!Within())
        return SetupFailed();
    int tcpPort = -1;
    if (!OpenListener(tcpPort))
        return SetupFailed();
    std::vector<EchoSite> sites;
    if (QueryEchoSites(*this, m_target.relayUrl, sites) != 0)
        return SetupFailed();

    // First pass: the rendezvous socket, on the port the echo sites saw.
    uint16_t firstPort = 0;
    if (!FindFreeUdpPort(firstPort)) {
        m_result.code = PUNCH_CODE_SOCKET;
        return SetupFailed();
    }
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    bool opening = false;
    if (!m_target.hbExternalIp.empty() && m_target.hbUdpPunchPort != 0 &&
        inet_pton(AF_INET, m_target.hbExternalIp.c_str(), &peer.sin_addr) == 1) {
        peer.sin_port = htons(m_target.hbUdpPunchPort);
        opening = true;
    }
    if (EchoExchange(*this, peer, firstPort, sites, m_target.serverId, opening) != 0)
        return SetupFailed();
    m_rendezvousSocket = OpenUdtSocket(firstPort, true);
    if (m_rendezvousSocket < 0) {
        m_result.code = PUNCH_CODE_SOCKET;
        return SetupFailed();
    }
    if (UdtApi::connect(m_rendezvousSocket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == UdtApi::kError) {
        m_result.code = PUNCH_CODE_NOT_CONNECTED;
        return SetupFailed();
    }

    // Second pass: a listening socket the server may connect to instead.
    uint16_t secondPort = 0;
    if (!FindFreeUdpPort(secondPort)) {
        m_result.code = PUNCH_CODE_SOCKET;
        return SetupFailed();
    }
    sockaddr_in ignored{};
    if (EchoExchange(*this, ignored, secondPort, sites, m_target.serverId, false) != 0)
        return SetupFailed();
    m_listeningSocket = OpenUdtSocket(secondPort, false);
    if (m_listeningSocket < 0) {
        m_result.code = PUNCH_CODE_SOCKET;
        return SetupFailed();
    }
    if (!WaitForTunnel())
        return SetupFailed();

    auto relay = std::make_unique<UdtRelayClient>(m_tunnelSocket, m_epollId);
    m_peers = std::make_unique<PeerTable>();
    relay->SetEvents(kEventsIdle);
    m_peers->AddRelay(std::move(relay));
    const int listenerEvents = kEventsIdle;
    UdtApi::epoll_add_ssock(m_epollId, m_listener, &listenerEvents);
    m_result.tcpPort = tcpPort;
    m_result.udpPort = secondPort;
    m_result.code = PUNCH_CODE_TUNNEL_UP;
    m_state = PUNCH_STATE_CONNECTED;
    return 0;
}

bool PunchWorker::WaitForTunnel()
{
    m_epollId = UdtApi::epoll_create();
    if (m_epollId < 0) {
        m_epollId = -1;
        m_result.code = PUNCH_CODE_SOCKET;
        return false;
    }
    const int writable = kEventWritable | kEventError;
    const int readable = kEventReadable | kEventError;
    UdtApi::epoll_add_usock(m_epollId, m_rendezvousSocket, &writable);
    UdtApi::epoll_add_usock(m_epollId, m_listeningSocket, &readable);
    for (;;) {
        const int64_t remaining = RemainingMs();
        if (remaining == -1) {
            // Nothing became ready before the deadline.
            m_result.code = m_stop ? PUNCH_CODE_STOPPED : PUNCH_CODE_NOT_CONNECTED;
            return false;
        }
        if (m_stop) {
            m_result.code = PUNCH_CODE_STOPPED;
            return false;
        }
        std::set<UDTSOCKET> readySockets;
        std::set<UDTSOCKET> writeSockets;
        if (UdtApi::epoll_wait(m_epollId, &readySockets, &writeSockets, std::min(remaining, kWorkerStopSliceMs)) <= 0)
            continue;
        // A rendezvous socket whose connect failed is reported too; only a connected
        // one can carry the tunnel.
        if (m_rendezvousSocket >= 0 && writeSockets.count(m_rendezvousSocket)) {
            if (UdtApi::getsockstate(m_rendezvousSocket) == CONNECTED) {
                m_tunnelSocket = m_rendezvousSocket;
                m_rendezvousSocket = -1;
                UdtApi::epoll_remove_usock(m_epollId, m_tunnelSocket);
                CloseUdt(m_epollId, m_listeningSocket);
                return true;
            }
            CloseUdt(m_epollId, m_rendezvousSocket);
        }
        if (m_listeningSocket >= 0 && readySockets.count(m_listeningSocket)) {
            sockaddr_in from{};
            int size = sizeof from;
            const UDTSOCKET accepted = UdtApi::accept(m_listeningSocket, reinterpret_cast<sockaddr*>(&from), &size);
            if (accepted == UdtApi::kInvalidSock) {
                m_result.code = PUNCH_CODE_NOT_CONNECTED;
                return false;
            }
            m_tunnelSocket = accepted;
            CloseUdt(m_epollId, m_listeningSocket);
            CloseUdt(m_epollId, m_rendezvousSocket);
            return true;
        }
    }
}

int PunchWorker::SetupFailed()
{
    m_state = PUNCH_STATE_FAILED;
    CloseSetupSockets();
    if (m_tunnelSocket >= 0 && !m_peers) {
        UdtApi::close(m_tunnelSocket);
        m_tunnelSocket = -1;
    }
    return -1;
}

void PunchWorker::CloseSetupSockets()
{
    CloseUdt(m_epollId, m_rendezvousSocket);
    CloseUdt(m_epollId, m_listeningSocket);
}

void PunchWorker::Loop()
{
    time_t previousSecond = time(nullptr);
    for (;;) {
        std::set<UDTSOCKET> udtRead;
        std::set<UDTSOCKET> udtWrite;
        std::set<SYSSOCKET> sysRead;
        std::set<SYSSOCKET> sysWrite;
        if (UdtApi::epoll_wait(m_epollId, &udtRead, &udtWrite, kLoopWaitMs, &sysRead, &sysWrite) < 0) {
            const int error = UdtApi::getlasterror_code();
            if (error != UdtApi::TimeoutCode() && error != EINTR)
                break;
        }
        if (m_stop)
            break;
        if (m_config.idleLimitSeconds != -1 && m_result.idleSeconds > m_config.idleLimitSeconds)
            break;
        if (!m_peers->FindRelay(m_tunnelSocket))
            break;
        bool handled = false;
        for (SYSSOCKET socket : sysRead) {
            if (socket == m_listener) {
                AcceptChannel();
            } else if (m_peers->FindTcpPeer(socket)) {
                OnChannelReadable(socket);
                handled = true;
            }
        }
        for (SYSSOCKET socket : sysWrite) {
            if (m_peers->FindTcpPeer(socket)) {
                OnChannelWritable(socket);
                handled = true;
            }
        }
        for (UDTSOCKET socket : udtRead) {
            if (UdtRelayClient* relay = m_peers->FindRelay(socket)) {
                OnTunnelReadable(relay);
                handled = true;
            }
        }
        for (UDTSOCKET socket : udtWrite) {
            if (UdtRelayClient* relay = m_peers->FindRelay(socket)) {
                OnTunnelWritable(relay);
                handled = true;
            }
        }
        ResumeTunnelIfDrained();
        UpdateQueueStats();
        const time_t now = time(nullptr);
        if (handled)
            m_result.idleSeconds = 0;
        else
            m_result.idleSeconds += static_cast<int>(now - previousSecond);
        previousSecond = now;
    }
}

void PunchWorker::Cleanup(bool setupFailed)
{
    if (m_listener >= 0) {
        if (m_epollId >= 0)
            UdtApi::epoll_remove_ssock(m_epollId, m_listener);
        ::close(m_listener);
        m_listener = -1;
    }
    m_result.tcpPort = -1;
    if (m_peers && m_tunnelSocket >= 0 && m_peers->FindRelay(m_tunnelSocket)) {
        m_peers->RemoveRelay(m_tunnelSocket);
        m_tunnelSocket = -1;
    }
    m_peers.reset();
    m_result.udpPort = -1;
    if (m_tunnelSocket >= 0) {
        UdtApi::close(m_tunnelSocket);
        m_tunnelSocket = -1;
    }
    CloseSetupSockets();
    if (m_epollId >= 0) {
        UdtApi::epoll_release(m_epollId);
        m_epollId = -1;
    }
    m_statTunnelQueued = 0;
    m_statChannelQueue = 0;
    m_statHeld = false;
    const bool idleEnded = m_config.idleLimitSeconds != -1 && m_result.idleSeconds > m_config.idleLimitSeconds;
    if (!m_stop && idleEnded)
        Reset(PUNCH_STATE_FINISHED, PUNCH_CODE_IDLE_LIMIT);
    else if (!m_stop && setupFailed)
        m_state = PUNCH_STATE_FAILED;
    else
        Reset(PUNCH_STATE_FINISHED, PUNCH_CODE_NONE);
}

}
