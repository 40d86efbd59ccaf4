/*
 * Raises an alarm when the region keeps differing from the learnt background. m_nChangeLevel rises
 * with each changed frame and falls with each unchanged one; at m_nHoldFrames the alarm is
 * reported and the current picture becomes the new background. The boxes of a change are captured
 * once into m_TrackResult, and m_bBlobsCaptured blocks further captures until the level is back at
 * zero and another frame is quiet.
 */
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"

MissingObject::MissingObject() = default;

// A higher sensitivity lowers the limit; from 3 on, a mean difference of 1 is enough.
int MissingObject::MeanThreshold(int sensitivity)
{
    switch (sensitivity) {
    case 0:
        return 30;
    case 1:
        return 20;
    case 2:
        return 10;
    default:
        return 0;
    }
}

bool MissingObject::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    m_Tracker.Init(frameWidth, frameHeight, 100, false, false);
    m_bBlobsCaptured = false;
    SetParam(param);
    return true;
}

bool MissingObject::Reset()
{
    m_Tracker.Clear();
    m_pBackground.reset();
    m_nFrameCount = 0;
    m_nChangeLevel = 0;
    ClearResult(&m_TrackResult);
    return true;
}

void MissingObject::SetParam(int value)
{
    m_nParam = value;
    m_nHoldFrames = HoldFramesFor(value);
}

// The result is not cleared on entry: reported entries stay in it until a quiet frame arrives with
// the change level at zero.
bool MissingObject::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result || m_vecRegion.empty())
        return false;
    if (!UpdateFrameSize(frame)) {
        m_nFrameCount = 0;
        m_Tracker.Clear();
        ClearResult(&m_TrackResult);
        m_Tracker.Init(frame->m_Width, frame->m_Height, 100, false, false);
    }
    std::unique_ptr<VideoPic> work(Downscale(frame));
    if (!work)
        return false;
    m_Tracker.Update(frame, &m_TrackResult);
    if (m_nFrameCount < 5)
        return LearnStep(work.get()) == LEARNED;

    std::unique_ptr<VideoPic> diff(AbsDifference(m_pBackground.get(), work.get()));
    long long sum = 0;
    long long pixels = 0;
    if (diff) {
        // Both loops stop at the smaller of picture and mask, so a mask of another size is not
        // read past its end.
        for (int x = 0; x < diff->m_Width && x < static_cast<int>(m_vecRegion.size()); ++x) {
            for (int y = 0; y < diff->m_Height && y < static_cast<int>(m_vecRegion[x].size()); ++y) {
                if (m_vecRegion[x][y] <= 0)
                    continue;
                const uint8_t* p = diff->m_pBuffer + static_cast<ptrdiff_t>(y) * diff->m_Stride +
                                   static_cast<ptrdiff_t>(x) * diff->m_BytesPerPixel;
                sum += p[0] + p[1] + p[2];
                ++pixels;
            }
        }
    }
    // A region without a cell in the picture sees no change.
    const long long mean = pixels > 0 ? sum / (3 * pixels) : 0;
    if (mean > MeanThreshold(m_nSensitivity)) {
        ++m_nChangeLevel;
        QList<QRect> boxes;
        FindChangeBoxesInMask(diff.get(), m_pBackground.get(), &boxes, m_vecRegion);
        if (!m_bBlobsCaptured) {
            for (const QRect& box : boxes)
                m_TrackResult.m_listAlarmRects.append(ScaleBox(box));
            m_Tracker.AddNewBlobs(m_TrackResult.m_listAlarmRects);
            m_bBlobsCaptured = true;
        }
        if (m_nChangeLevel >= m_nHoldFrames) {
            if (!m_TrackResult.m_listAlarmRects.isEmpty())
                result->m_listAlarmRects.append(m_TrackResult.m_listAlarmRects.first());
            if (m_TrackResult.m_listTracks.size() > 1)
                result->m_listTracks.append(m_TrackResult.m_listTracks.last());
            // With the changed scene as background, later frames that look the same no longer
            // differ, and the level runs down again.
            m_pBackground.reset(VideoPic::Clone(work.get()));
        }
    } else if (m_nChangeLevel > 0) {
        // One step back instead of a reset, so a short interruption does not lose the count: four
        // changed frames, one quiet and one changed give 4.
        --m_nChangeLevel;
    } else {
        m_bBlobsCaptured = false;
        m_TrackResult.m_listTracks.clear();
        m_TrackResult.m_listAlarmRects.clear();
        ClearResult(result);
    }
    CountFrame(work.get(), 50);
    return true;
}
