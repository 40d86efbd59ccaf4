#pragma once
#include <QPixmap>
#include <QString>

// Resource paths of icons and badges with the image-scale folder filled in.

// ":/<folder>/images/<scale>/AppIcon/<icon>_<suffix>.png": the icon name defaults to the
// folder name; a size key outside 0..4 leaves the suffix empty.
QString GetAppIconPath(int sizeKey, const QString& folder, const QString& iconName);
// The medium app icon of an app type, from its resource folder.
QString GetAppTypeIconPath(int appType);

// The check-box image of a state key (0 chk, 1 unchk, 2 tick, 3 untick) and variant.
QString GetCheckBoxIconPath(int stateKey, const QString& variant, bool preview);
QPixmap GetCheckBoxPixmap(int stateKey, const QString& variant, bool preview);

// The status indicator of a kind (1 info, 2 warn, 3 error; anything else info).
QString GetStatusIndicatorIconPath(int kind);
QPixmap GetStatusIndicatorPixmap(int kind);

// Style sheets of the task bar's badges; empty for a count of 0 or less.
QString GetAlertBadgeStyle();
QString GetDesktopBadgeStyle(int count);
QString GetNotificationBadgeStyle(int count);
