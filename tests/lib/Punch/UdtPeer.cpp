// The far end of a hole-punched tunnel, for tests and the benchmark: a server's side
// on UDT that meets the client's rendezvous or listening socket and opens one TCP
// connection to a local web server per channel. Steered through stdin, one command a
// line; reports on stdout, one event a line.
//
//   udt_peer <bind ip> <server ip> <server port> [<udp buffer> <udt buffer>]
//   (socket buffers in bytes; by default the small ones of the tunnel's setup, so that a
//   stalled end holds up the other soon)
//   stdout: "port <n>" first (its UDT port), then "connected", "open <ch>",
//           "close <ch>", "tcpclosed <ch>", "unknown <ch>", "shutdown", "tunnel-closed",
//           "stalled-send" (its send buffer is full while stalled reading),
//           "stats <name>=<value> ..." (UDT's figures of the tunnel since the last stats) ...
//   stdin:  rendezvous <ip> <port> | connect <ip> <port> | stall | resume | shutdown |
//           badheader | data <ch> <bytes> | frame <ch> <type> <protocol> <length> |
//           close <ch> | stats | quit
#include "lib/Punch/TunnelBuffers.h"
#include "lib/Punch/TunnelFrame.h"
#include "lib/Punch/TunnelReceiveBuffer.h"

#include <udt/udt.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace LibPunch;

namespace {
constexpr size_t kMaxOutFrames = 8;

struct Peer
{
    UDTSOCKET socket = UDT::INVALID_SOCK;
    int epoll = -1;
    std::string serverIp;
    int serverPort = 0;
    std::map<int, int> channels;  // channel id -> TCP socket
    std::map<int, int> channelOf; // TCP socket -> channel id
    std::deque<std::vector<unsigned char>> out;
    TunnelReceiveBuffer receive;
    int protocol = 1;
    bool stalled = false;
    bool tunnelUp = false;
    bool quit = false;
    std::string input;
    // The masks last registered, so that unchanged ones cost no epoll calls.
    int tunnelEvents = -1;
    int channelEvents = -1;
};

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

sockaddr_in Address(const std::string& ip, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, ip.c_str(), &address.sin_addr);
    return address;
}

// Any header, also one the codec would refuse: the check is computed here.
std::vector<unsigned char> RawFrame(int channel, int type, int protocol, int length, const unsigned char* payload)
{
    std::vector<unsigned char> frame(kFrameHeaderSize + length, 'x');
    const uint16_t check = static_cast<uint16_t>(type ^ protocol ^ channel ^ length ^ kTunnelCheckConstant);
    frame[0] = static_cast<unsigned char>(channel >> 8);
    frame[1] = static_cast<unsigned char>(channel);
    frame[2] = static_cast<unsigned char>(protocol);
    frame[3] = static_cast<unsigned char>(type);
    frame[4] = static_cast<unsigned char>(check >> 8);
    frame[5] = static_cast<unsigned char>(check);
    frame[6] = static_cast<unsigned char>(length >> 8);
    frame[7] = static_cast<unsigned char>(length);
    if (payload)
        std::memcpy(frame.data() + kFrameHeaderSize, payload, length);
    return frame;
}

void UpdateTunnelEvents(Peer& peer)
{
    if (!peer.tunnelUp)
        return;
    int events = UDT_EPOLL_ERR;
    if (!peer.stalled)
        events |= UDT_EPOLL_IN;
    if (!peer.out.empty())
        events |= UDT_EPOLL_OUT;
    if (events == peer.tunnelEvents)
        return;
    UDT::epoll_remove_usock(peer.epoll, peer.socket);
    UDT::epoll_add_usock(peer.epoll, peer.socket, &events);
    peer.tunnelEvents = events;
}

void RegisterChannel(Peer& peer, int fd, int events)
{
    UDT::epoll_remove_ssock(peer.epoll, fd);
    UDT::epoll_add_ssock(peer.epoll, fd, &events);
}

void UpdateChannelEvents(Peer& peer)
{
    // Local servers are read only while the tunnel takes their data.
    const int events = peer.out.size() < kMaxOutFrames ? UDT_EPOLL_IN : 0;
    if (events == peer.channelEvents)
        return;
    for (const auto& channel : peer.channels)
        RegisterChannel(peer, channel.second, events);
    peer.channelEvents = events;
}

void Queue(Peer& peer, std::vector<unsigned char> frame)
{
    peer.out.push_back(std::move(frame));
    UpdateTunnelEvents(peer);
    UpdateChannelEvents(peer);
}

void CloseChannel(Peer& peer, int channel)
{
    const auto found = peer.channels.find(channel);
    if (found == peer.channels.end())
        return;
    UDT::epoll_remove_ssock(peer.epoll, found->second);
    ::close(found->second);
    peer.channelOf.erase(found->second);
    peer.channels.erase(found);
}

