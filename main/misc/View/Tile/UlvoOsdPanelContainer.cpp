/*
 * Ties a video tile's player to the overlay drawn over it. Requests from the overlay change state
 * kept in the tile (zoom level, fisheye views, volume, analytics setting), and that state is then
 * pushed to the player. The player is asked for through GetPlayer() at each use and may be null,
 * so player operations check it first. Focus and player status travel as signals back into
 * EnableOsdPanel, which works out afresh what the overlay may offer. Fisheye views are edited in
 * place in m_FisheyeView and reach the picture through ApplyFisheyeParameter, while signals let
 * overlays that draw the same views follow.
 */
#include "main/misc/View/Tile/UlvoOsdPanelContainer.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Tile/GuiThreadCheck.h"
#include "main/misc/View/Tile/UlvoOsdPanelVolumeControl.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include <QApplication>
#include <QLabel>
#include <QThread>
#include <algorithm>
#include <cmath>

namespace {
// Zoom range and step of a dewarped view, in the units of FisheyeViewInfo::m_nZoom: stepping from
// 20 gives 25, 30 and so on up to 50.
constexpr int FISHEYE_ZOOM_MIN = 20;
constexpr int FISHEYE_ZOOM_MAX = 50;
constexpr int FISHEYE_ZOOM_STEP = 5;
// View centres are kept in thousandths of the picture, so 500, 500 is its middle whatever the
// resolution.
constexpr int FRAME_CENTRE = 500;
constexpr int FRAME_MAX = 1000;
// Distance from the picture's middle at which MoveDewarpPoint holds a panorama's centre on ceiling
// and floor mounts: 250 of 1000, halfway from the middle to the edge.
constexpr int PANORAMA_RADIUS = 250;

bool IsPanorama(int dewarpType)
{
    return dewarpType == DEWARP_PANORAMA || dewarpType == DEWARP_HALF_PANORAMA;
}

void SetToolTipIfChanged(QWidget* widget, const QString& tip)
{
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
}

// Keeps a coordinate inside the picture: -20 becomes 0 and 1040 becomes 1000.
int ToFrame(int value)
{
    return std::clamp(value, 0, FRAME_MAX);
}
} // namespace

UlvoOsdPanelContainer::UlvoOsdPanelContainer(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("OsdPanelContainer"));
    m_pVolumeControl = new UlvoOsdPanelVolumeControl(this);
    BindPlayerBackgroundColor(this);
    // The mask lets mouse events through to what lies below it. Widgets made later stack above
    // earlier siblings, so the hint, the icon and the transaction text end up over the mask.
    m_pMaskWidget = new QWidget(this);
    m_pMaskWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    BindPlayerBackgroundColor(m_pMaskWidget);
    m_pMaskWidget->raise();
    m_pMaskWidget->hide();
    m_pUnsupportHint = new UlvoUnsupportLabel(this, QRect());
    m_pUnsupportHint->hide();
    m_pTransIconLabel = new QLabel(this);
    m_pTransIconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pTransIconLabel->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    // Not hidden, it shows with the tile; shown here it would be measured and styled at once
    // for every tile made, shown or not.
    m_pTransIconLabel->raise();
    m_pTransOsdMsgWidget = new TransOsdMsgWidget(this);
    m_pTransOsdMsgWidget->raise();
    // Both signals carry a bool that the slot drops: it looks at the player and m_blFocused
    // itself, so these must already hold their new state when the signal is sent.
    connect(this, &UlvoOsdPanelContainer::SigPlaying, this, &UlvoOsdPanelContainer::SlotUpdateOsdPanelEnabled);
    connect(this, &UlvoOsdPanelContainer::SigFocused, this, &UlvoOsdPanelContainer::SlotUpdateOsdPanelEnabled);
    m_blDigitalZoomEnabled = true;
    m_nDigitalZoomLevel = 0;
    emit SigAfterDigitalZoom(0);
}

