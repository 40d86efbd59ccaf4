// Feeds arbitrary sound parts to the mu-law feed of the alert and pattern players: every
// piece handed to the mixer fits the decode buffer, the pieces add up to two bytes per
// sound byte, and a stop cuts the feed short without a read past the part.
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "lib/TwoWayAudio/Players/MuLawFeed.h"
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // First byte: the pattern's kind and after how many pieces a stop comes (0: none).
    const bool isDefault = data[0] & 1;
    const int stopAfter = data[0] >> 1;
    const int header = isDefault ? AudioPatternThread::DEFAULT_HEADER_BYTES : AudioPatternThread::HEADER_BYTES;
    std::vector<uint8_t> part(data + 1, data + size);
    if (int(part.size()) <= header)
        return 0;
    std::vector<int16_t> decode(MuLawFeed::DECODE_SAMPLES);
    int pieces = 0;
    long long bytes = 0;
    const bool whole = MuLawFeed::Feed(
        part.data() + header, int(part.size()) - header, decode.data(),
        [&](const void*, int n) {
            if (n <= 0 || n > 2 * MuLawFeed::DECODE_SAMPLES || n % 2)
                __builtin_trap();
            ++pieces;
            bytes += n;
            return n;
        },
        [&] { return stopAfter != 0 && pieces >= stopAfter; });
    if (whole && bytes != 2LL * (long long)(part.size() - size_t(header)))
        __builtin_trap();
    return 0;
}
