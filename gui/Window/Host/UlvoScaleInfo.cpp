/*
 * Computes the display scale once and applies it to images and style sheets. Values reads the
 * primary screen and QT_SCALE_FACTOR on the first call, hands them to ComputeScaleValues and keeps
 * the result, so the first call should come once the application object and its screen exist;
 * later changes are not followed. The getters read that result, and the path and image helpers
 * build on them or on values passed in.
 */
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"

#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QScreen>
#include <atomic>
#include <cmath>

UlvoScaleValues ComputeScaleValues(int logicalDpi, int physicalDpi, double devicePixelRatio,
                                   const QByteArray& envScaleFactor)
{
    UlvoScaleValues v;
    v.logicalDpi = logicalDpi;
    v.physicalDpi = physicalDpi;
    // Above 0 from here on, since the environment branch divides by it.
    v.devicePixelRatioF = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Cut down, not rounded: 1.75 gives 1, and 0.75 is lifted from 0 to 1.
    v.devicePixelRatio = qMax(1, int(v.devicePixelRatioF));
    v.dpiScale = logicalDpi / 96.0;
    bool ok = false;
    const double env = envScaleFactor.isEmpty() ? 0.0 : envScaleFactor.trimmed().toDouble(&ok);
    // A text that is no number or not above 0 counts as unset. With ratio 1.0, "1.25" gives 1.25
    // for both scaleFactor and dpiScale; unset at 144 DPI gives 1.0 * 1.5 = 1.5. Either way
    // scaleFactor is the ratio times dpiScale.
    if (ok && env > 0) {
        v.scaleFactor = env;
        v.dpiScale = env / v.devicePixelRatioF;
    } else {
        v.scaleFactor = v.devicePixelRatioF * v.dpiScale;
    }
    v.imageScale = v.scaleFactor > 1.0 ? 2 : 1;
    return v;
}

namespace {
QMutex scaleValuesMutex;
std::atomic<UlvoScaleValues*> scaleValues{nullptr};
} // namespace

const UlvoScaleValues& UlvoScaleInfo::Values()
{
    // Painting code asks on every frame: after the first call no lock is taken.
    return *GetOrCreateUnderLock(scaleValues, scaleValuesMutex, [] {
        int logical = 96, physical = 96;
        double dpr = 1.0;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            logical = qRound(screen->logicalDotsPerInchX());
            physical = qRound(screen->physicalDotsPerInchX());
            dpr = screen->devicePixelRatio();
        }
        return new UlvoScaleValues(ComputeScaleValues(logical, physical, dpr, qgetenv("QT_SCALE_FACTOR")));
    });
}

double GetScaleFactor()
{
    return UlvoScaleInfo::Values().scaleFactor;
}
int GetImageScale()
{
    return UlvoScaleInfo::Values().imageScale;
}
double GetDevicePixelRatio()
{
    return UlvoScaleInfo::Values().devicePixelRatioF;
}

bool IsIntegerScale()
{
    const double f = GetScaleFactor();
    return std::floor(f) == f;
}

QSize GetDesktopSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The virtual geometry spans all screens of the virtual desktop, not just the primary one.
    return screen ? screen->virtualGeometry().size() : QSize();
}

QString ScalePath(const QString& path, int scale)
{
    const int s = scale == 0 ? GetImageScale() : scale;
    QString out = path;
    return out.replace(QLatin1String("%x/"), QString::number(s) + QLatin1String("x/"));
}

QPixmap LoadScaledPixmapWith(const QString& path, const QSize& logicalSize, int imageScale, double scaleFactor)
{
    const bool isResource = path.startsWith(QLatin1Char(':'));
    QPixmap pixmap(ScalePath(path, imageScale));
    if (pixmap.isNull())
        return pixmap;
    QSize logical = logicalSize;
    if (!logical.isValid()) {
        // A resource is measured by its folder's scale, a file by the scale factor: at imageScale
        // 2 and scaleFactor 1.5 a resource 64 wide is 32 logical and gets scaled to 48 pixels.
        const double divisor = isResource ? imageScale : scaleFactor;
        logical = QSize(qRound(pixmap.width() / divisor), qRound(pixmap.height() / divisor));
    }
    // Halves round away from zero, as std::round does.
    const QSize target(int(std::round(logical.width() * scaleFactor)), int(std::round(logical.height() * scaleFactor)));
    QPixmap scaled = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Without this the 48 pixels would show 48 logical units wide instead of 32.
    scaled.setDevicePixelRatio(scaleFactor);
    return scaled;
}

QPixmap LoadScaledPixmap(const QString& path, const QSize& logicalSize)
{
    return LoadScaledPixmapWith(path, logicalSize, GetImageScale(), GetScaleFactor());
}

QString ReadStyleSheet(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty string as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return ScalePath(QString::fromUtf8(file.readAll()));
}
