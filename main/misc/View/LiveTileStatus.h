#pragma once
#include <QString>

// How a live tile shows a camera status: its status icon (a style property of the
// info-bar icon), the icon's tooltip and the overlay in the middle of the tile.
struct CamStatusLook
{
    enum Overlay { OVERLAY_HIDDEN, OVERLAY_DISCONNECTED, OVERLAY_DISABLED, OVERLAY_ACTIVATING };

    bool changesIcon = false; // false: property and tooltip stay as they are
    bool hidesLabel = false;  // the deleted camera has no status icon
    bool animated = false;    // connecting
    QString iconProperty;     // value of the "StatusIcon" property
    QString tooltip;
    Overlay overlay = OVERLAY_HIDDEN;
};

// A status outside the tile's own codes shows as disconnected.
CamStatusLook LookOfCamStatus(int status);
// The overlay of a camera status on a tile whose last stream may have failed: the camera's
// own, else the disconnected one while the stream has failed (no picture since).
CamStatusLook::Overlay StatusOverlayOf(int status, bool streamFailed);
// 1, 2, 3, 4 and 7: the tile counts its camera as connected and plays it.
bool IsConnectedCamStatus(int status);
// The overlay's small size: unless the area is wider than 185 and higher than 138.
bool IsSmallStatusArea(int width, int height);
// The info bar's title: the item name for items other than cameras and doors, else the
// camera name with " - " and the region name for a fisheye region.
QString InfoBarTitle(int itemType, const QString& itemName, const QString& name, int regionId,
                     const QString& regionName);
