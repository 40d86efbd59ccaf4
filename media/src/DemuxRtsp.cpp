/*
 * Runs an RTSP session through libavformat and passes its packets, stamped with local time, to a
 * video and an audio decoder. Open tries the transports through Connect, SetupStreams chooses one
 * stream of each kind, and Demux reads one packet and routes it by stream index to SendVideo or
 * SendAudio. Blocking library calls poll InterruptCallback, which decides from three atomics: the
 * abort flag, the time of the last video packet and the teardown deadline. A block belongs to the
 * sending method until a decoder stream accepts it.
 */
#include "media/src/DemuxRtsp.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderBase.h"
#include "media/src/ES.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/Mpeg4Stream.h"
#include "media/src/RtspCodecMap.h"
#include <QUrl>
extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace {
// One limit for all sessions, atomic because it may be changed while a demux thread reads it.
std::atomic<int64_t> g_VideoSilenceLimitMs{10000};
constexpr int64_t kTeardownGraceMs = 2000;
constexpr int64_t kRequestTimeoutUs = 10000000;

QString AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, text, sizeof(text));
    return QString::fromUtf8(text);
}

// Whether the authority of an address names a port of its own.
bool AddressHasPort(const QString& url)
{
    // Only the part between the scheme and the first slash is searched, without the login, whose
    // own colon is no port. The search starts at the closing bracket of an IPv6 host: [::1] has no
    // port, [::1]:8554 has one.
    int start = url.indexOf(QLatin1String("://"));
    start = start < 0 ? 0 : start + 3;
    int end = url.indexOf(QLatin1Char('/'), start);
    QString authority = url.mid(start, end < 0 ? -1 : end - start);
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        authority = authority.mid(at + 1);
    const int bracket = authority.lastIndexOf(QLatin1Char(']'));
    return authority.indexOf(QLatin1Char(':'), bracket < 0 ? 0 : bracket) >= 0;
}

void DestroyES(ES** es)
{
    delete *es;
    *es = nullptr;
}
} // namespace

DemuxRtsp::DemuxRtsp(const QString& url, GlobalInfoBase* registry)
    : DemuxBase(QStringLiteral("DemuxRtsp"), registry), m_Url(url)
{
    RegisterModule();
}

DemuxRtsp::~DemuxRtsp()
{
    // Close must run here, while the members it stops and frees still exist; the base destructor
    // would come too late.
    Close();
    UnregModule();
}

void DemuxRtsp::SetVideoSilenceLimitMs(int64_t ms)
{
    g_VideoSilenceLimitMs = ms;
}

QString DemuxRtsp::SessionUrl(const QString& url, bool* tunnel)
{
    UrlInfo info;
    ParseUrl(&info, url, false);
    const bool tunnelled = info.secondPort > 0;
    if (tunnel)
        *tunnel = tunnelled;
    int port = AddressHasPort(url) ? info.port : 554;
    if (tunnelled)
        port = info.secondPort;
    QString auth;
    if (!info.username.isEmpty() || !info.password.isEmpty())
        auth = QString::fromLatin1(QUrl::toPercentEncoding(info.username)) + QLatin1Char(':') +
               QString::fromLatin1(QUrl::toPercentEncoding(info.password)) + QLatin1Char('@');
    // A bare IPv6 host such as ::1 is put in brackets, or its colons would run into the one before
    // the port.
    QString host = info.host;
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    QString path = info.path;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return QStringLiteral("rtsp://%1%2:%3%4").arg(auth, host).arg(port).arg(path);
}

const EsFormat& DemuxRtsp::GetVideoFormat() const
{
    // Valid only while the tracks exist, from their creation in Open until Close deletes them; the
    // same holds for GetAudioFormat.
    return m_pVideoTrack->format;
}

const EsFormat& DemuxRtsp::GetAudioFormat() const
{
    return m_pAudioTrack->format;
}

int DemuxRtsp::InterruptCallback(void* opaque)
{
    auto* self = static_cast<DemuxRtsp*>(opaque);
    const int64_t now = GetCurrentMSecs();
    // A set deadline is tested before the abort flag. Close raises that flag before the teardown,
    // so the other order would cut the teardown off at once.
    const int64_t deadline = self->m_CloseDeadlineMs;
    if (deadline > 0)
        return now >= deadline ? 1 : 0;
    if (self->m_Abort)
        return 1;
    // Returning 1 makes the library give up its blocking call. With the limit at 10000 and the
    // last video at 5000, that happens from 15000 on. Audio does not move the mark, and until the
    // first picture the time counts from the start of Connect.
    return now - self->m_LastVideoMs >= g_VideoSilenceLimitMs ? 1 : 0;
}

