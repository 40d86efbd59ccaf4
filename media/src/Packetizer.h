#pragma once

#include <cstdint>

class Block;
class Mpeg4Stream;

// Most bytes a packetizer gathers for one picture; a stream that never completes one (no
// I picture, no next start code) loses what it gathered rather than growing without end.
constexpr int64_t kMaxPendingPictureBytes = 16 * 1024 * 1024;

// Cuts the elementary data of one network track into whole frames. The working state
// lives in the track it serves; one packetizer runs on its reader's thread.
class Packetizer
{
public:
    virtual ~Packetizer() = default;
    // 0 when the track's codec is handled, -1 otherwise.
    virtual int Open(Mpeg4Stream* stream) = 0;
    virtual void Close(Mpeg4Stream* stream) = 0;
    // Takes the block of *block; may hand back a block with unused bytes through it and
    // clears it once consumed. Returns one output (possibly a chain) or none.
    virtual Block* Packetize(Mpeg4Stream* stream, Block** block) = 0;
};
