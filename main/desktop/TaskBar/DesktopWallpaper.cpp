/*
 * Paints one wallpaper canvas and cuts pieces out of it. RenderWallpaperCanvas turns the logical
 * size into device pixels, lays down a background colour and places the default or chosen image on
 * it. Scaling is done in device pixels, while QPainter positions are logical, so images and canvas
 * carry the same pixel ratio. CutWallpaper later maps a logical rectangle back to canvas pixels.
 */
#include "main/desktop/TaskBar/DesktopWallpaper.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QPainter>

namespace {
const QColor kDefaultColor(QStringLiteral("#0079BC"));

// `size` is in device pixels; `ratio` only tags the result and does not change its pixel count. A
// null image stays null, which DrawImageAlignCenter then ignores.
QImage ScaledWithRatio(const QImage& image, const QSize& size, Qt::AspectRatioMode mode, qreal ratio)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    QImage scaled = image.scaled(size, mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QColor ColorOf(const QString& name)
{
    const QColor color(name);
    return color.isValid() ? color : kDefaultColor;
}
} // namespace

void DrawImageAlignCenter(const QImage& source, QImage& target)
{
    if (source.isNull() || target.isNull())
        return;
    if (!qFuzzyCompare(source.devicePixelRatio(), target.devicePixelRatio()))
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN,
                 "Drawing an image to another image with different device pixel ratio");
    int x = 0;
    int y = 0;
    int w = source.width();
    int h = source.height();
    // Where the source is larger, its middle is cut out: 1000 pixels on a target of 800 gives x =
    // 100 and w = 800.
    if (target.width() < w) {
        x = (source.width() - target.width()) / 2;
        w = target.width();
    }
    if (target.height() < h) {
        y = (source.height() - target.height()) / 2;
        h = target.height();
    }
    const qreal r = target.devicePixelRatio() > 0 ? target.devicePixelRatio() : 1.0;
    // The margin is computed in pixels but the painter expects logical units: 400 pixels on 800 at
    // ratio 2 leaves 200, drawn at 100.
    const QPoint at(static_cast<int>(((target.width() - w) / 2) / r),
                    static_cast<int>(((target.height() - h) / 2) / r));
    QPainter painter(&target);
    painter.drawImage(at, source, QRect(x, y, w, h));
}

QImage RenderWallpaperCanvas(const WallpaperLook& look, const QSize& logicalSize, qreal scale)
{
    // The tile steps divide by the scale, so it must be positive.
    if (scale <= 0)
        scale = 1.0;
    const QSize pixels(qRound(logicalSize.width() * scale), qRound(logicalSize.height() * scale));
    if (pixels.isEmpty())
        return QImage();
    QImage canvas(pixels, QImage::Format_ARGB32);
    canvas.setDevicePixelRatio(scale);

    if (!look.customColor && !look.customWallpaper) {
        canvas.fill(kDefaultColor);
        DrawImageAlignCenter(ScaledWithRatio(look.defaultImage, pixels, Qt::KeepAspectRatioByExpanding, scale), canvas);
        return canvas;
    }
    canvas.fill(look.customColor ? ColorOf(look.backgroundColor) : kDefaultColor);
    if (!look.customWallpaper || look.image.isNull())
        return canvas;

    QImage image = look.image;
    image.setDevicePixelRatio(scale);
    switch (look.position) {
    // Covers the canvas and crops the excess: a square image on 1920x1080 becomes 1920x1920 and
    // loses 420 rows at top and bottom.
    case DESKTOP_WALLPAPER_FILL:
        DrawImageAlignCenter(ScaledWithRatio(image, pixels, Qt::KeepAspectRatioByExpanding, scale), canvas);
        break;
    // Shows the whole image; the background colour fills the remaining bars.
    case DESKTOP_WALLPAPER_FIT:
        DrawImageAlignCenter(ScaledWithRatio(image, pixels, Qt::KeepAspectRatio, scale), canvas);
        break;
    case DESKTOP_WALLPAPER_STRETCH:
        canvas = ScaledWithRatio(image, pixels, Qt::IgnoreAspectRatio, scale).convertToFormat(QImage::Format_ARGB32);
        canvas.setDevicePixelRatio(scale);
        break;
    case DESKTOP_WALLPAPER_TILE: {
        // Steps are logical, so tiles adjoin at any scale: 300 pixels at 1.5 advance by 200.
        const qreal stepX = image.width() / scale;
        const qreal stepY = image.height() / scale;
        QPainter painter(&canvas);
        for (qreal x = 0; x < logicalSize.width(); x += stepX)
            for (qreal y = 0; y < logicalSize.height(); y += stepY)
                painter.drawImage(QPointF(x, y), image);
        break;
    }
    default:
        DrawImageAlignCenter(image, canvas);
        break;
    }
    return canvas;
}

QImage CutWallpaper(const QImage& canvas, const QRect& logicalRect)
{
    if (canvas.isNull())
        return QImage();
    const qreal r = canvas.devicePixelRatio();
    // At ratio 1.5, a strip at y = 100 with height 40 is read from row 150, 60 rows high.
    const QRect pixels(qRound(logicalRect.x() * r), qRound(logicalRect.y() * r), qRound(logicalRect.width() * r),
                       qRound(logicalRect.height() * r));
    QImage part = canvas.copy(pixels);
    part.setDevicePixelRatio(r);
    return part;
}