// QWidget deletes its children in its own destructor, when the members of this class are already
// gone. A destroyed() signal arriving then would make SlotClearOsdPanel write to them.
UlvoOsdPanelContainer::~UlvoOsdPanelContainer()
{
    // The overlay is a child and ends after this frame; its end must not reach us then.
    if (m_OsdPanelGuard)
        disconnect(m_OsdPanelGuard, nullptr, this, nullptr);
}

MediaInfo UlvoOsdPanelContainer::GetMediaInfo()
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->GetMediaInfo() : MediaInfo();
}

// The pointer leads to a member that each call overwrites. It is good while the tile lives, but a
// caller that needs a steady record must copy it.
const sMediaInfo* UlvoOsdPanelContainer::GetOsdMediaInfo()
{
    m_OsdMediaInfo = GetMediaInfo();
    return &m_OsdMediaInfo;
}

QRect UlvoOsdPanelContainer::GetOsdRect(UlvoOsdPanel*)
{
    return rect();
}

bool UlvoOsdPanelContainer::IsAudioActive()
{
    return GetPlayer() && m_blFocused && GetMediaInfo().blHasAudio;
}

// Passing true is a request, not an order: the overlay is enabled only if the tile is focused and
// its player plays or is paused. A focused tile that fails this still gets the transaction button
// panel; an unfocused one gets neither.
void UlvoOsdPanelContainer::EnableOsdPanel(bool blEnable)
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd)
        return;
    CMediaPlayer* player = GetPlayer();
    bool enable = blEnable && player && (player->IsPlaying() || player->IsPaused());
    if (!m_blFocused) {
        enable = false;
        osd->EnableTransBtnPanel(false);
    } else if (enable) {
        // A microphone click asked for earlier waits here until the overlay can be used. The flag
        // is cleared before the click is posted, so one request gives one click.
        if (m_blPendingMicClick) {
            m_blPendingMicClick = false;
            osd->PostButtonClick(UlvoOsdPanel::BTN_MICROPHONE);
        }
        osd->EnableTransBtnPanel(false);
    } else {
        osd->EnableTransBtnPanel(true);
    }
    osd->EnableFisheyePanel(enable);
    osd->SetEnabled(enable, true);
}

// Attaching null just forgets the overlay. Otherwise the pointer and its guard are set first,
// since EnableOsdPanel finds the overlay through GetOsdPanel(), which needs both.
void UlvoOsdPanelContainer::AttachOsdPanel(UlvoOsdPanel* overlay)
{
    m_pOsdPanel = overlay;
    m_OsdPanelGuard = overlay;
    if (!overlay)
        return;
    // The unique connection keeps a second attach of the same overlay from calling the slot twice.
    connect(overlay, &QObject::destroyed, this, &UlvoOsdPanelContainer::SlotClearOsdPanel, Qt::UniqueConnection);
    // Every tile kind's buttons reach the camera through the same pair of helpers (PTZ,
    // recording, wiper, LED, speed dry, clip download), made once per overlay.
    // They read the tile's record as it is at each click, not as it was at the last binding.
    const QPointer<UlvoOsdPanelContainer> tile(this);
    // The guarded pointer makes the helpers get a null record, not a dangling tile, if they
    // outlive the tile.
    AttachOsdHelperPair(overlay, [tile]() -> const sMediaInfo* { return tile ? tile->GetOsdMediaInfo() : nullptr; });
    EnableOsdPanel(true);
    m_pVolumeControl->SetOsdPanel(overlay);
}

void UlvoOsdPanelContainer::SubscribeVolumeCamStatus(int serverId, int camId, bool follow)
{
    m_pVolumeControl->SetCamera(serverId, camId, follow);
}

void UlvoOsdPanelContainer::ReleaseVolumeCamStatus()
{
    m_pVolumeControl->ReleaseCamStatus();
}

int UlvoOsdPanelContainer::GetVolume() const
{
    return m_pVolumeControl->GetVolume();
}

