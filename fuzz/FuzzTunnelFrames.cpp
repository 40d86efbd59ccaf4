// The tunnel's frame reassembly fed from memory in chunks of varying size: whatever
// the bytes, frames come out with valid headers and payloads inside the buffer.
#include "lib/Punch/TunnelReceiveBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the chunk size of the stream's reads.
    const int chunk = 1 + data[0];
    const uint8_t* stream = data + 1;
    const size_t total = size - 1;
    size_t offset = 0;
    LibPunch::TunnelReceiveBuffer buffer;
    auto source = [&](char* out, int length) -> int {
        const size_t n = std::min<size_t>({size_t(length), size_t(chunk), total - offset});
        std::memcpy(out, stream + offset, n);
        offset += n;
        return int(n);
    };
    for (int turn = 0; turn < 100000; ++turn) {
        const int received = buffer.ReceiveFrames(source);
        if (received < 0)
            break;
        LibPunch::FrameHeader header;
        const unsigned char* payload = nullptr;
        bool any = false;
        while (buffer.NextFrame(header, payload)) {
            any = true;
            if (!LibPunch::IsValidFrameHeader(header))
                std::abort();
            volatile unsigned char sink = 0;
            for (int i = 0; i < header.length; ++i)
                sink = sink ^ payload[i];
            (void)sink;
        }
        if (received == 0 && !any)
            break;
    }
    return 0;
}
