#pragma once
#include "main/desktop/TaskBar/DesktopSettingTypes.h"

#include <QImage>
#include <QSize>

// What the wallpaper behind the task bar and the desktop is made of.
struct WallpaperLook
{
    bool customColor = false;
    bool customWallpaper = false;
    QString backgroundColor = QStringLiteral("#0079BC");
    DESKTOP_WALLPAPER_POS position = DESKTOP_WALLPAPER_CENTER;
    QImage image;        // the operator's own wallpaper
    QImage defaultImage; // the server's default wallpaper
};

// Paints the wallpaper of the task bar and the desktop together: a canvas of
// `logicalSize` at display scale `scale` (its device pixel ratio). Plain painting; any
// image, also a null one, is accepted.
QImage RenderWallpaperCanvas(const WallpaperLook& look, const QSize& logicalSize, qreal scale);

// Draws the middle of `source` centred on `target` (cut to the target where larger).
void DrawImageAlignCenter(const QImage& source, QImage& target);

// The part of the canvas under a rectangle given in logical coordinates.
QImage CutWallpaper(const QImage& canvas, const QRect& logicalRect);
