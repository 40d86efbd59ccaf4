#pragma once
#include <QImage>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>

class BlockAverageRequest;
class BlockAverager;
class ImgBase;
class VideoPicPool;
struct SwsContext;

// One decoded picture in client memory: rows of 4 (or 3) bytes per pixel in the order
// blue, green, red, fourth, a QImage over the same buffer, and a hand-kept reference
// count. A pooled picture returns to its pool when the count reaches 0. m_Lock guards the
// count, the hand-back and the scaler.
class VideoPic
{
public:
    VideoPic() = default;
    ~VideoPic();
    VideoPic(const VideoPic&) = delete;
    VideoPic& operator=(const VideoPic&) = delete;

    int SetFormat(int width, int height, int bytesPerPixel, bool opaque, bool create);
    void CreateQImage(int format);
    QImage* GetQImage();
    void AddRef();
    void Release();
    void CopyRect(const VideoPic* source, const QRect& rect);
    void Paste(const VideoPic* source, const QPoint& topLeft);
    static void ReplaceRef(VideoPic* picture, VideoPic** slot);
    void FreeBuffer();
    // A new unpooled picture (deleted by the caller) with the source's size, depth and
    // pixels; null for a missing or empty source.
    static VideoPic* Clone(const VideoPic* source);
    // The target takes the source's format and pixels; false for a missing target or a
    // missing or empty source, which leave the target unchanged.
    static bool CopyFrom(VideoPic* target, const VideoPic* source);

    int GetRefCount();
    static int StrideFor(int width, int bytesPerPixel);

    uint8_t* m_pBuffer = nullptr;
    int m_ScaleDstWidth = 0;
    int m_ScaleDstHeight = 0;
    int m_ScaleSrcWidth = 0;
    int m_ScaleSrcHeight = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_LineBytes = 0;
    int m_BytesPerPixel = 0;
    int m_BufferSize = 0;
    int m_Stride = 0;
    QImage* m_pImage = nullptr;
    int m_ImageFormat = QImage::Format_RGB32;
    int64_t m_Stamp = 0;
    bool m_OverlayVisible = false;
    ImgBase* m_pRenderImage = nullptr;
    QMutex m_Lock;
    VideoPicPool* m_pPool = nullptr;
    int m_RefCount = 0;
    SwsContext* m_pScaler = nullptr;
    double m_FrameRate = 0;
    double m_SecondTiming = 0;
    int64_t m_TimeStamp = 0;
    // The detectors' working picture, made by the decoder from these pixels while it
    // converted them, when the picture's analysis asked for it; null otherwise. Whoever
    // changes the pixels drops it.
    std::shared_ptr<BlockAverager> m_pBlockAverages;
    // When the decoder took the picture to fill (ms, GetCurrentMSecs), 0 for others.
    int64_t m_LockedMs = 0;
    // Where the analysis of this picture asks the player that filled it for the working
    // picture of the next one; null for pictures of no player. Lives as long as the player.
    BlockAverageRequest* m_pAverageRequest = nullptr;
};
