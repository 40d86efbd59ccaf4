// The tile's on-screen display panel and its analytics state.
#include "main/misc/View/LiveviewView.h"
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
#include "lib/Utils/ClientSettingsMemory.h"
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
#include <QLabel>
#include "main/misc/View/LiveviewViewShared.h"

// OSD --------------------------------------------------------------------------------

QRect LiveviewView::GetOsdRect(UlvoOsdPanel* overlay)
{
    // The panel may live in another widget than the tile, and then the video rectangle is mapped
    // into that parent. With the tile at (100, 50) in it and the video at (0, 21), the result
    // starts at (100, 71). A null panel, or one lying in the tile itself, gets the rectangle
    // unmapped. mapTo needs the parent to be an ancestor of the tile.
    QWidget* parent = overlay ? overlay->parentWidget() : nullptr;
    const QRect area = m_pVideoArea->geometry();
    return parent && parent != this ? QRect(mapTo(parent, area.topLeft()), area.size()) : area;
}

void LiveviewView::EnableOsdPanel(bool enable)
{
    if (!GetOsdPanel())
        return;
    // A request to enable is only a wish: it is refused for a video item whose camera is not
    // connected, while a wait is counted, while a hint shows, or without an item. The base class
    // is still called with false then, so such a request turns the panel off. An e-map tile is not
    // held back by the camera status.
    const bool effective =
        enable && !(IsVideoItem() && !IsCamConnected()) && m_nWaitCounter <= 0 && !IsHintVisible() && m_nItemId != 0;
    ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_DEBUG2,
             "EnableOsdPanel(): m_ItemId=[%d] blEnable=[%d] m_CamStatus=[%d]", m_nItemId, effective, m_nCamStatus);
    UlvoOsdPanelContainer::EnableOsdPanel(effective);
}

void LiveviewView::ConfigOsd()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (!osd || !GetPlayer())
        return;
    // The inner tile of a sequence gets icons only, with no buttons, PTZ or zoom; the fisheye and
    // drag features are weighed just for the others.
    int features = UlvoOsdPanel::FEATURE_ICONS;
    if (!m_blInnerOfSequence) {
        features = UlvoOsdPanel::FEATURE_BUTTONS | UlvoOsdPanel::FEATURE_PTZ | UlvoOsdPanel::FEATURE_ZOOM |
                   UlvoOsdPanel::FEATURE_ICONS;
        if (IsFisheyeOriginalView())
            features |= UlvoOsdPanel::FEATURE_FISHEYE;
        if (IsSingleDewarpView())
            features |= UlvoOsdPanel::FEATURE_DRAG_MOVE;
    }
    osd->ConfigOsdPanel(this, features);
}

void LiveviewView::ConfigEmapOsd()
{
    UlvoOsdPanel* osd = GetOsdPanel();
    if (osd && GetPlayer())
        osd->ConfigOsdPanel(this, FEATURE_BARS_AND_ICONS);
}

void LiveviewView::RefreshOsdHover()
{
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SendMouseMove();
}

void LiveviewView::SetCursorShape(int cursorType)
{
    setCursor(GetAppCursor(cursorType));
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetMouseCursor(cursorType);
}

void LiveviewView::SlotShowHwAccIcon(bool blShow)
{
    // The icon needs render type 1 as well as the caller's wish, so this relies on the type that
    // SlotUpdateRenderType stored.
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_HW_ACC, m_nRenderType == 1 && blShow);
}

void LiveviewView::SlotUpdateRenderType(int Type)
{
    // Stored even without a panel, so that a later SlotShowHwAccIcon can judge by it.
    m_nRenderType = Type;
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    if (UlvoOsdPanel* osd = GetOsdPanel())
        osd->SetIconVisible(UlvoOsdPanel::ICON_HW_ACC, Type == 1 && settings->ShowHwLabel);
}

void LiveviewView::SlotInstantPlayback()
{
    // The app window that shows the tile owns the player; a tile outside one lends its top window.
    QWidget* owner = GetParentAppWin(this);
    OpenInstantPlaybackWindow(owner ? owner : window(), m_nIdOnHost, m_nServerId);
}

