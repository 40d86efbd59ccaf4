/*
 * Takes single bits, bit groups and Exp-Golomb codes from a caller's buffer. The place is the
 * current byte plus bitsLeft, its count of unread low bits, which is 1 to 8 between calls. Moves
 * to a later byte go through MoveForward, so an installed advance routine sees each one.
 * BitReaderInit has to come before BitReaderSkipEmulation, since it removes that routine.
 */
#include "media/src/BitReader.h"
#include <cstddef>

namespace {
// The state is a shift register with one bit per byte entered, 1 for a zero byte. Over 00 00 03 01
// it goes 1, 3, then the 03 is passed and 01 entered, giving 6.
const uint8_t* AdvanceSkippingEmulation(const uint8_t* position, const uint8_t* end, uint32_t* state)
{
    if (position >= end)
        return end;
    ++position;
    if (position >= end)
        return end;
    // Two recorded zero bytes, then a 03 that is not the buffer's last byte: step over it.
    if ((*state & 3) == 3 && *position == 0x03 && position + 1 < end)
        ++position;
    *state = (*state << 1) | (*position == 0 ? 1u : 0u);
    return position;
}

void MoveForward(BitReader* r)
{
    if (r->advance)
        r->position = r->advance(r->position, r->end, &r->advanceState);
    else if (r->position < r->end)
        ++r->position;
}
} // namespace

void BitReaderInit(BitReader* reader, const uint8_t* buffer, int length)
{
    reader->start = buffer;
    reader->position = buffer;
    reader->end = buffer + (length > 0 ? length : 0);
    reader->bitsLeft = 8;
    reader->advance = nullptr;
    reader->advanceState = 0;
}

void BitReaderSkipEmulation(BitReader* reader)
{
    reader->advance = AdvanceSkippingEmulation;
    // The byte the reader stands on counts as entered.
    reader->advanceState = (reader->position < reader->end && *reader->position == 0) ? 1u : 0u;
}

uint32_t ReadBit(BitReader* r)
{
    if (r->position >= r->end)
        return 0;
    --r->bitsLeft;
    uint32_t bit = (*r->position >> r->bitsLeft) & 1;
    if (r->bitsLeft == 0) {
        MoveForward(r);
        r->bitsLeft = 8;
    }
    return bit;
}

// A short read keeps its width: 12 bits wanted with only the byte AB left give AB0. A count of
// zero or less gives 0.
uint32_t ReadBits(BitReader* r, int count)
{
    static const uint32_t masks[9] = {0x00, 0x01, 0x03, 0x07, 0x0F, 0x1F, 0x3F, 0x7F, 0xFF};
    if (count > 32)
        count = 32;
    uint32_t result = 0;
    while (count > 0 && r->position < r->end) {
        // A pass takes no more than the rest of one byte, so take stays within 1 to 8 and fits the
        // mask table.
        int take = count < r->bitsLeft ? count : r->bitsLeft;
        r->bitsLeft -= take;
        uint32_t bits = (*r->position >> r->bitsLeft) & masks[take];
        result = take == 32 ? bits : ((result << take) | bits);
        count -= take;
        if (r->bitsLeft == 0) {
            MoveForward(r);
            r->bitsLeft = 8;
        }
    }
    // Bits past the end read as 0.
    if (count > 0)
        result = count >= 32 ? 0 : result << count;
    return result;
}

void SkipBits(BitReader* r, int count)
{
    if (count <= 0)
        return;
    r->bitsLeft -= count;
    if (r->bitsLeft <= 0) {
        // With 3 bits left, skipping 13 gives -10, so 2 bytes are passed and 6 bits remain in the
        // third.
        int bytes = (8 - r->bitsLeft) / 8;
        for (int i = 0; i < bytes && r->position < r->end; ++i)
            MoveForward(r);
        r->bitsLeft += 8 * bytes;
        if (r->position >= r->end)
            r->bitsLeft = 8;
    }
}

uint32_t ReadUE(BitReader* r)
{
    int zeros = 0;
    // The bit that ends the zeros is read too, also after 31 of them.
    while (r->position < r->end && ReadBit(r) == 0 && zeros < 31)
        ++zeros;
    // For 00101 there are two zeros, so the result is 3 plus the two bits 01, which is 4.
    return (uint32_t(1) << zeros) - 1 + ReadBits(r, zeros);
}

int32_t ReadSE(BitReader* r)
{
    uint32_t k = ReadUE(r);
    // The largest code saturates one below 2^30, as the streams' writers expect.
    if (k == 0x7FFFFFFFu)
        return 1073741823;
    // Codes 1, 2, 3, 4 become 1, -1, 2, -2.
    if (k & 1)
        return int32_t((uint64_t(k) + 1) / 2);
    return -int32_t(k / 2);
}

int64_t BitsRemaining(const BitReader* r)
{
    if (r->position >= r->end)
        return 0;
    // Counts raw buffer bytes, any 03 still to be skipped included; two bytes with 3 bits left in
    // the first give 11.
    return int64_t(r->end - r->position) * 8 + r->bitsLeft - 8;
}

int64_t BitsConsumed(const BitReader* r)
{
    return int64_t(r->position - r->start) * 8 + 8 - r->bitsLeft;
}

void AlignToByte(BitReader* r)
{
    if (r->bitsLeft != 8) {
        MoveForward(r);
        r->bitsLeft = 8;
    }
}

std::vector<uint8_t> CopyWithoutEmulation(const uint8_t* source, int length)
{
    std::vector<uint8_t> out;
    if (!source || length <= 0)
        return out;
    out.reserve(size_t(length));
    for (int i = 0; i < length;) {
        if (i + 3 < length && source[i] == 0 && source[i + 1] == 0 && source[i + 2] == 3) {
            out.push_back(0);
            out.push_back(0);
            i += 3;
        } else {
            out.push_back(source[i++]);
        }
    }
    return out;
}
