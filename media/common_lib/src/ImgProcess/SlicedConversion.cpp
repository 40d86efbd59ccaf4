#include "media/common_lib/src/ImgProcess/SlicedConversion.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include <algorithm>
#include <cstddef>
#include <numeric>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {
// About this many rows per slice: source and converted rows of a 1080p slice stay well
// inside a core's cache, and the calls stay few.
constexpr int kSliceRows = 32;

bool CanSlice(const AVPixFmtDescriptor* desc)
{
    return desc && !(desc->flags & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM));
}
} // namespace

int ConvertInSlices(SwsContext* scaler, const AVFrame* frame, uint8_t* const dst[], const int dstStride[],
                    BlockAverager* averager)
{
    if (!scaler || !frame)
        return -1;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    const BlockGrid& grid = averager ? averager->Grid() : BlockGrid();
    if (!averager || !CanSlice(desc) || grid.frameWidth != frame->width || grid.frameHeight != frame->height ||
        averager->RowsAdded() != 0)
        return sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    // Slices start on a chroma row and on a block row.
    const int chromaRows = 1 << desc->log2_chroma_h;
    const int step = std::lcm(std::max(1, grid.scaleY), chromaRows);
    const int slice = step * std::max(1, kSliceRows / step);
    const uint8_t* src[4] = {};
    int written = 0;
    for (int y = 0; y < frame->height; y += slice) {
        const int rows = std::min(slice, frame->height - y);
        for (int plane = 0; plane < 4; ++plane) {
            const int shift = (plane == 1 || plane == 2) ? desc->log2_chroma_h : 0;
            src[plane] = frame->data[plane]
                             ? frame->data[plane] + static_cast<ptrdiff_t>(y >> shift) * frame->linesize[plane]
                             : nullptr;
        }
        const int out = sws_scale(scaler, src, frame->linesize, y, rows, dst, dstStride);
        if (out < 0)
            return out;
        // The scaler may hold rows back until the next slice; it hands them over in order.
        averager->AddRows(dst[0] + static_cast<ptrdiff_t>(written) * dstStride[0], dstStride[0], written, out);
        written += out;
    }
    return written;
}
