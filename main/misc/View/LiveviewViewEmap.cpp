// The tile's e-map: its player, items, their statuses and alerts.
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

// Connects the tile's map view with its e-map player. The player pushes a picture and items in
// through SlotLoadEmapData, which ends in UpdateEmap for layout and repaint, while selections,
// refreshes and output states go the other way, from the tile to the player. Calls to the player
// cast what GetPlayer returns, so a tile with a camera player or with none skips them. Hit tests
// read the map view, and the live status of a hit comes from CamStatusMgr once EmapPlayerWith has
// confirmed that the device is on this map.
void LiveviewView::ReloadEmap()
{
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->RefreshStatus();
}

void LiveviewView::ForwardTriggerDone(const ViewItemInfo& item, int output, int state)
{
    if (!IsEmapItem())
        return;
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->SetDigitalOutState(item.GetDeviceIdentifier(), output, state);
}

ChannelInfo LiveviewView::GetEmapChannelInfo()
{
    auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer());
    return emap ? emap->GetSelectedChannelInfo() : ChannelInfo();
}

void LiveviewView::ClearEmap()
{
    m_pVideoArea->Clear();
}

// With a kept aspect ratio the video rectangle follows the map picture's size, so a new picture
// needs a fresh layout before the repaint.
void LiveviewView::UpdateEmap()
{
    if (m_blKeepAspectRatio)
        ReLayoutViewPanel();
    m_pVideoArea->update();
}

void LiveviewView::EmitUpdateItemAlert(DeviceIdentifier item, int alertType, int detectTypes)
{
    emit SigUpdateItemAlert(item, alertType, detectTypes);
}

void LiveviewView::SlotLoadEmapData(QImage Image, EmapItemInfoList EmapItems, bool blHideItemName, bool blSmallIcon)
{
    m_pVideoArea->SetImage(Image);
    // The picture and items must be in place before UpdateEmap below, whose layout reads the
    // picture's width and height.
    m_pVideoArea->SetItems(EmapItems);
    m_pVideoArea->SetShowItemName(!blHideItemName);
    const int iconSet = blSmallIcon ? 0 : 1;
    if (iconSet != m_pVideoArea->GetIconSet())
        m_pVideoArea->SetIconSet(iconSet);
    UpdateEmap();
}

void LiveviewView::SelectItem(const ViewItemInfo& info, bool select)
{
    // The map view's result decides only the layout and repaint; the player is told of the
    // selection either way.
    if (m_pVideoArea->SelectItem(info, select)) {
        if (m_blKeepAspectRatio)
            ReLayoutViewPanel();
        m_pVideoArea->update();
    }
    if (auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer()))
        emap->SelectItem(info.GetDeviceIdentifier(), select);
}

// Falls back to the tile's own item when no map item lies under the point (ItemId -1), so a caller
// gets an item for the bare map too. GetEmapItemAt returns a default one there instead.
ViewItemInfo LiveviewView::GetItemAt(const QPoint& point)
{
    const ViewItemInfo hit = m_pVideoArea->GetItemAt(point, geometry());
    return hit.ItemId == -1 ? GetItemInfo() : hit;
}

ViewItemInfo LiveviewView::GetEmapItemAt(const QPoint& point)
{
    ViewItemInfo hit = m_pVideoArea->GetItemAt(point, geometry());
    if (hit.ItemId == -1)
        return ViewItemInfo();
    // The hit's status is read afresh here, and each item type has its own field for it. Other
    // types keep what the map view gave.
    switch (hit.ItemType) {
    case 0:
        hit.ItemStatus = GetEmapCamStatus(hit.HbId, hit.ItemId);
        break;
    case 2:
        // The door status is converted before it is stored, unlike the other statuses, which go in
        // as they come.
        hit.EmapItemStatus = SrcItemFlagToViewType(GetEmapDoorStatus(hit.HbId, hit.ItemId));
        break;
    case 4:
        hit.EmapItemStatus = GetEmapIoStatus(hit.HbId, hit.ItemId);
        break;
    case 5:
        hit.PosStatus = GetEmapPosStatus(hit.HbId, hit.ItemId);
        break;
    default:
        break;
    }
    return hit;
}

ViewItemInfo LiveviewView::GetItemInfo()
{
    ViewItemInfo info;
    info.ItemType = m_nItemType;
    info.ItemId = m_nItemId;
    if (m_nItemType == 5) {
        // For item type 5 the id is looked up from the recording server and the id on the host;
        // without a positive result m_nItemId stays.
        const int posId = GlobalStore::GetSrcList()->GetPosDeviceByRecServerId(m_nServerId, m_nIdOnHost).id;
        if (posId > 0)
            info.ItemId = posId;
    }
    info.HbId = m_nServerId;
    info.CamId = m_Channel.CamId;
    info.ItemStatus = m_nCamStatus;
    info.PosStatus = m_nPosStatus;
    info.Name = m_Channel.strItemName;
    return info;
}

// Serves as a membership test: null unless the tile is an e-map, its player is an e-map player and
// that player holds the item. The status getters below use only whether it is null.
UlvoEmapPlayer* LiveviewView::EmapPlayerWith(int hbId, int id, int viewType)
{
    if (!IsEmapItem())
        return nullptr;
    auto* emap = dynamic_cast<UlvoEmapPlayer*>(GetPlayer());
    return emap && emap->HasItem(DeviceIdentifier(hbId, id, viewType, -1)) ? emap : nullptr;
}

int LiveviewView::GetEmapCamStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 0) ? CamStatusMgr::GetCamStatus(hbId, id) : -1;
}

int LiveviewView::GetEmapDoorStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 2) ? CamStatusMgr::GetDoorStatus(hbId, id) : 0;
}

int LiveviewView::GetEmapIoStatus(int hbId, int id)
{
    // View types are numbered apart from item types: item type 4 in GetEmapItemAt is looked up as
    // view type 3 here, and item type 5 as view type 4 in GetEmapPosStatus.
    return EmapPlayerWith(hbId, id, 3) ? CamStatusMgr::GetIOModuleStatus(hbId, id) : 0;
}

void LiveviewView::SetPosStatus(int status)
{
    // Kept for GetItemInfo and GetPosStatus as well as passed to the message widget.
    m_nPosStatus = status;
    GetTransOsdMsgWidget()->SetDeviceStatus(status);
}

int LiveviewView::GetEmapPosStatus(int hbId, int id)
{
    return EmapPlayerWith(hbId, id, 4) ? CamStatusMgr::GetPosStatus(hbId, id) : 0;
}
