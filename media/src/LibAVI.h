#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

class StreamBase;

// The RIFF chunk tree of an AVI file (OpenDML included). Every function returns 0 on
// success and AVI_FAILURE on failure; messages go to the log in category ULVO_PLAYER.
constexpr int AVI_FAILURE = -666;

struct AviIdx1Entry
{
    uint32_t id = 0;
    uint32_t flags = 0;
    uint32_t offset = 0;
    uint32_t size = 0;
};

struct AviIndxEntry
{
    uint64_t offset = 0; // super: 64-bit offset; standard: 32-bit offset
    uint32_t size = 0;
    uint32_t durationOrSecond = 0; // super: duration; two-field: offset of the second field
};

struct AviChunk
{
    uint32_t fourcc = 0;
    uint64_t size = 0;
    uint64_t pos = 0;
    AviChunk* next = nullptr;
    AviChunk* father = nullptr;
    AviChunk* first = nullptr;
    AviChunk* last = nullptr;

    uint32_t type = 0;      // RIFF, LIST
    uint32_t avih[14] = {}; // microseconds per frame ... streams, buffer, width, height
    uint32_t strh[12] =
        {}; // type, handler, flags, priority+language, initial frames, scale, rate, start, length, buffer, quality, sample size
    int category = 0;  // strf: 0 other, 1 video, 2 audio
    QByteArray format; // strf: bitmap info header or wave format header, then extra bytes
    QByteArray data;   // strd payload
    std::vector<AviIdx1Entry> idx1;
    uint16_t longsPerEntry = 0; // indx
    uint8_t indexSubType = 0;
    uint8_t indexType = 0;
    uint32_t entriesInUse = 0;
    uint32_t chunkId = 0;
    uint64_t baseOffset = 0;
    std::vector<AviIndxEntry> indx;
    QByteArray key; // INFO texts, strn
    QByteArray value;
};

// Indexes of the avih and strh values.
enum AviMainHeader { AVIH_US_PER_FRAME = 0, AVIH_FLAGS = 3, AVIH_TOTAL_FRAMES = 4, AVIH_STREAMS = 6 };
enum AviStreamHeader { STRH_TYPE = 0, STRH_HANDLER = 1, STRH_SCALE = 5, STRH_RATE = 6, STRH_SAMPLE_SIZE = 11 };

constexpr uint32_t AviFourCC(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) | (uint32_t(uint8_t(t[1])) << 8) | (uint32_t(uint8_t(t[2])) << 16) |
           (uint32_t(uint8_t(t[3])) << 24);
}

int AVI_ReadRootChunks(StreamBase* stream, AviChunk* root);
int _AVI_ChunkRead(StreamBase* stream, AviChunk* chunk, AviChunk* father);
int AVI_ChunkSkip(StreamBase* stream, AviChunk* chunk);
void _AVI_ChunkFree(StreamBase* stream, AviChunk* chunk);
AviChunk* AVI_FindChunk(AviChunk* chunk, uint32_t fourcc, int n);
int AVI_CountChunks(AviChunk* chunk, uint32_t fourcc);
void AVI_ChunkDumpDebug_level(AviChunk* chunk, int depth);
