#pragma once
#include "PlainFfmpegDecode.h"
#include <QString>
#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// The reference side of the player benchmarks: libavformat reading a recording's address
// (over HTTP from the local test server) with the video stream's decoder open on one
// thread, as the player decodes, and every picture converted to BGRA. Nothing else around it.
class PlainUrlInput
{
public:
    PlainUrlInput();
    ~PlainUrlInput();
    PlainUrlInput(const PlainUrlInput&) = delete;
    PlainUrlInput& operator=(const PlainUrlInput&) = delete;

    bool Open(const QString& url);
    // Seeks to the key picture at or before ms and empties the decoder.
    void SeekBefore(int64_t ms);
    // Decodes the next picture of the video stream and converts it to BGRA; false at the end
    // or on an error. *ms is the picture's time.
    bool NextPicture(int64_t* ms);

private:
    bool Receive(int64_t* ms);

    AVFormatContext* m_pFormat = nullptr;
    AVCodecContext* m_pCodec = nullptr;
    AVStream* m_pStream = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    SwsContext* m_pSws = nullptr;
    std::vector<uint8_t> m_Bgra;
    int m_nIndex = -1;
    bool m_blDraining = false;
};

// Every picture of the address decoded and converted as fast as it can be: pictures and
// the wall time they took.
PlainResult DecodeUrlPlain(const QString& url);
