/*
 * Raises an alarm for objects that stay in the region longer than m_nDwellSec. The first frames go
 * to LearnStep; later ones are compared with the background, and the changed boxes feed m_Tracker
 * in frame coordinates. A track raises the alarm when its m_nValue exceeds the dwell time and its
 * centre lies in the region. Reset or a new frame size starts the learning again.
 */
#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"

Loitering::Loitering() = default;

bool Loitering::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    m_Tracker.Init(frameWidth, frameHeight, 100, true, false);
    SetParam(param);
    return true;
}

bool Loitering::Reset()
{
    m_Tracker.Clear();
    m_pBackground.reset();
    m_nFrameCount = 0;
    m_nAlarmFrames = 0;
    return true;
}

void Loitering::SetParam(int value)
{
    m_nParam = value;
    m_nHoldFrames = HoldFramesFor(value);
}

bool Loitering::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result || m_vecRegion.empty())
        return false;
    ClearResult(result);
    if (!UpdateFrameSize(frame)) {
        m_nFrameCount = 0;
        m_Tracker.Clear();
        m_Tracker.Init(frame->m_Width, frame->m_Height, 100, true, false);
    }
    std::unique_ptr<VideoPic> work(Downscale(frame));
    if (!work)
        return false;
    // A learning step that does not return LEARNED drops the tracks and the background.
    if (m_nFrameCount < 5) {
        if (LearnStep(work.get()) == LEARNED)
            return true;
        m_Tracker.Clear();
        m_pBackground.reset();
        return false;
    }
    std::unique_ptr<VideoPic> diff(AbsDifference(m_pBackground.get(), work.get()));
    QList<QRect> boxes;
    FindChangeBoxesInMask(diff.get(), m_pBackground.get(), &boxes, m_vecRegion);
    QList<QRect> scaled;
    for (const QRect& box : boxes)
        scaled.append(ScaleBox(box));
    // Without boxes the tracker gets no new input, but Update still runs for the tracks it holds.
    if (!scaled.isEmpty()) {
        m_Tracker.AddNewBlobs(scaled);
        m_Tracker.AddMatchBlobs(scaled);
    }
    m_Tracker.Update(frame, result);
    for (const TrackPath& track : result->m_listTracks) {
        // The dwell time is multiplied by 1000 before the comparison, so 10 needs a value above
        // 10000. The scale test protects the divisions below.
        if (track.m_nValue <= static_cast<int64_t>(m_nDwellSec) * 1000 || m_nScaleX <= 0 || m_nScaleY <= 0)
            continue;
        // The mask is indexed by working pixels, column first, so the centre is scaled back: 200
        // at scale 8 is column 25.
        const QPoint centre = track.m_rcBox.center();
        const int cx = centre.x() / m_nScaleX;
        const int cy = centre.y() / m_nScaleY;
        // A centre beyond the working area counts as outside the region.
        if (cx >= 0 && cy >= 0 && cx < static_cast<int>(m_vecRegion.size()) &&
            cy < static_cast<int>(m_vecRegion[cx].size()) && m_vecRegion[cx][cy] > 0)
            result->m_listAlarmRects.append(track.m_rcBox);
    }
    FinishFrame(work.get(), !result->m_listAlarmRects.isEmpty(), boxes, 30);
    return true;
}
