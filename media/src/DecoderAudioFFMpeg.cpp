/*
 * Decodes compressed audio with FFmpeg and hands back interleaved PCM in blocks of the audio
 * output's pool. Open prepares the codec and the output, then the thread in the base class calls
 * Decode for each input block, and Close tears everything down. Decode moves data through the
 * codec, and PreparePCMBlock turns a frame into PCM, either through the resampler or by a plain
 * copy. The first frame settles which of the two is used. A pool block is either returned filled
 * or released on the failing path.
 */
#include "media/src/DecoderAudioFFMpeg.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AudioBufferPool.h"
#include "media/src/AudioOutBase.h"
#include "media/src/AudioVolume.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/FfmpegCodecMap.h"
#include "media/src/MediaStatus.h"
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {
// Decode drops frames with more channels than this.
constexpr int kMaxChannels = 8;
// Codec configuration beyond this is not a real stream's.
constexpr int kMaxExtraSize = 1 << 20;

struct SampleFormatRow
{
    AVSampleFormat format;
    int bytes;
    const char* name;
};

const SampleFormatRow kSampleFormats[] = {
    {AV_SAMPLE_FMT_U8, 1, "U8"},     {AV_SAMPLE_FMT_S16, 2, "S16"},   {AV_SAMPLE_FMT_S32, 4, "S32"},
    {AV_SAMPLE_FMT_FLT, 4, "FLT"},   {AV_SAMPLE_FMT_DBL, 8, "DBL"},   {AV_SAMPLE_FMT_U8P, 1, "U8P"},
    {AV_SAMPLE_FMT_S16P, 2, "S16P"}, {AV_SAMPLE_FMT_S32P, 4, "S32P"}, {AV_SAMPLE_FMT_FLTP, 4, "FLTP"},
    {AV_SAMPLE_FMT_DBLP, 8, "DBLP"},
};

// Null for a format outside the table; the caller then logs a question mark.
const SampleFormatRow* FindSampleFormat(int format)
{
    for (const SampleFormatRow& r : kSampleFormats) {
        if (r.format == format)
            return &r;
    }
    return nullptr;
}

// Formats the decoder converts before they reach the output.
const struct
{
    // Float samples become 32-bit integers. A format not listed as input skips the resampler and
    // goes through CopyInterleaved.
    AVSampleFormat in;
    AVSampleFormat out;
} kConversions[] = {{AV_SAMPLE_FMT_FLTP, AV_SAMPLE_FMT_S32}, {AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_S32}};

// The output's sample size and type for a packed sample format; 0 and 0 for a format
// the output cannot play.
void OutputSampleType(int format, int* bits, int* type)
{
    // Callers pass the format after conversion or weaving, so S16P arrives here as S16 and gives
    // 16 bits, signed. Doubles give 0 and 0.
    switch (format) {
    case AV_SAMPLE_FMT_U8:
        *bits = 8;
        *type = AudioVolume::UNSIGNED_INT;
        break;
    case AV_SAMPLE_FMT_S16:
        *bits = 16;
        *type = AudioVolume::SIGNED_INT;
        break;
    case AV_SAMPLE_FMT_S32:
        *bits = 32;
        *type = AudioVolume::SIGNED_INT;
        break;
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP:
        *bits = 32;
        *type = AudioVolume::FLOAT;
        break;
    default:
        *bits = 0;
        *type = 0;
        break;
    }
}
} // namespace

DecoderAudioFFMpeg::DecoderAudioFFMpeg(GlobalInfoBase* registry)
    : DecoderAudioBase(QStringLiteral("DecoderAudioFFMpeg"), registry)
{
    RegisterModule();
}

DecoderAudioFFMpeg::~DecoderAudioFFMpeg()
{
    Close();
    UnregModule();
}

