/*
 * Lets a parser peek at, take and search bytes across a chain of blocks. Pushed blocks join the
 * end, and reading moves current and offset forward without freeing anything; ByteStreamFlush and
 * ByteStreamPop later delete what has been read. Peeks and searches leave the reading point alone,
 * and a request for more bytes than are held returns -1 and consumes none. ByteStreamInit merely
 * forgets a chain, so ByteStreamEmpty is the call that frees it.
 */
#include "media/src/ByteStream.h"
#include "media/src/Block.h"
#include "media/src/BlockChain.h"
#include <cstring>

const uint8_t* FindAnnexBStartCode(const uint8_t* begin, const uint8_t* end)
{
    const uint8_t* p = begin;
    auto isCode = [end](const uint8_t* q) { return q + 2 < end && q[0] == 0 && q[1] == 0 && q[2] == 1; };
    // Byte by byte up to a four-byte boundary.
    while (p < end && (reinterpret_cast<uintptr_t>(p) & 3) != 0) {
        if (isCode(p))
            return p;
        ++p;
    }
    for (; p + 4 <= end; p += 4) {
        uint32_t word;
        std::memcpy(&word, p, 4);
        // Nonzero exactly when one of the four bytes is zero, in either byte order. A code starts
        // with a zero, so a group such as 11 22 33 44 is passed as a whole.
        if (((word - 0x01010101u) & ~word & 0x80808080u) == 0)
            continue;
        // A zero byte is in the group: check each start inside it (runs across its end).
        for (int i = 0; i < 4; ++i) {
            if (isCode(p + i))
                return p + i;
        }
    }
    for (; p < end; ++p) {
        if (isCode(p))
            return p;
    }
    return end;
}

void ByteStreamInit(ByteStream* s)
{
    s->chain = nullptr;
    s->current = nullptr;
    s->offset = 0;
}

void ByteStreamPush(ByteStream* s, Block* block)
{
    if (!block)
        return;
    ChainAppend(&s->chain, block);
    if (!s->current) {
        s->current = block;
        s->offset = 0;
    }
}

// Pointers into blocks before the reading point become invalid here. A current block that is empty
// or wholly read goes too.
void ByteStreamFlush(ByteStream* s)
{
    while (s->chain && s->chain != s->current) {
        Block* next = s->chain->m_pNext;
        delete s->chain;
        s->chain = next;
    }
    while (s->current && s->offset >= uint32_t(s->current->m_Length)) {
        Block* next = s->current->m_pNext;
        delete s->current;
        s->chain = s->current = next;
        s->offset = 0;
    }
    if (!s->chain)
        s->current = nullptr;
}

void ByteStreamEmpty(ByteStream* s)
{
    ChainRelease(s->chain);
    ByteStreamInit(s);
}

// With one block left, its unread rest is returned; with more, the newest block is cut off the
// end. The flush has put current at the head, so the block cut off is not the one being read.
Block* ByteStreamPop(ByteStream* s)
{
    ByteStreamFlush(s);
    if (!s->chain)
        return nullptr;
    if (!s->chain->m_pNext) {
        Block* only = s->chain;
        // Only m_pData moves; m_pBuffer keeps the address that must be freed.
        only->m_pData += s->offset;
        only->m_Length -= int32_t(s->offset);
        ByteStreamInit(s);
        return only;
    }
    Block* before = s->chain;
    while (before->m_pNext->m_pNext)
        before = before->m_pNext;
    Block* last = before->m_pNext;
    before->m_pNext = nullptr;
    return last;
}

int64_t ByteStreamRemaining(const ByteStream* s)
{
    if (!s->current)
        return 0;
    int64_t total = int64_t(s->current->m_Length) - s->offset;
    for (const Block* b = s->current->m_pNext; b; b = b->m_pNext)
        total += b->m_Length;
    return total < 0 ? 0 : total;
}

// Does not block: 0 means count bytes are held, -1 that more must be pushed.
int ByteStreamWait(const ByteStream* s, int64_t count)
{
    return ByteStreamRemaining(s) >= count ? 0 : -1;
}