int DemuxRtsp::Open(StreamBase*)
{
    UrlInfo info;
    ParseUrl(&info, m_Url, false);
    if (info.protocol != QLatin1String("rtsp"))
        return MediaStatus::DEMUX_NO_MODULE;
    if (info.host.isEmpty()) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Parameters are incorrect.");
        return MediaStatus::DEMUX_ERROR;
    }
    delete m_pVideoTrack;
    delete m_pAudioTrack;
    m_pVideoTrack = new Mpeg4Stream(VIDEO_ES);
    m_pAudioTrack = new Mpeg4Stream(AUDIO_ES);
    bool tunnel = false;
    // Called only for the tunnel flag; Connect builds the address again for itself.
    SessionUrl(m_Url, &tunnel);
    bool final = false;
    int rc = Connect(tunnel ? TRANSPORT_HTTP : TRANSPORT_TCP, &final);
    // UDP is tried once, and only where another transport could change the outcome: not for a
    // tunnel, nor after an answer that Connect marked as final.
    if (rc != MediaStatus::DEMUX_OK && !tunnel && !final)
        rc = Connect(TRANSPORT_UDP, &final);
    if (rc != MediaStatus::DEMUX_OK) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "Connection is invalid!");
        return rc;
    }
    if (m_pRegistry)
        m_pVideoTrack->options = m_pRegistry->GetExtra();
    // The packetizers are set up after Connect, because SetupStreams fills in the track formats,
    // and after the video options are stored.
    m_pVideoTrack->InitPacketizer();
    m_pAudioTrack->InitPacketizer();
    if (m_pRegistry)
        m_pRegistry->SetNetworkSource(true);
    SetModReady();
    return MediaStatus::DEMUX_OK;
}

int DemuxRtsp::Connect(Transport transport, bool* final)
{
    *final = false;
    CloseSession();
    m_Transport = transport;
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return MediaStatus::DEMUX_NO_MEMORY;
    // The context is allocated by hand so that the callback is in place before
    // avformat_open_input, which already blocks on the network.
    context->interrupt_callback.callback = &DemuxRtsp::InterruptCallback;
    context->interrupt_callback.opaque = this;
    // Frames reach the packetizers as the depacketizer gives them; the reorder window
    // holds 200 ms.
    context->flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN | AVFMT_FLAG_NOBUFFER;
    context->max_delay = 200000;
    AVDictionary* options = nullptr;
    // Indexed by Transport, so the order must match the enum.
    static const char* const kTransports[] = {"tcp", "udp+udp_multicast", "http"};
    av_dict_set(&options, "rtsp_transport", kTransports[transport], 0);
    av_dict_set(&options, "allowed_media_types", "video+audio", 0);
    av_dict_set(&options, "buffer_size", "2000000", 0);
    av_dict_set_int(&options, "timeout", kRequestTimeoutUs, 0);
    // Set before the library is entered: the callback would measure an old mark as silence and
    // stop the new attempt immediately.
    m_LastVideoMs = GetCurrentMSecs();
    const QByteArray url = SessionUrl(m_Url, nullptr).toUtf8();
    // On failure the library frees the context itself, so there is nothing to release here and
    // m_pContext stays null.
    const int rc = avformat_open_input(&context, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "RTSP session to %s over %s failed: %s",
                 MaskUrlSecrets(m_Url).toUtf8().constData(), kTransports[transport], AvError(rc).toUtf8().constData());
        // Refused or unknown: another transport gets the same answer.
        *final = rc == AVERROR_HTTP_UNAUTHORIZED || rc == AVERROR_HTTP_NOT_FOUND || rc == AVERROR_EXIT || m_Abort;
        return MediaStatus::DEMUX_ERROR;
    }
    m_pContext = context;
    // Stream times start at an arbitrary point; they are added to this local time, in
    // microseconds, to place them on the local clock.
    m_BaseTimeUs = GetCurrentMSecs() * 1000;
    const int setup = SetupStreams();
    if (setup != MediaStatus::DEMUX_OK) {
        *final = setup == MediaStatus::DEMUX_NO_MODULE;
        CloseSession();
        return setup;
    }
    // Allocated once and reused by later sessions; if this fails, Demux refuses to run.
    if (!m_pPacket)
        m_pPacket = av_packet_alloc();
    return MediaStatus::DEMUX_OK;
}