// The clock must be set beforehand. On a failure, what was already allocated stays in the members
// until Close frees it.
int DecoderAudioFFMpeg::Open(const EsFormat& format, BlockFifo* queue)
{
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    if (format.category != AUDIO_ES)
        return MediaStatus::DECODER_BAD_FORMAT;
    if (!m_pFrame)
        m_pFrame = av_frame_alloc();
    if (!m_pPacket)
        m_pPacket = av_packet_alloc();
    if (!m_pFrame || !m_pPacket) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "DoFFMpegInit: failed alloc frame.");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    m_InFormat.Copy(format);
    const FfmpegCodecEntry* row = GetFfmpegCodec(format.codec);
    if (!row)
        return MediaStatus::DECODER_NO_CODEC;
    m_pCodec = avcodec_find_decoder(row->codec);
    if (!m_pCodec) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Fail to find codec...");
        return MediaStatus::DECODER_NO_CODEC;
    }
    m_pContext = avcodec_alloc_context3(m_pCodec);
    if (!m_pContext) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "DoFFMpegInit(Audio): failed to alloc context.");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    // With no channel count given, the layout is left for the codec to determine from the stream.
    if (format.audio.channels > 0)
        av_channel_layout_default(&m_pContext->ch_layout, format.audio.channels);
    m_pContext->sample_rate = format.audio.sampleRate;
    m_pContext->bit_rate = format.bitrate;
    m_pContext->block_align = format.audio.blockAlign;
    m_pContext->bits_per_coded_sample = format.audio.bitsPerSample;
    // Oversized configuration is skipped without an error, and the codec is opened without it.
    if (!format.extra.isEmpty() && format.extra.size() <= kMaxExtraSize) {
        const size_t size = static_cast<size_t>(format.extra.size());
        // FFmpeg may read a little past the end of extradata, hence the zeroed padding. The buffer
        // must come from FFmpeg's allocator because avcodec_free_context releases it.
        m_pContext->extradata = static_cast<uint8_t*>(av_mallocz(size + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!m_pContext->extradata)
            return MediaStatus::DECODER_NO_OBJECT;
        std::memcpy(m_pContext->extradata, format.extra.constData(), size);
        m_pContext->extradata_size = format.extra.size();
    }
    {
        // Opening and freeing codec contexts take the same lock, so the two cannot overlap between
        // decoders. It is dropped before the error is logged.
        QMutexLocker lock(&AudioCodecLock());
        if (avcodec_open2(m_pContext, m_pCodec, nullptr) != 0) {
            lock.unlock();
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "DoFFMpegInit(Audio): failed to open.");
            return MediaStatus::DECODER_FAILED;
        }
    }
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Using Audio Decoder : [%s][%s]",
             m_Name.toUtf8().constData(), row->description);
    m_pQueue = queue;
    if (m_pQueue) {
        m_pQueue->SetLimits(0, 2000);
        m_pQueue->SetCodec(format.codec);
    }
    if (CreateAOut() != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to Create VOut Module");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    SetModReady();
    return MediaStatus::DECODER_OK;
}

// The order matters: the output is closed first, then the thread stops, and only then are the
// output and codec freed, because the running thread uses both. Pointers are nulled, so the
// destructor's call after an explicit Close frees nothing twice.
int DecoderAudioFFMpeg::Close()
{
    if (m_pAudioOut)
        m_pAudioOut->Close();
    ThreadStop();
    delete m_pAudioOut;
    m_pAudioOut = nullptr;
    delete m_pParams;
    m_pParams = nullptr;
    if (m_pContext) {
        QMutexLocker lock(&AudioCodecLock());
        avcodec_free_context(&m_pContext);
    }
    av_frame_free(&m_pFrame);
    av_packet_free(&m_pPacket);
    swr_free(&m_pResampler);
    ClearReady();
    return MediaStatus::DECODER_OK;
}

// False covers a codec that needs more input as well as end of stream and real errors.
bool DecoderAudioFFMpeg::ReceiveFrame()
{
    return avcodec_receive_frame(m_pContext, m_pFrame) >= 0;
}

