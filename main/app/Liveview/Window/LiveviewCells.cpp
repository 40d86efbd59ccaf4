// The cell views of the live-view window: one tile per cell, reused while its kind stays,
// started with the layout, restarted when a live camera's player stopped, placed in the
// cells of the layout model, masked while the window is hidden.
#include "main/app/Liveview/Window/LiveviewWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Liveview/AlertControl/AlertCtrlAgent.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/Layout/LayoutCells.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/DoorView/DoorView.h"
#include "main/misc/View/IntercomView/IntercomView.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/MediaView.h"
#include "main/misc/View/SequenceView.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"

#include <utility>

namespace {
// View kinds besides the item types: an intercom device shown as a camera or door.
constexpr int KIND_DOOR = 2;
constexpr int KIND_INTERCOM = 100;
constexpr int INTERCOM_DEVICE_TYPE = 128;
} // namespace

// The device type is tested before the item type, so an intercom stays one whatever its item type,
// except 5. Device type 128 with item type 0 gives 100, while the same device with item type 5
// gives 5.
int LiveviewWidget::ViewKindOf(const ChannelInfo& channel) const
{
    if (channel.deviceType == INTERCOM_DEVICE_TYPE && channel.ItemType != 5)
        return KIND_INTERCOM;
    return channel.ItemType;
}

// An empty layout still counts as one cell, so the loops that run up to this count reach location
// 0.
int LiveviewWidget::VisibleCellCount() const
{
    return qMax(1, int(m_Layout.GetCells().size()));
}

// Kinds without a branch of their own, such as 0, 5 or the -1 passed by
// ResetViewsForLayoutChange(), get a plain live tile. The tile is wired here once, at creation,
// and is later given up through Release().
MediaView* LiveviewWidget::CreateView(int kind)
{
    QWidget* content = GetContentWidget();
    MediaView* view = nullptr;
    if (kind == ChannelInfo::ITEM_GROUP)
        view = new SequenceView(content, true);
    else if (kind == KIND_DOOR)
        view = new DoorView(content);
    else if (kind == KIND_INTERCOM)
        view = new IntercomView(content);
    else
        view = new LiveviewView(content, true, false);
    ConnectView(view);
    return view;
}

void LiveviewWidget::ConnectView(MediaView* view)
{
    // A sequence view is tested first and returns early. Its inner live tile gets only the stream
    // controller hookup, because the sequence's own signals serve the window, the alert agent and
    // the alert panel.
    if (auto* sequence = dynamic_cast<SequenceView*>(view)) {
        // Queued, so the slot runs from the event loop after the emitting code has returned, not
        // in the middle of it.
        connect(sequence, &SequenceView::SigEmapWaitIconHidden, this, &LiveviewWidget::OnEmapWaitIconHidden,
                Qt::QueuedConnection);
        connect(sequence, &SequenceView::SigPause, this, &LiveviewWidget::OnPlayPause);
        connect(sequence, &SequenceView::SigCamConnReady, this, &LiveviewWidget::SlotCamConnReady);
        connect(sequence, &SequenceView::SigCamChanged, this, &LiveviewWidget::SlotUpdateStreamCmb);
        connect(sequence, &SequenceView::SigUpdateItemAlert, m_pAlertAgent.get(), &AlertCtrlAgent::SlotUpdateItemAlert);
        connect(sequence, &SequenceView::SigUpdateItemAlert, m_pAlertPanel,
                [this] { m_pAlertPanel->SlotAlertChanged(true); });
        if (auto* inner = dynamic_cast<LiveviewView*>(sequence->GetOsdContainer()))
            ConnectStreamController(inner);
        return;
    }
    // The cast goes through the OSD container rather than the view itself, so a view without a
    // live tile inside ends up with no connections here.
    auto* live = dynamic_cast<LiveviewView*>(view->GetOsdContainer());
    if (!live)
        return;
    GetPtzHelper(view);
    connect(live, &LiveviewView::SigEmapWaitIconHidden, this, &LiveviewWidget::OnEmapWaitIconHidden,
            Qt::QueuedConnection);
    connect(live, &LiveviewView::SigPlayed, this, [this] { RefreshFocusPanels(UpdateFocusedChannel()); });
    connect(live, &LiveviewView::SigPause, this, &LiveviewWidget::OnPlayPause);
    connect(live, &LiveviewView::SigCamConnReady, this, &LiveviewWidget::SlotCamConnReady);
    connect(live, &LiveviewView::SigAnalyticsTrigger, this, &LiveviewWidget::SlotAnalyticsTrigger);
    connect(live, &LiveviewView::SigUpdateItemAlert, m_pAlertAgent.get(), &AlertCtrlAgent::SlotUpdateItemAlert);
    connect(live, &LiveviewView::SigUpdateItemAlert, m_pAlertPanel, [this] { m_pAlertPanel->SlotAlertChanged(true); });
    ConnectStreamController(live);
}

