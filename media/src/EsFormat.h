#pragma once
#include <QByteArray>
#include <cstdint>

enum ES_CATEGORY { UNKNOWN_ES = 0, VIDEO_ES = 1, AUDIO_ES = 2, SPU_ES = 3, NAV_ES = 4 };

struct AudioFormatInfo
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    int bytesPerFrame = 0;
    int frameLength = 0; // samples per frame
};

struct VideoFormatInfo
{
    int width = 0;
    int height = 0;
    int frameRate = 0;
    int frameRateBase = 0;
    int aspect = 0; // display aspect × 432000
    int visibleWidth = 0;
    int visibleHeight = 0;
    int bitsPerPixel = 0;
    int sarNum = 0; // sample aspect, 0 unknown
    int sarDen = 0;
    // Colour description, 0 unknown: primaries 2 BT.601, 3 BT.709, 4 BT.2020; transfer
    // 1 linear, 2 gamma 2.2, 3 BT.709; matrix 1 BT.601, 2 BT.709, 3 BT.2020.
    int colourPrimaries = 0;
    int transfer = 0;
    int matrix = 0;
    bool fullRange = false;
};

// Format of one elementary stream, filled by a reader and read by the decoder.
// The extra data (codec configuration) is owned and copied with the record.
struct EsFormat
{
    int category = UNKNOWN_ES;
    uint32_t codec = 0;
    uint32_t sourceFourcc = 0;
    int id = 0;
    AudioFormatInfo audio;
    VideoFormatInfo video;
    int bitrate = 0;
    int packetized = 1;
    QByteArray extra;

    void Init(int newCategory);
    void Copy(const EsFormat& other) { *this = other; }
    void Clean() { extra.clear(); }
    int ExtraSize() const { return extra.size(); }
};
