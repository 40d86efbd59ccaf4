/*
 * Serves a caller's byte buffer through the StreamBase interface, with one position that Read and
 * Seek move and Peek leaves alone.
 */
#pragma once
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstdint>
#include <cstring>

// The fuzz input as the seekable stream a file demuxer reads.
class FuzzMemoryStream : public StreamBase
{
public:
    FuzzMemoryStream(const uint8_t* data, size_t size)
        : StreamBase(QStringLiteral("MemoryStream"), nullptr), m_pData(data), m_Size(int64_t(size))
    {
    }
    int Open(AccessBase*) override { return MediaStatus::ACCESS_OK; }
    int Read(uint8_t* buffer, int length) override
    {
        // With 10 bytes, position 8 and length 5, n is 2; a negative length gives 0.
        const int n = int(std::min<int64_t>(std::max(length, 0), m_Size - m_Pos));
        // A null buffer skips: nothing is copied, yet the position still moves by n.
        if (buffer && n > 0)
            std::memcpy(buffer, m_pData + m_Pos, size_t(n));
        m_Pos += n;
        return n;
    }
    int Peek(const uint8_t** pointer, int length) override
    {
        *pointer = m_pData + m_Pos;
        return int(std::min<int64_t>(std::max(length, 0), m_Size - m_Pos));
    }
    int Seek(int64_t position) override
    {
        // The size itself is a valid target, so m_Size - m_Pos never goes negative.
        if (position < 0 || position > m_Size)
            return MediaStatus::ACCESS_FAILED;
        m_Pos = position;
        return MediaStatus::ACCESS_OK;
    }
    bool IsEnd() override { return m_Pos >= m_Size; }
    void Abort() override {}
    int64_t GetPos() override { return m_Pos; }
    int64_t GetSize() override { return m_Size; }

private:
    // Borrowed, not copied: the buffer must outlive the stream and any pointer Peek gave out.
    const uint8_t* m_pData;
    int64_t m_Size;
    int64_t m_Pos = 0;
};
