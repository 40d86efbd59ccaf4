#pragma once
#include "lib/Punch/TunnelFrame.h"

#include <functional>

// The tunnel's stream of frames, reassembled in a fixed buffer: frames are received
// one at a time (header, then payload) and handed out in order. Receiving pauses once
// complete frames reach past the pause mark and resumes when handing out has moved
// the rest back to the start, so the buffer never grows.
// Plain bytes in, frames out: the tunnel feeds it from its UDT socket, tests and the
// fuzz target from memory. Used by one thread.
namespace LibPunch {

class TunnelReceiveBuffer
{
public:
    static constexpr int kCapacity = 11264;
    static constexpr int kPauseMark = 9856;

    // Receives up to `length` bytes into `buffer`: the count, 0 when nothing is
    // available now, or -1 on failure.
    using Source = std::function<int(char* buffer, int length)>;

    // Bytes received, 0 when nothing was (or while paused), -1 on a receive failure or
    // an invalid frame header.
    int ReceiveFrames(const Source& source);
    // The next complete frame; the payload pointer stays valid until the next call.
    bool NextFrame(FrameHeader& header, const unsigned char*& payload);

    bool IsPaused() const { return m_paused; }
    // Bytes held beyond the frames already handed out.
    int Pending() const { return m_fill - m_handOut; }

private:
    // Once the frames handed out reach past the pause mark, the rest moves back to the
    // start and receiving resumes. Done at the start of the next call, so the payload
    // handed out last stays where it is until then.
    void Compact();
    // Receives until `target` bytes lie beyond the frame-complete offset; -1 on failure.
    int ReceiveUpTo(const Source& source, int target);

    unsigned char m_data[kCapacity] = {};
    int m_handOut = 0;
    int m_complete = 0;
    int m_fill = 0;
    bool m_paused = false;
};

}
