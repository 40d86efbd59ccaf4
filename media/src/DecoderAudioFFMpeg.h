#pragma once
#include "media/src/DecoderAudioBase.h"

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;

// The engine's audio decoder on libavcodec. Every decoded frame becomes one interleaved
// PCM block of the audio output, announced with its format; float output (AAC) is
// converted to 32-bit integers through libswresample. Used by its own decoder thread,
// except Open and Close.
class DecoderAudioFFMpeg : public DecoderAudioBase
{
public:
    explicit DecoderAudioFFMpeg(GlobalInfoBase* registry);
    ~DecoderAudioFFMpeg() override;

    int Open(const EsFormat& format, BlockFifo* queue) override;
    int Close() override;
    Block* Decode(Block* block) override;

    bool HasResampler() const { return m_pResampler != nullptr; }

private:
    struct ResampleParams
    {
        int inRate = 0;
        int outRate = 0;
        int inFormat = -1;  // AVSampleFormat
        int outFormat = -1; // AVSampleFormat
        int outChannels = 0;
    };

    bool ReceiveFrame();
    void CheckFmt();
    Block* PreparePCMBlock(Block* pcm);
    int CopyInterleaved(Block* pcm, int* outFormat);

    const AVCodec* m_pCodec = nullptr;
    AVCodecContext* m_pContext = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    bool m_FormatDecided = false;
    SwrContext* m_pResampler = nullptr;
    ResampleParams* m_pParams = nullptr;
};