int DemuxRtsp::SetupStreams()
{
    // Takes the first usable audio stream and the first video stream. An audio stream that is
    // rejected leaves m_AudioIndex at -1, so a later one may still be chosen, whereas an
    // unsupported video codec ends the attempt. The return value tells Connect whether another
    // transport is worth trying.
    m_VideoIndex = m_AudioIndex = -1;
    for (unsigned i = 0; i < m_pContext->nb_streams; ++i) {
        AVStream* st = m_pContext->streams[i];
        const AVCodecParameters* par = st->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO && m_AudioIndex < 0) {
            EsFormat format;
            if (!RtspAudioFormat(par, &format)) {
                // Played without sound.
                st->discard = AVDISCARD_ALL;
                continue;
            }
            m_pAudioTrack->format = format;
            // A decoder left from an earlier run of this method is kept, not created a second
            // time.
            if (!m_pAudioES) {
                m_pAudioES = new ES(m_pRegistry);
                if (m_pAudioES->CreateDecoder(format) != 0) {
                    DestroyES(&m_pAudioES);
                    st->discard = AVDISCARD_ALL;
                    continue;
                }
                // Audio becomes the master clock only once its decoder exists; a session played
                // without sound never asks for it.
                if (m_pClock)
                    m_pClock->SetMasterEntry(Clock::AUDIO);
            }
            m_AudioIndex = int(i);
        } else if (par->codec_type == AVMEDIA_TYPE_VIDEO && m_VideoIndex < 0) {
            EsFormat format;
            if (!RtspVideoFormat(par, &format)) {
                ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "RTSP video codec %s not supported",
                         avcodec_get_name(par->codec_id));
                return MediaStatus::DEMUX_NO_MODULE;
            }
            m_pVideoTrack->format = format;
            if (!m_pVideoES) {
                m_pVideoES = new ES(m_pRegistry);
                if (m_pVideoES->CreateDecoder(format) != 0) {
                    DestroyES(&m_pVideoES);
                    return MediaStatus::DEMUX_NO_MODULE;
                }
            }
            m_VideoIndex = int(i);
        } else {
            st->discard = AVDISCARD_ALL;
        }
    }
    // One of the two kinds is enough to play.
    if (m_VideoIndex < 0 && m_AudioIndex < 0)
        return MediaStatus::DEMUX_ERROR;
    return MediaStatus::DEMUX_OK;
}

int64_t DemuxRtsp::ToMicroseconds(const AVPacket* packet) const
{
    // The presentation time is preferred, then the decoding time, then the local clock. With a
    // time base of 1/90000, a stamp of 180000 lies 2000000 microseconds after the base time.
    int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    int64_t us;
    if (ts == AV_NOPTS_VALUE) {
        us = GetCurrentMSecs() * 1000;
    } else {
        const AVStream* st = m_pContext->streams[packet->stream_index];
        us = m_BaseTimeUs + av_rescale_q(ts, st->time_base, AVRational{1, 1000000});
    }
    // Keeping the low 56 bits also turns a negative sum into a non-negative one.
    us &= (int64_t(1) << 56) - 1;
    // A real time is never 0: 0 means "none" to the packetizers.
    return us > 0 ? us : 1;
}

int DemuxRtsp::Demux()
{
    if (!m_pContext || !m_pPacket)
        return MediaStatus::DEMUX_ERROR;
    const int rc = av_read_frame(m_pContext, m_pPacket);
    // Nothing has arrived yet, which is no error: the thread simply calls again.
    if (rc == AVERROR(EAGAIN))
        return MediaStatus::DEMUX_OK;
    const int64_t silence = GetCurrentMSecs() - m_LastVideoMs;
    if (rc < 0 || silence >= g_VideoSilenceLimitMs) {
        // A successful read filled the packet even when the silence limit ends the session, so its
        // data must be released before leaving.
        if (rc >= 0)
            av_packet_unref(m_pPacket);
        if (silence >= g_VideoSilenceLimitMs)
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "No video frame for %lld ms: RTSP session ends",
                     static_cast<long long>(silence));
        else
            ULVO_LOG(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG, "RTSP read failed: %s",
                     AvError(rc).toUtf8().constData());
        // This clears m_pContext, so a further call fails at the first test instead of reading
        // from a closed session.
        CloseSession();
        return MediaStatus::DEMUX_ERROR;
    }
    const int size = m_pPacket->size;
    if (size > 0 && (m_pPacket->stream_index == m_VideoIndex || m_pPacket->stream_index == m_AudioIndex)) {
        Block* block = new Block(size, m_pPacket->data);
        block->m_Pts = block->m_Dts = ToMicroseconds(m_pPacket);
        if (m_pPacket->flags & AV_PKT_FLAG_CORRUPT)
            block->m_Flags |= Block::FLAG_CORRUPTED;
        if (m_pPacket->stream_index == m_VideoIndex) {
            // Only video renews the mark, so a session whose pictures stop is ended even while
            // sound goes on arriving.
            m_LastVideoMs = GetCurrentMSecs();
            SendVideo(block);
        } else {
            SendAudio(block);
        }
        // Counts the bytes as received, before any packetizing; the size was saved earlier because
        // the block has been handed over by now.
        CountBytes(size);
    }
    av_packet_unref(m_pPacket);
    return MediaStatus::DEMUX_OK;
}