// A null buffer just tests that the range is held.
int ByteStreamPeekAt(const ByteStream* s, int64_t skip, uint8_t* buffer, int64_t count)
{
    if (skip < 0 || count < 0 || ByteStreamRemaining(s) < skip + count)
        return -1;
    const Block* b = s->current;
    int64_t at = s->offset + skip;
    while (b && at >= b->m_Length) {
        at -= b->m_Length;
        b = b->m_pNext;
    }
    while (count > 0 && b) {
        int64_t take = b->m_Length - at;
        if (take > count)
            take = count;
        if (buffer) {
            std::memcpy(buffer, b->m_pData + at, size_t(take));
            buffer += take;
        }
        count -= take;
        at = 0;
        b = b->m_pNext;
    }
    return 0;
}

int ByteStreamPeek(const ByteStream* s, uint8_t* buffer, int64_t count)
{
    return ByteStreamPeekAt(s, 0, buffer, count);
}

// With blocks of 4 and 6 bytes and offset 1, skipping 5 uses 3 bytes of the first and stops at
// offset 2 of the second.
int ByteStreamSkip(ByteStream* s, int64_t count)
{
    if (count < 0 || ByteStreamRemaining(s) < count)
        return -1;
    while (count > 0 && s->current) {
        int64_t left = int64_t(s->current->m_Length) - s->offset;
        if (count < left) {
            s->offset += uint32_t(count);
            return 0;
        }
        count -= left;
        // The reading point is parked behind the last byte with current still set, so a later push
        // is read on from the next block.
        if (!s->current->m_pNext) {
            s->offset = uint32_t(s->current->m_Length);
            return 0;
        }
        s->current = s->current->m_pNext;
        s->offset = 0;
    }
    return 0;
}

int ByteStreamSkipByte(ByteStream* s)
{
    while (s->current && s->offset >= uint32_t(s->current->m_Length)) {
        if (!s->current->m_pNext)
            return -1;
        s->current = s->current->m_pNext;
        s->offset = 0;
    }
    if (!s->current)
        return -1;
    ++s->offset;
    return 0;
}

int ByteStreamGet(ByteStream* s, uint8_t* buffer, int64_t count)
{
    // Peeking first makes the read all or nothing.
    if (ByteStreamPeek(s, buffer, count) != 0)
        return -1;
    return ByteStreamSkip(s, count);
}

int ByteStreamFindStartCode(const ByteStream* s, uint32_t* offset, const uint8_t* code, int codeLength,
                            StartCodeScanFn scan)
{
    if (!s->current || codeLength <= 0 || codeLength > 8)
        return -1;
    // Locate the block and position of the offset.
    const Block* b = s->current;
    int64_t at = int64_t(s->offset) + *offset;
    while (b && at >= b->m_Length) {
        at -= b->m_Length;
        b = b->m_pNext;
    }
    if (!b)
        return -1;
    // Failure links of the code: resuming one byte after a failed partial match.
    int fail[8] = {0};
    // For 00 00 01 the links are 0, 1, 0. On 00 00 00 01 the third zero falls back from 2 matched
    // to 1 and matches again, so the code is found at byte 1.
    for (int i = 1, k = 0; i < codeLength; ++i) {
        while (k > 0 && code[i] != code[k])
            k = fail[k - 1];
        if (code[i] == code[k])
            ++k;
        fail[i] = k;
    }
    int64_t examined = *offset; // bytes from the reading point up to b + at
    // Kept across blocks, so a code split between two is found. Searching for 00 00 01, 10 bytes
    // examined that end in 00 00 leave *offset at 8.
    int matched = 0;
    for (; b; b = b->m_pNext, at = 0) {
        const uint8_t* data = b->m_pData;
        int64_t length = b->m_Length;
        while (at < length) {
            // scan sees one block only, so it is used only while no partial match is pending. It
            // must look for the same bytes as code.
            if (scan && matched == 0 && length - at >= codeLength) {
                const uint8_t* found = scan(data + at, data + length);
                if (found < data + length) {
                    *offset = uint32_t(examined + (found - (data + at)));
                    return 0;
                }
                // Continue byte-wise with the last bytes, which may start a split code.
                int64_t resume = length - (codeLength - 1);
                examined += resume - at;
                at = resume;
            }
            uint8_t c = data[at];
            while (matched > 0 && c != code[matched])
                matched = fail[matched - 1];
            if (c == code[matched])
                ++matched;
            ++at;
            ++examined;
            if (matched == codeLength) {
                *offset = uint32_t(examined - codeLength);
                return 0;
            }
        }
    }
    *offset = uint32_t(examined - matched);
    return -1;
}
