#pragma once
#include <cstdint>

class BlockAverager;
struct AVFrame;
struct SwsContext;

// Converts the frame with the scaler (same size, one packed destination plane) as one
// sws_scale call over the whole frame does. With an averager of the frame's size it
// converts in slices of whole block rows instead and adds each slice's rows to the
// averager right after they are written, while they are still in the cache, so that the
// working picture costs no second read of the picture from memory. A format that cannot
// be cut in slices (palettes, hardware or bit-stream formats) is converted whole and
// leaves the averager incomplete. Returns sws_scale's count of rows written (negative on
// failure).
int ConvertInSlices(SwsContext* scaler, const AVFrame* frame, uint8_t* const dst[], const int dstStride[],
                    BlockAverager* averager);
