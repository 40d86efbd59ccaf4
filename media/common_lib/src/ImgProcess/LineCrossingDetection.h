#pragma once
#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/VideoPic.h"
#include <QPoint>
#include <memory>

// Shared plan of the tally counter and the virtual fence: a grey working picture
// compared with a background learnt from four frames and then adapted; a jump of the
// mean grey by more than 64 learns it anew. The line is in working pixels.
class LineCrossingDetection : public Detection
{
public:
    bool Init(int frameWidth, int frameHeight, int sensitivity, int param) override;
    bool Reset() override;
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override;
    void SetLine(const QPoint& p1, const QPoint& p2);
    int GetLearnCount() const { return m_nLearnCount; }

    static int SquaredDistance(const QPoint& a, const QPoint& b);
    static bool IsNear(const QPoint& a, const QPoint& b, int dx, int dy);

protected:
    virtual void InitBuffers();
    virtual void PrepareFrame() = 0;
    virtual void MarkChanges() = 0;
    virtual void FindObjects() = 0;
    virtual void TrackObjects() = 0;
    virtual void UpdateBackground() = 0;
    // Grey of the working picture into byteIndex of m_CurPic, its sum into m_nGreySum.
    void ExtractGrey(int byteIndex);
    // The 3 x 3 binomial smoothing of byteIndex in place over the inner pixels; with
    // sharpenInto >= 0 that byte receives 3 x the old value - 2 x the smoothed one.
    void SmoothPlane(int byteIndex, int sharpenInto);
    void LearnBackground();
    uint8_t* CurPixel(int x, int y) { return PixelOf(&m_CurPic, x, y); }
    uint8_t* BgPixel(int x, int y) { return PixelOf(&m_BgPic, x, y); }
    static uint8_t* PixelOf(VideoPic* picture, int x, int y)
    {
        return picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride +
               static_cast<ptrdiff_t>(x) * picture->m_BytesPerPixel;
    }
    QPoint FramePoint(const QPoint& working) const { return QPoint(working.x() * m_nScaleX, working.y() * m_nScaleY); }

    VideoPic m_BgPic;
    VideoPic m_CurPic;
    std::unique_ptr<VideoPic> m_pWorkPic;
    DetectResult* m_pResult = nullptr;
    int m_nLearnCount = 0;
    int m_nGreySum = 0;
    int m_nPrevGreySum = 0;
    int m_nWorkArea = 0;
    int m_nLineX1 = 0, m_nLineY1 = 0, m_nLineX2 = 0, m_nLineY2 = 0;
    int m_nLineDX = 0, m_nLineDY = 0;
    int m_nDiffThreshold = 48;
    bool m_bReady = false;
};
