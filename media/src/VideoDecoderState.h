#pragma once

struct AVCodec;
struct AVCodecContext;
struct AVFrame;

// What a video decoder hands its frame extractor for one frame.
struct VideoDecoderState
{
    const AVCodec* codec = nullptr;
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;
    bool sizedOnce = false;
    void* hwDecoder = nullptr; // a hardware decoder when one is in use; never on this platform
};
