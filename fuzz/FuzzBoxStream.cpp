// Searches arbitrary movie-box payloads for the H.264 decoder configuration, as the
// recorded-stream reader does: the record found never reaches past the payload.
#include "media/src/MpegFileFetch.h"
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray moov(reinterpret_cast<const char*>(data), int(size));
    const QByteArray config = MpegFileFetch::FindAvcConfig(moov);
    if (config.size() > moov.size())
        __builtin_trap();
    if (!config.isEmpty() && !moov.contains(config))
        __builtin_trap();
    return 0;
}
