/*
 * Copies, compares, measures and draws on packed pictures by walking their rows with plain
 * pointers. Functions that produce a picture hold it in a unique_ptr until it is complete, so an
 * early return frees it, and release it to the caller at the end. The sharpness measure is built
 * in layers: a grey grid feeds the Laplacian, and the Laplacian applied twice feeds the mean edge
 * response.
 */
#include "media/common_lib/src/ImgProcess/PictureOps.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Three bytes per pixel is the minimum because the loops behind this check read bytes 0 to 2.
bool HasPixels(const VideoPic* picture)
{
    return picture && picture->m_pBuffer && picture->m_Width > 0 && picture->m_Height > 0 &&
           picture->m_BytesPerPixel >= 3;
}

// Copies row by row since the two strides may differ. The length comes from the source alone, so
// the target must already have its width, height and depth.
void CopyRows(VideoPic* target, const VideoPic* source)
{
    for (int row = 0; row < source->m_Height; ++row)
        std::memcpy(target->m_pBuffer + static_cast<ptrdiff_t>(row) * target->m_Stride,
                    source->m_pBuffer + static_cast<ptrdiff_t>(row) * source->m_Stride,
                    static_cast<size_t>(source->m_LineBytes));
}

// Grey level (byte 0 + byte 1 + byte 2) / bytes per pixel of every pixel, row by row.
std::vector<int> GreyGrid(const VideoPic* picture)
{
    const int w = picture->m_Width;
    const int h = picture->m_Height;
    const int bpp = picture->m_BytesPerPixel;
    std::vector<int> grey(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
        // The divisor is the pixel depth, not 3: a pixel of 200, 200, 200 gives 200 at three bytes
        // but 600 / 4 = 150 at four.
        for (int x = 0; x < w; ++x, p += bpp)
            grey[static_cast<size_t>(y) * w + x] = (p[0] + p[1] + p[2]) / bpp;
    }
    return grey;
}
} // namespace

VideoPic* VideoPic::Clone(const VideoPic* source)
{
    if (!source || !source->m_pBuffer || source->m_Width <= 0 || source->m_Height <= 0)
        return nullptr;
    auto copy = std::make_unique<VideoPic>();
    if (!CopyFrom(copy.get(), source))
        return nullptr;
    return copy.release();
}

bool VideoPic::CopyFrom(VideoPic* target, const VideoPic* source)
{
    if (!target || !source || !source->m_pBuffer || source->m_Width <= 0 || source->m_Height <= 0)
        return false;
    if (target->SetFormat(source->m_Width, source->m_Height, source->m_BytesPerPixel, true, true) != 0 ||
        !target->m_pBuffer)
        return false;
    CopyRows(target, source);
    // Averages held by the target describe its earlier pixels, so they are dropped once new ones
    // are copied in.
    target->m_pBlockAverages.reset();
    return true;
}

VideoPic* AbsDifference(const VideoPic* a, const VideoPic* b)
{
    // The depths may differ, as each pointer below steps by its own picture's depth; only the
    // sizes must match.
    if (!HasPixels(a) || !HasPixels(b) || a->m_Width != b->m_Width || a->m_Height != b->m_Height)
        return nullptr;
    auto result = std::make_unique<VideoPic>();
    if (result->SetFormat(a->m_Width, a->m_Height, a->m_BytesPerPixel, true, true) != 0 || !result->m_pBuffer)
        return nullptr;
    for (int y = 0; y < a->m_Height; ++y) {
        const uint8_t* pa = a->m_pBuffer + static_cast<ptrdiff_t>(y) * a->m_Stride;
        const uint8_t* pb = b->m_pBuffer + static_cast<ptrdiff_t>(y) * b->m_Stride;
        uint8_t* out = result->m_pBuffer + static_cast<ptrdiff_t>(y) * result->m_Stride;
        for (int x = 0; x < a->m_Width;
             ++x, pa += a->m_BytesPerPixel, pb += b->m_BytesPerPixel, out += result->m_BytesPerPixel) {
            // The bytes are promoted to int before subtracting, so 10 - 200 gives -190 and then
            // 190 instead of wrapping.
            out[0] = static_cast<uint8_t>(std::abs(pa[0] - pb[0]));
            out[1] = static_cast<uint8_t>(std::abs(pa[1] - pb[1]));
            out[2] = static_cast<uint8_t>(std::abs(pa[2] - pb[2]));
        }
    }
    return result.release();
}

double MeanIntensity(const VideoPic* picture)
{
    if (!HasPixels(picture))
        return 0;
    double sum = 0;
    for (int y = 0; y < picture->m_Height; ++y) {
        const uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
        for (int x = 0; x < picture->m_Width; ++x, p += picture->m_BytesPerPixel)
            sum += p[0] + p[1] + p[2];
    }
    // Shares the grey grid's divisor: an all-white picture averages 255 at three bytes per pixel
    // but 765 / 4 = 191.25 at four. Results are comparable only between pictures of the same
    // depth.
    return sum / (static_cast<double>(picture->m_Width) * picture->m_Height * picture->m_BytesPerPixel);
}

