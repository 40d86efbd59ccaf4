#include "media/common_lib/src/ImgProcess/BackgroundDetection.h"
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"

ForeignObject::ForeignObject() = default;

ForeignObject::~ForeignObject()
{
    ClearHistory();
}

void ForeignObject::ClearHistory()
{
    for (VideoPic* picture : m_listDiffHistory)
        delete picture;
    m_listDiffHistory.clear();
}

bool ForeignObject::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    Detection::Init(frameWidth, frameHeight, sensitivity, param);
    m_Tracker.Init(frameWidth, frameHeight, 100, true, true);
    SetParam(param);
    return true;
}

bool ForeignObject::Reset()
{
    ClearHistory();
    m_Tracker.Clear();
    m_pBackground.reset();
    m_pPrevWorkPic.reset();
    m_nFrameCount = 0;
    m_nAlarmFrames = 0;
    ClearResult(&m_TrackResult);
    return true;
}

void ForeignObject::SetParam(int value)
{
    m_nParam = value;
    m_nHistoryLength = HoldFramesFor(value);
    m_nHoldFrames = m_nHistoryLength;
}

bool ForeignObject::ProcessFrame(VideoPic* frame, DetectResult* result)
{
    if (!frame || !result || m_vecRegion.empty())
        return false;
    ClearResult(result);
    m_TrackResult.m_listTracks.clear();
    if (!UpdateFrameSize(frame)) {
        m_nFrameCount = 0;
        m_Tracker.Clear();
        ClearResult(&m_TrackResult);
        m_Tracker.Init(frame->m_Width, frame->m_Height, 100, true, true);
    }
    std::unique_ptr<VideoPic> work(Downscale(frame));
    if (!work)
        return false;
    if (m_nFrameCount < 5)
        return LearnStep(work.get()) == LEARNED;

    if (m_pPrevWorkPic) {
        if (VideoPic* change = AbsDifference(m_pPrevWorkPic.get(), work.get()))
            m_listDiffHistory.push_back(change);
        while (static_cast<int>(m_listDiffHistory.size()) > m_nHistoryLength) {
            delete m_listDiffHistory.front();
            m_listDiffHistory.erase(m_listDiffHistory.begin());
        }
    }
    m_pPrevWorkPic.reset(VideoPic::Clone(work.get()));
    std::unique_ptr<VideoPic> diff(AbsDifference(m_pBackground.get(), work.get()));

    QList<QRect> stillBoxes;
    if (static_cast<int>(m_listDiffHistory.size()) == m_nHistoryLength) {
        FindStaticChangeBoxes(diff.get(), m_pBackground.get(), m_listDiffHistory, &stillBoxes);
        QList<QRect> movingBoxes;
        FindChangeBoxes(diff.get(), m_pBackground.get(), &movingBoxes);
        QList<QRect> scaled;
        for (const QRect& box : movingBoxes)
            scaled.append(ScaleBox(box));
        if (!scaled.isEmpty()) {
            m_Tracker.AddNewBlobs(scaled);
            m_Tracker.AddMatchBlobs(scaled);
        }
        m_Tracker.Update(frame, &m_TrackResult);
    }

    for (const QRect& box : stillBoxes) {
        if (box.width() < m_nMinObjWidth || box.height() < m_nMinObjHeight)
            continue;
        result->m_listAlarmRects.append(ScaleBox(box));
        for (const TrackPath& track : m_TrackResult.m_listTracks) {
            if (track.m_listPoints.isEmpty())
                continue;
            const QPoint last = track.m_listPoints.last();
            if (box.left() * m_nScaleX < last.x() && last.x() < box.right() * m_nScaleX &&
                box.top() * m_nScaleY < last.y() && last.y() < box.bottom() * m_nScaleY) {
                result->m_listTracks.append(track);
                break;
            }
        }
    }
    FinishFrame(work.get(), !result->m_listAlarmRects.isEmpty(), stillBoxes, 30);
    return true;
}
