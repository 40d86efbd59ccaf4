#include "media/common_lib/src/ImgProcess/FisheyeRemap.h"
#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include "media/common_lib/src/VideoPic.h"
#include <cstdint>

namespace {
bool CanRemap(const VideoPic* source, const VideoPic* target, int width, int height, int left, int top)
{
    return source && target && source->m_pBuffer && target->m_pBuffer && source->m_BytesPerPixel >= 3 &&
           target->m_BytesPerPixel >= 4 && width > 0 && height > 0 && left >= 0 && top >= 0 &&
           target->m_Width - left >= width && target->m_Height - top >= height;
}

// The first pixel of an output row.
uint8_t* OutputRow(VideoPic* target, int row, int left, int top)
{
    return target->m_pBuffer + static_cast<ptrdiff_t>(top + row) * target->m_Stride +
           static_cast<ptrdiff_t>(left) * target->m_BytesPerPixel;
}

// The source as the remap reads it. x0 + 1 and y0 + 1 must lie inside: positions up to
// (W - 1, H - 1), exclusive.
struct RemapSource
{
    explicit RemapSource(const VideoPic* source)
        : pixels(source->m_pBuffer), stride(source->m_Stride), bpp(source->m_BytesPerPixel),
          maxX(static_cast<float>(source->m_Width - 1)), maxY(static_cast<float>(source->m_Height - 1))
    {
    }
    const uint8_t* pixels;
    int stride;
    int bpp;
    float maxX;
    float maxY;
};

// One output pixel from the source position (sx, sy).
inline void SamplePixel(float sx, float sy, const RemapSource& s, uint8_t* out)
{
    const uint8_t* src = s.pixels;
    const int srcStride = s.stride;
    const int srcBpp = s.bpp;
    // Written so that a non-finite position also falls outside.
    if (!(sx >= 0.0f && sy >= 0.0f && sx < s.maxX && sy < s.maxY)) {
        out[0] = 0;
        out[1] = 0;
        out[2] = 0;
        out[3] = 255;
        return;
    }
    const int x0 = static_cast<int>(sx);
    const int y0 = static_cast<int>(sy);
    const float fx = sx - static_cast<float>(x0);
    const float fy = sy - static_cast<float>(y0);
    const float gx = static_cast<float>(x0 + 1) - sx;
    const float gy = static_cast<float>(y0 + 1) - sy;
    const uint8_t* p00 = src + static_cast<ptrdiff_t>(y0) * srcStride + static_cast<ptrdiff_t>(x0) * srcBpp;
    const uint8_t* p10 = p00 + srcBpp;
    const uint8_t* p01 = p00 + srcStride;
    const uint8_t* p11 = p01 + srcBpp;
    const float w00 = gx * gy;
    const float w10 = fx * gy;
    const float w01 = fy * gx;
    const float w11 = fy * fx;
    out[0] = static_cast<uint8_t>(w00 * p00[0] + w10 * p10[0] + w01 * p01[0] + w11 * p11[0]);
    out[1] = static_cast<uint8_t>(w00 * p00[1] + w10 * p10[1] + w01 * p01[1] + w11 * p11[1]);
    out[2] = static_cast<uint8_t>(w00 * p00[2] + w10 * p10[2] + w01 * p01[2] + w11 * p11[2]);
    out[3] = 255;
}
} // namespace

void RemapBilinear(const float* table, int outputWidth, int outputHeight, const VideoPic* source, VideoPic* target,
                   int left, int top)
{
    if (!table || !CanRemap(source, target, outputWidth, outputHeight, left, top))
        return;
    const RemapSource src(source);
    const int dstBpp = target->m_BytesPerPixel;
    const float* entry = table;
    for (int row = 0; row < outputHeight; ++row) {
        uint8_t* out = OutputRow(target, row, left, top);
        for (int column = 0; column < outputWidth; ++column, entry += 2, out += dstBpp)
            SamplePixel(entry[0], entry[1], src, out);
    }
}

int HemiWindowIndex(const HemiMapWindow& window, int k)
{
    const int f = 2 * k;
    const int row = window.rowOffset + f / window.windowWidth;
    int column = window.columnOffset + f % window.windowWidth;
    column %= window.rowLength;
    if (column < 0)
        column += window.rowLength;
    return row * window.rowLength + column;
}

void RemapBilinearWrapped(const HemiMapWindow& window, int outputWidth, int outputHeight, const VideoPic* source,
                          VideoPic* target, int left, int top)
{
    if (!window.table || window.windowWidth <= 0 || window.rowLength <= 0 || window.rows < outputHeight ||
        !CanRemap(source, target, outputWidth, outputHeight, left, top))
        return;
    const RemapSource src(source);
    const int dstBpp = target->m_BytesPerPixel;
    for (int row = 0; row < outputHeight; ++row) {
        uint8_t* out = OutputRow(target, row, left, top);
        // Each output row is one table row (the window is as wide as the output); the
        // column wraps around the full turn at most once per row.
        const int first = HemiWindowIndex(window, row * outputWidth);
        const float* rowStart = window.table + static_cast<ptrdiff_t>(first - first % window.rowLength);
        int column = first % window.rowLength;
        for (int i = 0; i < outputWidth; ++i, out += dstBpp) {
            SamplePixel(rowStart[column], rowStart[column + 1], src, out);
            column += 2;
            if (column >= window.rowLength)
                column -= window.rowLength;
        }
    }
}