void LiveviewWidget::ConnectStreamController(LiveviewView* live)
{
    MultiStreamController* controller = live->GetStreamController();
    // The controller gets a plain pointer to this window, next to the signal connected below.
    controller->SetLiveviewWindow(this);
    // Reused tiles are connected again with each layout.
    connect(controller, &MultiStreamController::SigUpdateCmbStreamProfile, this, &LiveviewWidget::SlotUpdateStreamCmb,
            Qt::UniqueConnection);
}

// Runs in two passes: the first makes the tile kinds fit the layout, the second hands each tile
// its channel. Geometry, stacking and the alert agent are dealt with in between, when every
// location has a view.
void LiveviewWidget::SetLayout()
{
    const int visible = VisibleCellCount();
    // Tiles left from a larger layout are kept and checked too. Going from 16 cells to 4 gives
    // visible 4 and total 16; the 12 spare tiles stay in the list and are hidden by
    // UpdateViewGeometry().
    const int total = qMax(visible, m_Views.size());
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG, "SetLayout(): VisibleNum=[%d] TotalChCnt=[%d]", visible,
             total);
    for (int location = 0; location < total; ++location) {
        const int kind = ViewKindOf(m_Layout.GetChannel(location));
        if (location >= m_Views.size()) {
            // Locations rise by one from 0, so an append lands exactly at this location and the
            // list index stays equal to the cell index.
            m_Views.append(CreateView(kind));
        } else if (m_Views[location]->GetItemType() != kind) {
            // The old tile must be handed over before its slot is overwritten, since the slot's
            // pointer is what leads to it.
            RetireView(m_Views[location]);
            m_Views[location] = CreateView(kind);
        }
    }
    // Must follow the loop above: with fewer views than cells it logs an error and places nothing.
    UpdateViewGeometry();
    RaiseVisibleViews();
    ApplySettingsToActions();
    // The agent is stopped while the advanced setting is applied, and started again afterwards.
    m_pAlertAgent->Stop();
    ApplyAlertAdvSetting();
    SlotStartAlertAgent();
    for (int location = 0; location < m_Views.size(); ++location) {
        MediaView* view = m_Views[location];
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        view->SetViewInfo(channel);
        if (UlvoOsdPanelContainer* tile = view->GetOsdContainer())
            if (UlvoOsdPanel* osd = tile->GetOsdPanel())
                osd->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, channel.blManualRecording, true);
        view->SetAudioType(channel.AudioType);
        // Video types 0 and 4 get no digital zoom and audio type 0, whatever audio type the
        // channel carries. The zoom is reset before it is disabled, so a reused tile does not keep
        // an enlarged picture.
        if (channel.VideoType == 0 || channel.VideoType == 4) {
            if (UlvoOsdPanelContainer* tile = view->GetOsdContainer()) {
                tile->ResetDigitalZoom();
                tile->EnableDigitalZoom(false);
            }
            view->SetAudioType(0);
        } else {
            view->SetAudioType(channel.AudioType);
        }
    }
}

// Takes a tile out of use, at once or by way of the retired list. The caller has to put another
// view in the slot, because the pointer must not be used as a cell any more.
void LiveviewWidget::RetireView(MediaView* view)
{
    // A live tile's release takes it from the window, which styles each of its widgets
    // again: the 16 tiles of a layout replaced at once held the GUI thread 60 ms on the big
    // site. Hidden and without its player it waits, and goes one tile a turn. Door,
    // intercom and sequence tiles steer panels or cycle cameras of their own: they go at once.
    QWidget* widget = view->GetWidget();
    auto* live = dynamic_cast<LiveviewView*>(view);
    if (!live || qobject_cast<DoorView*>(widget) || qobject_cast<IntercomView*>(widget)) {
        view->Release();
        return;
    }
    // The player goes now, not with the delayed release, so a waiting tile does not go on playing
    // unseen.
    if (view->GetPlayer())
        view->ReleasePlayer();
    widget->hide();
    m_RetiredViews.append(view);
    // A running timer is left alone: starting it again for each further tile would push back the
    // release of those already waiting.
    if (!m_RetireTimer.isActive())
        m_RetireTimer.start();
}

