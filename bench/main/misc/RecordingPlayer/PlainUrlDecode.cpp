/*
 * Reads a recording through libavformat, decodes its video stream and converts each picture to
 * BGRA. Open() sets up demuxer, decoder, frame and packet in turn and has to succeed before
 * SeekBefore() is called. NextPicture() then pulls one picture at a time, feeding packets for as
 * long as Receive() has nothing ready. m_blDraining ties these together: it is set when reading
 * ends and cleared by a seek.
 */
#include "PlainUrlDecode.h"
#include <QElapsedTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

PlainUrlInput::PlainUrlInput() = default;

PlainUrlInput::~PlainUrlInput()
{
    // An Open() that stopped half way leaves the later pointers null, which all of these calls
    // accept.
    sws_freeContext(m_pSws);
    av_packet_free(&m_pPacket);
    av_frame_free(&m_pFrame);
    avcodec_free_context(&m_pCodec);
    avformat_close_input(&m_pFormat);
}

bool PlainUrlInput::Open(const QString& url)
{
    if (avformat_open_input(&m_pFormat, url.toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    if (avformat_find_stream_info(m_pFormat, nullptr) < 0)
        return false;
    m_nIndex = av_find_best_stream(m_pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_nIndex < 0)
        return false;
    m_pStream = m_pFormat->streams[m_nIndex];
    const AVCodec* codec = avcodec_find_decoder(m_pStream->codecpar->codec_id);
    if (!codec)
        return false;
    m_pCodec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(m_pCodec, m_pStream->codecpar);
    m_pCodec->thread_count = 1;
    if (avcodec_open2(m_pCodec, codec, nullptr) < 0)
        return false;
    m_pFrame = av_frame_alloc();
    m_pPacket = av_packet_alloc();
    return m_pFrame && m_pPacket;
}

void PlainUrlInput::SeekBefore(int64_t ms)
{
    // Milliseconds become stream ticks: with a time base of 1/12800, 2000 ms give 25600.
    const int64_t ts = av_rescale_q(ms, AVRational{1, 1000}, m_pStream->time_base);
    av_seek_frame(m_pFormat, m_nIndex, ts, AVSEEK_FLAG_BACKWARD);
    // Without the flush, pictures from before the seek would still come out, and a drained decoder
    // would take no more packets.
    avcodec_flush_buffers(m_pCodec);
    m_blDraining = false;
}

bool PlainUrlInput::Receive(int64_t* ms)
{
    if (avcodec_receive_frame(m_pCodec, m_pFrame) < 0)
        return false;
    ConvertToBgra(&m_pSws, m_pFrame, &m_Bgra);
    *ms = av_rescale_q(m_pFrame->best_effort_timestamp, m_pStream->time_base, AVRational{1, 1000});
    av_frame_unref(m_pFrame);
    return true;
}

bool PlainUrlInput::NextPicture(int64_t* ms)
{
    if (!m_pCodec)
        return false;
    while (!Receive(ms)) {
        // A failed Receive() normally asks for another packet; once the empty packet has gone in,
        // it means the end.
        if (m_blDraining)
            return false;
        if (av_read_frame(m_pFormat, m_pPacket) < 0) {
            // The end: what the decoder still holds comes out after an empty packet.
            avcodec_send_packet(m_pCodec, nullptr);
            m_blDraining = true;
            continue;
        }
        if (m_pPacket->stream_index == m_nIndex)
            avcodec_send_packet(m_pCodec, m_pPacket);
        av_packet_unref(m_pPacket);
    }
    return true;
}

PlainResult DecodeUrlPlain(const QString& url)
{
    PlainResult result;
    PlainUrlInput input;
    // Both clocks start ahead of Open(), so connecting and probing the stream count in the
    // figures.
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    if (!input.Open(url))
        return result;
    int64_t ms = 0;
    while (input.NextPicture(&ms))
        ++result.frames;
    result.cpuSeconds = ProcessCpuSeconds() - cpu0;
    result.wallSeconds = wall.nsecsElapsed() / 1e9;
    return result;
}
