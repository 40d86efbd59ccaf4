// What the tile shows of its camera's state: the wait spinner, status texts and icons.
#include "main/misc/View/LiveviewView.h"
#include "lib/Utils/DisplayText.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Widget/ViewStatusIcon.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoWidgetPlacement.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/misc/View/CameraAppOpener.h"
#include "main/misc/View/EmapAppOpener.h"
#include "main/misc/View/Tile/GuiThreadCheck.h"
#include "main/misc/View/Emap/ImgView.h"
#include "main/misc/View/InstantPlaybackOpener.h"
#include "main/misc/View/LiveTileStatus.h"
#include "main/misc/View/ViewFocusWidget.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoView.h"
#include "platform/D3d9Device.h"
#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QStyle>
#include <QVector>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {
// Whether a style sheet in effect for the widget has a rule on the dynamic property
// "StatusIcon". Re-polishing a label costs tens of microseconds, and one status message
// may change every tile of a layout; without such a rule it changes nothing. Each sheet
// (the application's, the tile's ancestors') is searched once: a status change of every
// tile would otherwise search the window's whole sheet again. GUI thread.
constexpr int kSearchedSheetsKept = 8;

bool SheetSelectsStatusIcon(const QString& sheet)
{
    static const QRegularExpression selector(QStringLiteral("\\[\\s*StatusIcon\\b"));
    static QVector<QPair<QString, bool>> searched;
    if (sheet.isEmpty())
        return false;
    // Unchanged, a sheet is the same shared string and compares at once.
    auto known = std::find_if(searched.cbegin(), searched.cend(),
                              [&sheet](const QPair<QString, bool>& entry) { return entry.first == sheet; });
    if (known != searched.cend())
        return known->second;
    const bool selects = sheet.contains(selector);
    if (searched.size() >= kSearchedSheetsKept)
        searched.removeFirst();
    searched.append(qMakePair(sheet, selects));
    return selects;
}

bool StyleSheetsSelectStatusIcon(const QWidget* widget)
{
    if (SheetSelectsStatusIcon(qApp->styleSheet()))
        return true;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (SheetSelectsStatusIcon(w->styleSheet()))
            return true;
    }
    return false;
}
} // namespace

void LiveviewView::SlotShowWaitIcon(bool blShow)
{
    ULVO_REQUIRE_GUI_THREAD("SlotShowWaitIcon");
    if (!m_blWaitEnabled)
        return;
    MaskView(blShow);
    if (blShow) {
        if (m_nWaitCounter++ == 0)
            ShowSpinner(true);
    } else if (m_nWaitCounter > 0 && --m_nWaitCounter == 0) {
        m_blWaitEnabled = false;
        ShowSpinner(false);
    }
}

void LiveviewView::ShowSpinner(bool show)
{
    if (show) {
        m_pSpinner->Start();
        m_pSpinnerHolder->raise();
        m_pSpinnerHolder->show();
    } else {
        m_pSpinner->Stop();
        m_pSpinnerHolder->lower();
        m_pSpinnerHolder->hide();
    }
}

void LiveviewView::ShowStreamLoading(bool show)
{
    // The player's own wait keeps the spinner while it lasts.
    if (show || m_nWaitCounter == 0)
        ShowSpinner(show);
}

// Status display -------------------------------------------------------------------------

void LiveviewView::SetCamStatus(int status, int)
{
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG3,
             "ViewItem[%d]: SetCamStatus(): Status=[%d][%d] ShowUnsupport=[%d]\n", m_nItemId, m_nCamStatus, status,
             IsHintVisible());
    if (status != -2 && m_blConnecting) {
        m_blConnecting = false;
        m_pConnectingMovie->stop();
        m_pStatusLabel->setMovie(nullptr);
    }
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        osd->SetBtnChecked(UlvoOsdPanel::BTN_MANUAL_RECORDING, status == 3, true);
        if (status == 7)
            osd->SetBtnVisible(0, false);
    }
    if (IsConnectedCamStatus(m_nCamStatus) && IsConnectedCamStatus(status)) {
        m_nCamStatus = status;
        UpdateStatusIcon();
        if (m_pVideoArea->isVisible()) {
            SetCamConnReady(true);
            update();
        } else {
            m_pStatusLabel->update();
        }
        return;
    }
    m_nCamStatus = status;
    // As ShowStatusLabel, but the one relayout comes at the end, once the state is set.
    if (m_nItemType != 1)
        MaskView(false);
    UpdateStatusIcon();
    switch (status) {
    case -100:
    case -2:
    case 0:
    case 5:
        SetCamConnReady(false);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
        SetCamConnReady(true);
        break;
    case 6:
        SetCamConnReady(false);
        ShowHint(6);
        break;
    case -1:
    case 8:
        break;
    default:
        // Any other code is a camera the tile cannot play, shown as disconnected.
        SetCamConnReady(false);
        break;
    }
    ReLayoutViewPanel();
}

