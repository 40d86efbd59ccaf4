#pragma once
#include <cstdint>

struct AVCodecParameters;
struct EsFormat;

// Formats of the video and audio media of an RTSP session, from what the session's
// description gave the library. False when the codec is not one the player takes.
bool RtspVideoFormat(const AVCodecParameters* par, EsFormat* format);
bool RtspAudioFormat(const AVCodecParameters* par, EsFormat* format);
