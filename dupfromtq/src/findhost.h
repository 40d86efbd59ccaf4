#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// The LAN discovery packet shared with the server application: an 8-byte magic
// followed by items (id byte, length byte, value). Every known id is bound to one
// field of FHOSTRecord. Plain functions without state of their own; failures are
// return values, messages go to the optional context's callbacks.

// Optional logging context; a null context silences every message.
struct FHOSTCtx
{
    // Called with 1 before and 0 after each message; -1 from the call with 1 drops it.
    std::function<int(int on)> lock;
    std::function<int(const char* message)> level1; // errors
    std::function<int(const char* message)> level2; // details
};

enum {
    FHOST_MAGIC_SIZE = 8,
    FHOST_PACKET_MAX = 8192,
    FHOST_MAX_ITEMS = 64,
    FHOST_MAX_IDS = 257,
    FHOST_ID_LONG_TEXT = 0x2a,
    FHOST_ID_LONG_TEXT_MORE = 0x72,
};

extern const unsigned char kFHOSTMagic[FHOST_MAGIC_SIZE];

// One slot per field of the id table; texts hold size - 1 characters and a NUL,
// addresses are in network byte order, the other integers in host order.
struct FHOSTRecord
{
    uint32_t reserved1;
    char name[36];       // 0x11
    char hostKey[36];    // 0x19
    char clientMac[36];  // 0x7c
    char longText[1540]; // 0x1a, 0x2a (+ 0x72 chunks)
    char pkt70[68];
    char pktA2[36];
    char pktA1[68];
    char pkt4A[496];
    char model[48];   // 0x78
    char version[48]; // 0x7f
    uint32_t pkt10;
    uint32_t ip; // 0x12
    uint32_t pkt13;
    uint32_t pkt14;
    uint32_t pkt15;
    uint32_t pkt16;
    uint32_t pkt18;
    uint32_t pkt1F;
    uint32_t pkt1E;
    uint32_t port; // 0x75
    uint32_t pkt76;
    uint32_t reserved2;
    uint32_t pkt48;
    uint32_t pktA4;
    uint32_t pktA0;
    uint32_t pktA3;
    uint32_t packetType; // 0x01
    uint32_t pktA6;
    uint32_t pkt60;
    uint32_t pkt80;
    uint32_t pkt81;
    uint32_t pkt82;
    uint32_t pkt83;
    uint32_t pkt84;
    uint32_t pkt85;
};

// What to write: the record and the ids of its fields, in order.
struct FHOSTPktDesc
{
    FHOSTRecord* record = nullptr;
    int idCount = 0;
    int ids[FHOST_MAX_IDS] = {};
};

// Fills the record from a packet; the number of item bytes consumed (> 0) when the
// packet is acceptable, 0 when it is not (the record may then be partly filled).
int PacketRead(FHOSTCtx* ctx, const unsigned char* packet, int length, FHOSTRecord* record);

// Writes the listed fields as a packet into *buffer (a malloc'ed block of *capacity
// bytes, grown with realloc when too small); its length, or 0 with the buffer unchanged.
int PacketWrite(FHOSTCtx* ctx, unsigned char** buffer, int* capacity, FHOSTPktDesc* desc);

// Appends ids (1..255) up to the terminating 0; how many were appended.
int PacketAddIds(FHOSTCtx* ctx, FHOSTPktDesc* desc, int id, ...);

// Stores a value into the field of the id and lists the id once; 0 or -1.
int PacketSetField(FHOSTCtx* ctx, FHOSTPktDesc* desc, int id, const void* value, size_t length);

// Formats a message (at most 8191 characters) for level 1 or 2. The callback's
// result; 0 when the level has no callback; -1 for a null context or format, another
// level, or a refused lock.
int FHOSTLog(FHOSTCtx* ctx, int level, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// The file name without its folders, for the "%s:%d" head of every message.
const char* FHOSTFileName(const char* path);
