#pragma once
#include "media/common_lib/src/VideoPic.h"
#include <cstddef>
#include <cstdint>

// Pixel operations shared by the analytics detectors, the overlay and the fisheye
// view. Bytes 0, 1, 2 of a pixel are blue, green, red; every picture is stepped with
// its own depth and stride. Pictures returned are new, unpooled and deleted by the
// caller. Pure functions: the caller locks shared pictures.

// |a - b| per byte 0 to 2, in a's format; null when a is missing or empty, b is
// missing, or the sizes differ.
VideoPic* AbsDifference(const VideoPic* a, const VideoPic* b);
// Sum of bytes 0 to 2 over width x height x bytes per pixel; 0 for a missing picture.
double MeanIntensity(const VideoPic* picture);
// A clone whose bytes 0 to 2 hold the Laplacian of the grey level, clamped to 0..255;
// neighbours outside the picture are left out. Null for an empty picture.
VideoPic* LaplacianPicture(const VideoPic* picture);
// Mean of byte 0 of the Laplacian of the Laplacian: high for a sharp picture.
double MeanEdgeResponse(const VideoPic* picture);
// Writes grey = (red + 2 green + blue) / 4 of every pixel into byte byteIndex of the
// target and their total into sum. The row pads are the bytes after each row's pixels;
// false when a picture is missing or the region or a pad does not fit the pictures.
bool ExtractGreyPlane(const VideoPic* source, VideoPic* target, int width, int height, int byteIndex, int sourceRowPad,
                      int targetRowPad, unsigned* sum);
// A straight line of the given thickness across its minor axis; the end point itself
// is not drawn, nor are pixels outside the picture. Byte 3 becomes 255.
void DrawThickLine(VideoPic* picture, int x0, int y0, int x1, int y1, const uint8_t colour[3], int thickness);

// The first byte of pixel (x, y), stepped with the picture's stride and depth; no checks.
inline uint8_t* PixelAddress(VideoPic* picture, int x, int y)
{
    return picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride +
           static_cast<ptrdiff_t>(x) * picture->m_BytesPerPixel;
}

inline const uint8_t* PixelAddress(const VideoPic* picture, int x, int y)
{
    return picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride +
           static_cast<ptrdiff_t>(x) * picture->m_BytesPerPixel;
}
