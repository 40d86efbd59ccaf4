#pragma once
#include <cstdint>

class Block;

// Reads across a chain of blocks as if it were one buffer, without joining them. Owns
// every block of its chain. The reading point is (current block, offset into it).
struct ByteStream
{
    Block* chain = nullptr;
    Block* current = nullptr;
    uint32_t offset = 0;
};

// Finds 00 00 01 in [begin, end): the first position, as a byte-wise search would give.
using StartCodeScanFn = const uint8_t* (*)(const uint8_t* begin, const uint8_t* end);
const uint8_t* FindAnnexBStartCode(const uint8_t* begin, const uint8_t* end);

void ByteStreamInit(ByteStream* s);
void ByteStreamPush(ByteStream* s, Block* block);
void ByteStreamFlush(ByteStream* s);
void ByteStreamEmpty(ByteStream* s);
Block* ByteStreamPop(ByteStream* s);
// Unread bytes held from the reading point on.
int64_t ByteStreamRemaining(const ByteStream* s);
int ByteStreamWait(const ByteStream* s, int64_t count);
int ByteStreamSkip(ByteStream* s, int64_t count);
int ByteStreamSkipByte(ByteStream* s);
int ByteStreamPeek(const ByteStream* s, uint8_t* buffer, int64_t count);
int ByteStreamPeekAt(const ByteStream* s, int64_t skip, uint8_t* buffer, int64_t count);
int ByteStreamGet(ByteStream* s, uint8_t* buffer, int64_t count);
// Searches code from *offset bytes past the reading point. Found: *offset is the code's
// first byte, 0. Not found: *offset is behind the last byte examined less an unfinished
// partial match (so a code split over the end is found by the next search), -1.
int ByteStreamFindStartCode(const ByteStream* s, uint32_t* offset, const uint8_t* code, int codeLength,
                            StartCodeScanFn scan);
