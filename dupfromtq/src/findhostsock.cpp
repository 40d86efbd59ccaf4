#include "dupfromtq/src/findhostsock.h"

#include "platform/NetworkInterfaces.h"
#include "platform/NetworkStartup.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#define FHOST_HERE FHOSTFileName(__FILE__), __LINE__

namespace {

std::atomic<uint16_t> querySourcePort{FHOST_QUERY_SOURCE_PORT};

bool StopRequested(const FHOSTSockParams* params)
{
    return params->stop && params->stop() == 1;
}

// The dotted text as an address in network byte order; "255.255.255.255" is the
// limited broadcast, which inet_pton reads the same way.
bool TranslateAddress(const char* text, in_addr& address)
{
    char bounded[sizeof(FHOSTSockParams::ip)] = {};
    std::strncpy(bounded, text, sizeof(bounded) - 1);
    return inet_pton(AF_INET, bounded, &address) == 1;
}

void SetReuseAddress(FHOSTCtx* ctx, int socketFd)
{
    const int on = 1;
    if (setsockopt(socketFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on)) != 0)
        FHOSTLog(ctx, 1, "%s:%d control setsockopt (SO_REUSEADDR)\n", FHOST_HERE);
}

// A UDP socket with address reuse, or -1 (both with their messages).
int OpenUdpSocket(FHOSTCtx* ctx)
{
    const int socketFd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socketFd < 0) {
        FHOSTLog(ctx, 1, "%s:%d create socket error.\n", FHOST_HERE);
        return -1;
    }
    SetReuseAddress(ctx, socketFd);
    return socketFd;
}