// Gives at most one PCM block per call. The thread's loop calls again while m_Position is short of
// m_Length, so a call that only collected a held frame leaves the input for the next one.
Block* DecoderAudioFFMpeg::Decode(Block* block)
{
    if (!block || !block->m_pData || block->m_Length <= 0 || !m_pContext || !m_pAudioOut)
        return nullptr;
    // Blocks from before a seek are refused here, before a pool block is taken that would need
    // releasing.
    if (m_pClock && !m_pClock->IsSession(block->m_Session))
        return nullptr;
    Block* pcm = m_pAudioOut->GetEmptyBlock();
    if (!pcm)
        return nullptr;
    pcm->m_Position = 0;
    // A frame the codec already holds goes first; the block's bytes go in once, whole.
    bool got = ReceiveFrame();
    if (!got && block->m_Position < block->m_Length) {
        // The packet only borrows the block's bytes. Its pointer is cleared right after sending,
        // because the thread deletes the block later while the packet is reused.
        m_pPacket->data = block->m_pData + block->m_Position;
        m_pPacket->size = block->m_Length - block->m_Position;
        const int sent = avcodec_send_packet(m_pContext, m_pPacket);
        m_pPacket->data = nullptr;
        m_pPacket->size = 0;
        // EAGAIN means the codec took nothing, so the position stays and the bytes can be sent
        // again. Any other result, errors included, marks the block as used up: a corrupt block of
        // 320 bytes moves to 320 and is not retried.
        if (sent != AVERROR(EAGAIN))
            block->m_Position = block->m_Length;
        got = ReceiveFrame();
    }
    const int channels = m_pContext->ch_layout.nb_channels;
    // Later steps divide by the channel count and the rate, so a frame with zero in either must
    // not get through.
    if (got && channels >= 1 && channels <= kMaxChannels && m_pContext->sample_rate > 0) {
        // PreparePCMBlock takes over pcm and releases it itself on failure; releasing it here too
        // would hand it back twice.
        Block* out = PreparePCMBlock(pcm);
        av_frame_unref(m_pFrame);
        return out;
    }
    if (got)
        av_frame_unref(m_pFrame);
    m_pAudioOut->ReleaseBlock(pcm);
    return nullptr;
}

// Sets up the resampler if the codec's sample format needs converting. It waits for a decoded
// frame, since the format may not be known when the codec is opened. If setup fails, m_pResampler
// stays null and frames are copied in their own format.
void DecoderAudioFFMpeg::CheckFmt()
{
    const int inFormat = m_pContext->sample_fmt;
    int outFormat = -1;
    for (const auto& c : kConversions) {
        if (c.in == inFormat)
            outFormat = c.out;
    }
    if (outFormat < 0)
        return;
    m_pParams = new ResampleParams;
    // Rate and channels are the same on both sides; only the sample format changes.
    m_pParams->inRate = m_pParams->outRate = m_pContext->sample_rate;
    m_pParams->inFormat = inFormat;
    m_pParams->outFormat = outFormat;
    m_pParams->outChannels = m_pContext->ch_layout.nb_channels;
    AVChannelLayout layout;
    av_channel_layout_default(&layout, m_pParams->outChannels);
    SwrContext* swr = nullptr;
    if (swr_alloc_set_opts2(&swr, &layout, AVSampleFormat(outFormat), m_pParams->outRate, &layout,
                            AVSampleFormat(inFormat), m_pParams->inRate, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        // swr_free also nulls the pointer, which the check below relies on.
        swr_free(&swr);
    }
    av_channel_layout_uninit(&layout);
    if (!swr) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to create resampler...");
        delete m_pParams;
        m_pParams = nullptr;
        return;
    }
    m_pResampler = swr;
    // Allows for the resampling step. AddDelay shifts video along with audio, for example from 50
    // to 150 each, so the two stay in step.
    if (m_pClock)
        m_pClock->AddDelay(100);
    const SampleFormatRow* in = FindSampleFormat(inFormat);
    const SampleFormatRow* out = FindSampleFormat(outFormat);
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Resample Audio Enabled:");
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, " \t [In Freq]:    %5d, [Out Freq]:    %5d Hz",
             m_pParams->inRate, m_pParams->outRate);
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, " \t [In Channel]: %5d, [Out Channel]: %5d",
             m_pParams->outChannels, m_pParams->outChannels);
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, " \t [In Fmt]:     %5s, [Out Fmt]:     %5s",
             in ? in->name : "?", out ? out->name : "?");
}

