/*
 * Decodes video blocks with libavcodec and turns the frames into pictures from the video output's
 * pool. Open builds the codec objects and then the output; Close takes them down once the decoder
 * thread has stopped. Decode has DoFFMpegDecode leave a frame in m_State.frame, from which
 * PictureOfFrame fills the picture; DecodeDrain shares that last step at the end of a stream.
 * Frames may come out later than their blocks went in, so m_Times records the times of sent blocks
 * until the frames return.
 */
#include "media/src/DecoderVideoFFMpeg.h"
#include "main/desktop/Gpu/Common/FrameExtractorBase.h"
#include "main/desktop/Gpu/Common/SpsSizeReader.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "platform/D3d9Device.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/FfmpegCodecMap.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/PipelineOwnerIF.h"
#include "media/src/VideoOutBase.h"
#include <QCryptographicHash>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/mem.h>
}

namespace {
// Codec configuration beyond this is not a real stream's; refuse it rather than copy it.
constexpr int kMaxExtraSize = 1 << 20;

QMutex g_ColorStatsLock;
int64_t g_ColorTotalMs = 0;
int64_t g_ColorStartSec = 0;

// The time a frame came back with: its own block's, as handed to the codec.
int64_t FrameTime(const AVFrame* frame)
{
    return frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
}

// Logs conversion time per second of running time: 1500 ms gathered over 10 s gives 150.00. Only a
// call can close the window, so a gap between frames may stretch it; the sum is therefore divided
// by the real elapsed time.
void AddColorTransformTime(int64_t ms)
{
    QMutexLocker lock(&g_ColorStatsLock);
    const int64_t nowSec = GetCurrentMSecs() / 1000;
    if (g_ColorStartSec == 0)
        g_ColorStartSec = nowSec;
    g_ColorTotalMs += ms;
    const int64_t elapsed = nowSec - g_ColorStartSec;
    if (elapsed >= 10) {
        ULVO_LOG(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG, "Color Transform Time = %.2f",
                 static_cast<double>(g_ColorTotalMs) / static_cast<double>(elapsed));
        g_ColorTotalMs = 0;
        g_ColorStartSec = nowSec;
    }
}

bool HardwareDeviceUsable()
{
    const D3d9Device* device = D3d9Device::GetInstance();
    return device && device->IsInitialized();
}
} // namespace

DecoderVideoFFMpeg::DecoderVideoFFMpeg(GlobalInfoBase* registry)
    : DecoderVideoBase(QStringLiteral("DecoderVideoFFMpeg"), registry)
{
    if (!registry || !registry->GetVideoSourceInfo(&m_SourceInfo)) {
        m_SourceInfo = VideoSourceInfo();
        m_SourceInfo.frameRate = 0;
        m_SourceInfo.pixelArea = 0;
    }
    RegisterModule();
}

DecoderVideoFFMpeg::~DecoderVideoFFMpeg()
{
    // The thread must stop while this class's overrides still exist, because Execute calls Decode
    // virtually; the base destructor would be too late.
    Close();
    UnregModule();
}

// On failure, codec objects already created stay in the members for Close to free. The module is
// marked ready only after both codec and output are set up.
int DecoderVideoFFMpeg::Open(const EsFormat& format, BlockFifo* queue)
{
    if (!m_pClock) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "No Clock Object specified");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    if (format.category != VIDEO_ES)
        return MediaStatus::DECODER_BAD_FORMAT;
    m_InFormat.Copy(format);
    const int rc = DoFFMpegInit(format.codec, format.extra);
    if (rc != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to init FFmpeg dec with FourCC(%08X)",
                 format.codec);
        return rc;
    }
    m_pQueue = queue;
    if (m_pQueue) {
        m_pQueue->SetLimits(0, 15);
        m_pQueue->SetCodec(format.codec);
    }
    if (CreateVOut() != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to Create VOut Module");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    SetModReady();
    return MediaStatus::DECODER_OK;
}

