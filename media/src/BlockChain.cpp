/*
 * Builds, joins, copies and frees singly linked chains of blocks. A chain is owned through its
 * first block, and appending hands the added blocks over to it. ChainGather consumes its input,
 * while BlockDuplicate leaves its source alone.
 */
#include "media/src/BlockChain.h"
#include "media/src/Block.h"
#include <cstring>

namespace {
// Length, data and m_pNext are left out: the constructor sets the first two, and the new block
// must not point into the source's chain.
void CopyProperties(Block* to, const Block* from)
{
    to->m_Pts = from->m_Pts;
    to->m_Dts = from->m_Dts;
    to->m_Time = from->m_Time;
    to->m_Flags = from->m_Flags;
    to->m_Position = from->m_Position;
    to->m_Session = from->m_Session;
    to->m_FrameNo = from->m_FrameNo;
    to->m_FrameRate = from->m_FrameRate;
    to->m_Duration = from->m_Duration;
}
} // namespace

// Walks from the first block on each call; block may itself be a chain.
void ChainAppend(Block** chain, Block* block)
{
    if (!chain || !block)
        return;
    Block** link = chain;
    while (*link)
        link = &(*link)->m_pNext;
    *link = block;
}

void ChainLastAppend(Block*** tail, Block* block)
{
    if (!tail || !*tail || !block)
        return;
    **tail = block;
    while (block->m_pNext)
        block = block->m_pNext;
    *tail = &block->m_pNext;
}

// The chain is released on failure too, when the sum exceeds a 32-bit length or memory runs out,
// so after null the old pointer must not be used.
Block* ChainGather(Block* chain)
{
    if (!chain || !chain->m_pNext)
        return chain;
    int count = 0;
    int64_t size = 0;
    ChainProperties(chain, &count, &size);
    if (size > INT32_MAX) {
        ChainRelease(chain);
        return nullptr;
    }
    Block* joined = new Block(int(size));
    if (!joined->m_pData && size > 0) {
        delete joined;
        ChainRelease(chain);
        return nullptr;
    }
    CopyProperties(joined, chain);
    // Cleared because the first block's duration was just copied and the loop adds it again.
    joined->m_Duration = 0;
    int at = 0;
    for (const Block* b = chain; b; b = b->m_pNext) {
        joined->m_Duration += b->m_Duration;
        if (b->m_Length > 0)
            std::memcpy(joined->m_pData + at, b->m_pData, size_t(b->m_Length));
        at += b->m_Length;
    }
    ChainRelease(chain);
    return joined;
}

void ChainProperties(const Block* chain, int* count, int64_t* size)
{
    int n = 0;
    int64_t bytes = 0;
    for (const Block* b = chain; b; b = b->m_pNext) {
        ++n;
        bytes += b->m_Length;
    }
    if (count)
        *count = n;
    if (size)
        *size = bytes;
}

void ChainRelease(Block* chain)
{
    while (chain) {
        Block* next = chain->m_pNext;
        delete chain;
        chain = next;
    }
}

Block* BlockDuplicate(const Block* block)
{
    if (!block)
        return nullptr;
    Block* copy = new Block(block->m_Length, block->m_pData);
    CopyProperties(copy, block);
    return copy;
}
