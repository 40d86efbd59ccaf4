#pragma once
#include <cstdint>
#include <memory>
#include <utility>

class BlockAverager;

class ImgBase;

// The player's picture control: lends picture buffers to the media engine's video output
// (PicLock/PicUnlock on the decoder thread) and shows or drops them (PicDisplay on the
// output thread). Results: 0x6000 success, 0x6001 failure. The pending image slot carries
// the renderer image of the next picture; the control owns what it holds there.
class PicCtrlIF
{
public:
    virtual ~PicCtrlIF();
    virtual int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double ratioX, double ratioY,
                        int64_t timeMs) = 0;
    virtual int PicUnlock() = 0;
    virtual int PicDisplay(bool show) = 0;
    virtual int PicClear() = 0;
    virtual int PicDropLast() = 0;

    // Replaces the pending image, deleting the one still held.
    void SetPendingImage(ImgBase* image);
    // Hands the pending image over to the caller.
    ImgBase* TakePendingImage();
    // The averager of the picture the last successful PicLock lent, when the picture's
    // analysis asked for its working picture: the conversion adds the rows it writes.
    // Set by PicLock, taken by the video output on the same (decoder) thread.
    void SetLockedAverager(std::shared_ptr<BlockAverager> averager) { m_pLockedAverager = std::move(averager); }
    std::shared_ptr<BlockAverager> TakeLockedAverager() { return std::move(m_pLockedAverager); }

private:
    ImgBase* m_pPendingImage = nullptr;
    std::shared_ptr<BlockAverager> m_pLockedAverager;
};
