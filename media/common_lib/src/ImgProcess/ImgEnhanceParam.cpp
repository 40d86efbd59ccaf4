/*
 * Adjusts brightness, contrast, saturation and sharpness of a picture directly in its pixel
 * buffer. The setters hold the four levels, and Apply runs a pass for each level that is not zero.
 * A pass reads the bytes the previous one wrote, so the order of the passes is part of the result.
 * All passes walk the pixels through ForEachPixel and change only the first three bytes, so a
 * fourth byte keeps its value. Results are limited to 0..255 before they are stored.
 */
#include "media/common_lib/src/ImgProcess/ImgEnhanceParam.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {
bool InRange(int value)
{
    return value >= -5 && value <= 5;
}

uint8_t Clamp(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Limits to 0..255 and drops the fraction, so 99.9 becomes 99.
uint8_t ClampTrunc(double value)
{
    // Written as a negation so that NaN also ends up as 0; converting NaN to an integer is
    // undefined.
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<uint8_t>(value);
}

// Visits every pixel's first three bytes (blue, green, red).
template <typename PixelFunction>
void ForEachPixel(VideoPic* picture, PixelFunction&& function)
{
    for (int y = 0; y < picture->m_Height; ++y) {
        // Each row starts from the stride, because rows may carry padding after the last pixel.
        uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride;
        for (int x = 0; x < picture->m_Width; ++x, p += picture->m_BytesPerPixel)
            function(p, x, y);
    }
}

// Spreads a change of 35 x level over the three channels in proportion to their values, which
// keeps the colour. With level 2 the pixel 40, 60, 100 (sum 200) gains 14, 21 and 35 and becomes
// 54, 81, 135. Pixels with a sum of 30 or less become grey instead, which also keeps a black pixel
// from dividing by zero.
void ApplyBrightness(VideoPic* picture, int level)
{
    ForEachPixel(picture, [level](uint8_t* p, int, int) {
        const int s = p[0] + p[1] + p[2];
        for (int c = 2; c >= 0; --c)
            p[c] = s > 30 ? Clamp(p[c] + (p[c] * 35 * level) / s) : Clamp((s + 35 * level) / 3);
    });
}

// Stretches or shrinks each pixel's grey value around the mean grey of the whole picture, so it
// needs one pass to measure and one to write. The gain runs from 0.375 at -5 to 1.625 at 5. With
// mean 100 and level 4 (gain 1.5) a grey of 140 becomes 160, and the channels are scaled by the
// same ratio.
void ApplyContrast(VideoPic* picture, int level)
{
    long long histogram[256] = {};
    ForEachPixel(picture, [&histogram](uint8_t* p, int, int) { ++histogram[(p[0] + p[1] + p[2]) / 3]; });
    long long weighted = 0;
    long long count = 0;
    for (int g = 0; g < 256; ++g) {
        weighted += g * histogram[g];
        count += histogram[g];
    }
    if (count == 0)
        return;
    const long long mean = weighted / count;
    const double gain = 0.125 * level + 1;
    ForEachPixel(picture, [mean, gain](uint8_t* p, int, int) {
        const int s = p[0] + p[1] + p[2];
        const int m = static_cast<int>((s / 3 - mean) * gain + static_cast<double>(mean));
        for (int c = 2; c >= 0; --c)
            p[c] = s > 30 ? Clamp((p[c] * m * 3) / s) : Clamp(m);
    });
}

// Converts each pixel to hue, saturation and intensity, shifts the saturation by level / 30 and
// converts back. Red 150, green 100, blue 50 has intensity 100, saturation 0.5 and a hue of 30
// degrees; level 3 raises the saturation to 0.6 and gives about 160, 100, 40.
void ApplySaturation(VideoPic* picture, int level)
{
    constexpr double kPi3 = 1.0471976f;
    constexpr double k2Pi3 = 2.0943952f;
    constexpr double kPi = 3.1415927f;
    constexpr double k4Pi3 = 4.1887903f;
    constexpr double k5Pi3 = 5.2359881f;
    // The rounded constant lies slightly above 2 pi, so the last branch below catches the largest
    // hue.
    constexpr double k2Pi = 6.2831855f;
    ForEachPixel(picture, [level](uint8_t* p, int, int) {
        const int b = p[0];
        const int g = p[1];
        const int r = p[2];
        const double rn = r / 255.0;
        const double gn = g / 255.0;
        const double bn = b / 255.0;
        const double intensity = ((gn + rn) + bn) / 3;
        // Black has no saturation; the test avoids 0 / 0.
        const double saturation = r + g + b == 0 ? 0.0 : 1 - 3 * std::min({rn, gn, bn}) / (rn + gn + bn);
        // Zero exactly when the three channels are equal; the hue is then undefined and stays 0.
        const long long x = static_cast<long long>(r - g) * (r - g) + static_cast<long long>(g - b) * (r - b);
        double hue = 0;
        if (x != 0) {
            // Rounding can push the quotient just past 1, where acos would return NaN.
            const double cosine = std::clamp((2.0 * r - g - b) / (2 * std::sqrt(static_cast<double>(x))), -1.0, 1.0);
            hue = std::acos(cosine);
            // acos covers only half the colour circle; more blue than green means the other half.
            if (g < b)
                hue = 2 * M_PI - hue;
        }
        const double s = std::clamp(saturation + level / 30.0, 0.0, 1.0);
        const double i255 = intensity * 255;
        if (hue == 0) {
            p[0] = p[1] = p[2] = ClampTrunc(i255);
        } else if (hue <= k2Pi3) {
            // The third channel of a sector is what remains of the sum 3 x intensity, so it must
            // come after the other two have been stored.
            p[0] = ClampTrunc((1 - s) * i255);
            p[2] = ClampTrunc((1 + s * std::cos(hue) / std::cos(kPi3 - hue)) * i255);
            p[1] = ClampTrunc(3 * i255 - p[2] - p[0]);
        } else if (hue <= k4Pi3) {
            p[2] = ClampTrunc((1 - s) * i255);
            p[1] = ClampTrunc((1 + s * std::cos(hue - k2Pi3) / std::cos(kPi - hue)) * i255);
            p[0] = ClampTrunc(3 * i255 - p[2] - p[1]);
        } else if (hue <= k2Pi) {
            p[1] = ClampTrunc((1 - s) * i255);
            p[0] = ClampTrunc((1 + s * std::cos(hue - k4Pi3) / std::cos(k5Pi3 - hue)) * i255);
            p[2] = ClampTrunc(3 * i255 - p[1] - p[0]);
        }
    });
}

// Builds a 3 x 3 kernel from the level and applies it to the grey values. Positive levels subtract
// the neighbours (level 5: centre 9, neighbours -1), negative ones blend them in (level -3: 1/9
// everywhere, a plain mean).
void ApplySharpness(VideoPic* picture, int level)
{
    double around = 0;
    double centre = 1;
    if (level > 0) {
        const double k = level / 5.0;
        around = -k;
        centre = 1 + 8 * k;
    } else {
        const double k = -level / 27.0;
        around = k;
        centre = 1 - 8 * k;
    }
    const int w = picture->m_Width;
    const int h = picture->m_Height;
    // The grey values are copied out first, because the second pass overwrites pixels that later
    // neighbours still need.
    std::vector<int> grey(static_cast<size_t>(w) * h);
    ForEachPixel(picture,
                 [&](uint8_t* p, int x, int y) { grey[static_cast<size_t>(y) * w + x] = (p[0] + p[1] + p[2]) / 3; });
    ForEachPixel(picture, [&](uint8_t* p, int x, int y) {
        double t = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                t += (dx == 0 && dy == 0 ? centre : around) * grey[static_cast<size_t>(ny) * w + nx];
            }
        }
        // The weights sum to 1, but a smoothing weight such as 1/27 is not exact in
        // binary: without the nudge a uniform area would lose one level.
        t += 1e-9;
        const int g = grey[static_cast<size_t>(y) * w + x];
        if (g != 0) {
            // Scaling all channels by new grey / old grey keeps the colour: 50 becomes 60 when the
            // grey goes from 100 to 120.
            for (int c = 2; c >= 0; --c)
                p[c] = ClampTrunc(p[c] * t / g);
        } else {
            p[0] = p[1] = p[2] = ClampTrunc(t);
        }
    });
}
} // namespace