// Frees the oldest retired tile. The timer stops in the same call that empties the list, so three
// waiting tiles take three calls and no idle one follows.
void LiveviewWidget::ReleaseRetiredView()
{
    if (!m_RetiredViews.isEmpty())
        m_RetiredViews.takeFirst()->Release();
    if (m_RetiredViews.isEmpty())
        m_RetireTimer.stop();
}

// Frees the whole backlog at once, without waiting for the timer.
void LiveviewWidget::ReleaseRetiredViews()
{
    m_RetireTimer.stop();
    // The member list is emptied before the first release, so code reached from Release() finds no
    // pointer there that is about to be freed.
    for (MediaView* view : std::exchange(m_RetiredViews, QList<MediaView*>()))
        view->Release();
}

void LiveviewWidget::RaiseVisibleViews()
{
    if (m_Layout.IsOneScreenMode()) {
        const int index = GetOneScreenIndex();
        // The index comes from the focus, which is not checked against the list there, so it is
        // checked here.
        if (index >= 0 && index < m_Views.size())
            m_Views[index]->GetWidget()->raise();
        return;
    }
    const int visible = VisibleCellCount();
    for (int i = 0; i < visible && i < m_Views.size(); ++i)
        m_Views[i]->GetWidget()->raise();
}

// Empties the tiles but keeps the list's length, so locations stay valid until SetLayout() fits
// the kinds to the next layout.
void LiveviewWidget::ResetViewsForLayoutChange()
{
    for (int location = 0; location < m_Views.size(); ++location) {
        MediaView* view = m_Views[location];
        // Counterpart of the call with true in StartCells(), made before the view may be released
        // below.
        view->UpdateHwDecodeLoad(false);
        // A door or intercom tile carries a side panel bound to its device: it never
        // outlives the layout that asked for it.
        QWidget* widget = view->GetWidget();
        if (qobject_cast<DoorView*>(widget) || qobject_cast<IntercomView*>(widget)) {
            view->Release();
            // The slot is refilled at once so that it never holds a released view. The new tile
            // has nothing to clear, hence the skip of the remaining steps.
            m_Views[location] = CreateView(-1);
            continue;
        }
        if (view->GetPlayer()) {
            view->ReleasePlayer();
            view->ClearImage();
            view->SetCamConnReady(false);
        }
        view->Clear();
        // The next layout starts every tile on the camera's own profile.
        if (auto* live = dynamic_cast<LiveviewView*>(view->GetOsdContainer()))
            live->GetStreamController()->SetStreamProfile(0);
        if (UlvoOsdPanelContainer* tile = view->GetOsdContainer()) {
            tile->SetFocused(location == m_IdxFocus);
            if (UlvoOsdPanel* osd = tile->GetOsdPanel())
                osd->ConfigOsdPanel(nullptr, 0);
        }
        view->SetMediaInfo(sMediaInfo());
    }
    emit SigSetFocusStyle(false);
    m_pAlertAgent->Reset();
}

// Brings changed channels into running tiles without a new layout. Only tiles whose channel
// differs are restarted; the others take the channel info and play on.
void LiveviewWidget::RefreshChangedTiles()
{
    const bool sequence = IsSequenceSelected();
    for (int location = 0; location < m_Views.size() && location < VisibleCellCount(); ++location) {
        // The cell itself, not the tile inside a camera group cell: that one shows the
        // group's current camera, never the group's own channel.
        auto* live = dynamic_cast<LiveviewView*>(m_Views[location]);
        if (!live)
            continue;
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        // The comparison must come before SetViewInfo(), which replaces the tile's channel. Both
        // sides are compared as JSON, so a difference outside that form does not restart the tile.
        const bool changed = live->GetChannel().ToViewInfoJson() != channel.ToViewInfoJson();
        // The status is read before the new info is set and put back for a changed tile, so the
        // restart begins from the status it had.
        const int status = m_Views[location]->GetCamStatus(0);
        live->SetViewInfo(channel);
        if (!changed)
            continue;
        live->SetCamStatus(status, 0);
        live->Stop();
        live->Play();
        if (sequence)
            if (UlvoOsdPanel* osd = live->GetOsdPanel())
                osd->ConfigOsdPanel(nullptr, 32);
    }
}

