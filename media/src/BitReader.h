#pragma once
#include <cstdint>
#include <vector>

// Reads bits most significant first from a buffer it does not own. Reads past the end
// give 0 bits. With the emulation-prevention advance set, every move to a later byte
// steps over the 03 of 00 00 03 (H.264 and HEVC NAL payloads).
struct BitReader
{
    using AdvanceFn = const uint8_t* (*)(const uint8_t* position, const uint8_t* end, uint32_t* state);

    const uint8_t* start = nullptr;
    const uint8_t* position = nullptr;
    const uint8_t* end = nullptr;
    int bitsLeft = 8;
    AdvanceFn advance = nullptr;
    uint32_t advanceState = 0;
};

void BitReaderInit(BitReader* reader, const uint8_t* buffer, int length);
// Sets the emulation-prevention advance with state 0.
void BitReaderSkipEmulation(BitReader* reader);
uint32_t ReadBit(BitReader* reader);
uint32_t ReadBits(BitReader* reader, int count);
void SkipBits(BitReader* reader, int count);
uint32_t ReadUE(BitReader* reader);
int32_t ReadSE(BitReader* reader);
int64_t BitsRemaining(const BitReader* reader);
int64_t BitsConsumed(const BitReader* reader);
void AlignToByte(BitReader* reader);

// Copies a NAL payload without its emulation-prevention bytes: 00 00 03 followed by at
// least one byte is written as 00 00.
std::vector<uint8_t> CopyWithoutEmulation(const uint8_t* source, int length);
