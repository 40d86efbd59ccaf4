#pragma once
#include <QString>

class PicCtrlIF;

struct FileRunResult
{
    bool opened = false;
    int units = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Plays a local H.264 file (Annex B) through the engine without a server: the file
// access module and the buffered stream read it, its access units go into a video
// elementary stream with the FFmpeg decoder and the video output, and every picture
// reaches the sink at full speed (no clock wait). Returns when all pictures are shown,
// when no more come out once the queue is empty (reordered pictures the codec keeps),
// or after maxSeconds.
FileRunResult PlayFileThroughEngine(const QString& path, PicCtrlIF* sink, int (*shown)(PicCtrlIF*), int maxSeconds);