// Two independent chains run per cell: the first sets the state of camera cells or plays groups,
// the second opens side panels or plays type 5. A type 5 cell with camera 0 and no group cameras
// skips the first and is played by the second.
void LiveviewWidget::StartCells(bool inSequence)
{
    const int count = VisibleCellCount();
    for (int location = 0; location < count && location < m_Views.size(); ++location) {
        const ChannelInfo& channel = m_Layout.GetChannel(location);
        MediaView* view = m_Views[location];
        if (channel.blHwAcc)
            view->UpdateHwDecodeLoad(true);
        if (channel.ItemType == ChannelInfo::ITEM_GROUP && channel.GroupCamList.isEmpty()) {
            PlayVideo(location, inSequence);
        } else if (channel.CamId > 0 || !channel.GroupCamList.isEmpty()) {
            view->SetPaused(false);
            view->ShowJoystickIcon(false);
            // These types only get status -2 here and are not played by this branch, unlike type
            // 1.
            if (channel.ItemType == 0 || channel.ItemType == 3 || channel.ItemType == 5)
                view->SetCamStatus(-2, 0);
            else if (channel.ItemType == 1)
                PlayVideo(location, inSequence);
        }
        QWidget* widget = view->GetWidget();
        if (channel.ItemType == KIND_DOOR && channel.ItemId > 0) {
            if (auto* door = qobject_cast<DoorView*>(widget))
                door->StartDoorPanel();
        } else if (channel.deviceType == INTERCOM_DEVICE_TYPE && channel.IdOnHost > 0) {
            if (auto* intercom = qobject_cast<IntercomView*>(widget))
                intercom->StartIntercomPanel();
        } else if (channel.ItemType == 5) {
            PlayVideo(location, inSequence);
        }
    }
}

// The one place where a cell's playback is started by location; a location outside the list is
// ignored.
void LiveviewWidget::PlayVideo(int location, bool inSequence)
{
    if (location < 0 || location >= m_Views.size())
        return;
    const ChannelInfo& channel = m_Layout.GetChannel(location);
    MediaView* view = m_Views[location];
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG2, "start: chn=[%d] camid=[%d] vt=[%d] itemtype=[%d]",
             location, channel.CamId, channel.VideoType, channel.ItemType);
    // Video types -1 and 1 to 8 play; 0 and 9 do not. An item of type 5 without a camera plays
    // whatever its video type, but with camera 7 and video type 0 it stays stopped.
    const bool posWithoutCamera = channel.ItemType == 5 && channel.CamId < 1;
    const bool playable =
        posWithoutCamera || channel.VideoType == -1 || (channel.VideoType >= 1 && channel.VideoType <= 8);
    if (!playable)
        return;
    view->Play();
    // In a sequence every tile shows only its icon row.
    if (inSequence)
        if (UlvoOsdPanelContainer* tile = view->GetOsdContainer())
            if (UlvoOsdPanel* osd = tile->GetOsdPanel())
                osd->ConfigOsdPanel(tile, UlvoOsdPanel::FEATURE_ICONS);
}

void LiveviewWidget::ReconnectAbnormalCamera()
{
    // Taken before the restarts, so that the check after the loop can tell whether they changed
    // the focused tile's readiness and focus it again only then.
    const bool focusReady = m_IdxFocus >= 0 && m_IdxFocus < m_Views.size() && m_Views[m_IdxFocus]->IsCamConnReady();
    const int type = GetJsonIntInRange(GetLayoutJson(m_nSelectedLayoutId), "type", -1);
    for (int location = 0; location < m_Views.size(); ++location) {
        MediaView* view = m_Views[location];
        if (!view->GetPlayer() || !view->IsVideoItem())
            continue;
        const int itemId = view->GetItemId();
        // Restarts only a tile whose camera is live while its player has stopped. An offline
        // camera or an unplayable stream is left alone, as a restart would not help it.
        if (!IsLiveStatus(view->GetCamStatus(itemId)) || !view->IsStopped() || view->IsUnplayable())
            continue;
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "View #%d is stopped...restart player!", location);
        PlayVideo(location, type == 0);
    }
    if (m_IdxFocus >= 0 && m_IdxFocus < m_Views.size() && m_Views[m_IdxFocus]->IsCamConnReady() != focusReady)
        DoFocusView(m_IdxFocus, false);
}

