#pragma once
#include "media/common_lib/src/PicCtrlIF.h"
#include "media/common_lib/src/VideoPicPool.h"
#include <QList>
#include <QMutex>
#include <atomic>

// A picture control that lends pool pictures as a player does and throws every picture
// away when it is shown, counting it.
class NullPicSink : public PicCtrlIF
{
public:
    NullPicSink();
    ~NullPicSink() override;
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double, double, int64_t) override;
    int PicUnlock() override;
    int PicDisplay(bool show) override;
    int PicClear() override;
    int PicDropLast() override;
    int Shown() const { return m_Shown; }
    int Dropped() const { return m_Dropped; }

private:
    VideoPicPool m_Pool;
    QMutex m_Mutex;
    QList<class VideoPic*> m_ShowList;
    std::atomic<int> m_Shown{0};
    std::atomic<int> m_Dropped{0};
};
