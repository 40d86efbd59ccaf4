#pragma once
#include "media/src/EsFormat.h"
#include <cstdint>
#include <vector>

class ES;
class GlobalInfoBase;
struct Mp4Box;

// One chunk of a track: where it lies, which samples it holds and the runs of decoding
// times (and composition offsets) that cover them, in track ticks.
struct Mp4Chunk
{
    uint64_t offset = 0;
    uint32_t sampleDescriptionIndex = 0; // from 1
    uint32_t sampleCount = 0;
    uint32_t firstSample = 0;
    uint64_t firstDts = 0;
    uint64_t lastDts = 0;
    std::vector<uint32_t> dtsCount;
    std::vector<uint32_t> dtsDelta;
    std::vector<uint32_t> ctsCount;
    std::vector<int32_t> ctsOffset;
    bool hasCts = false;
};

// The index of one track and its reading position. Times handed out are microseconds.
struct Mp4Track
{
    enum Flags : uint32_t { USABLE = 0x1, ENABLED = 0x2, CHAPTER = 0x8 };

    uint32_t trackId = 0;
    uint32_t flags = 0;
    EsFormat format;
    int32_t displayWidth = 0;
    int32_t displayHeight = 0;
    uint64_t timescale = 0;
    int32_t editIndex = 0;
    int64_t editStart = 0; // movie ticks
    Mp4Box* elst = nullptr;
    uint32_t sample = 0;
    uint32_t chunk = 0;
    std::vector<Mp4Chunk> chunks;
    uint32_t sampleCount = 0;
    uint32_t sampleSize = 0;
    std::vector<uint32_t> sampleSizes;
    Mp4Box* stbl = nullptr;
    Mp4Box* stsd = nullptr;
    Mp4Box* sampleEntry = nullptr;
    ES* es = nullptr;
    uint64_t nextPos = 0;
    bool endSent = false; // the end marker went to the decoder

    // Shared with the movie: ticks per second of the edit list, and the pipeline the
    // elementary stream belongs to.
    uint64_t movieTimescale = 0;
    GlobalInfoBase* registry = nullptr;
};

// a × b / c without overflow on the way, clamped to 64 bits; 0 when c is 0.
int64_t Mp4MulDiv(int64_t a, int64_t b, int64_t c);

int TrackCreateChunksIndex(Mp4Track* track);
int TrackCreateSamplesIndex(Mp4Track* track);
int64_t MP4_TrackDts(const Mp4Track& track);
// The decoding time before negative times are raised to 0, so that a picture shown
// after an edit's start keeps its place among the others.
int64_t MP4_TrackDtsSigned(const Mp4Track& track);
int64_t MP4_TrackPtsOffset(const Mp4Track& track);
uint64_t MP4_TrackSamplePos(const Mp4Track& track);
uint32_t MP4_TrackSampleBytes(const Mp4Track& track);
int MP4_TrackNextSample(Mp4Track* track);
void MP4_TrackSetELST(Mp4Track* track, int64_t timeUs);
int TrackTimeToSampleChunk(Mp4Track* track, int64_t timeUs, uint32_t* chunk, uint32_t* sample);
int TrackGotoChunkSample(Mp4Track* track, uint32_t chunk, uint32_t sample);
void TrackFrameRate(const Mp4Track& track, EsFormat* format, uint32_t sampleDescriptionIndex, uint32_t chunk);
int64_t TrackEndTimeMs(std::vector<Mp4Track>& tracks, int category, uint64_t movieDuration, uint64_t movieTimescale);
bool ReduceFraction(uint32_t* num, uint32_t* den, uint64_t n, uint64_t d, uint64_t bound);

// The elementary-stream format of the sample entry a chunk points to and, given an out
// pointer, the stream with its decoder.
int TrackCreateES(Mp4Track* track, uint32_t chunk, ES** out);
