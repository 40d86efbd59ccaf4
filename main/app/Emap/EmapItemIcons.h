#pragma once
#include <QPoint>
#include <QString>

// Icon states of e-map items: 0, 2 and 5 normal, 1 disabled, 3 selected, 4 alert.
enum EmapIconState { EMAP_ICON_NORMAL = 0, EMAP_ICON_DISABLED = 1, EMAP_ICON_SELECTED = 3, EMAP_ICON_ALERT = 4 };

// The resource path of an e-map item icon at the screen's image scale. kind: 0 camera
// ("fisheye" with device type 8, "intercom" with 128), 1 e-map link, 2 door, 3 I/O
// module, 4 POS device; port kind 1 (digital output) or 3 (digital input) replaces the
// kind. Only a plain camera without port kind has a direction (0 west ... 7 west-south).
// iconSet 0 is the small set ("A"), 1 the large one ("B").
QString GetEmapItemIconPath(int kind, int direction, int state, int iconSet, int deviceType, int portKind);
// The overlay marking a disconnected device, of the set.
QString GetEmapDisconnectedIconPath(int iconSet);
// The top-left of an overlay of width overlayWidth beside the icon centred on center;
// position codes 0, 1, 5, 6 put it left of the centre, 2, 3, 4, 7 right of it.
QPoint GetEmapOverlayPos(const QPoint& center, int overlayWidth, int iconSet, int positionCode);

// Registers the e-map images (":/Emap/images/..."); later calls do nothing.
void InitEmapResources();
