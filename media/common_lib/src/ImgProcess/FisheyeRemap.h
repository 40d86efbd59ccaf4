#pragma once

class VideoPic;
struct HemiMapWindow;

// Fill outputWidth x outputHeight pixels of the target (4 bytes per pixel), from (left, top)
// on, from the source through a mapping table with bilinear interpolation. A position whose
// 2 x 2 neighbourhood is not wholly inside the source gives opaque black. An area that does
// not fit in the target is left alone.
void RemapBilinear(const float* table, int outputWidth, int outputHeight, const VideoPic* source, VideoPic* target,
                   int left = 0, int top = 0);
// The same through a view's window on a shared panorama table.
void RemapBilinearWrapped(const HemiMapWindow& window, int outputWidth, int outputHeight, const VideoPic* source,
                          VideoPic* target, int left = 0, int top = 0);

// The pair of output pixel k (row x width + column) of a window: the float index of its
// source x in the window's table.
int HemiWindowIndex(const HemiMapWindow& window, int k);
