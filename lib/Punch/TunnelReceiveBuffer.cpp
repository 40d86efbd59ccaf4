#include "lib/Punch/TunnelReceiveBuffer.h"

#include <algorithm>
#include <cstring>

namespace LibPunch {

int TunnelReceiveBuffer::ReceiveUpTo(const Source& source, int target)
{
    const int have = m_fill - m_complete;
    const int want = std::min(target - have, kCapacity - m_fill);
    if (want <= 0)
        return 0;
    const int received = source(reinterpret_cast<char*>(m_data + m_fill), want);
    if (received < 0)
        return -1;
    m_fill += std::min(received, want);
    return std::min(received, want);
}

void TunnelReceiveBuffer::Compact()
{
    if (m_handOut <= kPauseMark)
        return;
    const int shift = m_handOut;
    std::memmove(m_data, m_data + shift, m_fill - shift);
    m_handOut -= shift;
    m_complete -= shift;
    m_fill -= shift;
    m_paused = false;
}

int TunnelReceiveBuffer::ReceiveFrames(const Source& source)
{
    Compact();
    if (m_paused)
        return 0;
    int total = 0;
    int received = ReceiveUpTo(source, kFrameHeaderSize);
    if (received < 0)
        return -1;
    total += received;
    if (m_fill - m_complete >= kFrameHeaderSize) {
        FrameHeader header;
        if (!DecodeFrameHeader(m_data + m_complete, header))
            return -1;
        const int frameSize = kFrameHeaderSize + header.length;
        if (m_fill - m_complete < frameSize) {
            received = ReceiveUpTo(source, frameSize);
            if (received < 0)
                return -1;
            total += received;
        }
        if (m_fill - m_complete >= frameSize)
            m_complete += frameSize;
    }
    if (m_complete > kPauseMark)
        m_paused = true;
    return total;
}

bool TunnelReceiveBuffer::NextFrame(FrameHeader& header, const unsigned char*& payload)
{
    Compact();
    if (m_complete - m_handOut < kFrameHeaderSize)
        return false;
    // Headers below the complete offset were checked when they arrived.
    DecodeFrameHeader(m_data + m_handOut, header);
    payload = m_data + m_handOut + kFrameHeaderSize;
    m_handOut += kFrameHeaderSize + header.length;
    return true;
}

}
