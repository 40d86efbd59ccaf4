#pragma once
#include <cstdint>
#include <functional>

// G.711 mu-law expansion (bias 132) to 16-bit linear samples.
int16_t MuLawToLinear(uint8_t value);
void DecodeMuLaw(const uint8_t* in, int count, int16_t* out);

// Hands mu-law audio to a ring that takes a write whole or not at all, as the alert and
// pattern players feed the mixer: decoded in pieces of at most DECODE_SAMPLES samples
// into `decodeBuffer` (that many samples), each piece offered to `write` until it is
// taken, with RETRY_MS between tries, for as long as `stopped` answers false.
// Returns false when a stop cut the feed short.
struct MuLawFeed
{
    static constexpr int DECODE_SAMPLES = 8192;
    static constexpr int RETRY_MS = 20;

    static bool Feed(const uint8_t* data, int length, int16_t* decodeBuffer,
                     const std::function<int(const void*, int)>& write, const std::function<bool()>& stopped);
};
