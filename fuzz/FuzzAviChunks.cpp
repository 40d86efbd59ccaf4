// Reads arbitrary bytes as an AVI file's chunk tree from an in-memory stream and looks up
// the chunks the demuxer asks for: no input may crash the reader, recurse without end or
// load a chunk it has not bounded.
#include "media/src/LibAVI.h"
#include "media/src/MediaStatus.h"
#include "media/src/Stream.h"
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
class MemoryStream : public StreamBase
{
public:
    MemoryStream(const uint8_t* data, size_t size)
        : StreamBase(QStringLiteral("MemoryStream"), nullptr), m_pData(data), m_Size(int64_t(size))
    {
    }
    int Open(AccessBase*) override { return MediaStatus::ACCESS_OK; }
    int Read(uint8_t* buffer, int length) override
    {
        const int n = int(std::min<int64_t>(std::max(length, 0), m_Size - m_Pos));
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
    const uint8_t* m_pData;
    int64_t m_Size;
    int64_t m_Pos = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MemoryStream stream(data, size);
    AviChunk root;
    AVI_ReadRootChunks(&stream, &root);
    AviChunk* riff = AVI_FindChunk(&root, AviFourCC("RIFF"), 0);
    AviChunk* hdrl = AVI_FindChunk(riff, AviFourCC("hdrl"), 0);
    const int streams = AVI_CountChunks(hdrl, AviFourCC("strl"));
    for (int i = 0; i < streams; ++i) {
        AviChunk* strl = AVI_FindChunk(hdrl, AviFourCC("strl"), i);
        AVI_FindChunk(strl, AviFourCC("strh"), 0);
        AVI_FindChunk(strl, AviFourCC("strf"), 0);
        AVI_FindChunk(strl, AviFourCC("indx"), 0);
    }
    AVI_FindChunk(riff, AviFourCC("idx1"), 0);
    _AVI_ChunkFree(&stream, &root);
    return 0;
}
