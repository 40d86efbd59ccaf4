#pragma once
#include "main/desktop/Gpu/Common/FrameExtractorBase.h"

struct SwsContext;
struct AVFrame;

// Software road: converts each decoded frame once, straight into the picture buffer the
// player's picture control lends, as 32-bit BGRA. The scaling context is cached and
// rebuilt only when the frame's size or pixel format changes.
class FrameExtractorQt : public FrameExtractorBase
{
public:
    FrameExtractorQt();
    ~FrameExtractorQt() override;
    bool IsAvailable() const override;
    bool ExtractFrame(OutPicture* picture, const VideoDecoderState& state) override;

private:
    bool UpdateSwsCtx(const AVFrame* frame);

    SwsContext* m_SwsCtx = nullptr;
    AVFrame* m_Target = nullptr; // holds plane pointers only; owns no pixels
    int m_LastFormat = -1;
};