int DecoderVideoFFMpeg::DoFFMpegInit(uint32_t fourcc, const QByteArray& extra)
{
    const FfmpegCodecEntry* row = GetFfmpegCodec(fourcc);
    if (!row) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Unsupported FourCC...");
        return MediaStatus::DECODER_BAD_FORMAT;
    }
    const AVCodec* codec = avcodec_find_decoder(row->codec);
    if (!codec) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Fail to find codec of %d...",
                 static_cast<int>(row->codec));
        return MediaStatus::DECODER_NO_CODEC;
    }
    m_State.codec = codec;
    m_State.sizedOnce = false;
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "DoFFMpegInit: failed to alloc context.");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    // Stored before the checks that follow, so that Close can free the context if one of them
    // returns early.
    m_State.context = ctx;
    if (extra.size() > kMaxExtraSize) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Extra data too large: %d", extra.size());
        return MediaStatus::DECODER_BAD_FORMAT;
    }
    m_Extra = extra;
    // libavcodec may read past the end of the configuration, so it gets zeroed padding that
    // extradata_size leaves out. The buffer belongs to the context and is freed with it.
    if (!extra.isEmpty()) {
        ctx->extradata =
            static_cast<uint8_t*>(av_mallocz(static_cast<size_t>(extra.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!ctx->extradata)
            return MediaStatus::DECODER_NO_OBJECT;
        std::memcpy(ctx->extradata, extra.constData(), static_cast<size_t>(extra.size()));
        ctx->extradata_size = extra.size();
    }
    {
        // The lock covers both opening the codec and the hardware attempt; Close takes the same
        // lock to free the context.
        QMutexLocker lock(&VideoCodecLock());
        if (avcodec_open2(ctx, codec, nullptr) != 0) {
            lock.unlock();
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "DoFFMpegInit: failed to open.");
            return MediaStatus::DECODER_FAILED;
        }
        if (TryHardwareDecoder()) {
            m_pExtractor = CreateFrameExtractor(1);
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Use hardware decoder");
        } else {
            m_pExtractor = CreateFrameExtractor(0);
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Use software decoder");
        }
    }
    if (!m_pExtractor || !m_pExtractor->IsAvailable()) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to initialize frame extractors");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    m_State.frame = av_frame_alloc();
    m_pPacket = av_packet_alloc();
    if (!m_State.frame || !m_pPacket) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "DoFFMpegInit: failed alloc frame.");
        return MediaStatus::DECODER_NO_OBJECT;
    }
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Using Video Decoder : [%s][%s]",
             m_Name.toUtf8().constData(), row->description);
    return MediaStatus::DECODER_OK;
}

bool DecoderVideoFFMpeg::TryHardwareDecoder()
{
    if (!HardwareDeviceUsable() || !m_SourceInfo.hardware || !m_State.context)
        return false;
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    if (!settings->EnableGpuDecoder || !D3d9Device::IsHwCodecId(m_State.context->codec_id))
        return false;
    int width = m_SourceInfo.width;
    int height = m_SourceInfo.height;
    PassSizeFromSPS(&width, &height);
    if (width <= 0 || height <= 0)
        return false;
    // With AutoBalance off, 1280 x 720 gives 921600, which must reach LowestResolution. The cast
    // keeps large sizes from overflowing int.
    if (!settings->AutoBalance && static_cast<long long>(width) * height < settings->LowestResolution)
        return false;
    m_State.context->width = width;
    m_State.context->height = height;
    D3D9Decoder* decoder = D3d9Device::GetInstance()->CreateDecoder(m_State.context);
    // This platform's device never hands out a decoder; the record keeps only whether one exists.
    m_State.hwDecoder = decoder;
    return decoder != nullptr;
}

// Leaves width and height untouched when it does not apply, so the caller's source size stands. It
// reads m_Extra, which DoFFMpegInit fills before the hardware attempt.
void DecoderVideoFFMpeg::PassSizeFromSPS(int* width, int* height)
{
    if (m_SourceInfo.sourceMode != 0 || !m_State.codec || m_State.codec->id != AV_CODEC_ID_H264)
        return;
    if (m_Extra.isEmpty()) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "No extra data");
        return;
    }
    ParseSpsSize(reinterpret_cast<const uint8_t*>(m_Extra.constData()), m_Extra.size(), width, height);
}