bool UlvoOsdPanelContainer::IsMuted() const
{
    return m_pVolumeControl->IsMuted();
}

// UpdatePlayer takes no value and works from what the volume control holds, so the mute state is
// stored first. SetVolume follows the same order.
void UlvoOsdPanelContainer::SetAudioEnabled(bool enabled)
{
    m_pVolumeControl->SetMuted(!enabled);
    m_pVolumeControl->UpdatePlayer();
}

void UlvoOsdPanelContainer::SetVolume(int volume)
{
    m_pVolumeControl->SetStoredVolume(volume);
    m_pVolumeControl->UpdatePlayer();
}

void UlvoOsdPanelContainer::ApplyVolume()
{
    m_pVolumeControl->UpdatePlayer();
}

void UlvoOsdPanelContainer::SlotClearOsdPanel()
{
    // QPointer already reads null when destroyed() is sent, so the overlay is taken from sender();
    // a direct call outside a signal falls back to the guard. Only QObject functions may be used
    // on it, as its derived parts no longer exist.
    if (QObject* overlay = sender() ? sender() : m_OsdPanelGuard.data())
        disconnect(overlay, nullptr, this, nullptr);
    m_pOsdPanel = nullptr;
    m_OsdPanelGuard = nullptr;
}

void UlvoOsdPanelContainer::ClearOsdPanel()
{
    if (!GetOsdPanel())
        return;
    GetOsdPanel()->ClearPanel();
    EnableOsdPanel(true);
}

// The flag is stored before the signal, because the connected SlotUpdateOsdPanelEnabled reads it
// at once.
void UlvoOsdPanelContainer::SetFocused(bool focused)
{
    m_blFocused = focused;
    emit SigFocused(focused);
}

void UlvoOsdPanelContainer::SlotUpdateOsdPanelEnabled()
{
    EnableOsdPanel(true);
}

void UlvoOsdPanelContainer::SlotMediaAgentStatusChanged(MAGENT_STS status)
{
    // A pause sends false here, yet the overlay stays usable on a focused tile, since
    // EnableOsdPanel asks the player itself whether it is paused.
    emit SigPlaying(status == MAGENT_PLAYING);
    CMediaPlayer* player = GetPlayer();
    // The end reason read is the current player's: a late status of a player let go fails nothing.
    ShowPlayStatus(status, status == MAGENT_STOPPED && player && player->GetEndReason() == MAGENT_END_ERROR);
}

void UlvoOsdPanelContainer::ShowPlayStatus(MAGENT_STS status, bool failed)
{
    if (!IsRecordingTile())
        return;
    if (failed) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_NOTICE, "Playback failed: shown on the tile");
        SetUnsupportHint(PLAY_FAILED_HINT);
        // The type is set before the label is shown, so it does not appear with the text of an
        // earlier hint.
        SetUnsupportHintVisible(true);
    } else if (status == MAGENT_PLAYING && GetUnsupportHintType() == PLAY_FAILED_HINT) {
        // A starting play takes away only the failure hint; a hint of another type stays up.
        SetUnsupportHint(0);
        SetUnsupportHintVisible(false);
    }
}

// Digital zoom ---------------------------------------------------------------------

int UlvoOsdPanelContainer::GetDigitalZoomLevel()
{
    CMediaPlayer* player = GetPlayer();
    if (!player || player->GetZoomFactor() <= 1.0)
        return 1;
    // Each level adds 0.25 to the factor: 1.25 is level 2, 2.5 is (1.5 / 0.25) + 1 = 7, and 16.0
    // reaches level 61. Rounding absorbs small floating-point errors that truncation would turn
    // into the level below.
    const int level = int(std::lround((player->GetZoomFactor() - 1.0) / 0.25)) + 1;
    return std::min(level, MAX_ZOOM_LEVEL);
}

