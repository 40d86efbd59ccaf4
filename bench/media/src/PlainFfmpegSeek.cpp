/*
 * Reads a recording with libavformat and decodes its video one picture at a time. SeekTo and
 * NextPicture both pull from NextFrame, which feeds packets to the decoder until a picture comes
 * out and converts it. They share one read position and one decoder, so a seek changes what the
 * next NextPicture returns.
 */
#include "PlainFfmpegSeek.h"

#include <QElapsedTimer>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

struct PlainSeekStream::Private
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    std::vector<uint8_t> bgra;
    // Stays -1 until the constructor has finished every step, so it also serves as the sign that
    // the stream is open.
    int index = -1;
    bool draining = false;
};

PlainSeekStream::PlainSeekStream(const QString& url) : d(new Private)
{
    if (avformat_open_input(&d->format, url.toUtf8().constData(), nullptr, nullptr) < 0)
        return;
    if (avformat_find_stream_info(d->format, nullptr) < 0)
        return;
    const int index = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return;
    const AVCodec* decoder = avcodec_find_decoder(d->format->streams[index]->codecpar->codec_id);
    d->codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!d->codec || avcodec_parameters_to_context(d->codec, d->format->streams[index]->codecpar) < 0)
        return;
    // Must be set before avcodec_open2, which sets up the decoder's threading.
    d->codec->thread_count = 1;
    if (avcodec_open2(d->codec, decoder, nullptr) < 0)
        return;
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (d->frame && d->packet)
        d->index = index;
}

PlainSeekStream::~PlainSeekStream()
{
    // These calls accept null pointers, so an object whose constructor returned early is torn down
    // the same way.
    sws_freeContext(d->sws);
    av_packet_free(&d->packet);
    av_frame_free(&d->frame);
    avcodec_free_context(&d->codec);
    avformat_close_input(&d->format);
}

bool PlainSeekStream::IsOpen() const
{
    return d->index >= 0;
}

void PlainSeekStream::SeekBefore(long long ms)
{
    if (!IsOpen())
        return;
    // Seeking takes the stream's own units: with a time base of 1/90000, 2000 ms becomes 180000.
    const int64_t ts = av_rescale_q(int64_t(ms), AVRational{1, 1000}, d->format->streams[d->index]->time_base);
    av_seek_frame(d->format, d->index, ts, AVSEEK_FLAG_BACKWARD);
    // Drops pictures and references from the old position, and lets a decoder that was drained at
    // the end take packets again.
    avcodec_flush_buffers(d->codec);
    d->draining = false;
}

// The next picture, converted, with its time in the stream's own units.
bool PlainSeekStream::NextFrame(long long* timestamp)
{
    if (!IsOpen())
        return false;
    // The decoder is asked first, since one packet can yield several pictures or none; a new
    // packet is read when it has nothing ready.
    while (avcodec_receive_frame(d->codec, d->frame) < 0) {
        // Once draining, no picture means the decoder is empty, so the loop ends here.
        if (d->draining)
            return false;
        if (av_read_frame(d->format, d->packet) < 0) {
            // The end: what the decoder still holds comes out after an empty packet.
            avcodec_send_packet(d->codec, nullptr);
            d->draining = true;
            continue;
        }
        if (d->packet->stream_index == d->index)
            avcodec_send_packet(d->codec, d->packet);
        av_packet_unref(d->packet);
    }
    ConvertToBgra(&d->sws, d->frame, &d->bgra);
    *timestamp = d->frame->best_effort_timestamp;
    // Comes after the timestamp is read, because unref resets the frame's fields.
    av_frame_unref(d->frame);
    return true;
}

bool PlainSeekStream::NextPicture(long long* ms)
{
    long long timestamp = 0;
    if (!NextFrame(&timestamp))
        return false;
    *ms = av_rescale_q(timestamp, d->format->streams[d->index]->time_base, AVRational{1, 1000});
    return true;
}

double PlainSeekStream::SeekTo(long long targetMs)
{
    if (!IsOpen())
        return -1;
    QElapsedTimer clock;
    clock.start();
    SeekBefore(targetMs);
    // Compared in the stream's units, so a picture a fraction of a millisecond before the
    // target does not count as reaching it.
    const int64_t target =
        av_rescale_q(int64_t(targetMs), AVRational{1, 1000}, d->format->streams[d->index]->time_base);
    long long timestamp = 0;
    while (NextFrame(&timestamp)) {
        // At a time base of 1/90000, a 40 ms target is 3600; a picture at 3599 would round to 40
        // ms but is still passed over.
        if (timestamp >= target)
            return clock.nsecsElapsed() / 1e6;
    }
    return -1;
}

PlainResult DecodeUrlPlain(const QString& url)
{
    PlainResult result;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    PlainSeekStream stream(url);
    long long ms = 0;
    // An address that could not be opened ends the loop at once and leaves frames at 0.
    while (stream.NextPicture(&ms))
        ++result.frames;
    result.cpuSeconds = ProcessCpuSeconds() - cpu0;
    result.wallSeconds = wall.nsecsElapsed() / 1e9;
    return result;
}
