// The OSD panel's reactions to the player and the buttons: recording, zoom and PTZ home, the
// icons, the snapshot window and the fisheye panel.
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdBar.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/OsdPanel/UlvoOsdAbsPosProcessor.h"
#include "gui/OsdPanel/UlvoOsdDefaultProcessor.h"
#include "gui/OsdPanel/UlvoOsdDigitalZoomPanel.h"
#include "gui/OsdPanel/UlvoOsdDragMoveProcessor.h"
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdSnapshotPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "gui/OsdPanel/UlvoOsdZoomProcessor.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>

// After a mask the overlay comes back only if m_blRequestedEnabled is set: a tile whose overlay
// was off before the mask stays without it.
void UlvoOsdPanel::SlotPlayerMasked(bool blMask)
{
    SetEnabled(!blMask && m_blRequestedEnabled, false);
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG, "blMask = [%d] blEnabled = [%d]\n", blMask,
             m_blRequestedEnabled);
}

void UlvoOsdPanel::SlotSetMediaInfoVolume(int volume)
{
    m_MediaInfo.Volume = volume;
}

// Success needs nothing, as the button already shows the requested state. On failure the button is
// flipped back silently, so the correction is not taken for a new click.
void UlvoOsdPanel::SlotSendManualRecordingDone(bool blSuccess, JsonValuePtr pJsonParam)
{
    if (blSuccess)
        return;
    SetBtnChecked(BTN_MANUAL_RECORDING, !IsBtnChecked(BTN_MANUAL_RECORDING), true);
    // Stays 0 when the reply is missing or its error code can't be converted; the text for code 0
    // is shown then.
    int code = 0;
    if (pJsonParam)
        JsonTryConvert(DebugLogger::MEDIA_VIEW, "manual recording reply",
                       [&] { code = (*pJsonParam)["error"]["code"].asInt(); });
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), GetText(GetErrorTextId(code)), QMessageBox::Ok, this);
    // The box is shown without blocking and deletes itself when closed; as a child of the panel it
    // also goes if the panel is destroyed first.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void UlvoOsdPanel::SlotResetDigitalZoom()
{
    if (UlvoOsdPlayer* player = GetPlayer())
        player->SetDigitalZoomLevel(1);
}

// Enables the bar, then updates the control rectangle, then shows the bar; SlotHideBtnPanel keeps
// the same order. The rectangle is updated even when there is no main bar.
void UlvoOsdPanel::SlotShowBtnPanel()
{
    if (m_pBtnPanel)
        m_pBtnPanel->SetEnabled(true);
    UpdateControlPanelRect();
    if (m_pBtnPanel)
        m_pBtnPanel->ShowPanel();
}

void UlvoOsdPanel::SlotHideBtnPanel()
{
    if (m_pBtnPanel)
        m_pBtnPanel->SetEnabled(false);
    UpdateControlPanelRect();
    if (m_pBtnPanel)
        m_pBtnPanel->HidePanel();
}

void UlvoOsdPanel::SlotUntoggleDragZoomBtn()
{
    // Not every tile kind has this button, so its presence is checked first. The change is silent
    // because it follows the zoom state and is not a user's click.
    if (m_pBtnPanel && m_pBtnPanel->HasButton(BTN_DRAG_ZOOM))
        m_pBtnPanel->SetBtnChecked(BTN_DRAG_ZOOM, false, true);
}

// Level 1 is the unzoomed picture, the value SlotResetDigitalZoom sets. Without a player the
// answer is false.
bool UlvoOsdPanel::IsDigitallyZoomed() const
{
    UlvoOsdPlayer* player = GetPlayer();
    return player && player->GetDigitalZoomLevel() >= 2;
}

// Sends one zoom step to the first stage that can take it: the fisheye region, the camera's
// optical zoom, then digital zoom. Once the picture is digitally zoomed, both directions stay
// digital, so zooming out first undoes the digital part before the region or the lens moves.
void UlvoOsdPanel::SlotAutoOpticalDigitalZoom(bool blZoomIn)
{
    UlvoOsdPlayer* player = GetPlayer();
    if (!player)
        return;
    const bool zoomed = IsDigitallyZoomed();
    if (player->HasFisheyeRegionView() && !player->IsFisheyeZoomAtLimit(blZoomIn) && !zoomed) {
        player->StepFisheyeRegionZoom(blZoomIn);
        return;
    }
    // Tests a single bit: a PtzCap of 6 passes and one of 3 does not. A fisheye region at its
    // limit also gets here, so it may continue with optical zoom.
    if ((m_MediaInfo.PtzCap & 4) && !zoomed) {
        emit SigPtzZoomStep(blZoomIn);
        return;
    }
    player->SlotDigitalZoom(blZoomIn);
    if (player->IsFisheyeDewarpView())
        player->EmitFisheyeDigitalZoom();
}

// A dewarped fisheye view has its own home position, so the request goes there and not to the
// camera. Without a player the camera request is sent.
void UlvoOsdPanel::SlotPtzHome()
{
    UlvoOsdPlayer* player = GetPlayer();
    if (player && player->IsFisheyeDewarpView())
        emit SigDewarpViewPtzHome();
    else
        emit SigPtzHomeRequest();
}

void UlvoOsdPanel::SlotUpdateRenderType(int type)
{
    // Kept so that SlotShowHwAccIcon can decide again when only the label setting changes. It
    // starts at -1, so the icon stays off until a type of 1 has been reported.
    m_nRenderType = type;
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    SetIconVisible(ICON_HW_ACC, type == 1 && settings->ShowHwLabel);
}

void UlvoOsdPanel::SlotUpdateBtnPanel()
{
    for (UlvoOsdBar* bar : {m_pBtnPanel, m_pTransBtnPanel}) {
        if (bar)
            bar->UpdateButtons();
    }
}

