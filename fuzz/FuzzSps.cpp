// Feeds arbitrary bytes to the H.264 SPS size reader: it must never read past its input.
#include "main/desktop/Gpu/Common/SpsSizeReader.h"
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so a read one byte too far is caught.
    std::vector<uint8_t> copy(data, data + size);
    int w = 0, h = 0;
    ParseSpsSize(copy.empty() ? nullptr : copy.data(), int(copy.size()), &w, &h);
    if (w < 0 || h < 0 || (w == 0) != (h == 0))
        __builtin_trap();
    return 0;
}