void FormatMac(const unsigned char mac[6], char text[18])
{
    std::snprintf(text, 18, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

// Bytes that do not parse stay 0; each is scanned into an int before it is narrowed.
void ScanMac(const QString& text, unsigned char mac[6])
{
    unsigned int parts[6] = {};
    std::sscanf(text.toLatin1().constData(), "%x:%x:%x:%x:%x:%x", &parts[0], &parts[1], &parts[2], &parts[3], &parts[4],
                &parts[5]);
    for (int i = 0; i < 6; ++i)
        mac[i] = static_cast<unsigned char>(parts[i] & 0xff);
}

}

void SetFHOSTQuerySourcePort(uint16_t port)
{
    querySourcePort.store(port);
}

uint16_t GetFHOSTQuerySourcePort()
{
    return querySourcePort.load();
}

int UDPSocketInit(FHOSTCtx* ctx)
{
    if (NetworkStartup::Start())
        return 0;
    FHOSTLog(ctx, 1, "%s:%d WSAStartup() returned error code: %d\n", FHOST_HERE, NetworkStartup::LastError());
    return -1;
}

int FHOSTIfaceInit(FHOSTCtx* ctx, FHOSTIface* list, int max)
{
    if (!list || max <= 0)
        return 0;
    int count = 0;
    const QList<NetInterfaceAddress> addresses = NetworkInterfaces::ListIPv4();
    for (const NetInterfaceAddress& address : addresses) {
        if (count >= max)
            break;
        FHOSTIface& entry = list[count++];
        std::memset(&entry, 0, sizeof(entry));
        const QByteArray name = address.name.toUtf8().left(int(sizeof(entry.name)) - 1);
        std::memcpy(entry.name, name.constData(), size_t(name.size()));
        ScanMac(address.hardwareAddress, entry.mac);
        entry.ipv4 = htonl(address.ipv4);
        entry.netmask = htonl(address.netmask);
        entry.valid = 1;
        entry.flags = address.flags | 1u;
    }
    return count;
}

int UDPSend(FHOSTCtx* ctx, const unsigned char* data, int length, const FHOSTSockParams* destination,
            const FHOSTIface* iface, int bindToIface)
{
    if (UDPSocketInit(ctx) != 0) {
        FHOSTLog(ctx, 1, "%s:%d Init socket error.\n", FHOST_HERE);
        return -1;
    }
    sockaddr_in source{};
    if (bindToIface) {
        if (!iface || iface->ipv4 == htonl(INADDR_ANY) || iface->ipv4 == htonl(INADDR_BROADCAST)) {
            FHOSTLog(ctx, 1, "%s:%d fail to init Iface [%s] src addr [%X]\n", FHOST_HERE, iface ? iface->name : "",
                     iface ? unsigned(iface->ipv4) : 0u);
            return -1;
        }
        source.sin_family = AF_INET;
        source.sin_addr.s_addr = iface->ipv4;
        source.sin_port = htons(querySourcePort.load());
    }
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(destination->port);
    if (!TranslateAddress(destination->ip, target.sin_addr)) {
        FHOSTLog(ctx, 1, "%s:%d fail to translate IP addr\n", FHOST_HERE);
        return -1;
    }
    const int socketFd = OpenUdpSocket(ctx);
    if (socketFd < 0)
        return -1;
    const int on = 1;
    if (setsockopt(socketFd, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0)
        FHOSTLog(ctx, 1, "%s:%d control setsockopt (SO_BROADCAST)\n", FHOST_HERE);
    if (bindToIface && ::bind(socketFd, reinterpret_cast<const sockaddr*>(&source), sizeof(source)) != 0) {
        const int error = errno;
        FHOSTLog(ctx, 1, "%s:%d bind(sockfd=%d, brdcast.sin_addr.s_addr = %lu) error!! error: %d [%s]\n", FHOST_HERE,
                 socketFd, static_cast<unsigned long>(source.sin_addr.s_addr), error, std::strerror(error));
        ::close(socketFd);
        return -1;
    }
    const ssize_t sent =
        ::sendto(socketFd, data, size_t(length), 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
    if (sent != length) {
        const int error = errno;
        FHOSTLog(ctx, 1, "%s:%d sendto error ret=[%d] %d [%s]\n", FHOST_HERE, int(sent), error, std::strerror(error));
        ::close(socketFd);
        return -1;
    }
    ::close(socketFd);
    return length;
}

int UDPInitRecvSocket(FHOSTCtx* ctx, const FHOSTSockParams* local)
{
    if (UDPSocketInit(ctx) != 0) {
        FHOSTLog(ctx, 1, "%s:%d Init socket error.\n", FHOST_HERE);
        return -1;
    }
    const int socketFd = OpenUdpSocket(ctx);
    if (socketFd < 0)
        return -1;
    const int bufferSize = FHOST_RECV_SOCKET_BUFFER;
    if (setsockopt(socketFd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize)) != 0)
        FHOSTLog(ctx, 1, "%s:%d set sock opt error: %s\n", FHOST_HERE, std::strerror(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(local->port);
    if (!TranslateAddress(local->ip, address.sin_addr)) {
        FHOSTLog(ctx, 1, "%s:%d fail to translate IP addr\n", FHOST_HERE);
        ::close(socketFd);
        return -1;
    }
    if (::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        FHOSTLog(ctx, 1, "%s:%d bind(sockfd=%d, servaddr.sin_addr.s_addr = %lu) error!! errno: %d [%s]\n", FHOST_HERE,
                 socketFd, static_cast<unsigned long>(address.sin_addr.s_addr), error, std::strerror(error));
        ::close(socketFd);
        return -1;
    }
    return socketFd;
}

int UDPBroadcastQuery(const FHOSTSockParams* destination, FHOSTPktDesc* desc)
{
    if (!destination || !desc)
        return -1;
    FHOSTCtx* ctx = destination->ctx;
    int capacity = FHOST_PACKET_MAX;
    unsigned char* packet = static_cast<unsigned char*>(std::calloc(1, size_t(capacity)));
    if (!packet)
        return -1;
    FHOSTIface ifaces[FHOST_MAX_IFACES];
    std::memset(ifaces, 0, sizeof(ifaces));
    const int count = FHOSTIfaceInit(ctx, ifaces, FHOST_MAX_IFACES);
    if (count <= 0) {
        FHOSTLog(ctx, 1, "%s:%d get physical interface error or no interface\n", FHOST_HERE);
        std::free(packet);
        return -1;
    }
    FHOSTLog(ctx, 1, "%s:%d FHOSTIfaceInit number of interafce: %d\n", FHOST_HERE, count);
    int length = 0;
    for (int i = 0; i < count; ++i) {
        if (StopRequested(destination)) {
            std::free(packet);
            return -1;
        }
        if (!ifaces[i].valid)
            continue;
        char mac[18];
        FormatMac(ifaces[i].mac, mac);
        PacketSetField(ctx, desc, 0x7c, mac, std::strlen(mac));
        length = PacketWrite(ctx, &packet, &capacity, desc);
        if (length <= 0) {
            FHOSTLog(ctx, 1, "%s:%d fail to create output-packet content.\n", FHOST_HERE);
            std::free(packet);
            return -1;
        }
        if (UDPSend(ctx, packet, length, destination, &ifaces[i], 1) != length)
            FHOSTLog(ctx, 1, "%s:%d UDPSend error. interface: %s\n", FHOST_HERE, ifaces[i].name);
    }
    // Once more from whatever address the system picks; its result does not count.
    if (length > 0)
        UDPSend(ctx, packet, length, destination, nullptr, 0);
    std::free(packet);
    return 0;
}

int UDPSearch(const FHOSTSockParams* local, const FHOSTSearchOps* ops, const FHOSTSockParams* destination,
              FHOSTPktDesc* desc)
{
    if (!local || !destination || !desc)
        return -1;
    FHOSTCtx* ctx = local->ctx;
    const int socketFd = UDPInitRecvSocket(ctx, local);
    if (socketFd < 0)
        return -1;
    const time_t start = std::time(nullptr);
    bool firstTurn = true;
    bool sentOnceMore = false;
    long intervalSum = 0;
    int result = 0;
    unsigned char* datagram = static_cast<unsigned char*>(std::malloc(FHOST_PACKET_MAX));
    FHOSTRecord* record = static_cast<FHOSTRecord*>(std::malloc(sizeof(FHOSTRecord)));
    if (!datagram || !record) {
        std::free(datagram);
        std::free(record);
        ::close(socketFd);
        return -1;
    }
    for (;;) {
        const long elapsed = long(std::time(nullptr) - start);
        if (local->seconds > 0 && elapsed > local->seconds)
            break;
        if (StopRequested(local))
            break;
        if (ops && ops->progress)
            ops->progress(local->seconds, int(elapsed), 0);
        bool broadcast = false;
        if (firstTurn) {
            broadcast = true;
            firstTurn = false;
        } else if (destination->seconds > 0) {
            broadcast = elapsed > intervalSum;
        } else if (destination->seconds == -1 && !sentOnceMore) {
            broadcast = true;
            sentOnceMore = true;
        }
        if (broadcast) {
            intervalSum += destination->seconds;
            if (UDPBroadcastQuery(destination, desc) != 0) {
                FHOSTLog(ctx, 1, "%s:%d broadcast query packet error!\n", FHOST_HERE);
                result = -1;
                break;
            }
        }
        pollfd readable{socketFd, POLLIN, 0};
        if (::poll(&readable, 1, FHOST_WAIT_SECONDS * 1000) <= 0)
            continue;
        std::memset(datagram, 0, FHOST_PACKET_MAX);
        const ssize_t received = ::recvfrom(socketFd, datagram, FHOST_PACKET_MAX, 0, nullptr, nullptr);
        if (received <= 0) {
            FHOSTLog(ctx, 1, "%s:%d recvfrom error ,getlasterror=%d,recvdatalen=%d\n", FHOST_HERE, errno,
                     int(received));
            continue;
        }
        std::memset(record, 0, sizeof(*record));
        const int read = PacketRead(ctx, datagram, int(received), record);
        if (read <= 0) {
            FHOSTLog(ctx, 1, "%s:%d PacketRead Error! ret=[%d]\n", FHOST_HERE, read);
            continue;
        }
        if (ops && ops->filter && ops->filter(record) != 1)
            continue;
        if (ops && ops->lock)
            ops->lock(1);
        if (ops && ops->onFound)
            ops->onFound(record);
        if (ops && ops->lock)
            ops->lock(0);
    }
    std::free(datagram);
    std::free(record);
    ::close(socketFd);
    return result;
}