// The output is closed first but deleted only after ThreadStop, since Execute may still be using
// it, just like the codec, frame and packet. The pointers end up null, so a later Close, such as
// the destructor's, frees nothing twice.
int DecoderVideoFFMpeg::Close()
{
    if (m_pVideoOut) {
        m_pVideoOut->Close();
    }
    ThreadStop();
    delete m_pVideoOut;
    m_pVideoOut = nullptr;
    av_buffer_unref(&m_pPacketBuffer);
    av_packet_free(&m_pPacket);
    if (m_State.context) {
        QMutexLocker lock(&VideoCodecLock());
        avcodec_free_context(&m_State.context);
    }
    av_frame_free(&m_State.frame);
    m_State = VideoDecoderState();
    delete m_pExtractor;
    m_pExtractor = nullptr;
    ClearReady();
    return MediaStatus::DECODER_OK;
}

void DecoderVideoFFMpeg::OnResetRequest()
{
    m_KeyFrameSeen = false;
    m_DrainRequest = true;
}

// Throws away what the codec still holds. A null packet puts a codec with delay into draining, and
// frames are received until none is left. The recorded times go too, as their frames will not come
// back.
void DecoderVideoFFMpeg::Drain()
{
    AVCodecContext* ctx = m_State.context;
    if (!ctx || !m_State.codec || !m_State.frame)
        return;
    if (m_State.codec->capabilities & AV_CODEC_CAP_DELAY) {
        if (avcodec_send_packet(ctx, nullptr) >= 0) {
            while (avcodec_receive_frame(ctx, m_State.frame) >= 0)
                av_frame_unref(m_State.frame);
        }
    }
    // After a drain the codec takes new input only once flushed.
    avcodec_flush_buffers(ctx);
    m_Times.Clear();
}

