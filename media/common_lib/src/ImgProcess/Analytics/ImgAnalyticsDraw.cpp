// Overlay drawing of the analytics controller: the overlay picture the view composites
// over the video, and the transparent paint area on top of the view.
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/ImgProcess/AnalyticsOverlay.h"
#include "media/common_lib/src/ImgProcess/Analytics/HandleImageTable.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/common_lib/src/VideoView.h"
#include <QPainter>
#include <QWidget>
#include <atomic>
#include <climits>

namespace {
// Set while any controller draws: one Draw at a time in the process.
std::atomic<bool> g_Drawing{false};

// Scoped claim on g_Drawing. Only the object whose Take succeeded clears the flag, so a refused
// Draw can't end the claim of the one still running, and each early return in Draw gives the claim
// back.
class DrawingFlag
{
public:
    // exchange returns the old value, so false means the flag was free and is now ours. Call it
    // once per object: a second call would find the flag set, turn m_Taken false and leave the
    // flag set for good.
    bool Take() { return m_Taken = !g_Drawing.exchange(true); }
    ~DrawingFlag()
    {
        if (m_Taken)
            g_Drawing = false;
    }

private:
    bool m_Taken = false;
};

// Loads the panel images on the first call and shares them between controllers. The reference is
// const, so a caller that adds its own arrows and fences works on a copy.
const AnalyticsOverlay::CounterLineImages& PanelImages()
{
    static const AnalyticsOverlay::CounterLineImages images = [] {
        AnalyticsOverlay::CounterLineImages i;
        i.panelLeft = QImage(QStringLiteral(":/images/la/ldpi/in_out_panel_1.png"));
        i.panelMiddle = QImage(QStringLiteral(":/images/la/ldpi/in_out_panel_2.png"));
        i.panelRight = QImage(QStringLiteral(":/images/la/ldpi/in_out_panel_3.png"));
        return i;
    }();
    return images;
}
} // namespace

// Must compare every field of OverlayInputs. A field added to the struct but not here could change
// while Draw still keeps the old picture.
bool ImgAnalytics::OverlayInputs::operator==(const OverlayInputs& o) const
{
    return view == o.view && rectView == o.rectView && state == o.state && usage == o.usage && type == o.type &&
           editFlags == o.editFlags && displayFlags == o.displayFlags && analysing == o.analysing &&
           hasDetector == o.hasDetector && resultRevision == o.resultRevision && frameWidth == o.frameWidth &&
           frameHeight == o.frameHeight && region == o.region && selecting == o.selecting &&
           selectRect == o.selectRect && objectBox == o.objectBox;
}

// Takes the process mutex and then the zone mutex, the first released before the second is locked.
// The caller must hold neither, as QMutex is not recursive by default.
ImgAnalytics::OverlayInputs ImgAnalytics::CurrentOverlayInputs(const VideoView* view, bool analysing)
{
    OverlayInputs in;
    in.view = view;
    in.rectView = m_rectView;
    in.state = m_nState;
    in.usage = m_nUsage;
    in.type = m_nType;
    in.editFlags = m_nEditFlags;
    in.displayFlags = m_nDisplayFlags;
    in.analysing = analysing;
    in.frameWidth = m_nFrameWidth;
    in.frameHeight = m_nFrameHeight;
    in.selecting = m_Zone.IsSelecting();
    in.selectRect = m_Zone.GetSelectRect();
    in.objectBox = m_Zone.GetObjectBox();
    {
        QMutexLocker lock(&m_ProcessMutex);
        in.hasDetector = m_pDetector != nullptr;
        // A new result changes the picture's pixels only where they are drawn from it; the
        // boxes of the other types are shown on the paint area, so every analysis would
        // otherwise hand the view an equal picture anew.
        in.resultRevision = analysing && OverlayDrawsResult() ? m_nResultRevision : 0;
    }
    QMutexLocker lock(&m_ZoneMutex);
    in.region = m_Zone.GetRegion();
    return in;
}

// Has to stay in step with DrawResultOn and DrawCounterLine: answering false where they do draw
// from the result would leave a stale picture. Type 1 with only SHOW_BOXES gives false, so new
// results keep the picture; adding SHOW_TRACKS gives true. For types 4 and 5 the tracks flag
// changes nothing.
bool ImgAnalytics::OverlayDrawsResult() const
{
    if (m_nType < 1 || m_nType > 8)
        return false;
    const bool boxes = m_nDisplayFlags & SHOW_BOXES;
    const bool tracks = m_nDisplayFlags & SHOW_TRACKS;
    const bool counts = (m_nDisplayFlags & SHOW_LINE) && (m_nEditFlags & EDIT_LINE);
    if (m_nType == 4 || m_nType == 5)
        return boxes || counts;
    return tracks || counts;
}

