#pragma once
#include <cstdint>

class Block;

// Chains of blocks linked through their next pointers, as the packetizers build them.
void ChainAppend(Block** chain, Block* block);
// Appends at a remembered tail link and moves the tail behind what was appended.
void ChainLastAppend(Block*** tail, Block* block);
// One block holding the whole chain: a single block is returned as it is; otherwise a new
// block with the joined data and the first block's flags and times. The chain is released.
Block* ChainGather(Block* chain);
void ChainProperties(const Block* chain, int* count, int64_t* size);
void ChainRelease(Block* chain);
Block* BlockDuplicate(const Block* block);