void UlvoOsdPanel::SlotShowHwAccIcon(bool blShow)
{
    SetIconVisible(ICON_HW_ACC, m_nRenderType == 1 && blShow);
}

// The set is updated before the signal, so a receiver that asks IsIconVisible gets the new state.
// The signal is sent even when nothing changed.
void UlvoOsdPanel::SetIconVisible(int iconType, bool visible)
{
    if (visible)
        m_VisibleIcons.insert(iconType);
    else
        m_VisibleIcons.remove(iconType);
    emit SigIconVisible(iconType, visible);
}

void UlvoOsdPanel::SetReserveAnalyticsIconSlot(bool reserve)
{
    m_blReserveAnalyticsSlot = reserve;
    emit SigReserveAnalyticsIconSlot(reserve);
}

void UlvoOsdPanel::PostButtonClick(int buttonType)
{
    QPointer<UlvoOsdPanel> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, buttonType] {
            // The bar is looked up when the call runs, so the click goes to the main bar set at
            // that moment, or nowhere if there is none.
            if (self && self->m_pBtnPanel)
                self->m_pBtnPanel->ClickButton(buttonType);
        },
        Qt::QueuedConnection);
}

// Does nothing, and sends no signal, without a player or with a null image. The panel is created
// once and reused: a second snapshot while it is open replaces the picture.
void UlvoOsdPanel::ShowSnapshot(const QImage& image, int time)
{
    UlvoOsdPlayer* player = GetPlayer();
    if (!player || image.isNull())
        return;
    const sMediaInfo* info = player->GetOsdMediaInfo();
    const QString camName = info ? info->strName : QString();
    if (!m_pSnapshotPanel) {
        m_pSnapshotPanel = new UlvoOsdSnapshotPanel(this);
        connect(m_pSnapshotPanel, &UlvoOsdSnapshotPanel::SigCloseClicked, this, &UlvoOsdPanel::SlotCloseSnapshotWin);
    }
    m_pSnapshotPanel->SetCameraName(camName);
    m_pSnapshotPanel->SetImage(image, time);
    m_pSnapshotPanel->Popup();
    emit SigShowSnapshot(image, camName, time);
}

void UlvoOsdPanel::SlotCloseSnapshotWin()
{
    // Closed from its own timer or button: it goes once that call has returned.
    if (m_pSnapshotPanel) {
        m_pSnapshotPanel->hide();
        m_pSnapshotPanel->deleteLater();
    }
    // Cleared at once, so the next ShowSnapshot builds a new panel and does not touch the one
    // waiting for deletion.
    m_pSnapshotPanel = nullptr;
    emit SigSnapshotClosed();
}

// Enabling is ignored while the tile is masked, but disabling still works. The panel counts as
// enabled only if the tile kind needs it. This sends no show signal; ShowFisheyePanel does that.
void UlvoOsdPanel::EnableFisheyePanel(bool enable)
{
    UlvoOsdPlayer* player = GetPlayer();
    if (player && player->IsMasked() && enable)
        return;
    m_blFisheyeEnabled = m_blFisheyeNeeded && enable;
    if (!m_blFisheyeEnabled)
        emit SigHideOsdFisheyePanel();
    if (enable && player) {
        SetOsdRect(player->GetOsdRect(this));
        raise();
    }
}

void UlvoOsdPanel::ShowFisheyePanel()
{
    UlvoOsdPlayer* player = GetPlayer();
    // No player counts as not masked. Under a mask the enabled flag, the rectangle and the
    // stacking order are left alone.
    if (!player || !player->IsMasked()) {
        m_blFisheyeEnabled = m_blFisheyeNeeded;
        if (!m_blFisheyeEnabled)
            emit SigHideOsdFisheyePanel();
        if (player) {
            SetOsdRect(player->GetOsdRect(this));
            raise();
        }
    }
    emit SigShowOsdFisheyePanel();
}

// Goes to the bar the overlay built itself, even if SetButtonBars has put another one in as main
// bar.
void UlvoOsdPanel::SetAudioState(bool hasAudio, bool muted, int volume)
{
    if (m_pOwnBtnPanel)
        m_pOwnBtnPanel->SetAudioState(hasAudio, muted, volume);
}

QSlider* UlvoOsdPanel::GetVolumeSlider() const
{
    return m_pOwnBtnPanel ? m_pOwnBtnPanel->FindSlider(UlvoOsdButtonPanel::SLIDER_VOLUME) : nullptr;
}

// Needs the fisheye panel to exist already, as do the two slots below; unlike the snapshot panel,
// it is not created on demand here.
void UlvoOsdPanel::SetFisheyeInfo(FisheyeMultiViewInfo* views, const FisheyeParameter& lens, int mountType,
                                  const QSize& videoSize, int mode)
{
    m_pFisheyePanel->SetMultiViewInfo(views);
    m_pFisheyePanel->SetLensParam(lens);
    m_pFisheyePanel->SetMountType(mountType);
    m_pFisheyePanel->SetVideoSize(videoSize);
    m_pFisheyePanel->SetMode(mode);
}

void UlvoOsdPanel::SlotSetFisheyeOsdFocusedRegion(int FocusIdx)
{
    m_pFisheyePanel->SetFocusedRegion(FocusIdx);
}

void UlvoOsdPanel::SlotUpdateFisheyeOsdRegion()
{
    m_pFisheyePanel->SlotUpdateFisheyeRegion();
}

// Works under a mask too. Only the enabled flag is cleared; m_blFisheyeNeeded stays, so
// ShowFisheyePanel can turn the panel on again.
void UlvoOsdPanel::HideFisheyePanel()
{
    m_blFisheyeEnabled = false;
    emit SigHideOsdFisheyePanel();
}