// Serves two requests: a non-zero movePixel pans at the stored level and ignores the level
// argument, while a zero one changes the level. Only a level change is announced by
// SigAfterDigitalZoom.
void UlvoOsdPanelContainer::DoDigitalZoom(int level, QPoint movePixel, bool force)
{
    const int limited = std::clamp(level, 1, MAX_ZOOM_LEVEL);
    const bool pan = !movePixel.isNull();
    if (!pan) {
        // An unchanged level is dropped unless forced, so stepping in at 61 does nothing. After a
        // reset the stored level is 0, which the clamp never yields, so the first request goes
        // through even for level 1.
        if (limited == m_nDigitalZoomLevel && !force)
            return;
        m_nDigitalZoomLevel = limited;
    }
    // The offset is handed to the virtual ApplyDigitalZoom through a member and cleared right
    // after, so that a later call does not repeat the pan.
    m_PanOffset = movePixel;
    ApplyDigitalZoom();
    m_PanOffset = QPoint();
    if (!pan)
        emit SigAfterDigitalZoom(m_nDigitalZoomLevel);
}

void UlvoOsdPanelContainer::ApplyDigitalZoom()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return;
    player->SetZoomLevel(m_nDigitalZoomLevel);
    // The shown rectangle moves against the drag, so the picture follows the pointer: a drag of 10
    // to the right moves the rectangle 10 to the left.
    player->MoveShowRect(-m_PanOffset.x(), -m_PanOffset.y());
}

int UlvoOsdPanelContainer::DragZoom(QPoint a, QPoint b)
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->DragZoom(a, b) : 1;
}

void UlvoOsdPanelContainer::SetDigitalZoomLevel(int level)
{
    DoDigitalZoom(level, QPoint(), false);
}

void UlvoOsdPanelContainer::SlotDigitalZoom(bool blZoomIn)
{
    DoDigitalZoom(m_nDigitalZoomLevel + (blZoomIn ? 1 : -1), QPoint(), false);
}

void UlvoOsdPanelContainer::SlotGragZoomRect(QPoint MovePixel)
{
    DoDigitalZoom(m_nDigitalZoomLevel, MovePixel, false);
}

// The player has already zoomed to the rectangle inside DragZoom, so the level is only stored and
// announced, without another ApplyDigitalZoom.
void UlvoOsdPanelContainer::SlotDragZoom(QPoint PointA, QPoint PointB)
{
    m_nDigitalZoomLevel = DragZoom(PointA, PointB);
    emit SigAfterDigitalZoom(m_nDigitalZoomLevel);
}

// Resets the tile's own record and tells listeners; the player's zoom is not touched here.
void UlvoOsdPanelContainer::ResetDigitalZoom()
{
    m_blDigitalZoomEnabled = true;
    m_nDigitalZoomLevel = 0;
    emit SigAfterDigitalZoom(0);
}

// The stored level survives switching off: with level 7, disabling announces 0 and enabling again
// announces 7. The player is not called.
void UlvoOsdPanelContainer::EnableDigitalZoom(bool enable)
{
    m_blDigitalZoomEnabled = enable;
    emit SigAfterDigitalZoom(enable ? m_nDigitalZoomLevel : 0);
}

// Fisheye --------------------------------------------------------------------------

bool UlvoOsdPanelContainer::IsFisheyeDewarpView()
{
    const MediaInfo info = GetMediaInfo();
    return info.FisheyeParam.IsValid() && info.FisheyeRegionType != -1 && info.RegionId >= 1;
}

// Not the opposite of IsFisheyeDewarpView: both are false without a valid fisheye parameter, and
// also for a record with region type -1 and a region id of 1.
bool UlvoOsdPanelContainer::IsFisheyeOriginalView()
{
    const MediaInfo info = GetMediaInfo();
    return info.FisheyeParam.IsValid() && info.FisheyeRegionType == -1 && info.RegionId == 0;
}

