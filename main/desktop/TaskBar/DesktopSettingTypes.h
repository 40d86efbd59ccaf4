#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/Widgets/MiniWidgetPanelState.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <QStringList>

// How the desktop wallpaper image is laid out; stored as "center", "fill", "fit",
// "stretch" and "tile".
enum DESKTOP_WALLPAPER_POS {
    DESKTOP_WALLPAPER_CENTER = 0,
    DESKTOP_WALLPAPER_FILL = 1,
    DESKTOP_WALLPAPER_FIT = 2,
    DESKTOP_WALLPAPER_STRETCH = 3,
    DESKTOP_WALLPAPER_TILE = 4,
};
Q_DECLARE_METATYPE(DESKTOP_WALLPAPER_POS)

// Where the wallpaper comes from: one of the server's own images ("default") or an
// image the operator uploaded ("history").
enum DESKTOP_WALLPAPER_TYPE {
    DESKTOP_WALLPAPER_TYPE_DEFAULT = 0,
    DESKTOP_WALLPAPER_TYPE_HISTORY = 1,
};
Q_DECLARE_METATYPE(DESKTOP_WALLPAPER_TYPE)

// One app window as it was when the operator logged out, or the last geometry of an
// app type. A width or height of -1 stands for the window's own size.
struct WindowRestoreState
{
    int appType = 0;
    bool maximized = false;
    bool minimized = false;
    QRect geometry;

    bool operator==(const WindowRestoreState& other) const
    {
        return appType == other.appType && maximized == other.maximized && minimized == other.minimized &&
               geometry == other.geometry;
    }
    bool operator!=(const WindowRestoreState& other) const { return !(*this == other); }
};

// The wallpaper values of the desktop settings (the images are held apart).
struct DesktopWallpaperValues
{
    bool customizeColor = false;
    bool customizeWallpaper = false;
    QString textColor = QStringLiteral("#FFFFFF");
    QString backgroundColor = QStringLiteral("#0079BC");
    DESKTOP_WALLPAPER_POS position = DESKTOP_WALLPAPER_CENTER;
    QString path;
    int type = DESKTOP_WALLPAPER_TYPE_DEFAULT;
};

// What the options window hands to UserSettingMgr::SetWallpaper.
struct WallpaperSetting
{
    bool customColor = false;
    QString textColor;
    QString bgColor;
    bool customWallpaper = false;
    DESKTOP_WALLPAPER_POS position = DESKTOP_WALLPAPER_CENTER;
    QString path;
    int type = DESKTOP_WALLPAPER_TYPE_DEFAULT;
    QImage image;
};

// Every value of the per-user desktop settings, decoded. A default-constructed record
// holds the defaults a user without saved settings gets (the shortcuts and the menu
// order are filled by DesktopSettingsDocument::SetDefaults).
struct DesktopSettingValues
{
    bool rememberWindowState = false;
    bool enableDefApp = false;
    int defaultApp = 1;
    bool defaultAppFullScreen = false;
    bool enableResourceMonitor = false;
    bool displayTimeFromClient = true;
    int videoBgColor = 0;
    bool useFFmpegScale = false;
    bool dispSnapshot = true;
    int dispDuration = 3;
    bool preservePlayRate = true;

    QList<int> pinnedApps;
    QList<Json::Value> shortcutItems;
    QList<int> appViewOrder;
    QList<WindowRestoreState> restoreList;
    QHash<int, WindowRestoreState> geometries;

    DesktopWallpaperValues wallpaper;

    bool autoLogoutEnable = false;
    int autoLogoutIdleDuration = 10;
    bool autoLogoutRefreshTimer = false;

    MiniWidgetPanelState miniWidget;
};
