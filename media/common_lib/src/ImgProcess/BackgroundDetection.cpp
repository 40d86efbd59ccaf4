/*
 * Keeps a learnt background picture for detectors to compare frames with. LearnStep builds it by
 * summing a fraction of each picture; later frames end in FinishFrame, which copies the given
 * boxes into it after a run of alarmed frames and then lets CountFrame creep it. Both phases share
 * m_nFrameCount, where 0 makes LearnStep create a new background.
 */
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>

namespace {
bool SameFormat(const VideoPic* a, const VideoPic* b)
{
    return a && b && a->m_pBuffer && b->m_pBuffer && a->m_Width == b->m_Width && a->m_Height == b->m_Height &&
           a->m_BytesPerPixel == b->m_BytesPerPixel;
}
} // namespace

int BackgroundDetection::HoldFramesFor(int value)
{
    // Both divisions truncate: 1 gives 6, 4 gives 15 / 10 = 1, and values from 7 up give 0.
    return value > 0 ? (60 / value) / 10 : 60;
}

bool BackgroundDetection::RegionCoversWork() const
{
    return static_cast<int>(m_vecRegion.size()) >= m_nWorkWidth && !m_vecRegion.empty() &&
           static_cast<int>(m_vecRegion[0].size()) >= m_nWorkHeight;
}

BackgroundDetection::LearnOutcome BackgroundDetection::LearnStep(const VideoPic* work)
{
    if (m_nFrameCount == 0) {
        m_pBackground = std::make_unique<VideoPic>();
        m_pBackground->SetFormat(work->m_Width, work->m_Height, work->m_BytesPerPixel, true, true);
        // Returning before the count moves leaves it at 0, so the next call starts again with a
        // new picture.
        if (!RegionCoversWork())
            return REGION_TOO_SMALL;
    }
    if (SameFormat(m_pBackground.get(), work)) {
        for (int y = 0; y < work->m_Height; ++y) {
            for (int x = 0; x < work->m_Width; ++x) {
                uint8_t* b = PixelAddress(m_pBackground.get(), x, y);
                const uint8_t* w = PixelAddress(work, x, y);
                // Each share is truncated before it is added: a steady 254 adds 50 a frame, 250
                // over five frames.
                for (int c = 0; c < 3; ++c)
                    b[c] = static_cast<uint8_t>(std::min(255, b[c] + w[c] / 5));
            }
        }
    }
    ++m_nFrameCount;
    return LEARNED;
}

void BackgroundDetection::CreepBackground(const VideoPic* work)
{
    if (!SameFormat(m_pBackground.get(), work))
        return;
    for (int y = 0; y < work->m_Height; ++y) {
        for (int x = 0; x < work->m_Width; ++x) {
            uint8_t* b = PixelAddress(m_pBackground.get(), x, y);
            const uint8_t* w = PixelAddress(work, x, y);
            for (int c = 0; c < 3; ++c) {
                if (b[c] > w[c])
                    --b[c];
                else if (b[c] < w[c])
                    ++b[c];
            }
        }
    }
}

void BackgroundDetection::AbsorbBoxes(const VideoPic* work, const QList<QRect>& boxes)
{
    if (!SameFormat(m_pBackground.get(), work))
        return;
    for (const QRect& box : boxes) {
        // Boxes reach one pixel beyond their objects; only the picture's pixels are copied.
        const QRect inside = box.intersected(QRect(0, 0, work->m_Width, work->m_Height));
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                uint8_t* b = PixelAddress(m_pBackground.get(), x, y);
                const uint8_t* w = PixelAddress(work, x, y);
                b[0] = w[0];
                b[1] = w[1];
                b[2] = w[2];
            }
        }
    }
}

void BackgroundDetection::FinishFrame(const VideoPic* work, bool alarmed, const QList<QRect>& absorbed, int creepPeriod)
{
    if (alarmed) {
        // The counter restarts after absorbing, so a lasting alarm absorbs again after another
        // full hold. A hold of 0 or 1 absorbs at the first alarmed frame.
        if (++m_nAlarmFrames >= m_nHoldFrames) {
            m_nAlarmFrames = 0;
            AbsorbBoxes(work, absorbed);
        }
    } else {
        m_nAlarmFrames = 0;
    }
    CountFrame(work, creepPeriod);
}

void BackgroundDetection::CountFrame(const VideoPic* work, int creepPeriod)
{
    if (m_nFrameCount - 5 > creepPeriod) {
        CreepBackground(work);
        // Going back to 5 rather than 0 keeps the learnt background. With a period of 10 the creep
        // runs at count 16 and counting resumes from 6, so the next creep comes 11 frames later.
        m_nFrameCount = 5;
    }
    ++m_nFrameCount;
}
