/*
 * Shows one fisheye camera twice: dewarped into the views being edited, and undewarped in a
 * separate window. For the dewarped side, PlayWithViewInfo stores the layout, starts the player
 * and installs the object as its picture hook; the hook reports a changed size by a queued signal,
 * which leads to the refit. Presses set the focus index, which the selection frame and the wheel
 * zoom then use. The picture size is the one piece of state shared between threads. The origin
 * window restarts its own player with each SetMediaInfo and can run a callback on the first
 * picture.
 */
#include "main/app/Camera/Fisheye/FisheyeSettingViews.h"

#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "main/app/Camera/Fisheye/FisheyeRegionData.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/common_lib/src/VideoView.h"

#include <QMouseEvent>
#include <QMutexLocker>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>

// Dewarp view player --------------------------------------------------------------------

FisheyeSettingDewarpViewPlayer::FisheyeSettingDewarpViewPlayer(QWidget* parent) : UlvoPreviewPlayer(parent)
{
    InitSelectionFrame();
    InitOsdPanel();
    // The decoding thread tells a new picture size; the refit reads the tile's geometry.
    connect(this, &FisheyeSettingDewarpViewPlayer::SigPictureSizeChanged, this,
            &FisheyeSettingDewarpViewPlayer::SlotRefitVideo, Qt::QueuedConnection);
}

FisheyeSettingDewarpViewPlayer::~FisheyeSettingDewarpViewPlayer()
{
    // The player holds a pointer to this object as its hook, so the hook is taken out before the
    // mutex and the size that ProcessPicture uses are destroyed.
    if (CMediaPlayer* player = GetPlayer())
        player->SetMediaDataProcess(nullptr);
}

void FisheyeSettingDewarpViewPlayer::InitSelectionFrame()
{
    m_pSelectionFrame = new QWidget(this);
    // The frame lies on top of the views; without this attribute, mouse events inside it would be
    // delivered to the frame first.
    m_pSelectionFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pSelectionFrame->setStyleSheet(
        QStringLiteral("QWidget{background-color: transparent; border: 2px solid #00B0FF;}"));
    m_pSelectionFrame->hide();
}

void FisheyeSettingDewarpViewPlayer::InitOsdPanel()
{
    m_pOverlay = new UlvoOsdPanel(this, QList<int>(), QList<int>(), false);
    m_pOverlay->ConfigOsdPanel(this, UlvoOsdPanel::FEATURE_DRAG_MOVE);
}

void FisheyeSettingDewarpViewPlayer::PlayWithViewInfo(const MediaInfo& info, const FisheyeMultiViewInfo& views)
{
    SetFisheyeMultiViewInfo(views);
    MediaInfo shown = info;
    // Mount and region type come from the layout, not from info, so the type that plays is the one
    // being edited even where the two differ.
    shown.CamMountType = views.GetMountType();
    shown.FisheyeRegionType = views.GetRegionType();
    Play(shown);
    SetFocused(true);
    // Without the hook no picture size would ever be recorded, so it is set as soon as Play may
    // have made a player.
    if (CMediaPlayer* player = GetPlayer())
        player->SetMediaDataProcess(this);
    ApplyFisheyeParameter();
    // ProcessPicture signals only a change of size. When a new layout is played over pictures of
    // the same size no signal comes, and this call does the refit.
    RefreshVideoRect();
}

int FisheyeSettingDewarpViewPlayer::SetFocusView(int index)
{
    const int count = m_FisheyeView.GetViewCount();
    // With four views, index 4 and index -1 both return 3 and leave the focus where it was; an
    // empty layout returns -1.
    if (index < 0 || index > count - 1)
        return count - 1;
    m_nFocusView = index;
    UpdateSelectionFrame();
    emit SigFocusChanged(index);
    return 0;
}

int FisheyeSettingDewarpViewPlayer::GetSelectedRegionLoc(const QPoint& point)
{
    const int count = std::min(std::max(m_FisheyeView.GetViewCount(), 0), 4);
    if (count == 0) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "Error to get selected region");
        return -1;
    }
    for (int i = 0; i < count; ++i)
        if (m_FisheyeView.m_Views[i].m_ViewRect.contains(point))
            return i;
    return -1;
}