bool UlvoOsdPanelContainer::HasFisheyeRegionView()
{
    if (!GetMediaInfo().FisheyeParam.IsValid() || m_FisheyeView.GetRegionType() == DEWARP_NONE)
        return false;
    // The clamp keeps the loop within the first four views, whatever count the record holds.
    const int count = std::clamp(m_FisheyeView.GetViewCount(), 0, 4);
    for (int i = 0; i < count; ++i) {
        if (m_FisheyeView.m_Views[i].IsType0Or5())
            return true;
    }
    return false;
}

bool UlvoOsdPanelContainer::IsSingleDewarpView()
{
    const MediaInfo info = GetMediaInfo();
    return info.FisheyeParam.IsValid() && info.FisheyeRegionType != -1 && info.RegionId > 0 &&
           m_FisheyeView.IsSingleDewarpView();
}

bool UlvoOsdPanelContainer::IsFisheyeZoomAtLimit(bool blZoomIn)
{
    return m_FisheyeView.IsZoomAtLimit(blZoomIn);
}

// Steps the views of type 0 or 5 together and leaves the others alone. When each of them is
// already at its limit, neither the signal nor the player call follows.
void UlvoOsdPanelContainer::StepFisheyeRegionZoom(bool blZoomIn)
{
    bool changed = false;
    const int count = std::clamp(m_FisheyeView.GetViewCount(), 0, 4);
    for (int i = 0; i < count; ++i) {
        FisheyeViewInfo& view = m_FisheyeView.m_Views[i];
        if (!view.IsType0Or5())
            continue;
        // The limits win over the step: 48 zoomed in gives 53 and is held at 50, which still
        // counts as a change; the next step in stays at 50 and does not.
        const int zoom = std::clamp(view.m_nZoom + (blZoomIn ? FISHEYE_ZOOM_STEP : -FISHEYE_ZOOM_STEP),
                                    FISHEYE_ZOOM_MIN, FISHEYE_ZOOM_MAX);
        changed = changed || zoom != view.m_nZoom;
        view.m_nZoom = zoom;
    }
    if (!changed)
        return;
    emit SigFisheyeZoomChanged();
    ApplyFisheyeParameter();
}

// Call this after editing m_FisheyeView: the edit alone does not reach the player. The fisheye
// parameter and mount type come from this tile's current stream record.
void UlvoOsdPanelContainer::ApplyFisheyeParameter()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return;
    const MediaInfo info = GetMediaInfo();
    player->SetFisheyeParam(info.FisheyeParam, info.CamMountType, &m_FisheyeView);
}

QRect UlvoOsdPanelContainer::GetShownVideoRect()
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->GetShowRect() : QRect();
}

