#pragma once
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/common_lib/src/VideoPicPool.h"
#include <QList>
#include <QMutex>
#include <atomic>

class VideoPic;

// A picture control that lends pool pictures as a player does (a pool of 7) and lets
// each picture go once it is shown or dropped, counting both. Subclasses see every
// shown picture before it goes back to the pool.
class PoolPicSink : public PicCtrlIF
{
public:
    PoolPicSink();
    ~PoolPicSink() override;
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double,
                int64_t timeMs) override;
    int PicUnlock() override;
    int PicDisplay(bool show) override;
    int PicClear() override;
    int PicDropLast() override;

    int Shown() const { return m_Shown; }
    int Dropped() const { return m_Dropped; }

protected:
    // Called on the video output's thread for each shown picture, before its release.
    virtual void OnShown(VideoPic* picture);

private:
    VideoPicPool m_Pool;
    QMutex m_Mutex;
    QList<VideoPic*> m_ShowList;
    std::atomic<int> m_Shown{0};
    std::atomic<int> m_Dropped{0};
};