void LiveviewView::ShowStatusLabel()
{
    ULVO_REQUIRE_GUI_THREAD("ShowStatusLabel");
    if (m_nItemType == 1)
        return;
    MaskView(false);
    ReLayoutViewPanel();
}

void LiveviewView::UpdateStatusIcon()
{
    m_pStatusLabel->show();
    const CamStatusLook look = LookOfCamStatus(m_nCamStatus);
    if (look.hidesLabel)
        m_pStatusLabel->hide();
    bool restyle = false;
    if (look.changesIcon) {
        if (m_pStatusLabel->property("StatusIcon").toString() != look.iconProperty) {
            m_pStatusLabel->setProperty("StatusIcon", look.iconProperty);
            restyle = true;
        }
        m_pStatusLabel->setToolTip(look.tooltip);
    }
    if (look.animated && !m_blConnecting) {
        m_blConnecting = true;
        m_pStatusLabel->setMovie(m_pConnectingMovie);
        m_pConnectingMovie->start();
    }
    // The style sheet applies a new property only once the label is polished again; an
    // unchanged property, or one no rule selects on, leaves the look as it is.
    if (restyle && StyleSheetsSelectStatusIcon(m_pStatusLabel)) {
        m_pStatusLabel->style()->unpolish(m_pStatusLabel);
        m_pStatusLabel->style()->polish(m_pStatusLabel);
    }
}

bool LiveviewView::StatusOverlayShows() const
{
    const bool noOverlay = m_Channel.strItemName.isEmpty() || (m_nItemType == 5 && m_Channel.IdOnHost <= 0);
    return !noOverlay && StatusOverlayOf(m_nCamStatus, m_blStreamFailed) != CamStatusLook::OVERLAY_HIDDEN;
}

