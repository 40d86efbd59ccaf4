#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// The display-scale values of the process. The client starts with QT_SCALE_FACTOR set
// from its DPI measurement; every image exists in a "1x" and a "2x" folder and image
// paths carry "%x/" where the folder goes.
struct UlvoScaleValues
{
    double scaleFactor = 1.0; // how much the interface is enlarged
    double dpiScale = 1.0;    // logical DPI / 96, or scale factor / device pixel ratio
    int devicePixelRatio = 1;
    double devicePixelRatioF = 1.0;
    int imageScale = 1; // 2 above a scale factor of 1.0: the "2x" folder
    int physicalDpi = 96;
    int logicalDpi = 96;
};

// The rule that turns screen values and the QT_SCALE_FACTOR text (empty when unset) into scale values.
UlvoScaleValues ComputeScaleValues(int logicalDpi, int physicalDpi, double devicePixelRatio,
                                   const QByteArray& envScaleFactor);

// Process-wide, created on first use under a lock from the primary screen and the environment.
class UlvoScaleInfo
{
public:
    static const UlvoScaleValues& Values();
};

double GetScaleFactor();
int GetImageScale();
double GetDevicePixelRatio();
bool IsIntegerScale();
QSize GetDesktopSize();

// The path with every "%x/" replaced by "<scale>x/"; scale 0 takes the image scale.
QString ScalePath(const QString& path, int scale = 0);
// Loads the image of the current scale so that it shows at logicalSize (an invalid size
// keeps the image's natural logical size).
QPixmap LoadScaledPixmap(const QString& path, const QSize& logicalSize);
// The same rule with explicit scale values.
QPixmap LoadScaledPixmapWith(const QString& path, const QSize& logicalSize, int imageScale, double scaleFactor);
// The whole file as UTF-8 text with "%x/" resolved to the image scale folder.
QString ReadStyleSheet(const QString& path);