void ImgAnalytics::Draw()
{
    UlvoMpeg4Player* player = BoundPlayer();
    if (m_nState == STATE_IDLE || !player || !m_pPaintArea)
        return;
    DrawingFlag flag;
    if (!flag.Take())
        return;
    // The paint area is rebuilt on every pass, even when the overlay picture is kept, so the steps
    // below must show again whatever should stay visible.
    m_pPaintArea->HideAll();
    VideoView* view = player->GetVideoView();
    if (!view)
        return;
    // Smart search counts as analysing even while the player is not playing. A live controller in
    // STATE_ANALYSING whose player is not playing takes neither branch below, so its paint area
    // stays hidden.
    const bool analysing = m_nState == STATE_ANALYSING && (player->IsPlaying() || m_nUsage == USAGE_SMART_SEARCH);
    // Inputs read before drawing: whatever changes meanwhile differs from them next time.
    const OverlayInputs inputs = CurrentOverlayInputs(view, analysing);
    // The line and its handles are drawn from more than the inputs hold: always afresh.
    const bool keep = !(m_nEditFlags & EDIT_LINE) && inputs == m_OverlayDrawn && view->HoldsOverlay(m_pOverlayHanded);
    // Stays null when the old picture is kept; the steps below then skip the pixels but still set
    // up the paint area.
    VideoPic* picture = nullptr;
    if (!keep) {
        picture = view->GetOverlayBuffer();
        if (!picture)
            return;
        const int w = m_rectView.width();
        const int h = m_rectView.height();
        if (picture->SetFormat(w, h, 4, false, true) != 0 || !picture->m_pBuffer || !picture->m_pImage) {
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set image buffer size(%d x %d x %d)",
                     w, h, 4);
            // The picture has not been handed to the view on this path, so it is released here.
            picture->Release();
            return;
        }
    }

    if (analysing) {
        // Held for the whole branch because the drawing steps read m_Result in place and take no
        // lock of their own. It is released before the player mutex is locked further down.
        QMutexLocker lock(&m_ProcessMutex);
        const bool detected = !m_Result.m_listAlarmRects.isEmpty();
        if (detected) {
            DrawResultOn(picture, &m_Result, m_nDisplayFlags & SHOW_BOXES, m_nDisplayFlags & SHOW_TRACKS);
            m_nFramesWithoutAlarm = 0;
        } else if (m_nFramesWithoutAlarm < INT_MAX) {
            // Counts analysing repaints in a row without an alarm, not video frames, and includes
            // those that keep the old picture. Stopping at INT_MAX avoids signed overflow.
            ++m_nFramesWithoutAlarm;
        }
        if (m_nDisplayFlags & SHOW_LINE) {
            // With both edit flags set the line wins here, whereas the ready state below handles
            // the two independently.
            if (m_nEditFlags & EDIT_LINE) {
                DrawCounterLine(picture, &m_Result, true);
            } else if (m_nEditFlags & EDIT_QUADRILATERAL) {
                m_pPaintArea->SetPolygonLook(true, HandleImageTable(0).size);
                m_pPaintArea->ShowPolygon(true);
            }
        }
        UpdateAlertIcon(detected);
    } else if (m_nState == STATE_READY) {
        // A kept picture already holds the grid and the object box, so both are skipped without a
        // new one.
        if (picture && (m_nEditFlags & EDIT_GRID))
            DrawZoneGrid(picture);
        if (picture && (m_nEditFlags & EDIT_OBJECT_BOX))
            DrawObjectBox(picture);
        if (m_nEditFlags & EDIT_LINE)
            DrawCounterLine(picture, nullptr, false);
        if (m_nEditFlags & EDIT_QUADRILATERAL) {
            m_pPaintArea->SetPolygonLook(false, HandleImageTable(0).size);
            m_pPaintArea->ShowPolygon(true);
        }
    }
    if (!picture)
        return;

    QMutexLocker lock(&m_PlayerMutex);
    // The player pointer is checked again under its mutex. Without a player, or with a CamId of
    // -1, the finished picture is released instead of handed over.
    if (m_pMediaPlayer && m_MediaInfo.CamId != -1) {
        picture->m_OverlayVisible = !(m_nUsage == USAGE_SMART_SEARCH && m_nState == STATE_ANALYSING);
        view->SetOverlayPicture(picture, false);
        // Recorded only after the handover, so a pass that gave up earlier is not mistaken for the
        // picture the view holds.
        m_OverlayDrawn = inputs;
        m_pOverlayHanded = picture;
    } else {
        picture->Release();
        m_pOverlayHanded = nullptr;
    }
}

// Unlike DrawResultOn, a null picture here does nothing at all, not even show boxes on the paint
// area. It takes no lock, so the result must not change during the call.
void ImgAnalytics::DrawResult(VideoPic* picture, DetectResult* result, bool boxes, bool tracks)
{
    if (picture)
        DrawResultOn(picture, result, boxes, tracks);
}

