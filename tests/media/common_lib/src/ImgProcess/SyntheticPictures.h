#pragma once
#include <QColor>
#include <QRect>

class VideoPic;

// Pictures the image-processing tests draw for themselves.
namespace SyntheticPictures {
// A fisheye picture: inside the circle of radius min(W, H) / 2 around the centre, red
// names the azimuth sector (60 east, 120 south, 180 west, 240 north, each 90 degrees
// wide, screen y pointing down), green is 20 x the ring (tenths of the radius) and
// blue 255; outside the circle every byte is 0.
void DrawFisheye(VideoPic* picture, int width, int height);
int SectorRed(double azimuthDegrees);
// A flat picture of one colour, optionally with a filled rectangle of another.
void DrawFlat(VideoPic* picture, int width, int height, const QColor& colour, const QRect& box = QRect(),
              const QColor& boxColour = QColor());
QColor PixelAt(const VideoPic* picture, int x, int y);
}
