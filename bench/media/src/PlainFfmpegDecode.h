#pragma once
#include <QByteArray>
#include <QList>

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
