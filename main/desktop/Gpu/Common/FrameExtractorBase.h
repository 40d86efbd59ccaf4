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

// Render type 1 asks for the Direct3D 9 surface extractor; this platform has no
// Direct3D, so every request gets the software extractor.
FrameExtractorBase* CreateFrameExtractor(int renderType);