// The overlay belongs to this tile and the views to source, while the lens data and picture size
// come from this tile's own stream. Drags travel from the overlay to source, and view changes
// travel back.
void UlvoOsdPanelContainer::ConnectFisheyeOsd(UlvoOsdPanelContainer* source)
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd || !source)
        return;
    const MediaInfo info = GetMediaInfo();
    const int mode = source->IsFisheyeSettingDewarpView() ? UlvoOsdFisheyePanel::MODE_WHEEL_ZOOM
                                                          : UlvoOsdFisheyePanel::MODE_AUTO_HIDE;
    osd->SetFisheyeInfo(source->GetFisheyeView(), info.FisheyeParam, info.CamMountType, QSize(info.ResoW, info.ResoH),
                        mode);
    osd->ShowFisheyePanel();
    // Drops every receiver of the drag signal, so the overlay's drags move the views of one source
    // only. This and the disconnect below must come before the new connections, or a repeated call
    // would deliver each signal twice.
    disconnect(osd, &UlvoOsdPanel::SigRegionOsdDragged, nullptr, nullptr);
    connect(osd, &UlvoOsdPanel::SigRegionOsdDragged, source, &UlvoOsdPanelContainer::SlotUpdateDewarpView,
            Qt::DirectConnection);
    disconnect(source, nullptr, osd, nullptr);
    connect(source, &UlvoOsdPanelContainer::SigFisheyeDigitalZoom, osd, &UlvoOsdPanel::SigShowOsdFisheyePanel,
            Qt::DirectConnection);
    if (source->HasFisheyeRegionView())
        connect(source, &UlvoOsdPanelContainer::SigFisheyeZoomChanged, osd, &UlvoOsdPanel::SlotUpdateFisheyeOsdRegion,
                Qt::DirectConnection);
    connect(source, &UlvoOsdPanelContainer::SigFisheyeRegionUpdated, osd, &UlvoOsdPanel::SlotUpdateFisheyeOsdRegion,
            Qt::DirectConnection);
    // Direct connections run the overlay's side inside the emit, so it sees the view positions as
    // source has just left them.
    if (source->IsMovableFisheyeView()) {
        connect(source, &UlvoOsdPanelContainer::SigDragMove, osd, &UlvoOsdPanel::SigDragMove, Qt::DirectConnection);
        connect(source, &UlvoOsdPanelContainer::SigDragBegin, osd, &UlvoOsdPanel::SigDragBegin, Qt::DirectConnection);
        connect(source, &UlvoOsdPanelContainer::SigDragEnd, osd, &UlvoOsdPanel::SigDragEnd, Qt::DirectConnection);
        connect(source, &UlvoOsdPanelContainer::SigFocusChanged, osd, &UlvoOsdPanel::SlotSetFisheyeOsdFocusedRegion,
                Qt::DirectConnection);
    }
}

void UlvoOsdPanelContainer::SlotUpdateDewarpView()
{
    ApplyFisheyeParameter();
    emit SigFisheyeRegionUpdated();
}

void UlvoOsdPanelContainer::SlotDewarpViewMoveHome()
{
    m_FisheyeView.ResetViews();
    ApplyFisheyeParameter();
    emit SigFisheyeRegionUpdated();
}

// On a wall mount the centre moves straight against the drag. On ceiling and floor mounts the drag
// is turned by the centre's angle around the picture's middle: dy moves it outward or inward, dx
// around the middle. Another mount type leaves the centre where it is.
QPoint UlvoOsdPanelContainer::MoveDewarpPoint(QPoint centre, int dewarpType, int mountType, int dx, int dy)
{
    const int x = centre.x();
    const int y = centre.y();
    if (mountType == MOUNT_WALL) {
        // A wall-mounted panorama moves only up and down, so the sideways part is dropped.
        if (IsPanorama(dewarpType))
            dx = 0;
        return QPoint(ToFrame(x - dx), ToFrame(y - dy));
    }
    if (mountType != MOUNT_CEILING && mountType != MOUNT_FLOOR)
        return centre;
    const float theta = std::atan2(float(y - FRAME_CENTRE), float(x - FRAME_CENTRE));
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    if (IsPanorama(dewarpType))
        dy = 0;
    // From (750, 500) the angle is 0, so c is 1 and s is 0: a drag of dx 10, dy 20 gives (750 +
    // 20, 500 - 10) = (770, 490).
    int nx = ToFrame(x + int(dx * s + dy * c));
    int ny = ToFrame(y + int(dy * s - dx * c));
    if (IsPanorama(dewarpType)) {
        const int u = nx - FRAME_CENTRE;
        const int v = ny - FRAME_CENTRE;
        const int r = int(std::sqrt(double(u) * u + double(v) * v));
        // On the centre the view has no direction to keep its radius from: it stays put.
        if (r == 0)
            return centre;
        // Puts a panorama back on its circle after the straight step. From (750, 500) with dx 100
        // the step gives (750, 400), so u is 250, v is -100 and r is 269; scaling by 250 / 269
        // gives (732, 408). Multiplying before dividing keeps the integer precision.
        nx = ToFrame(u * PANORAMA_RADIUS / r + FRAME_CENTRE);
        ny = ToFrame(v * PANORAMA_RADIUS / r + FRAME_CENTRE);
    }
    return QPoint(nx, ny);
}