// A value outside -5..5 is ignored and the earlier level stays; the other setters do the same.
void ImgEnhanceParam::SetBrightness(int value)
{
    if (InRange(value))
        m_nBrightness = value;
}

void ImgEnhanceParam::SetContrast(int value)
{
    if (InRange(value))
        m_nContrast = value;
}

void ImgEnhanceParam::SetSaturation(int value)
{
    if (InRange(value))
        m_nSaturation = value;
}

void ImgEnhanceParam::SetSharpness(int value)
{
    if (InRange(value))
        m_nSharpness = value;
}

bool ImgEnhanceParam::IsActive() const
{
    return m_nBrightness != 0 || m_nContrast != 0 || m_nSaturation != 0 || m_nSharpness != 0;
}

bool ImgEnhanceParam::Equals(const ImgEnhanceParam& other) const
{
    return m_nBrightness == other.m_nBrightness && m_nContrast == other.m_nContrast &&
           m_nSaturation == other.m_nSaturation && m_nSharpness == other.m_nSharpness;
}

// A picture without a buffer, with fewer than three bytes per pixel or without any area is left
// untouched and still counts as success.
bool ImgEnhanceParam::Apply(VideoPic* picture) const
{
    if (!picture)
        return false;
    if (!picture->m_pBuffer || picture->m_BytesPerPixel < 3 || picture->m_Width <= 0 || picture->m_Height <= 0)
        return true;
    // The decoder's working picture was made from the pixels before the change.
    if (IsActive())
        picture->m_pBlockAverages.reset();
    // Brightness comes first, so the mean that the contrast pass measures already includes it.
    if (m_nBrightness != 0)
        ApplyBrightness(picture, m_nBrightness);
    if (m_nContrast != 0)
        ApplyContrast(picture, m_nContrast);
    if (m_nSaturation != 0)
        ApplySaturation(picture, m_nSaturation);
    if (m_nSharpness != 0)
        ApplySharpness(picture, m_nSharpness);
    return true;
}
