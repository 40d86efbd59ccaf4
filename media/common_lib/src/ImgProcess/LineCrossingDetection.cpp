/*
 * Runs the frame loop that derived line detectors plug their own steps into. ProcessFrame scales
 * the frame down, builds the buffers if m_bReady is false and lets the derived class prepare the
 * picture; the frame then either teaches the background or passes through the detection steps.
 * Init, Reset and a changed frame size just clear m_bReady, so the rebuilding waits for the next
 * usable frame.
 */
#include "media/common_lib/src/ImgProcess/LineCrossingDetection.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include <algorithm>
#include <cstdlib>
#include <vector>

bool LineCrossingDetection::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    Detection::SetParam(param);
    m_bReady = false;
    return true;
}

bool LineCrossingDetection::Reset()
{
    m_bReady = false;
    return true;
}

// The direction runs from p1 to p2, so swapping the points flips the sign of both differences.
void LineCrossingDetection::SetLine(const QPoint& p1, const QPoint& p2)
{
    m_nLineX1 = p1.x();
    m_nLineY1 = p1.y();
    m_nLineX2 = p2.x();
    m_nLineY2 = p2.y();
    m_nLineDX = m_nLineX2 - m_nLineX1;
    m_nLineDY = m_nLineY2 - m_nLineY1;
}

// No square root is taken, so compare with a squared limit: offsets 3 and 4 give 25, not 5.
int LineCrossingDetection::SquaredDistance(const QPoint& a, const QPoint& b)
{
    const int dx = a.x() - b.x();
    const int dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

bool LineCrossingDetection::IsNear(const QPoint& a, const QPoint& b, int dx, int dy)
{
    return std::abs(a.x() - b.x()) <= dx && std::abs(a.y() - b.y()) <= dy;
}

// Starts counting and learning from zero, with both pictures allocated anew in the working size.
// The counters belong to the caller's result, which is why ProcessFrame stores m_pResult before
// calling this.
void LineCrossingDetection::InitBuffers()
{
    if (m_pResult) {
        m_pResult->m_nInCount = 0;
        m_pResult->m_nOutCount = 0;
    }
    m_nWorkArea = m_nWorkWidth * m_nWorkHeight;
    m_CurPic.FreeBuffer();
    m_BgPic.FreeBuffer();
    m_CurPic.m_Width = m_BgPic.m_Width = 0;
    m_CurPic.SetFormat(m_nWorkWidth, m_nWorkHeight, 3, true, true);
    m_BgPic.SetFormat(m_nWorkWidth, m_nWorkHeight, 3, true, true);
    m_nLearnCount = 0;
    m_nGreySum = 0;
    m_nPrevGreySum = 0;
}

void LineCrossingDetection::ExtractGrey(int byteIndex)
{
    unsigned sum = 0;
    // The two differences are the padding bytes at the end of a row in the source and in the
    // target.
    ExtractGreyPlane(m_pWorkPic.get(), &m_CurPic, m_nWorkWidth, m_nWorkHeight, byteIndex,
                     m_pWorkPic->m_Stride - m_nWorkWidth * m_pWorkPic->m_BytesPerPixel,
                     m_CurPic.m_Stride - m_nWorkWidth * m_CurPic.m_BytesPerPixel, &sum);
    m_nGreySum = static_cast<int>(sum);
}

void LineCrossingDetection::SmoothPlane(int b, int sharpenInto)
{
    for (int y = 1; y < m_nWorkHeight - 1; ++y) {
        for (int x = 1; x < m_nWorkWidth - 1; ++x) {
            const int tl = CurPixel(x - 1, y - 1)[b], t = CurPixel(x, y - 1)[b], tr = CurPixel(x + 1, y - 1)[b];
            const int l = CurPixel(x - 1, y)[b], m = CurPixel(x, y)[b], r = CurPixel(x + 1, y)[b];
            const int bl = CurPixel(x - 1, y + 1)[b], bo = CurPixel(x, y + 1)[b], br = CurPixel(x + 1, y + 1)[b];
            // The weights add up to 16, hence the shift by 4. A pixel of 100 among neighbours of
            // 60 gives 1120 >> 4 = 70, and its sharpened value is 300 - 140 = 160.
            const int smooth = (tl + 2 * t + tr + 2 * l + 4 * m + 2 * r + bl + 2 * bo + br) >> 4;
            uint8_t* p = CurPixel(x, y);
            p[b] = static_cast<uint8_t>(smooth);
            if (sharpenInto >= 0)
                p[sharpenInto] = static_cast<uint8_t>(std::clamp(3 * m - 2 * smooth, 0, 255));
        }
    }
}

// Adds a quarter of the current grey, so four calls add up to about the mean: four frames of 203
// give 4 x 50 = 200. The sum cannot exceed 4 x 63 = 252 and fits the byte, provided the first call
// starts from zero.
void LineCrossingDetection::LearnBackground()
{
    if (m_nLearnCount == 0 && m_BgPic.m_pBuffer)
        std::fill(m_BgPic.m_pBuffer, m_BgPic.m_pBuffer + m_BgPic.m_BufferSize, 0);
    for (int y = 0; y < m_nWorkHeight; ++y) {
        for (int x = 0; x < m_nWorkWidth; ++x)
            BgPixel(x, y)[0] = static_cast<uint8_t>(BgPixel(x, y)[0] + (CurPixel(x, y)[0] >> 2));
    }
}

bool LineCrossingDetection::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result) {
        m_bReady = false;
        return false;
    }
    m_pResult = result;
    ClearResult(result);
    if (!UpdateFrameSize(frame))
        m_bReady = false;
    m_pWorkPic.reset(Downscale(frame));
    if (!m_pWorkPic)
        return false;
    if (!m_bReady) {
        InitBuffers();
        m_bReady = true;
    }
    // The derived steps address pixels by the working size, so both buffers and the scaled picture
    // must match it.
    if (!m_CurPic.m_pBuffer || !m_BgPic.m_pBuffer || m_pWorkPic->m_Width != m_nWorkWidth ||
        m_pWorkPic->m_Height != m_nWorkHeight) {
        m_pWorkPic.reset();
        return false;
    }
    PrepareFrame();
    // The sums cover the whole working area, so the limit on the mean is multiplied by it. The
    // frame that causes the jump is already the first one learnt again.
    if (std::abs(m_nPrevGreySum - m_nGreySum) > 64 * m_nWorkArea)
        m_nLearnCount = 0;
    // While learning, the frame succeeds with a cleared result.
    if (m_nLearnCount < 4) {
        LearnBackground();
        m_pWorkPic.reset();
        ++m_nLearnCount;
        return true;
    }
    MarkChanges();
    FindObjects();
    TrackObjects();
    UpdateBackground();
    m_pWorkPic.reset();
    return true;
}