// Changes the stored centre of the focused view and announces it; the player gets the new position
// only through ApplyFisheyeParameter. An index outside 0 to 3 moves nothing, but the signal is
// still sent.
void UlvoOsdPanelContainer::SlotDewarpViewDragMove(int DeltaX, int DeltaY)
{
    const int index = GetFocusIdx();
    if (index >= 0 && index < 4) {
        FisheyeViewInfo& view = m_FisheyeView.m_Views[index];
        view.m_Pos = MoveDewarpPoint(view.m_Pos, view.m_nDewarpType, GetMediaInfo().CamMountType, DeltaX, DeltaY);
    }
    emit SigDragMove();
}

// Snapshot, transaction icon, hint --------------------------------------------------

void UlvoOsdPanelContainer::SlotSnapshot()
{
    CMediaPlayer* player = GetPlayer();
    if (!player || !GetOsdPanel())
        return;
    qint64 startMs = 0;
    // Only this player type adds a start time; for others startMs stays 0 and the snapshot carries
    // the play time alone.
    if (auto* engine = dynamic_cast<UlvoMpeg4Player*>(player))
        startMs = engine->GetStartTimeMs();
    const int time = int(player->GetPlayTime(1) / 1000 + startMs / 1000);
    const QImage image = player->GetCurrentImage();
    if (!image.isNull())
        GetOsdPanel()->ShowSnapshot(image, time);
}

void UlvoOsdPanelContainer::ShowTransactionIcon(bool blShow, bool blNormal)
{
    const int scale = GetImageScale();
    const QSize threshold(int(std::lround(185.0 * scale)), int(std::lround(138.0 * scale)));
    const QSize size = m_pTransIconLabel->size();
    // Both sides must exceed the threshold for the medium icon: at scale 1, 186 x 139 is medium,
    // but 400 x 138 is still small.
    const bool small = !(size.width() > threshold.width() && size.height() > threshold.height());
    QString path;
    QString tip;
    if (blShow) {
        const QString state = blNormal ? QStringLiteral("normal") : QStringLiteral("abnormal");
        // arg() fills only numbered markers, so the %x stays in the path and is passed on to
        // ScalePath.
        path = QStringLiteral(":/Transaction/images/%x/player/icon_transaction_empty_%1_%2.png")
                   .arg(state, small ? QStringLiteral("s") : QStringLiteral("m"));
        if (blNormal)
            tip = UlvoUnsupportLabel::TypeText(7);
        if (GetOsdPanel()) {
            // Each call puts its widget directly below the overlay, so the text, placed second,
            // lies above the icon. Without an overlay the order of the raise() calls does the
            // same.
            m_pTransIconLabel->stackUnder(GetOsdPanel());
            m_pTransOsdMsgWidget->stackUnder(GetOsdPanel());
        } else {
            m_pTransIconLabel->raise();
            m_pTransOsdMsgWidget->raise();
        }
    }
    // Every relayout of the tile passes here: what is already so is not set again, since
    // each setter relays out or notifies the widget even for the same value.
    if (!path.isEmpty() || !m_pTransIconLabel->pixmap(Qt::ReturnByValue).isNull())
        m_pTransIconLabel->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(ScalePath(path)));
    // With an overlay on top, the mouse meets the overlay and not the icon, so the overlay carries
    // the tip. Without one the label must take mouse events itself to show it, but only while the
    // icon is shown.
    if (GetOsdPanel()) {
        m_pTransIconLabel->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        SetToolTipIfChanged(m_pTransIconLabel, QString());
        SetToolTipIfChanged(GetOsdPanel(), tip);
    } else {
        m_pTransIconLabel->setAttribute(Qt::WA_TransparentForMouseEvents, !blShow);
        SetToolTipIfChanged(m_pTransIconLabel, tip);
    }
}

void UlvoOsdPanelContainer::SlotShowTransaction(bool blShow)
{
    m_pTransOsdMsgWidget->SlotSetEnabled(blShow);
}

