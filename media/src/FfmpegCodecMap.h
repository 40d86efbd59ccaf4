#pragma once
#include <QMutex>
#include <cstdint>

extern "C" {
#include <libavcodec/codec_id.h>
}

// One row of the map from a stream's FourCC to an FFmpeg decoder.
struct FfmpegCodecEntry
{
    uint32_t fourcc;
    AVCodecID codec;
    int type; // 1 video, 2 audio
    const char* description;
};

// First row with exactly this FourCC (case matters), or null after logging.
const FfmpegCodecEntry* GetFfmpegCodec(uint32_t fourcc);
int FfmpegCodecTableSize();
const FfmpegCodecEntry* FfmpegCodecTable();

// Codec registration, once per process.
void RegisterFfmpegCodecs();

// Held while a video (or audio) codec context is opened or freed.
QMutex& VideoCodecLock();
QMutex& AudioCodecLock();
