#pragma once
#include "dupfromtq/src/findhost.h"

#include <cstdint>

// The LAN discovery transport: a query broadcast from every IPv4 interface (stamped
// with the interface's MAC address), answers received on a UDP port for a bounded
// time, the broadcast repeated at an interval. Runs synchronously on the caller's
// thread; every message goes to level 1 of the caller's context.
//
// Where the packets go is the caller's: the destination's address, the listening end
// and (through SetFHOSTQuerySourcePort and the interface list of NetworkInterfaces)
// the sending ends can all be pointed at the loopback interface.

enum {
    FHOST_QUERY_SOURCE_PORT = 19997,
    FHOST_ANSWER_PORT = 19998,
    FHOST_MAX_IFACES = 8,
    FHOST_RECV_SOCKET_BUFFER = 65536,
    FHOST_WAIT_SECONDS = 2,
};

struct FHOSTIface
{
    char name[64];
    unsigned char mac[6];
    uint32_t ipv4;    // network byte order
    uint32_t netmask; // network byte order
    uint32_t reserved[3];
    int valid;
    unsigned int flags; // the platform's flags, with the "up" bit (1) always set
};

struct FHOSTSockParams
{
    char ip[16] = {}; // dotted IPv4; "255.255.255.255" is the limited broadcast
    uint16_t port = 0;
    // Listening end: the search duration (<= 0: no limit). Sending end: the
    // broadcast interval (> 0: repeat every so many seconds; -1: once more; else never).
    int seconds = 0;
    std::function<int()> stop; // 1 ends the loop that consults it
    FHOSTCtx* ctx = nullptr;
};

struct FHOSTSearchOps
{
    std::function<void(int on)> lock;
    std::function<int(FHOSTRecord* record)> filter; // delivered only when it returns 1
    std::function<void(FHOSTRecord* record)> onFound;
    std::function<void(int seconds, int elapsed, int zero)> progress;
};

// Up to max entries, one per IPv4 address of each interface; the number filled.
int FHOSTIfaceInit(FHOSTCtx* ctx, FHOSTIface* list, int max);

// length when every byte went out, -1 otherwise. With bindToIface the datagram
// leaves from the interface's address and the query source port.
int UDPSend(FHOSTCtx* ctx, const unsigned char* data, int length, const FHOSTSockParams* destination,
            const FHOSTIface* iface, int bindToIface);

// A UDP socket bound to the listening end, or -1.
int UDPInitRecvSocket(FHOSTCtx* ctx, const FHOSTSockParams* local);

// Sends the query from every interface, then once unbound. 0, or -1 on failure or stop.
int UDPBroadcastQuery(const FHOSTSockParams* destination, FHOSTPktDesc* desc);

// 0 when the search ran to its end or was stopped; -1 when it could not start or a
// broadcast failed.
int UDPSearch(const FHOSTSockParams* local, const FHOSTSearchOps* ops, const FHOSTSockParams* destination,
              FHOSTPktDesc* desc);

// Starts the platform's socket layer; 0 or -1.
int UDPSocketInit(FHOSTCtx* ctx);

// The source port of interface-bound sends (19997 unless changed; 0: any free port).
void SetFHOSTQuerySourcePort(uint16_t port);
uint16_t GetFHOSTQuerySourcePort();
