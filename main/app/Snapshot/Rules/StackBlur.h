#pragma once
#include <QImage>
#include <QRect>

// Blurs the region of the image in place with the integer Stack Blur: one horizontal and
// one vertical pass of a triangle-weighted window of 2 x radius + 1 pixels whose edges
// repeat the region's outermost pixels, so nothing outside the region enters the blur.
// The region comes back opaque (alpha is not kept). Pixels outside the image read as
// black and are not written. Radii above 254 are taken as 254. Any thread; no state.
void StackBlur(QImage& image, const QRect& region, unsigned radius);

// The divisor pair of a radius: (sum x multiplier) >> shift divides a window sum by
// (radius + 1) squared. Radius 30 gives 273 and 18.
unsigned short StackBlurMultiplier(unsigned radius);
unsigned char StackBlurShift(unsigned radius);