void UlvoOsdPanelContainer::SetUnsupportHint(int reasonType)
{
    ULVO_REQUIRE_GUI_THREAD(__func__);
    m_pUnsupportHint->SetType(reasonType);
}

void UlvoOsdPanelContainer::SetUnsupportHintVisible(bool visible)
{
    ULVO_REQUIRE_GUI_THREAD(__func__);
    m_pUnsupportHint->setVisible(visible);
    if (!visible)
        return;
    if (GetOsdPanel())
        m_pUnsupportHint->stackUnder(GetOsdPanel());
    else
        m_pUnsupportHint->raise();
}

void UlvoOsdPanelContainer::RetranslateUnsupportHint()
{
    m_pUnsupportHint->Retranslate();
}

int UlvoOsdPanelContainer::GetUnsupportHintType() const
{
    return m_pUnsupportHint->GetType();
}

// Analytics ------------------------------------------------------------------------

void UlvoOsdPanelContainer::SetAnalyticsMode(int mode)
{
    m_nAnalyticsMode = mode;
    m_ImgAnalytics.SetMode(mode);
}

// The setting is taken by value, so ReapplyAnalyticsSetting can pass the tile's own member.
// Enabled is stored but does not decide here whether analysis runs: only an analysis already
// running is started again.
void UlvoOsdPanelContainer::SetAnalyticsSetting(TileAnalyticsSetting setting)
{
    // Read before stopping, since the state afterwards no longer tells whether a restart is due.
    const bool wasAnalysing = m_ImgAnalytics.GetState() == ImgAnalytics::STATE_ANALYSING;
    if (wasAnalysing)
        StopAnalytics();
    m_AnalyticsSetting = setting;
    ImgAnalytics& a = m_ImgAnalytics;
    a.ClearZones();
    switch (setting.Type) {
    case 1:
    case 2:
        a.SetAnalyticsType(setting.Type);
        a.SetEditMode(ImgAnalytics::EDIT_GRID);
        break;
    case 3:
        a.SetAnalyticsType(3);
        a.SetEditMode(ImgAnalytics::EDIT_GRID | ImgAnalytics::EDIT_OBJECT_BOX);
        a.SetObjectSize(setting.ObjectSize);
        break;
    case 4:
    case 5:
        a.SetAnalyticsType(setting.Type);
        a.SetEditMode(0);
        break;
    case 6:
        a.SetAnalyticsType(6);
        a.SetEditMode(ImgAnalytics::EDIT_QUADRILATERAL);
        a.SetIntParam(ImgAnalytics::PARAM_DWELL, setting.DwellSec);
        break;
    // A type outside 1 to 6 becomes type 0 with no editing; sensitivity and region are still
    // passed on below.
    default:
        a.SetAnalyticsType(0);
        a.SetEditMode(0);
        break;
    }
    a.SetSensitivity(setting.Sensitivity);
    // The region comes after ClearZones and the type's edit mode, so the new zones are neither
    // cleared nor read under the previous type.
    a.SetRegionString(setting.strRegion);
    if (wasAnalysing) {
        a.SetMode(m_nAnalyticsMode);
        StartAnalytics();
    }
}

bool UlvoOsdPanelContainer::StartAnalytics()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return false;
    // The controller is attached to the player before it starts, and StopAnalytics goes the other
    // way round, so it is not running while detached.
    player->SetMediaDataProcess(&m_ImgAnalytics);
    return m_ImgAnalytics.Start();
}

bool UlvoOsdPanelContainer::StopAnalytics()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return false;
    m_ImgAnalytics.Stop();
    player->SetMediaDataProcess(nullptr);
    return true;
}

// Without a player there is nothing to limit the drag, and the point comes back unchanged.
QPoint UlvoOsdPanelContainer::ConstrainDragZoomPoint(QPoint anchor, QPoint point)
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->ConstrainDragPoint(anchor, point) : point;
}