VideoPic* LaplacianPicture(const VideoPic* picture)
{
    if (!HasPixels(picture))
        return nullptr;
    std::unique_ptr<VideoPic> result(VideoPic::Clone(picture));
    if (!result)
        return nullptr;
    const int w = picture->m_Width;
    const int h = picture->m_Height;
    // Grey levels are computed once up front, as each one is needed for its own pixel and for up
    // to eight neighbours.
    const std::vector<int> grey = GreyGrid(picture);
    for (int y = 0; y < h; ++y) {
        uint8_t* out = result->m_pBuffer + static_cast<ptrdiff_t>(y) * result->m_Stride;
        for (int x = 0; x < w; ++x, out += result->m_BytesPerPixel) {
            // The weight stays 8 even where neighbours are missing. A flat area of grey 20 gives
            // 160 - 160 = 0 inside, but 160 - 5 x 20 = 60 along a side and 160 - 3 x 20 = 100 in a
            // corner, so the border always responds unless it is black.
            int v = 8 * grey[static_cast<size_t>(y) * w + x];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if ((dx || dy) && nx >= 0 && ny >= 0 && nx < w && ny < h)
                        v -= grey[static_cast<size_t>(ny) * w + nx];
                }
            }
            // A pixel darker than its surroundings comes out negative and becomes 0, so only the
            // brighter side of an edge is kept.
            const uint8_t clamped = static_cast<uint8_t>(std::clamp(v, 0, 255));
            out[0] = clamped;
            out[1] = clamped;
            out[2] = clamped;
        }
    }
    return result.release();
}

double MeanEdgeResponse(const VideoPic* picture)
{
    std::unique_ptr<VideoPic> first(LaplacianPicture(picture));
    if (!first)
        return 0;
    std::unique_ptr<VideoPic> second(LaplacianPicture(first.get()));
    if (!second)
        return 0;
    double sum = 0;
    for (int y = 0; y < second->m_Height; ++y) {
        const uint8_t* p = second->m_pBuffer + static_cast<ptrdiff_t>(y) * second->m_Stride;
        // Byte 0 is enough, because LaplacianPicture writes the same value to bytes 0 to 2.
        for (int x = 0; x < second->m_Width; ++x, p += second->m_BytesPerPixel)
            sum += p[0];
    }
    return sum / (static_cast<double>(second->m_Width) * second->m_Height);
}

bool ExtractGreyPlane(const VideoPic* source, VideoPic* target, int width, int height, int byteIndex, int sourceRowPad,
                      int targetRowPad, unsigned* sum)
{
    if (!HasPixels(source) || !target || !target->m_pBuffer || !sum)
        return false;
    const int sourceBpp = source->m_BytesPerPixel;
    const int targetBpp = target->m_BytesPerPixel;
    // Every row the walk touches must lie inside both buffers.
    if (width <= 0 || height <= 0 || width > source->m_Width || width > target->m_Width || height > source->m_Height ||
        height > target->m_Height || byteIndex < 0 || byteIndex >= targetBpp || sourceRowPad < 0 || targetRowPad < 0 ||
        width * sourceBpp + sourceRowPad > source->m_Stride || width * targetBpp + targetRowPad > target->m_Stride)
        return false;
    *sum = 0;
    const uint8_t* s = source->m_pBuffer;
    uint8_t* t = target->m_pBuffer;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, s += sourceBpp, t += targetBpp) {
            // The weights add up to 4, so the largest result is 1020 >> 2 = 255 and fits the byte.
            const unsigned grey = (s[2] + 2u * s[1] + s[0]) >> 2;
            t[byteIndex] = static_cast<uint8_t>(grey);
            *sum += grey;
        }
        // The pad has to carry the pointer to the start of the next row: 40 pixels of 4 bytes in a
        // stride of 192 need a pad of 32. For a region narrower than the picture it also covers
        // the skipped pixels.
        s += sourceRowPad;
        t += targetRowPad;
    }
    return true;
}

void DrawThickLine(VideoPic* picture, int x0, int y0, int x1, int y1, const uint8_t colour[3], int thickness)
{
    // Four bytes per pixel are required here because byte 3 is written as well.
    if (!picture || !picture->m_pBuffer || picture->m_BytesPerPixel < 4 || thickness <= 0)
        return;
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const bool steep = std::abs(dy) > std::abs(dx);
    const int e = steep ? dy : dx;
    const int f = steep ? dx : dy;
    // e is the longer of the two extents, so zero means both ends coincide; leaving here also
    // keeps the slope from dividing by zero.
    if (e == 0)
        return;
    // Dividing by the absolute length keeps the sign of f, as t grows by one slope per step
    // whichever way k runs. From (10, 0) to (6, 2) the slope is 0.5, and columns 10, 9, 8, 7 get
    // rows 0, 0, 1, 1.
    const double slope = static_cast<double>(f) / std::abs(e);
    const int step = e >= 0 ? 1 : -1;
    auto put = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture->m_Width || y >= picture->m_Height)
            return;
        uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride +
                     static_cast<ptrdiff_t>(x) * picture->m_BytesPerPixel;
        p[0] = colour[0];
        p[1] = colour[1];
        p[2] = colour[2];
        p[3] = 255;
    };
    double t = 0;
    for (int k = 0; k != e; k += step, t += slope) {
        if (steep) {
            // Centres the strokes on the line: thickness 3 covers offsets -1 to 1, while 4 covers
            // -2 to 1, with the extra pixel on the lower side.
            const int first = static_cast<int>(x0 + t) - thickness / 2;
            for (int i = 0; i < thickness; ++i)
                put(first + i, y0 + k);
        } else {
            const int first = static_cast<int>(y0 + t) - thickness / 2;
            for (int i = 0; i < thickness; ++i)
                put(x0 + k, first + i);
        }
    }
}
