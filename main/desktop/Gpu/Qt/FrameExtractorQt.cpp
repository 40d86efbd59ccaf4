/*
 * Converts a decoded frame to BGRA directly in the output picture's memory. ExtractFrame readies
 * the scaling context, has the video output lock the picture, points m_Target at its buffer and
 * runs the sliced conversion. Once the lock has succeeded, a failure must hand the picture back to
 * the output. The context and m_Target are reused from frame to frame.
 */
#include "main/desktop/Gpu/Qt/FrameExtractorQt.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/SlicedConversion.h"
#include "media/src/VideoDecoderState.h"
#include "media/src/VideoOutBase.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

FrameExtractorQt::FrameExtractorQt() : m_Target(av_frame_alloc()) {}

FrameExtractorQt::~FrameExtractorQt()
{
    av_frame_free(&m_Target);
    sws_freeContext(m_SwsCtx);
}

bool FrameExtractorQt::IsAvailable() const
{
    // av_frame_alloc returns null when memory runs out.
    return m_Target != nullptr;
}

bool FrameExtractorQt::UpdateSwsCtx(const AVFrame* frame)
{
    static const AVPixelFormat kTarget = AV_PIX_FMT_BGRA;
    // swscale returns the same context while the parameters match, and otherwise frees it and
    // builds another. The result must therefore replace m_SwsCtx even when it is null, or the
    // destructor would free a dead pointer.
    m_SwsCtx = sws_getCachedContext(m_SwsCtx, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                    frame->width, frame->height, kTarget, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_SwsCtx) {
        ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Failed to create sws context!");
        return false;
    }
    // Only the log depends on this; the starting value -1 lets the first frame's format be logged
    // too.
    if (frame->format != m_LastFormat) {
        m_LastFormat = frame->format;
        const char* from = av_get_pix_fmt_name(static_cast<AVPixelFormat>(frame->format));
        ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_DEBUG, "Change format from %s to %s", from ? from : "none",
                 av_get_pix_fmt_name(kTarget));
    }
    return true;
}

bool FrameExtractorQt::ExtractFrame(OutPicture* picture, const VideoDecoderState& state)
{
    if (!picture || !state.frame || !m_Target)
        return false;
    const AVFrame* frame = state.frame;
    if (frame->width <= 0 || frame->height <= 0)
        return false;
    // Cleared first, so that a failing context does not leave the picture with an earlier
    // attachment.
    picture->SetAttachment(nullptr);
    if (!UpdateSwsCtx(frame))
        return false;

    int width = frame->width;
    int height = frame->height;
    picture->SetAttachment(new QtImg());
    VideoOutBase* out = picture->GetParent();
    if (out && !out->LockPicture(picture, &width, &height, 0, 0)) {
        ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Failed to alloc VO pic buffer");
        picture->SetAttachment(nullptr);
        return false;
    }
    uint8_t* buffer = picture->GetPixelBuffer();
    // The control lends a buffer of its own; it must hold four bytes for every pixel the
    // conversion writes, whatever depth the picture declares.
    const int minStride = frame->width * 4;
    // Checked before any pixel is written: a frame 1920 wide needs a stride of at least 7680
    // bytes.
    const bool usable = buffer && picture->GetStride() >= minStride &&
                        av_image_fill_arrays(m_Target->data, m_Target->linesize, buffer, AV_PIX_FMT_BGRA, frame->width,
                                             frame->height, 4) >= 0;
    if (!usable) {
        ULVO_LOG(DebugLogger::ULVO_GPU, DebugLogger::LOG_ERROR, "Failed to fill arrays [%d x %d]", frame->width,
                 frame->height);
        // The locked picture goes back to its pool unshown.
        if (out)
            out->DropLockedPicture(picture);
        return false;
    }
    // av_image_fill_arrays assumed rows packed to width * 4 bytes. The picture's stride may be
    // longer, and without it each row would start too early in the buffer.
    m_Target->linesize[0] = picture->GetStride();
    // A picture its analysis asked for gets its working picture made on the way.
    ConvertInSlices(m_SwsCtx, frame, m_Target->data, m_Target->linesize, picture->m_pAverager.get());
    return true;
}
