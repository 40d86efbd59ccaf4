#pragma once
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <vector>

struct AVFrame;
struct SwsContext;

// The reference: libavcodec on one thread and swscale to BGRA, fed the same access units
// the server sends, with nothing else around it.
struct PlainResult
{
    int frames = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

QList<QByteArray> SplitAccessUnits(const QByteArray& annexB);
PlainResult DecodePlain(const QList<QByteArray>& units);
double ProcessCpuSeconds();
double PeakMemoryMiB();
// Converts a decoded picture to BGRA in *bgra as plain FFmpeg use does (swscale, fast
// bilinear), keeping the scaler in *sws across pictures.
void ConvertToBgra(SwsContext** sws, const AVFrame* frame, std::vector<uint8_t>* bgra);