void DemuxRtsp::SendVideo(Block* block)
{
    auto send = [this](Block* unit) {
        // Each unit is detached before it is sent, so the decoder stream never receives the rest
        // of the chain with it. The loop below therefore saves the successor first.
        unit->m_pNext = nullptr;
        if (!m_pVideoES) {
            delete unit;
            return;
        }
        UpdateFps();
        m_FpsCounter.AddFrame(static_cast<uint64_t>(GetCurrentMSecs()));
        unit->m_FrameRate = m_FpsCounter.GetFPS();
        // From microseconds to milliseconds: 2500000 becomes 2500. The clock correction comes
        // after this and works on the filled-in block.
        unit->m_Time = unit->m_Pts / 1000;
        if (m_pClock)
            m_pClock->CorrectTime(unit, Clock::VIDEO);
        if (m_pVideoES->SendData(unit) != 0)
            delete unit;
    };
    if (m_pVideoTrack->format.packetized != 1) {
        send(block);
        return;
    }
    // One received block may yield several units or none, so the packetizer is asked until it
    // returns null.
    while (Block* out = m_pVideoTrack->Packetize(&block)) {
        // A unit may carry further units behind it: each goes on by itself.
        while (out) {
            Block* next = out->m_pNext;
            send(out);
            out = next;
        }
    }
    // A codec the packetizer does not take leaves the block here: it is not sent.
    delete block;
}

void DemuxRtsp::SendAudio(Block* block)
{
    // Audio goes through the packetizer whatever its format, unlike video, and carries no frame
    // rate. Otherwise the ownership rules are those of SendVideo: a unit is freed here when there
    // is no decoder or SendData refuses it.
    while (Block* out = m_pAudioTrack->Packetize(&block)) {
        while (out) {
            Block* next = out->m_pNext;
            out->m_pNext = nullptr;
            out->m_Time = out->m_Pts / 1000;
            if (!m_pAudioES) {
                delete out;
            } else {
                if (m_pClock)
                    m_pClock->CorrectTime(out, Clock::AUDIO);
                if (m_pAudioES->SendData(out) != 0)
                    delete out;
            }
            out = next;
        }
    }
    delete block;
}

void DemuxRtsp::CloseSession()
{
    if (m_pContext) {
        // TEARDOWN goes out even after an abort, but the session waits for it no longer
        // than the grace time.
        m_CloseDeadlineMs = GetCurrentMSecs() + kTeardownGraceMs;
        avformat_close_input(&m_pContext);
        // Back to 0, or the callback would keep judging by this deadline in the next session and
        // ignore both the abort flag and the silence limit.
        m_CloseDeadlineMs = 0;
    }
    m_pContext = nullptr;
}

int DemuxRtsp::Close()
{
    // The order matters. The flag and the queue aborts come first so that neither a library read
    // nor a hand-off to a decoder holds up ThreadStop. The session, packet, tracks and decoders
    // are released only afterwards, since the demux thread uses them all.
    m_Abort = true;
    for (ES* es : {m_pVideoES, m_pAudioES}) {
        if (es)
            es->GetQueue()->Abort(BlockFifo::CLOSING);
    }
    ThreadStop();
    CloseSession();
    av_packet_free(&m_pPacket);
    delete m_pVideoTrack;
    m_pVideoTrack = nullptr;
    delete m_pAudioTrack;
    m_pAudioTrack = nullptr;
    DestroyES(&m_pVideoES);
    DestroyES(&m_pAudioES);
    ClearReady();
    return MediaStatus::DEMUX_OK;
}

int DemuxRtsp::StopDownstream()
{
    // Only interrupts the two streams; they stay allocated until Close.
    InterruptStreams({m_pVideoES, m_pAudioES});
    return MediaStatus::THREAD_OK;
}