void LiveviewWidget::UpdateViewGeometry()
{
    const int cells = VisibleCellCount();
    const int n = qMax(cells, m_Views.size());
    // True only when there are more cells than views: 9 cells with 4 views give n = 9 and nothing
    // is moved. With 4 cells and 9 views, tiles 0 to 3 are placed and 4 to 8 hidden.
    if (m_Views.size() < n) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR,
                 "View list count [%d] is not enough when update view geometry", m_Views.size());
        return;
    }
    const bool oneScreen = m_Layout.IsOneScreenMode();
    const int shown = oneScreen ? GetOneScreenIndex() : -1;
    for (int location = 0; location < n; ++location) {
        MediaView* view = m_Views[location];
        const bool visible = oneScreen ? location == shown : location < cells;
        if (visible) {
            PlaceViewInCell(location, view->GetWidget(), view);
        } else {
            view->GetWidget()->hide();
            ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG3, "Media view #[%d] is hidden", location);
        }
    }
    PlaceFocusFrame();
}

void LiveviewWidget::PlaceViewInCell(int location, QWidget* widget, MediaView* view)
{
    // In one-screen mode the shown cell fills the area (the model's rectangle 0 then).
    const QRect rect = m_Layout.GetViewRect(m_Layout.IsOneScreenMode() ? 0 : location);
    // The video size is still asked for the real location, even when the rectangle is that of cell
    // 0.
    const QSize video = m_Layout.GetVideoSize(location);
    view->SetVideoSize(video.width(), video.height());
    widget->setGeometry(rect);
    widget->show();
}

void LiveviewWidget::PlaceFocusFrame()
{
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size() || (m_blActive && m_blPlayersMasked)) {
        m_pFocusFrame->hide();
        return;
    }
    QWidget* widget = m_Views[m_IdxFocus]->GetWidget();
    // Asks whether the tile is shown relative to the content widget, so a hidden window does not
    // count as a hidden tile.
    if (!widget->isVisibleTo(GetContentWidget())) {
        m_pFocusFrame->hide();
        return;
    }
    const int m = ViewFocusWidget::MARGIN;
    // The frame is larger than the tile on each side: a margin of 3 would turn 320x240 into
    // 326x246. The tile is raised after the frame, which leaves just that border in view.
    m_pFocusFrame->setGeometry(widget->geometry().adjusted(-m, -m, m, m));
    m_pFocusFrame->raise();
    m_pFocusFrame->show();
    widget->raise();
}

int LiveviewWidget::GetOneScreenIndex()
{
    if (m_IdxFocus != -1)
        return m_IdxFocus;
    // An e-map cell with a selected item would come first once e-map tiles report it.
    return 0;
}

void LiveviewWidget::OnSwitchOneScreenMode()
{
    // The mode is switched first, because the geometry and the stacking below both read it from
    // the model.
    m_Layout.ToggleOneScreenMode();
    UpdateViewGeometry();
    RaiseVisibleViews();
    update();
    // Whether a tile is shown alone is itself an event for the stream choice.
    for (MediaView* view : m_Views) {
        if (auto* live = dynamic_cast<LiveviewView*>(view->GetOsdContainer()))
            live->RecheckStreamByEvt();
    }
}

bool LiveviewWidget::IsTileShownAlone(const QWidget* tile) const
{
    // The tile is compared by address only and never used, so any widget may be passed in.
    if (m_IdxFocus < 0 || m_IdxFocus >= m_Views.size() || m_Views[m_IdxFocus]->GetWidget() != tile)
        return false;
    return m_Layout.IsSingleView();
}

// Masking ------------------------------------------------------------------------------------

void LiveviewWidget::SlotPlayerMask(bool blMask)
{
    // Set before PlaceFocusFrame(), which reads it to keep the frame hidden while an active window
    // is masked.
    m_blPlayersMasked = blMask;
    for (MediaView* view : m_Views)
        view->MaskView(blMask);
    PlaceFocusFrame();
    if (blMask)
        SlotStopAlertAgent();
    else
        SlotStartAlertAgent();
}

void LiveviewWidget::SlotShowPlayerMask()
{
    SlotPlayerMask(true);
}

void LiveviewWidget::SlotHidePlayerMask()
{
    SlotPlayerMask(false);
}
