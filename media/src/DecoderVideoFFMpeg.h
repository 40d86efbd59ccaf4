#pragma once
#include "media/src/DecoderBase.h"
#include "media/src/PictureTimes.h"
#include "media/src/VideoDecoderState.h"
#include "media/src/VideoSourceInfo.h"

struct AVPacket;
struct AVBufferRef;
class FrameExtractorBase;

// The engine's video decoder on libavcodec. Each decoded frame is written straight into a
// picture of the video output by the frame extractor. Used by its own decoder thread,
// except Open and Close.
class DecoderVideoFFMpeg : public DecoderVideoBase
{
public:
    explicit DecoderVideoFFMpeg(GlobalInfoBase* registry);
    ~DecoderVideoFFMpeg() override;

    int Open(const EsFormat& format, BlockFifo* queue) override;
    int Close() override;
    OutPicture* Decode(Block* block) override;
    OutPicture* DecodeDrain(Block* marker) override;
    void OnResetRequest() override;

    const VideoSourceInfo& GetSourceInfo() const { return m_SourceInfo; }
    bool IsUsingHardware() const { return m_State.hwDecoder != nullptr; }

private:
    int DoFFMpegInit(uint32_t fourcc, const QByteArray& extra);
    int DoFFMpegDecode(Block* block);
    bool TryHardwareDecoder();
    void PassSizeFromSPS(int* width, int* height);
    void Drain();
    // Fills a picture from the frame just received; none when it cannot be shown.
    OutPicture* PictureOfFrame(OutPicture* pic, const Block* block);

    FrameExtractorBase* m_pExtractor = nullptr;
    VideoDecoderState m_State;
    AVPacket* m_pPacket = nullptr;
    // The packet's own buffer, reused once the codec has let go of it: a packet of
    // counted memory is taken by reference, where plain memory was copied again into
    // a fresh allocation inside the codec for every packet.
    AVBufferRef* m_pPacketBuffer = nullptr;
    bool m_KeyFrameSeen = false;
    bool m_DrainRequest = false;
    bool m_EndDraining = false;
    PictureTimes m_Times;
    VideoSourceInfo m_SourceInfo;
    QByteArray m_Extra;
};
