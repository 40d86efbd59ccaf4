#pragma once

class OutPicture;
struct VideoDecoderState;

// Moves one decoded frame into a picture of the video output. Owned by one video
// decoder and used on that decoder's thread only.
class FrameExtractorBase
{
public:
    virtual ~FrameExtractorBase();
    virtual bool IsAvailable() const;
    // Locks the picture at the frame's size through its video output and fills it.
    virtual bool ExtractFrame(OutPicture* picture, const VideoDecoderState& state) = 0;
};

// Makes the extractor of a render type (0 Qt image, 1 Direct3D 9 surface); the caller
// owns it. The extractors live above the engine whose decoder asks for them, so the
// renderers' side installs its factory at start-up (InstallFrameExtractorFactory).
using FrameExtractorFactory = FrameExtractorBase* (*)(int renderType);
void SetFrameExtractorFactory(FrameExtractorFactory factory);
// The installed factory's extractor; null while none is installed.
FrameExtractorBase* CreateFrameExtractor(int renderType);
