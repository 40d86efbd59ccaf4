#pragma once
#include <QString>

// Streams played by the engine alone into picture sinks: the headless reference of the
// benchmarks that show the same streams in tiles or windows.
struct HeadlessRun
{
    double seconds = 0;
    double cpuSeconds = 0;
    long long pictures = 0; // decoded by all streams together in the measured time
};

// Plays `count` copies of the address, lets them settle for settleMs, then measures for
// `seconds` and stops them.
HeadlessRun PlayHeadlessStreams(const QString& url, int count, int settleMs, int seconds);
