/*
 * Maps camera status codes and item data to what a live tile displays, without keeping any state.
 * LookOfCamStatus is the base: StatusOverlayOf takes its overlay and lets a failed stream replace
 * it only when it is hidden. The remaining functions are independent tests and text building.
 */
#include "main/misc/View/LiveTileStatus.h"
#include "lib/Text/TextLookup.h"

CamStatusLook LookOfCamStatus(int status)
{
    CamStatusLook look;
    // Sets the icon fields together, so a status that skips this call leaves the tile's icon and
    // tooltip alone. A null text key gives an empty tooltip.
    auto icon = [&look](const char* property, const char* textKey) {
        look.changesIcon = true;
        look.iconProperty = QLatin1String(property);
        look.tooltip = textKey ? GetTextByKey(QLatin1String(textKey)) : QString();
    };
    switch (status) {
    case -100:
    case 0:
        icon("CamDisconnected", nullptr);
        look.overlay = CamStatusLook::OVERLAY_DISCONNECTED;
        break;
    case -2:
        icon("CamConnecting", "tq_common_common_connecting");
        look.animated = true;
        break;
    case 1:
        icon("CamConnected", "camera_conn_status_normal");
        break;
    case 2:
    case 4:
        icon("Record", "camera_recording");
        break;
    case 3:
        icon("ManualRecord", "camera_camera_manual_recording");
        break;
    case 5:
        icon("CamDisabled", nullptr);
        look.overlay = CamStatusLook::OVERLAY_DISABLED;
        break;
    case 6:
        look.hidesLabel = true;
        break;
    case 7:
        icon("StorageError", "snapshot_storage_unavailable");
        break;
    case 8:
        look.overlay = CamStatusLook::OVERLAY_ACTIVATING;
        break;
    case -1:
        // Nothing received yet: the tile keeps what it shows.
        break;
    default:
        // A code of the server's own (such as 16, a camera that refused the password at its
        // connection test) is a camera the tile cannot play: it shows as disconnected
        // rather than as an empty cell.
        icon("CamDisconnected", nullptr);
        look.overlay = CamStatusLook::OVERLAY_DISCONNECTED;
        break;
    }
    return look;
}

CamStatusLook::Overlay StatusOverlayOf(int status, bool streamFailed)
{
    const CamStatusLook::Overlay own = LookOfCamStatus(status).overlay;
    // With a failed stream, status 1 shows as disconnected, while status 5 stays disabled.
    return own == CamStatusLook::OVERLAY_HIDDEN && streamFailed ? CamStatusLook::OVERLAY_DISCONNECTED : own;
}

bool IsConnectedCamStatus(int status)
{
    switch (status) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
        return true;
    default:
        return false;
    }
}

bool IsSmallStatusArea(int width, int height)
{
    // Both limits are strict: 185 by 200 is still small, 186 by 139 is not.
    return !(width > 185 && height > 138);
}

QString InfoBarTitle(int itemType, const QString& itemName, const QString& name, int regionId,
                     const QString& regionName)
{
    if (itemType != 0 && itemType != 2)
        return itemName;
    // Name "Hall" with region 2 named "Door" gives "Hall - Door"; region 0 gives just "Hall".
    return regionId > 0 ? name + QStringLiteral(" - ") + regionName : name;
}