// Success means a frame is waiting in m_State.frame. DECODER_FAILED also covers the ordinary case
// of a codec that needs more input before it can give a picture.
int DecoderVideoFFMpeg::DoFFMpegDecode(Block* block)
{
    AVCodecContext* ctx = m_State.context;
    if (!ctx || !avcodec_is_open(ctx)) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG,
                 "DecoderVideoFFMpeg::DoFFMpegDecode Attr.pContex is invalid.");
        return MediaStatus::DECODER_FAILED;
    }
    if (!m_State.frame || !m_pPacket) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG,
                 "DecoderVideoFFMpeg::DoFFMpegDecode Attr.pFrame is invalid.");
        return MediaStatus::DECODER_FAILED;
    }
    // Must come before the send, or pictures from before the reset would mix with this block's.
    if (m_DrainRequest) {
        Drain();
        m_DrainRequest = false;
    }
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3, "Block PTS: %lld, Session: %d",
             static_cast<long long>(block->m_Time), block->m_Session);

    // A block is handed to the codec once; later calls on the same block collect the
    // further pictures it produced.
    const int unread = block->m_Length - block->m_Position;
    if (unread > 0 && block->m_pData) {
        const int need = unread + AV_INPUT_BUFFER_PADDING_SIZE;
        // The buffer is reused while it is large enough and has no other reference. If the codec
        // still refers to it, writing would change data in use, so it is replaced; the old one
        // lives until the codec lets go.
        if (!m_pPacketBuffer || m_pPacketBuffer->size < static_cast<size_t>(need) ||
            !av_buffer_is_writable(m_pPacketBuffer)) {
            av_buffer_unref(&m_pPacketBuffer);
            m_pPacketBuffer = av_buffer_alloc(static_cast<size_t>(need));
            if (!m_pPacketBuffer) {
                ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Failed to allocate a packet of %d bytes",
                         unread);
                return MediaStatus::DECODER_FAILED;
            }
        }
        const int size = unread;
        uint8_t* const data = m_pPacketBuffer->data;
        std::memcpy(data, block->m_pData + block->m_Position, static_cast<size_t>(size));
        // Decoders may read beyond the packet's end, where a reused buffer can still hold bytes of
        // an earlier block.
        std::memset(data + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        // The packet gets its own reference, so av_packet_unref leaves m_pPacketBuffer alive for
        // the next block.
        m_pPacket->buf = av_buffer_ref(m_pPacketBuffer);
        if (!m_pPacket->buf)
            return MediaStatus::DECODER_FAILED;
        m_pPacket->data = data;
        m_pPacket->size = size;
        // The block's time travels through the codec and comes back on the frame, where FrameTime
        // reads it to look up the entry in m_Times.
        m_pPacket->pts = block->m_Time;
        m_pPacket->dts = AV_NOPTS_VALUE;
        if (ULVO_LOG_ON(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3)) {
            const QByteArray md5 = QCryptographicHash::hash(
                QByteArray::fromRawData(reinterpret_cast<const char*>(data), size), QCryptographicHash::Md5);
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3,
                     "Decoding: Pkt.size(%d), Pkt.data(%s), pBlock->m_UsedData(%d), AV_CODEC_CAP_DELAY(%d)", size,
                     md5.toBase64().constData(), block->m_Position,
                     (m_State.codec->capabilities & AV_CODEC_CAP_DELAY) ? 1 : 0);
        }
        const int sent = avcodec_send_packet(ctx, m_pPacket);
        av_packet_unref(m_pPacket);
        // m_Position does not move here. A block of 5000 bytes at position 0 stays at 0, so once a
        // picture has been returned, Execute's loop passes the same block again.
        if (sent == AVERROR(EAGAIN)) {
            // The codec holds pictures not yet collected: take one now, send on the next call.
        } else if (sent < 0) {
            // FFmpeg's own error codes are negated four-character tags with the first character in
            // the low byte: AVERROR_INVALIDDATA prints as INDA.
            const unsigned tag = static_cast<unsigned>(-sent);
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "FFMPEG decode error: %x %c%c%c%c", tag,
                     static_cast<char>(tag & 0xFF), static_cast<char>((tag >> 8) & 0xFF),
                     static_cast<char>((tag >> 16) & 0xFF), static_cast<char>((tag >> 24) & 0xFF));
            block->m_Position = block->m_Length;
            return MediaStatus::DECODER_FAILED;
        } else {
            block->m_Position = block->m_Length;
            // Only a block the codec took: one sent again after EAGAIN counts once.
            m_Times.Sent(block->m_Time, block->m_Pts != 0 ? block->m_Pts : block->m_Dts,
                         (block->m_Flags & Block::FLAG_DECODE_ORDER_TIME) != 0);
        }
    }
    const int got = avcodec_receive_frame(ctx, m_State.frame);
    // EAGAIN (more input needed) and AVERROR_EOF (fully drained) are normal and not logged, but
    // the caller still gets no frame.
    if (got < 0) {
        if (got != AVERROR(EAGAIN) && got != AVERROR_EOF) {
            const unsigned tag = static_cast<unsigned>(-got);
            ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "FFMPEG decode error: %x %c%c%c%c", tag,
                     static_cast<char>(tag & 0xFF), static_cast<char>((tag >> 8) & 0xFF),
                     static_cast<char>((tag >> 16) & 0xFF), static_cast<char>((tag >> 24) & 0xFF));
        }
        return MediaStatus::DECODER_FAILED;
    }
    if (!m_State.sizedOnce && ctx->width > 0 && ctx->height > 0)
        m_State.sizedOnce = true;
    ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG3, "Skipping frames util I-frame? %d, frame-type: %d",
             m_KeyFrameSeen ? 0 : 1, static_cast<int>(m_State.frame->pict_type));
    // The dropped picture's time is taken from m_Times as well, as for a shown one. The frame
    // needs no unref here: avcodec_receive_frame does that before it writes the next one.
    if (!m_KeyFrameSeen) {
        if (m_State.frame->pict_type != AV_PICTURE_TYPE_I) {
            PictureTimes::Entry dropped;
            m_Times.Take(FrameTime(m_State.frame), &dropped);
            return MediaStatus::DECODER_FAILED;
        }
        m_KeyFrameSeen = true;
    }
    return MediaStatus::DECODER_OK;
}

// The output picture is obtained before the codec is fed, and goes back to the pool if decoding
// gives no frame. A returned picture is the caller's to queue or release.
OutPicture* DecoderVideoFFMpeg::Decode(Block* block)
{
    if (!block || !m_pVideoOut)
        return nullptr;
    OutPicture* pic = m_pVideoOut->GetEmptyPicture();
    if (!pic) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_WARN, "Cannot get empty Picture");
        return nullptr;
    }
    // The pipeline watches whether the stream's data makes pictures at all.
    if (block->m_Position == 0 && m_pRegistry)
        m_pRegistry->NoteVideoBlock(block->m_Session);
    if (DoFFMpegDecode(block) != MediaStatus::DECODER_OK) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Failed to do FFmpeg decode.");
        m_pVideoOut->Release(pic);
        return nullptr;
    }
    if (m_pRegistry)
        m_pRegistry->NotePicture(block->m_Session);
    return PictureOfFrame(pic, block);
}

