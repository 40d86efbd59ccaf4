#pragma once
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

// Small constant tables read by the resource-path builders, the anchor geometry, the
// desktop and the cursor set. Built once before first use; read-only afterwards.

// Size key -> suffix of an app icon file: 0 "xs", 1 "s", 2 "m", 3 "l", 4 "xl".
const QMap<int, QString>& AppIconSizeSuffixes();
// Check-box state key -> name in its icon file: 0 "chk", 1 "unchk", 2 "tick", 3 "untick".
const QMap<int, QString>& CheckBoxStateNames();
// Status indicator kind -> name in its icon file: 1 "info", 2 "warn", 3 "error".
const QMap<int, QString>& StatusIndicatorNames();
// Anchor position 0..8 -> its fraction of a rectangle's width and height (row by row from
// the top left); a key without entry counts as (0, 0).
const QMap<int, QPointF>& AnchorPositions();
// Cursor numbers made from Qt's own shapes instead of images: 1 open hand, 2 closed hand.
const QMap<int, int>& StandardCursorShapes();

// The apps that can be opened for a chosen recording server of a CMS group, in the order
// the server list shows their icons: Notification, ActionRule, User, Emap, Snapshot,
// AddOns, Viewdeck, Door, AudioPattern, Liveview, HomeMode. A copy.
QList<int> GetServerScopedAppTypes();
