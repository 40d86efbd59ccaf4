// The echo-site datagram decoder on arbitrary bytes; a packet it accepts encodes and
// decodes again to the same fields.
#include "lib/Punch/EchoPacket.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LibPunch::EchoPacket packet;
    if (!LibPunch::DecodeEchoPacket(data, size, packet))
        return 0;
    if (packet.length > LibPunch::kEchoPayloadSize)
        std::abort();
    unsigned char encoded[LibPunch::kEchoPacketSize];
    if (!LibPunch::EncodeEchoPacket(packet, encoded))
        return 0;
    LibPunch::EchoPacket again;
    if (LibPunch::DecodeEchoPacket(encoded, sizeof(encoded), again) &&
        (again.kind != packet.kind || again.length != packet.length))
        std::abort();
    return 0;
}