QSize FisheyeSettingDewarpViewPlayer::GetPictureSize()
{
    // Both numbers are read under one lock, so the width of an old picture cannot be paired with
    // the height of a new one.
    QMutexLocker lock(&m_PictureSizeMutex);
    return QSize(m_nPictureWidth, m_nPictureHeight);
}

void FisheyeSettingDewarpViewPlayer::RefreshVideoRect()
{
    const QSize size = GetPictureSize();
    UpdateDewarpRect(size.width(), size.height());
}

void FisheyeSettingDewarpViewPlayer::SlotRefitVideo(int width, int height)
{
    UpdateDewarpRect(width, height);
}

void FisheyeSettingDewarpViewPlayer::HideSelectionFrame()
{
    m_pSelectionFrame->hide();
}

bool FisheyeSettingDewarpViewPlayer::IsMovableView()
{
    const int type = m_FisheyeView.GetRegionType();
    return type != DEWARP_NONE && !(m_FisheyeView.GetMountType() == MOUNT_WALL && type == DEWARP_PANORAMA);
}

int FisheyeSettingDewarpViewPlayer::ProcessPicture(VideoPic* picture)
{
    if (!picture)
        return 0;
    // Pictures the renderer holds in its own form are shown as they are.
    if (picture->m_pRenderImage && picture->m_pRenderImage->GetRenderType() > 0)
        return 1;
    {
        QMutexLocker lock(&m_PictureSizeMutex);
        // Comparing and storing share the lock. An equal size returns here without a signal;
        // otherwise every picture would queue a refit on the GUI thread.
        if (picture->m_Width == m_nPictureWidth && picture->m_Height == m_nPictureHeight)
            return 1;
        m_nPictureWidth = picture->m_Width;
        m_nPictureHeight = picture->m_Height;
    }
    // Emitted after the lock's block has ended: a slot connected directly could then call
    // GetPictureSize without locking the same non-recursive mutex twice.
    emit SigPictureSizeChanged(picture->m_Width, picture->m_Height);
    return 1;
}

void FisheyeSettingDewarpViewPlayer::UpdateSelectionFrame()
{
    // Hidden first, so the early return for a single view or an unusable focus index leaves no old
    // frame behind.
    m_pSelectionFrame->hide();
    if (m_FisheyeView.GetViewCount() <= 1 || m_nFocusView < 0 || m_nFocusView > 3)
        return;
    QRect frame = m_FisheyeView.m_Views[m_nFocusView].m_ViewRect;
    // A view on the tile's edge keeps its frame a pixel inside, where it can be seen.
    if (frame.left() == 0)
        frame.setLeft(1);
    if (frame.top() == 0)
        frame.setTop(1);
    // QRect::right() is left + width - 1: in a tile 415 wide, a view that reaches the edge has
    // right() 414 and its frame is pulled in to 413.
    if (frame.right() + 1 == width())
        frame.setRight(frame.right() - 1);
    if (frame.bottom() + 1 == height())
        frame.setBottom(frame.bottom() - 1);
    m_pSelectionFrame->setGeometry(frame);
    m_pSelectionFrame->show();
    m_pSelectionFrame->raise();
}

void FisheyeSettingDewarpViewPlayer::mousePressEvent(QMouseEvent* event)
{
    const int type = m_FisheyeView.GetRegionType();
    // The two one-view types have no focus to choose. A press outside the views gives -1, which
    // SetFocusView refuses, so the focus stays.
    if (type != DEWARP_REGION && type != DEWARP_PANORAMA)
        SetFocusView(GetSelectedRegionLoc(event->pos()));
    event->accept();
}