// Types 4 and 5 get an alarm frame in the picture and nothing else. The other types show boxes on
// the paint area, which works without a picture, and tracks in the picture, which needs one.
void ImgAnalytics::DrawResultOn(VideoPic* picture, const DetectResult* result, bool boxes, bool tracks)
{
    if (!result || result->m_listAlarmRects.isEmpty() || m_nType < 1 || m_nType > 8)
        return;
    if (m_nType == 4 || m_nType == 5) {
        if (boxes && picture)
            AnalyticsOverlay::DrawAlarmFrame(picture);
        return;
    }
    // A frame size not known yet scales nothing.
    const double sx = m_nFrameWidth > 0 ? double(m_rectView.width()) / m_nFrameWidth : 1.0;
    // View size over frame size, each axis on its own: a view 540 high on a frame 1080 high gives
    // 0.5. The cast to double matters, since integer division would give 0 there.
    const double sy = m_nFrameHeight > 0 ? double(m_rectView.height()) / m_nFrameHeight : 1.0;
    if (boxes && m_pPaintArea) {
        m_pPaintArea->SetScale(sx, sy);
        m_pPaintArea->ShowBoxes(true, result->m_listAlarmRects);
    }
    if (tracks && picture)
        AnalyticsOverlay::DrawTracks(picture, result->m_listTracks, sx, sy);
}

void ImgAnalytics::DrawZoneGrid(VideoPic* picture)
{
    if (!HasDetector())
        return;
    QRegion region;
    {
        QMutexLocker lock(&m_ZoneMutex);
        // Copied under the lock so that the slower drawing runs without holding the zone mutex.
        region = m_Zone.GetRegion();
    }
    AnalyticsOverlay::DrawZoneGrid(picture, m_rectView, region, m_nState == STATE_READY, m_Zone.IsSelecting(),
                                   m_Zone.GetSelectRect());
}

void ImgAnalytics::DrawObjectBox(VideoPic* picture)
{
    AnalyticsOverlay::DrawObjectBox(picture, m_Zone.GetObjectBox());
}

void ImgAnalytics::DrawCounterLine(VideoPic* picture, const DetectResult* result, bool storePanels)
{
    if (!picture || (m_nType != 7 && m_nType != 8))
        return;
    // A copy, since the arrows and fences belong to this controller while the panel images are
    // shared.
    AnalyticsOverlay::CounterLineImages images = PanelImages();
    images.greenArrow = m_Images[0];
    images.redArrow = m_Images[1];
    images.fence1 = m_Images[2];
    images.fence2 = m_Images[3];
    const QPoint p0 = m_Handles[0].GetCenter();
    const QPoint p1 = m_Handles[1].GetCenter();
    const AnalyticsOverlay::CounterLinePanels panels = AnalyticsOverlay::DrawCounterLine(
        picture->GetQImage(), m_nType, p0, p1, m_nDirectionOption, result, m_nLineHighlight, images);
    // Only the first two handles are the line's ends. They are drawn after the line and so lie on
    // top of it.
    for (int i = 0; i < 2; ++i)
        m_Handles[i].DrawOnPicture(picture, 0, 0, QPoint(0, 0));
    // Drawing in the ready state passes no result and leaves the panel rectangles of the last
    // analysing pass untouched.
    if (storePanels && result) {
        m_rectInPanel = panels.in;
        m_rectOutPanel = panels.out;
    }
}

// Renders only the paint area, not the overlay picture, at the widget's size and cuts out the part
// the player shows. With a widget 800 wide and a video 1600 wide, ax is 0.5, so a shown rectangle
// at left 400 and width 800 is cut from 200 with width 400.
QPixmap ImgAnalytics::GrabOverlayPixmap(QWidget* widget)
{
    UlvoMpeg4Player* player = BoundPlayer();
    if (!player || !widget || !m_pPaintArea)
        return QPixmap();
    const QSize video = player->GetVideoSize();
    const double ax = video.width() > 0 && video.height() > 0 ? double(widget->width()) / video.width() : 1.0;
    const double ay = video.width() > 0 && video.height() > 0 ? double(widget->height()) / video.height() : 1.0;
    QPixmap full(widget->size());
    // A new QPixmap has undefined content, so it is cleared before rendering.
    full.fill(Qt::transparent);
    m_pPaintArea->render(&full, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRect shown = player->GetShowRect();
    return full.copy(
        QRect(int(shown.left() * ax), int(shown.top() * ay), int(shown.width() * ax), int(shown.height() * ay)));
}

// Clears the paint area only; the picture already handed to the view stays there.
void ImgAnalytics::ClearOverlay()
{
    if (!m_pPaintArea)
        return;
    m_pPaintArea->HideAll();
    m_pPaintArea->update();
}