// Raised by the relayout that calls it, together with the transaction marks.
void LiveviewView::UpdateStatusOverlay(const QRect& area)
{
    if (!StatusOverlayShows()) {
        m_pStatusOverlay->hide();
        return;
    }
    const bool small = IsSmallStatusArea(area.width(), area.height());
    switch (StatusOverlayOf(m_nCamStatus, m_blStreamFailed)) {
    case CamStatusLook::OVERLAY_DISCONNECTED:
        m_pStatusOverlay->SetDisconnected(small);
        break;
    case CamStatusLook::OVERLAY_DISABLED:
        m_pStatusOverlay->SetDisabled(small);
        break;
    default:
        m_pStatusOverlay->SetActivate();
        break;
    }
    m_pStatusOverlay->show();
    const QSize size = m_pStatusOverlay->size();
    m_pStatusOverlay->move((area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void LiveviewView::ShowHint(int type)
{
    SetUnsupportHint(type);
    if (type == 0) {
        SetUnsupportHintVisible(false);
        return;
    }
    MaskView(false);
    ReLayoutViewPanel();
}

void LiveviewView::UpdateInfoBarTitle()
{
    const QString text = InfoBarTitle(m_nItemType, m_Channel.strItemName, m_Channel.strName, m_Channel.RegionId,
                                      m_Channel.strRegionName);
    const int room = qMax(0, m_pInfoBar->width() - TITLE_MARGIN);
    // Each layout elides only what the bar can show (glyphs are a few pixels wide: a pixel a
    // character and a margin cover it); the tool tip holds what a tip can.
    constexpr int kMargin = 64;
    const QString start = CutDisplayText(text, room + kMargin, nullptr);
    m_pInfoBar->setText(m_pInfoBar->fontMetrics().elidedText(start, Qt::ElideRight, room));
    const QString tip = CutDisplayText(text, kDisplayDescriptionChars, nullptr);
    m_pInfoBar->setToolTip(tip.isEmpty()
                               ? QString()
                               : QStringLiteral("%1 [%2]").arg(
                                     tip, CutDisplayText(GetRecServerName(m_nServerId), kDisplayNameChars, nullptr)));
}

DeviceIdentifier LiveviewView::OwnDevice() const
{
    return DeviceIdentifier(m_nServerId, m_Channel.CamId, 0, -1);
}

bool LiveviewView::ContainsDevice(DeviceIdentifier device, bool cameraOnly)
{
    // A map holds the devices of its items.
    if (IsEmapItem() && !m_pVideoArea->GetItems().isEmpty())
        return m_pVideoArea->ContainsDevice(device, cameraOnly);
    const DeviceIdentifier camera = OwnDevice();
    if (device.HbId == camera.HbId && device.ItemId == camera.ItemId && device.ViewType == camera.ViewType)
        return true;
    if (cameraOnly || m_nItemType != 5)
        return false;
    return device.HbId == m_nServerId && device.ItemId == m_nItemId && device.ViewType == 4;
}

void LiveviewView::SetItemAlert(DeviceIdentifier device, bool on)
{
    if (IsHintVisible() || !ContainsDevice(device, false))
        return;
    if (IsEmapItem() && !m_pVideoArea->GetItems().isEmpty()) {
        if (m_pVideoArea->SetAlertMark(device, on)) {
            if (m_blKeepAspectRatio)
                ReLayoutViewPanel();
            m_pVideoArea->update();
        }
        return;
    }
    if (m_blAlertMark == on)
        return;
    m_blAlertMark = on;
    if (m_blKeepAspectRatio)
        ReLayoutViewPanel();
    m_pVideoArea->update();
}

void LiveviewView::UpdateAlertIcon(DeviceIdentifier device)
{
    if (!ContainsDevice(device, false))
        return;
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd)
        return;
    if (m_blAlertMark)
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, false);
    osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, m_blAlertMark);
    osd->SetReserveAnalyticsIconSlot(m_blAlertMark);
}

void LiveviewView::UpdateAlertFrame(DeviceIdentifier device)
{
    if (!ContainsDevice(device, false))
        return;
    if (m_nVideoType != 4 && IsUnplayable())
        return;
    SetAlertFrameVisible(m_blAlertMark);
}

void LiveviewView::SetAlertFrameVisible(bool visible)
{
    if (!m_pAlertFrame)
        return;
    if (!visible) {
        m_pAlertFrame->hide();
        return;
    }
    m_pAlertFrame->AttachTo(this);
    m_pAlertFrame->show();
    m_pAlertFrame->raise();
}

void LiveviewView::RaiseAlertFrame()
{
    if (m_pAlertFrame)
        m_pAlertFrame->raise();
}

void LiveviewView::HideAlertFrame()
{
    if (m_pAlertFrame)
        m_pAlertFrame->hide();
}

void LiveviewView::SetItemAnalyticsMark(DeviceIdentifier device, bool mark, int detectBits)
{
    if (IsHintVisible() || !ContainsDevice(device, false))
        return;
    CMediaPlayer* player = GetPlayer();
    const bool paused = player && player->IsPaused();
    m_nAnalyticsDetectBits = detectBits;
    m_blAnalyticsMark = mark;
    const bool blue = m_blAnalyticsMark && !m_blAlertMark;
    // Bits 4 to 12 are the client-side detectors, which stop with a paused picture.
    const bool show = blue && (!paused || (detectBits & ~0x1FF0) != 0);
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, show);
}

void LiveviewView::ClearAnalyticsIcons()
{
    if (UlvoOsdPanel* osd = GetOsdPanel()) {
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, false);
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS, false);
    }
}

void LiveviewView::ClearAlertIcon(const DeviceIdentifier& device)
{
    if (!IsEmapItem() && !(device.HbId == m_nServerId && device.ItemId == m_nItemId))
        return;
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_ANALYTICS_ALERT, false);
}
