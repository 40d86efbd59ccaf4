#pragma once
#include <QPoint>
#include <QString>

// Item states of e-map items: the e-map widgets show 0, 1, 2 and 5; the live-view e-map
// display also shows 3 and 4.
enum EmapItemState {
    EMAP_STATE_NORMAL = 0,
    EMAP_STATE_DISABLED = 1,
    EMAP_STATE_DISCONNECTED = 2,
    EMAP_STATE_SELECTED = 3,
    EMAP_STATE_ALERT = 4,
    EMAP_STATE_SERVER_DISCONNECTED = 5,
};

// The pieces of an item icon's path: "B" for the large set, "A" for the small one; the
// kind name by item type (0 camera, 1 e-map link, 2 door, 3 I/O module, 4 POS device;
// cameras of device type 8 are "fisheye", of 128 "intercom"; empty for other types);
// the camera facing 0 west ... 7 west-south; the state.
QString GetIconSizeFolder(bool large);
QString GetItemKindName(int type, int deviceType);
QString GetDirectionSuffix(int direction);
QString GetStateSuffix(int state);

// The resource path of an item icon at the screen's image scale. A port type other than
// 0 and 2 replaces the kind ("do_port" for 1, "di_port" for any other); only a plain camera
// (port type 0 or 2) gets a direction. Disconnected states use the normal picture; map
// links have only normal and selected pictures, so their other states draw the normal one.
QString GetItemIconPath(int type, int direction, int state, bool large, int deviceType, int portType);
// The badge drawn over an item that is disconnected (state 2 or 5).
QString GetDisconnectedIconPath(bool large);
// The badge's top-left in the icon's own coordinates, beside the icon centre: directions
// 0, 1, 5, 6 put it on the left half, 2, 3, 4, 7 on the right, others at the centre.
QPoint GetBadgePos(const QPoint& center, int badgeWidth, bool large, int direction);

// Registers the e-map images (":/Emap/images/..."); later calls do nothing.
void InitEmapResources();