// Copies the frame into pcm as packed samples and returns the byte count, or -1 when there is
// nothing to copy or no buffer. outFormat receives the packed format and is left alone on failure.
int DecoderAudioFFMpeg::CopyInterleaved(Block* pcm, int* outFormat)
{
    const int format = m_pFrame->format;
    const int channels = m_pContext->ch_layout.nb_channels;
    const int samples = m_pFrame->nb_samples;
    const int bytes = av_get_bytes_per_sample(AVSampleFormat(format));
    if (!av_sample_fmt_is_planar(AVSampleFormat(format))) {
        // Alignment 1 gives the size without padding: 1024 stereo S16 samples make 4096 bytes. The
        // line size caps it, so the copy stays inside the plane.
        int size = av_samples_get_buffer_size(nullptr, channels, samples, AVSampleFormat(format), 1);
        if (size > m_pFrame->linesize[0])
            size = m_pFrame->linesize[0];
        if (size <= 0 || pcm->SetBufferSize(size) != MediaStatus::BLOCK_OK)
            return -1;
        std::memcpy(pcm->m_pData, m_pFrame->data[0], size_t(size));
        *outFormat = format;
        return size;
    }
    // Planar output is woven into one buffer so every channel reaches the output.
    const int size = samples * channels * bytes;
    if (size <= 0 || bytes <= 0 || pcm->SetBufferSize(size) != MediaStatus::BLOCK_OK)
        return -1;
    uint8_t* dst = pcm->m_pData;
    // Stereo comes out as L0 R0 L1 R1, one sample of each channel in turn.
    for (int s = 0; s < samples; ++s) {
        for (int c = 0; c < channels; ++c) {
            std::memcpy(dst, m_pFrame->extended_data[c] + s * bytes, size_t(bytes));
            dst += bytes;
        }
    }
    *outFormat = av_get_packed_sample_fmt(AVSampleFormat(format));
    return size;
}

// Owns pcm from here: it comes back filled, or is released and null is returned.
Block* DecoderAudioFFMpeg::PreparePCMBlock(Block* pcm)
{
    if (!m_FormatDecided) {
        CheckFmt();
        m_FormatDecided = true;
    }
    int channels = m_pContext->ch_layout.nb_channels;
    const int rate = m_pContext->sample_rate;
    int format = m_pContext->sample_fmt;
    int size = 0;
    if (m_pResampler) {
        AudioBufferPool* pool = AudioBufferPool::Instance();
        uint8_t* buffer = pool->Take();
        if (!buffer) {
            m_pAudioOut->ReleaseBlock(pcm);
            return nullptr;
        }
        // Samples still held inside the resampler count too, and rounding up keeps the estimate
        // from falling short. With equal rates and nothing held, 1024 in gives 1024 out.
        int64_t outSamples = av_rescale_rnd(swr_get_delay(m_pResampler, m_pParams->inRate) + m_pFrame->nb_samples,
                                            m_pParams->outRate, m_pParams->inRate, AV_ROUND_UP);
        // Room is counted in samples per channel, at 4 bytes each for S32. Input that does not fit
        // stays in the resampler, where swr_get_delay counts it next time.
        const int64_t room = AudioBufferPool::BUFFER_SIZE / (4 * m_pParams->outChannels);
        if (outSamples > room)
            outSamples = room;
        // Packed output needs a single plane, whatever the channel count.
        uint8_t* planes[1] = {buffer};
        const int converted = swr_convert(m_pResampler, planes, int(outSamples),
                                          const_cast<const uint8_t**>(m_pFrame->extended_data), m_pFrame->nb_samples);
        channels = m_pParams->outChannels;
        format = m_pParams->outFormat;
        // 1024 stereo S32 samples take 8192 bytes. An error or an empty conversion gives 0.
        size = converted > 0 ? av_samples_get_buffer_size(nullptr, channels, converted, AVSampleFormat(format), 1) : 0;
        const bool ok = size > 0 && pcm->SetBufferSize(size) == MediaStatus::BLOCK_OK;
        if (ok)
            std::memcpy(pcm->m_pData, buffer, size_t(size));
        // Returned before the result is checked, so success and failure both give the scratch
        // buffer back.
        pool->Return(buffer);
        if (!ok) {
            // A size of 0 means the conversion gave no samples, which is dropped without a log
            // line.
            if (size > 0)
                ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to Allocate audio buffer");
            m_pAudioOut->ReleaseBlock(pcm);
            return nullptr;
        }
    } else {
        size = CopyInterleaved(pcm, &format);
        if (size <= 0) {
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to Allocate audio buffer");
            m_pAudioOut->ReleaseBlock(pcm);
            return nullptr;
        }
    }
    // For a PCM block the position marks the end of the filled bytes.
    pcm->m_Position = size;
    int bits = 0;
    int type = 0;
    OutputSampleType(format, &bits, &type);
    // Passed on for each block before it is queued, so the output learns of a changed format ahead
    // of the samples that use it.
    m_pAudioOut->CheckAndSetAudioFormat(channels, rate, bits, type);
    return pcm;
}