void LiveviewView::SlotOpenCameraApp()
{
    const CameraAppLocation location = LocateTileCamera(IsCmsHostMode(), m_nItemType, m_nServerId, m_nIdOnHost);
    QWidget* owner = GetParentAppWin(this);
    OpenCameraApp(owner ? owner : window(), location.categoryKey, location.entry, location.camId);
}

void LiveviewView::SlotOpenEmapApp()
{
    // On an e-map tile the item's id on its host is the map's id.
    QWidget* owner = GetParentAppWin(this);
    OpenEmapApp(owner ? owner : window(), m_Channel.IdOnHost);
}

void LiveviewView::UpdateHwDecodeLoad(bool add)
{
    // The load is worked out from the channel the tile holds at the time of the call, for adding
    // and removing alike, and is counted under the tile's widget. Without a Direct3D device
    // nothing is counted.
    const HwLoadInfo load = GetHwDecodeLoad(FillMediaInfoFromItem(m_Channel));
    if (D3d9Device* device = D3d9Device::GetInstance())
        device->UpdateHwAccCnt(GetWidget(), &load, add);
}

// Analytics ----------------------------------------------------------------------------

void LiveviewView::InitAnalyticsState()
{
    if (!GetOsdPanel() || !GetPlayer())
        return;
    GetImgAnalytics()->Init(this, ImgAnalytics::USAGE_LIVE);
    SetAnalyticsMode(AnalyticsMode(m_Channel));
    ReapplyAnalyticsSetting();
    // This method can run again for the same tile. Dropping the old connection first leaves
    // exactly one; otherwise the slot would run several times for one signal.
    disconnect(GetImgAnalytics(), SIGNAL(SigShowAlertIcon(int)), this, SLOT(SlotShowAnalyticsAlertIcon(int)));
    connect(GetImgAnalytics(), SIGNAL(SigShowAlertIcon(int)), this, SLOT(SlotShowAnalyticsAlertIcon(int)));
}

// Turns the analytics icon's signals into item alerts. Type 1 raises the alert once and stays
// quiet about it until type 2 or SlotPause ends it, yet reports SigAnalyticsTrigger on each call.
// Type 2 without a raised alert does nothing.
void LiveviewView::SlotShowAnalyticsAlertIcon(int Type)
{
    const DeviceIdentifier device(m_MediaInfo.HBId, m_MediaInfo.CamId, 0, -1);
    if (Type == 1) {
        if (!m_blAnalyticsAlertRaised) {
            m_blAnalyticsAlertRaised = true;
            // The alert type is one bit moved up by the analytics type: type 0 gives 16, type 3
            // gives 128.
            emit SigUpdateItemAlert(device, 16 << GetImgAnalytics()->GetAnalyticsType(), -1);
        }
        emit SigAnalyticsTrigger(m_MediaInfo.CamId, m_MediaInfo.HBId);
    } else if (Type == 2 && m_blAnalyticsAlertRaised) {
        // Cleared before the signal, so a directly connected receiver that calls back in finds the
        // alert already over.
        m_blAnalyticsAlertRaised = false;
        emit SigUpdateItemAlert(device, 8192, -1);
    }
}

// Runs the same way for pausing and resuming, as the argument is not used. It applies the tile's
// own analytics mark again with the stored detect bits, then ends a raised alert with the same
// signal that type 2 sends, so the next type 1 can raise it anew.
void LiveviewView::SlotPause(bool)
{
    SetItemAnalyticsMark(OwnDevice(), m_blAnalyticsMark, m_nAnalyticsDetectBits);
    if (m_blAnalyticsAlertRaised) {
        m_blAnalyticsAlertRaised = false;
        emit SigUpdateItemAlert(DeviceIdentifier(m_MediaInfo.HBId, m_MediaInfo.CamId, 0, -1), 8192, -1);
    }
}
