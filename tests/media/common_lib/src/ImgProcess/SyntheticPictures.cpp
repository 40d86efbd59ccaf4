/*
 * Paints test pictures whose pixel values can be worked out by hand, and reads single pixels back.
 * Both drawing functions set the picture's format first and then address rows through its stride,
 * storing blue, green, red and alpha in that order; PixelAt undoes this order.
 */
#include "SyntheticPictures.h"
#include "media/common_lib/src/VideoPic.h"
#include <cmath>

namespace SyntheticPictures {
int SectorRed(double azimuthDegrees)
{
    // Turning by 45 degrees centres the sectors on the compass directions. North is -90: it
    // becomes -45, is wrapped to 315, falls in sector 3 and gives 240.
    double a = std::fmod(azimuthDegrees + 45.0, 360.0);
    if (a < 0)
        a += 360.0;
    return 60 * (1 + static_cast<int>(a / 90.0));
}

void DrawFisheye(VideoPic* picture, int width, int height)
{
    picture->SetFormat(width, height, 4, true, true);
    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double radius = std::min(width, height) * 0.5;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture->m_pBuffer + y * picture->m_Stride;
        for (int x = 0; x < width; ++x) {
            uint8_t* p = row + x * 4;
            // Measured from the middle of the pixel, which keeps the picture symmetrical for even
            // sizes.
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r >= radius) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            const double azimuth = std::atan2(dy, dx) * 180.0 / M_PI;
            p[0] = 255;
            // At half the radius this is 20 x 5 = 100; r stays below the radius, so 180 is the
            // largest value.
            p[1] = static_cast<uint8_t>(20 * static_cast<int>(10 * r / radius));
            p[2] = static_cast<uint8_t>(SectorRed(azimuth));
            p[3] = 255;
        }
    }
}

void DrawFlat(VideoPic* picture, int width, int height, const QColor& colour, const QRect& box, const QColor& boxColour)
{
    picture->SetFormat(width, height, 4, true, true);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = picture->m_pBuffer + y * picture->m_Stride;
        for (int x = 0; x < width; ++x) {
            const QColor& c = box.contains(x, y) ? boxColour : colour;
            uint8_t* p = row + x * picture->m_BytesPerPixel;
            p[0] = static_cast<uint8_t>(c.blue());
            p[1] = static_cast<uint8_t>(c.green());
            p[2] = static_cast<uint8_t>(c.red());
            if (picture->m_BytesPerPixel > 3)
                p[3] = 255;
        }
    }
}

QColor PixelAt(const VideoPic* picture, int x, int y)
{
    const uint8_t* p = picture->m_pBuffer + y * picture->m_Stride + x * picture->m_BytesPerPixel;
    return QColor(p[2], p[1], p[0], picture->m_BytesPerPixel > 3 ? p[3] : 255);
}
}
