#pragma once
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/common_lib/src/VideoPicPool.h"
#include <QColor>
#include <QList>
#include <QMutex>
#include <QSize>

// A picture control that keeps a record of every picture shown: its time, size and a
// few sampled pixels. Pictures come from a pool of 7, as a player's do.
class RecordingPicSink : public PicCtrlIF
{
public:
    struct Shown
    {
        int64_t time = 0;
        QSize size;
        QRgb left = 0;  // pixel at 1/4 width, mid height
        QRgb right = 0; // pixel at 3/4 width, mid height
    };

    RecordingPicSink();
    ~RecordingPicSink() override;
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double, int64_t timeMs) override;
    int PicUnlock() override;
    int PicDisplay(bool show) override;
    int PicClear() override;
    int PicDropLast() override;

    QList<Shown> ShownPictures();
    int ShownCount();
    int DroppedCount();

private:
    VideoPicPool m_Pool;
    QMutex m_Mutex;
    QList<VideoPic*> m_ShowList;
    QList<Shown> m_Shown;
    int m_Dropped = 0;
};
