#include "PlainFfmpegSeek.h"
#include "PlainFfmpegDecode.h"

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
    int index = -1;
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
    if (!d->codec || avcodec_parameters_to_context(d->codec, d->format->streams[index]->codecpar) < 0
        || avcodec_open2(d->codec, decoder, nullptr) < 0)
        return;
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    d->index = index;
}

PlainSeekStream::~PlainSeekStream()
{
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

double PlainSeekStream::SeekTo(long long targetMs)
{
    if (!IsOpen())
        return -1;
    QElapsedTimer clock;
    clock.start();
    AVStream* stream = d->format->streams[d->index];
    const int64_t ts = av_rescale_q(int64_t(targetMs), AVRational{1, 1000}, stream->time_base);
    av_seek_frame(d->format, d->index, ts, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(d->codec);
    while (av_read_frame(d->format, d->packet) >= 0) {
        const bool ours = d->packet->stream_index == d->index && avcodec_send_packet(d->codec, d->packet) >= 0;
        av_packet_unref(d->packet);
        if (!ours)
            continue;
        while (avcodec_receive_frame(d->codec, d->frame) >= 0) {
            ConvertToBgra(&d->sws, d->frame, &d->bgra);
            if (d->frame->best_effort_timestamp >= ts)
                return clock.nsecsElapsed() / 1e6;
        }
    }
    return -1;
}
