#pragma once
#include "PoolPicSink.h"
#include <QColor>
#include <QList>
#include <QMutex>
#include <QSize>

// A picture sink that keeps a record of every picture shown: its time, size and a few
// sampled pixels.
class RecordingPicSink : public PoolPicSink
{
public:
    struct Shown
    {
        int64_t time = 0;
        QSize size;
        QRgb left = 0;  // pixel at 1/4 width, mid height
        QRgb right = 0; // pixel at 3/4 width, mid height
    };

    QList<Shown> ShownPictures();
    int ShownCount();
    int DroppedCount() { return Dropped(); }

protected:
    void OnShown(VideoPic* picture) override;

private:
    QMutex m_RecordMutex;
    QList<Shown> m_Record;
};