void FisheyeSettingDewarpViewPlayer::wheelEvent(QWheelEvent* event)
{
    // Accepted before the checks, so a turn that changes nothing is still not passed on to the
    // parent widget.
    event->accept();
    const int index = m_nFocusView;
    if (index < 0 || index >= std::min(m_FisheyeView.GetViewCount(), 4))
        return;
    FisheyeViewInfo& view = m_FisheyeView.m_Views[index];
    if (!view.IsType0Or5())
        return;
    // One wheel notch is 120; a smaller turn adds nothing and a larger one still counts as a
    // single step. From 48 a notch up gives 53, which is cut to 50, and a further notch then
    // returns without a signal. A zoom of 0 read from a record becomes 20 at the first turn either
    // way.
    const int delta = event->angleDelta().y();
    int zoom = view.m_nZoom;
    if (delta >= 120)
        zoom += FisheyeRegionData::kZoomStep;
    else if (delta <= -120)
        zoom -= FisheyeRegionData::kZoomStep;
    zoom = std::min(std::max(zoom, FisheyeRegionData::kZoomMin), FisheyeRegionData::kZoomMax);
    if (zoom == view.m_nZoom)
        return;
    view.m_nZoom = zoom;
    ApplyFisheyeParameter();
    emit SigFisheyeZoomChanged();
}

// Origin view window ----------------------------------------------------------------------

FisheyeSettingOriginViewWin::FisheyeSettingOriginViewWin() : UlvoBaseWindow(Json::Value())
{
    // Closing deletes the window, so a holder needs a guarded pointer; FisheyeApp keeps it in a
    // QPointer, which then turns null.
    setAttribute(Qt::WA_DeleteOnClose);
    InitUi();
    m_pOverlay = new UlvoOsdPanel(this, QList<int>(), QList<int>(), false);
    SetTitle(TranslateTextKey("fisheye_original_view"));
}

FisheyeSettingOriginViewWin::~FisheyeSettingOriginViewWin()
{
    if (m_pPlayer)
        m_pPlayer->ClearMessage();
}

void FisheyeSettingOriginViewWin::InitUi()
{
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->setContentsMargins(2, 0, 2, 2);
    m_pPlayer = new UlvoPreviewPlayer(this);
    m_pPlayer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(m_pPlayer);
    setFixedSize(546, 422);
    AddContentWidget(content);
}

void FisheyeSettingOriginViewWin::Retranslate()
{
    SetTitle(TranslateTextKey("fisheye_original_view"));
}

void FisheyeSettingOriginViewWin::SetMediaInfo(const MediaInfo& info)
{
    m_pPlayer->StopPlayer();
    m_pPlayer->ClearMessage();
    MediaInfo original = info;
    // The undewarped picture: no region of the camera.
    original.FisheyeRegionType = DEWARP_NONE;
    original.RegionId = 0;
    m_pPlayer->Play(original);
    // The window's only tile: a tile's overlay (and its fisheye panel) runs only while focused.
    m_pPlayer->SetFocused(true);
    m_pOverlay->ConfigOsdPanel(m_pPlayer, UlvoOsdPanel::FEATURE_FISHEYE);
    m_pOverlay->SetEnabled(true, true);
}

void FisheyeSettingOriginViewWin::RunOnFirstImage(std::function<void()> fn)
{
    CMediaPlayer* player = m_pPlayer->GetPlayer();
    VideoView* view = player ? player->GetVideoView() : nullptr;
    if (!view || !fn)
        return;
    // Pictures may come faster than the context object goes: the first one takes fn.
    auto* once = new QObject(this);
    // Shared, because every call of the lambda must see the same function: once the first picture
    // has emptied it, later calls find nothing to run.
    auto pending = std::make_shared<std::function<void()>>(std::move(fn));
    // The context object is a child of this window. If the window goes before a picture is shown,
    // the connection goes too and fn never runs.
    connect(view, &VideoView::SigDisplayImage, once, [once, pending] {
        if (!*pending)
            return;
        // Moved out and emptied before it runs, so a picture shown while fn is still working
        // cannot start it again. A moved-from std::function has no defined content, hence the
        // explicit null. deleteLater only posts the deletion, so the lambda's captures stay valid
        // until it returns.
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        once->deleteLater();
        run();
    });
}

void FisheyeSettingOriginViewWin::showEvent(QShowEvent* event)
{
    UlvoBaseWindow::showEvent(event);
    if (!m_blFirstShow)
        return;
    if (UlvoBaseWindow* owner = GetParentAppWin())
        MoveCenteredOn(this, owner);
    // Cleared even when no owner was found. Later shows leave the window where the user moved it.
    m_blFirstShow = false;
}
