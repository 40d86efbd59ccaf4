#pragma once
// The AVI demuxer's helpers shared by its files: little-endian fields, the index bound and
// the conversions between a track's time, chunks, bytes and blocks.
#include "media/src/DemuxAVI.h"

#include <cstddef>
#include <cstdint>

namespace {
// Entries one track may index: far beyond any real file, small enough to bound memory.
constexpr size_t kMaxIndexEntries = 64 * 1024 * 1024 / sizeof(DemuxAVI::IndexEntry) * 16;

inline uint32_t AviLe32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline int64_t ChunksFor(const DemuxAVI::Track& t, int64_t us)
{
    if (t.scale == 0)
        return 0;
    return us * t.rate / t.scale / 1000000;
}

inline int64_t BytesFor(const DemuxAVI::Track& t, int64_t us)
{
    if (t.scale == 0)
        return 0;
    return int64_t(t.sampleSize) * (us * t.rate / t.scale / 1000000);
}

inline int64_t TimeOfUnits(const DemuxAVI::Track& t, int64_t n)
{
    if (t.rate == 0)
        return 0;
    if (t.sampleSize)
        return n * t.scale * 1000000 / t.rate / t.sampleSize;
    return n * t.scale * 1000000 / t.rate;
}

inline uint32_t Blocks(uint32_t length, uint32_t blockSize)
{
    return blockSize == 0 ? 1 : (length + blockSize - 1) / blockSize;
}
} // namespace
