/*
 * Blurs an image region by copying its colours to a 3-byte buffer, running the same line filter
 * over rows and then columns, and writing the result back. The filter keeps a ring of the pixels
 * in the window and three running sums, so the cost per pixel does not grow with the radius. The
 * weighted sum is divided by a multiplier and a shift from a table that is built once and read by
 * both passes.
 */
#include "main/app/Snapshot/Rules/StackBlur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {
constexpr unsigned kMaxRadius = 254;

// Entry r: the smallest shift s for which ceil(2^s / (r + 1)^2) exceeds 256, and that
// quotient as the multiplier; a trailing 0 entry closes each table.
struct BlurTables
{
    std::array<unsigned short, kMaxRadius + 2> mul{};
    std::array<unsigned char, kMaxRadius + 2> shr{};
    BlurTables()
    {
        for (unsigned r = 0; r <= kMaxRadius; ++r) {
            const uint64_t weight = uint64_t(r + 1) * (r + 1);
            // The quotient at most doubles from one shift to the next, so the first one above 256
            // is at most 512 and fits the table. The largest radius, 254, needs a shift of 24 and
            // gets the multiplier 259, well below the loop's limit of 40.
            for (unsigned s = 0; s < 40; ++s) {
                const uint64_t m = ((uint64_t(1) << s) + weight - 1) / weight;
                // Above 256 means that 2^s is more than 256 times the weight. Rounding the
                // multiplier up then adds less than 1 to an all-white window, which still comes
                // out as 255 and fits a byte.
                if (m > 256) {
                    mul[r] = static_cast<unsigned short>(m);
                    shr[r] = static_cast<unsigned char>(s);
                    break;
                }
            }
        }
    }
};

const BlurTables& Tables()
{
    // A local static is set up once even when several threads make the first call together.
    static const BlurTables tables;
    return tables;
}

// One pass over `count` lines of `length` pixels; pixel i of a line sits at
// base + i * step (in bytes of the 3-byte buffer).
void BlurLines(uint8_t* buffer, int count, int length, size_t lineStep, size_t pixelStep, unsigned r, uint32_t m,
               uint32_t s, std::vector<uint8_t>& stack)
{
    const unsigned div = 2 * r + 1;
    const int last = length - 1;
    for (int line = 0; line < count; ++line) {
        uint8_t* row = buffer + line * lineStep;
        uint32_t sum[3] = {0, 0, 0}, sumIn[3] = {0, 0, 0}, sumOut[3] = {0, 0, 0};
        // The ring starts with the left half and the centre full of the line's first pixel,
        // weighted 1 to r + 1. The next loop adds the right half with weights r down to 1, which
        // makes (r + 1)^2 in all. sumOut covers the left half and centre, sumIn the right half.
        for (unsigned i = 0; i <= r; ++i) {
            uint8_t* slot = &stack[i * 3];
            for (int c = 0; c < 3; ++c) {
                slot[c] = row[c];
                sum[c] += row[c] * (i + 1);
                sumOut[c] += row[c];
            }
        }
        for (unsigned i = 1; i <= r; ++i) {
            // On a line shorter than the radius, the last pixel is repeated.
            const uint8_t* src = row + std::min<int>(int(i), last) * pixelStep;
            uint8_t* slot = &stack[(i + r) * 3];
            for (int c = 0; c < 3; ++c) {
                slot[c] = src[c];
                sum[c] += src[c] * (r + 1 - i);
                sumIn[c] += src[c];
            }
        }
        unsigned sp = r;
        int xp = std::min<int>(int(r), last);
        const uint8_t* src = row + xp * pixelStep;
        uint8_t* dst = row;
        for (int x = 0; x < length; ++x) {
            // With radius 1 and pixels 10, 20, 30 the first sum is 10 x 1 + 10 x 2 + 20 x 1 = 50,
            // written as 12; after one step it is 10 + 40 + 30 = 80, written as 20.
            for (int c = 0; c < 3; ++c)
                dst[c] = static_cast<uint8_t>((uint64_t(sum[c]) * m) >> s);
            dst += pixelStep;
            // The oldest slot of the ring, which is reused for the pixel coming in. sumOut must
            // leave sum before that slot is overwritten, since its old value is still needed.
            unsigned start = sp + div - r;
            if (start >= div)
                start -= div;
            uint8_t* slot = &stack[start * 3];
            for (int c = 0; c < 3; ++c)
                sum[c] -= sumOut[c], sumOut[c] -= slot[c];
            if (xp < last) {
                src += pixelStep;
                ++xp;
            }
            for (int c = 0; c < 3; ++c) {
                slot[c] = src[c];
                sumIn[c] += src[c];
                sum[c] += sumIn[c];
            }
            if (++sp >= div)
                sp = 0;
            // The new centre changes sides: from here on its weight falls with each step instead
            // of rising.
            const uint8_t* next = &stack[sp * 3];
            for (int c = 0; c < 3; ++c) {
                sumOut[c] += next[c];
                sumIn[c] -= next[c];
            }
        }
    }
}
} // namespace

unsigned short StackBlurMultiplier(unsigned radius)
{
    return Tables().mul[std::min(radius, kMaxRadius)];
}

unsigned char StackBlurShift(unsigned radius)
{
    return Tables().shr[std::min(radius, kMaxRadius)];
}

void StackBlur(QImage& image, const QRect& region, unsigned radius)
{
    const int w = region.width();
    const int h = region.height();
    if (w <= 0 || h <= 0 || image.isNull())
        return;
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const unsigned r = std::min(radius, kMaxRadius);
    std::vector<uint8_t> buffer(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const int iy = region.y() + y;
        const bool rowInside = iy >= 0 && iy < image.height();
        // constScanLine reads without detaching the image from copies that share its data;
        // scanLine detaches when the result is written back.
        const QRgb* line = rowInside ? reinterpret_cast<const QRgb*>(image.constScanLine(iy)) : nullptr;
        for (int x = 0; x < w; ++x) {
            const int ix = region.x() + x;
            const QRgb p = (line && ix >= 0 && ix < image.width()) ? line[ix] : 0;
            uint8_t* out = &buffer[(size_t(y) * w + x) * 3];
            out[0] = static_cast<uint8_t>(qRed(p));
            out[1] = static_cast<uint8_t>(qGreen(p));
            out[2] = static_cast<uint8_t>(qBlue(p));
        }
    }
    // One ring serves both passes, because each line fills all of its slots before reading them.
    std::vector<uint8_t> stack((2 * r + 1) * 3);
    const uint32_t m = StackBlurMultiplier(r), s = StackBlurShift(r);
    BlurLines(buffer.data(), h, w, size_t(w) * 3, 3, r, m, s, stack);
    // The steps are swapped, so a line is now a column: neighbouring pixels lie a whole row apart.
    BlurLines(buffer.data(), w, h, 3, size_t(w) * 3, r, m, s, stack);
    for (int y = 0; y < h; ++y) {
        const int iy = region.y() + y;
        if (iy < 0 || iy >= image.height())
            continue;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(iy));
        for (int x = 0; x < w; ++x) {
            const int ix = region.x() + x;
            if (ix < 0 || ix >= image.width())
                continue;
            const uint8_t* in = &buffer[(size_t(y) * w + x) * 3];
            line[ix] = 0xFF000000u | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
        }
    }
}
