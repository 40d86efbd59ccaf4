// The LAN discovery packet reader on arbitrary datagrams; every packet it accepts is
// written back from the record and must read again.
#include "dupfromtq/src/findhost.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > FHOST_PACKET_MAX)
        return 0;
    // The datagram in a block of its own size, so reading past it is caught.
    unsigned char* packet = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(packet, data, size);
    FHOSTRecord record;
    std::memset(&record, 0, sizeof(record));
    const int read = PacketRead(nullptr, packet, int(size), &record);
    std::free(packet);
    if (read <= 0)
        return 0;
    FHOSTPktDesc desc;
    desc.record = &record;
    PacketAddIds(nullptr, &desc, 0x01, 0xa4, 0x11, 0x12, 0x19, 0x2a, 0x4a, 0x70, 0x75, 0x78, 0x7c, 0x7f, 0x85, 0);
    unsigned char* buffer = nullptr;
    int capacity = 0;
    const int written = PacketWrite(nullptr, &buffer, &capacity, &desc);
    if (written > 0) {
        FHOSTRecord again;
        std::memset(&again, 0, sizeof(again));
        if (PacketRead(nullptr, buffer, written, &again) <= 0)
            std::abort();
    }
    std::free(buffer);
    return 0;
}