// Returns the filled picture, or null once the picture is back in the pool. The codec's frame is
// unreferenced on each path, so callers must not touch it afterwards.
OutPicture* DecoderVideoFFMpeg::PictureOfFrame(OutPicture* pic, const Block* block)
{
    // A picture held back by the codec (B-pictures) keeps its own time, not that of the
    // block that released it.
    PictureTimes::Entry times;
    // Done before the early returns, so the entry is taken even if the picture is thrown away. A
    // frame sent with time 120 and released by the block at 240 is looked up with 120.
    const bool timed = m_Times.Take(FrameTime(m_State.frame), &times);
    if (m_pClock && !m_pClock->IsSession(block->m_Session)) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_DEBUG, "Not Same Sassion %d", block->m_Session);
        av_frame_unref(m_State.frame);
        m_pVideoOut->Release(pic);
        return nullptr;
    }
    // On the way from the key picture to a seek's target, pictures before the target are
    // decoded only to reach it: converting them for display would be thrown away. A block
    // the codec has not taken yet must still go through, so it is only skipped once sent.
    if (IsBeforeSeekTarget(block->m_Time) && block->m_Position >= block->m_Length) {
        av_frame_unref(m_State.frame);
        m_pVideoOut->Release(pic);
        return nullptr;
    }
    if (timed) {
        pic->m_Time = times.time;
        pic->m_Pts = times.pts;
    } else {
        // A zero m_Pts counts as unset: with m_Pts 0 and m_Dts 3600 the picture gets 3600, the
        // same choice as for m_Times.Sent.
        pic->m_Time = block->m_Time;
        pic->m_Pts = block->m_Pts != 0 ? block->m_Pts : block->m_Dts;
    }
    const int64_t start = GetCurrentMSecs();
    const bool ok = m_pExtractor && m_pExtractor->ExtractFrame(pic, m_State);
    av_frame_unref(m_State.frame);
    if (!ok) {
        ULVO_LOG(DebugLogger::DECODER, DebugLogger::LOG_ERROR, "Failed to extract frames");
        // A failed lock has already returned the picture to the pool.
        if (!m_pVideoOut->IsInList(pic))
            m_pVideoOut->Release(pic);
        return nullptr;
    }
    AddColorTransformTime(GetCurrentMSecs() - start);
    // Execute expects the picture unlocked, whether it queues it or drops it through PicDropLast.
    m_pVideoOut->UnlockPicture(pic);
    UpdateDecodeFps();
    return pic;
}

// DrainAtEnd calls this until it returns null; m_EndDraining keeps later calls from sending the
// null packet that starts draining a second time.
OutPicture* DecoderVideoFFMpeg::DecodeDrain(Block* marker)
{
    AVCodecContext* ctx = m_State.context;
    if (!ctx || !m_State.codec || !m_State.frame || !m_pVideoOut || !avcodec_is_open(ctx))
        return nullptr;
    if (!m_EndDraining) {
        if (!(m_State.codec->capabilities & AV_CODEC_CAP_DELAY) || avcodec_send_packet(ctx, nullptr) < 0)
            return nullptr;
        m_EndDraining = true;
    }
    OutPicture* pic = m_pVideoOut->GetEmptyPicture();
    if (!pic)
        return nullptr;
    for (;;) {
        if (avcodec_receive_frame(ctx, m_State.frame) < 0) {
            m_pVideoOut->Release(pic);
            // The codec takes new input (a seek back after the end) only once flushed.
            avcodec_flush_buffers(ctx);
            m_Times.Clear();
            m_EndDraining = false;
            return nullptr;
        }
        if (m_KeyFrameSeen || m_State.frame->pict_type == AV_PICTURE_TYPE_I)
            break;
        PictureTimes::Entry dropped;
        m_Times.Take(FrameTime(m_State.frame), &dropped);
        av_frame_unref(m_State.frame);
    }
    m_KeyFrameSeen = true;
    if (m_pRegistry)
        m_pRegistry->NotePicture(marker->m_Session);
    // The marker stands in for a block: its session and time are checked, but its times label the
    // picture only if the frame has no entry in m_Times.
    return PictureOfFrame(pic, marker);
}