void OpenChannel(Peer& peer, int channel)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in server = Address(peer.serverIp, peer.serverPort);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        if (fd >= 0)
            ::close(fd);
        Queue(peer, RawFrame(channel, FRAME_CLOSE, peer.protocol, 0, nullptr));
        Say("connect-server-failed " + std::to_string(channel));
        return;
    }
    peer.channels[channel] = fd;
    peer.channelOf[fd] = channel;
    RegisterChannel(peer, fd, peer.out.size() < kMaxOutFrames ? UDT_EPOLL_IN : 0);
    Say("open " + std::to_string(channel));
}

void HandleFrames(Peer& peer)
{
    FrameHeader header;
    const unsigned char* payload = nullptr;
    while (peer.receive.NextFrame(header, payload)) {
        peer.protocol = header.protocol ? header.protocol : peer.protocol;
        const int channel = header.channelId;
        switch (header.type) {
        case FRAME_OPEN:
            OpenChannel(peer, channel);
            break;
        case FRAME_DATA: {
            const auto found = peer.channels.find(channel);
            if (found == peer.channels.end()) {
                Say("unknown " + std::to_string(channel));
                break;
            }
            size_t done = 0;
            while (done < header.length) {
                const ssize_t sent = ::send(found->second, payload + done, header.length - done, MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                done += static_cast<size_t>(sent);
            }
            break;
        }
        case FRAME_CLOSE:
            CloseChannel(peer, channel);
            Say("close " + std::to_string(channel));
            break;
        case FRAME_SHUTDOWN:
            Say("shutdown");
            break;
        default:
            break;
        }
    }
}

void TunnelClosed(Peer& peer)
{
    if (!peer.tunnelUp)
        return;
    peer.tunnelUp = false;
    UDT::epoll_remove_usock(peer.epoll, peer.socket);
    peer.tunnelEvents = -1;
    Say("tunnel-closed");
}

// This end's socket buffers, from the command line.
int udpBuffer = kSetupUdpBuffer;
int udtBuffer = kSetupUdtBuffer;

void SetBuffers(UDTSOCKET socket)
{
    const int udp = udpBuffer;
    const int udt = udtBuffer;
    UDT::setsockopt(socket, 0, UDP_SNDBUF, &udp, sizeof udp);
    UDT::setsockopt(socket, 0, UDP_RCVBUF, &udp, sizeof udp);
    UDT::setsockopt(socket, 0, UDT_SNDBUF, &udt, sizeof udt);
    UDT::setsockopt(socket, 0, UDT_RCVBUF, &udt, sizeof udt);
}

bool Connect(Peer& peer, const std::string& ip, int port, bool rendezvous)
{
    if (!rendezvous) {
        // A plain connect towards the client's listening socket needs a socket of its own.
        UDT::close(peer.socket);
        peer.socket = UDT::socket(AF_INET, SOCK_STREAM, 0);
        SetBuffers(peer.socket);
    }
    const sockaddr_in target = Address(ip, port);
    if (UDT::connect(peer.socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == UDT::ERROR) {
        Say(std::string("connect-failed ") + UDT::getlasterror_desc());
        return false;
    }
    const bool blocking = false;
    UDT::setsockopt(peer.socket, 0, UDT_SNDSYN, &blocking, sizeof blocking);
    UDT::setsockopt(peer.socket, 0, UDT_RCVSYN, &blocking, sizeof blocking);
    peer.tunnelUp = true;
    peer.tunnelEvents = -1;
    UpdateTunnelEvents(peer);
    Say("connected");
    return true;
}

void Command(Peer& peer, const std::string& line)
{
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "rendezvous" || verb == "connect") {
        std::string ip;
        int port = 0;
        words >> ip >> port;
        Connect(peer, ip, port, verb == "rendezvous");
    } else if (verb == "stall" || verb == "resume") {
        peer.stalled = verb == "stall";
        UpdateTunnelEvents(peer);
        Say(verb);
    } else if (verb == "shutdown") {
        Queue(peer, RawFrame(0, FRAME_SHUTDOWN, 0, 0, nullptr));
    } else if (verb == "badheader") {
        Queue(peer, RawFrame(1, 5, peer.protocol, 0, nullptr));
    } else if (verb == "data") {
        int channel = 0;
        int bytes = 0;
        words >> channel >> bytes;
        Queue(peer, RawFrame(channel, FRAME_DATA, peer.protocol, bytes, nullptr));
    } else if (verb == "frame") {
        int channel = 0, type = 0, protocol = 0, length = 0;
        words >> channel >> type >> protocol >> length;
        Queue(peer, RawFrame(channel, type, protocol, length, nullptr));
    } else if (verb == "close") {
        int channel = 0;
        words >> channel;
        CloseChannel(peer, channel);
        Queue(peer, RawFrame(channel, FRAME_CLOSE, peer.protocol, 0, nullptr));
    } else if (verb == "stats") {
        // The sending side's view of the tunnel, for the benchmark: how many packets went,
        // how many were lost and sent again, and the windows that bound what is in flight.
        CPerfMon perf{};
        if (!peer.tunnelUp || UDT::perfmon(peer.socket, &perf, true) == UDT::ERROR) {
            Say("stats none");
            return;
        }
        char line[256];
        std::snprintf(line, sizeof line,
                      "stats sent=%lld retrans=%d lossreports=%d acks=%d rtt=%.3f flowwindow=%d cwnd=%d period=%.2f "
                      "bandwidth=%.1f",
                      static_cast<long long>(perf.pktSent), perf.pktRetrans, perf.pktSndLoss, perf.pktRecvACK,
                      perf.msRTT, perf.pktFlowWindow, perf.pktCongestionWindow, perf.usPktSndPeriod,
                      perf.mbpsBandwidth);
        Say(line);
    } else if (verb == "quit") {
        peer.quit = true;
    }
}

void ReadCommands(Peer& peer)
{
    char buffer[512];
    const ssize_t got = ::read(0, buffer, sizeof buffer);
    if (got <= 0) {
        peer.quit = true;
        return;
    }
    peer.input.append(buffer, static_cast<size_t>(got));
    size_t end;
    while ((end = peer.input.find('\n')) != std::string::npos) {
        const std::string line = peer.input.substr(0, end);
        peer.input.erase(0, end + 1);
        Command(peer, line);
    }
}

void ReadServer(Peer& peer, int fd)
{
    const auto found = peer.channelOf.find(fd);
    if (found == peer.channelOf.end())
        return;
    const int channel = found->second;
    unsigned char buffer[kMaxFramePayload];
    // As many frames as the tunnel's queue may take, so that a fast server is not read
    // one frame per loop turn.
    do {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (got > 0) {
            Queue(peer, RawFrame(channel, FRAME_DATA, peer.protocol, static_cast<int>(got), buffer));
        } else {
            CloseChannel(peer, channel);
            Queue(peer, RawFrame(channel, FRAME_CLOSE, peer.protocol, 0, nullptr));
            Say("tcpclosed " + std::to_string(channel));
            return;
        }
    } while (peer.out.size() < kMaxOutFrames);
}

void WriteTunnel(Peer& peer)
{
    while (!peer.out.empty()) {
        std::vector<unsigned char>& front = peer.out.front();
        const int sent =
            UDT::send(peer.socket, reinterpret_cast<const char*>(front.data()), static_cast<int>(front.size()), 0);
        if (sent == UDT::ERROR) {
            if (UDT::getlasterror_code() != CUDTException::EASYNCSND)
                TunnelClosed(peer);
            break;
        }
        if (static_cast<size_t>(sent) != front.size()) {
            front.erase(front.begin(), front.begin() + sent);
            break;
        }
        peer.out.pop_front();
    }
    UpdateTunnelEvents(peer);
    UpdateChannelEvents(peer);
}
}

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: udt_peer <bind ip> <server ip> <server port> [<udp buffer> <udt buffer>]\n");
        return 2;
    }
    if (argc == 6) {
        udpBuffer = std::atoi(argv[4]);
        udtBuffer = std::atoi(argv[5]);
    }
    // A test that crashes or times out must not leave its far end running (it would keep
    // the ports, and any file the test inherited, open for good).
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 1;
    UDT::startup();
    Peer peer;
    peer.serverIp = argv[2];
    peer.serverPort = std::atoi(argv[3]);
    peer.socket = UDT::socket(AF_INET, SOCK_STREAM, 0);
    const bool rendezvous = true;
    UDT::setsockopt(peer.socket, 0, UDT_RENDEZVOUS, &rendezvous, sizeof rendezvous);
    SetBuffers(peer.socket);
    sockaddr_in local = Address(argv[1], 0);
    if (UDT::bind(peer.socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) == UDT::ERROR) {
        std::fprintf(stderr, "bind failed: %s\n", UDT::getlasterror_desc());
        return 1;
    }
    int size = sizeof local;
    UDT::getsockname(peer.socket, reinterpret_cast<sockaddr*>(&local), &size);
    Say("port " + std::to_string(ntohs(local.sin_port)));

    peer.epoll = UDT::epoll_create();
    const int readable = UDT_EPOLL_IN;
    UDT::epoll_add_ssock(peer.epoll, 0, &readable);
    while (!peer.quit) {
        std::set<UDTSOCKET> udtRead, udtWrite;
        std::set<SYSSOCKET> sysRead, sysWrite;
        if (UDT::epoll_wait(peer.epoll, &udtRead, &udtWrite, 200, &sysRead, &sysWrite) < 0)
            continue;
        for (SYSSOCKET fd : sysRead) {
            if (fd == 0)
                ReadCommands(peer);
            else
                ReadServer(peer, fd);
        }
        if (peer.tunnelUp && udtRead.count(peer.socket) && !peer.stalled) {
            if (peer.receive.ReceiveFrames([&peer](char* buffer, int length) {
                    const int got = UDT::recv(peer.socket, buffer, length, 0);
                    if (got != UDT::ERROR)
                        return got;
                    return UDT::getlasterror_code() == CUDTException::EASYNCRCV ? 0 : -1;
                }) < 0)
                TunnelClosed(peer);
            else
                HandleFrames(peer);
        }
        if (peer.tunnelUp && udtWrite.count(peer.socket))
            WriteTunnel(peer);
    }
    for (const auto& channel : peer.channels)
        ::close(channel.second);
    UDT::epoll_release(peer.epoll);
    UDT::close(peer.socket);
    UDT::cleanup();
    return 0;
}
