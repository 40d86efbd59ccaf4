/*
 * Decodes H.264 with plain libavcodec and measures the process time it takes. SplitAccessUnits
 * cuts the stream into units, and DecodePlain sends each one to a decoder, converting every
 * picture that comes out with ConvertToBgra. The scaler and the pixel buffer live across pictures,
 * so their setup is not paid for each one.
 */
#include "PlainFfmpegDecode.h"
#include <QElapsedTimer>
#include <sys/resource.h>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

double ProcessCpuSeconds()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // User and system time together, over all threads of the process.
    return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

double PeakMemoryMiB()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux reports ru_maxrss in KiB, so 2048 becomes 2 MiB.
    return ru.ru_maxrss / 1024.0;
}

void ConvertToBgra(SwsContext** sws, const AVFrame* frame, std::vector<uint8_t>* bgra)
{
    *sws = sws_getCachedContext(*sws, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                frame->height, AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    // Rows are packed without padding: a width of 1920 gives 7680 bytes a row.
    const int stride = frame->width * 4;
    bgra->resize(size_t(stride) * size_t(frame->height));
    uint8_t* dst[4] = {bgra->data(), nullptr, nullptr, nullptr};
    const int dstStride[4] = {stride, 0, 0, 0};
    sws_scale(*sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
}

QList<QByteArray> SplitAccessUnits(const QByteArray& data)
{
    QList<int> starts;
    // A unit starts at a four-byte start code followed by NAL type 9, the access unit delimiter.
    // Bytes before the first delimiter are left out, and data without one gives an empty list.
    for (int i = 0; i + 4 < data.size(); ++i) {
        if (data.at(i) == 0 && data.at(i + 1) == 0 && data.at(i + 2) == 0 && data.at(i + 3) == 1 &&
            (uint8_t(data.at(i + 4)) & 0x1F) == 9)
            starts.append(i);
    }
    QList<QByteArray> units;
    // A unit runs to the next start, the last one to the end: starts 0 and 500 in 800 bytes give
    // units of 500 and 300.
    for (int k = 0; k < starts.size(); ++k)
        units.append(data.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : data.size()) - starts[k]));
    return units;
}

PlainResult DecodePlain(const QList<QByteArray>& units)
{
    PlainResult result;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->thread_count = 1;
    avcodec_open2(ctx, codec, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    SwsContext* sws = nullptr;
    std::vector<uint8_t> bgra;
    std::vector<uint8_t> packet;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) >= 0) {
            ConvertToBgra(&sws, frame, &bgra);
            ++result.frames;
            av_frame_unref(frame);
        }
    };
    for (const QByteArray& unit : units) {
        packet.assign(unit.begin(), unit.end());
        // libavcodec may read past the end of a packet, so zeroed padding follows the data;
        // pkt->size leaves it out.
        packet.resize(size_t(unit.size()) + AV_INPUT_BUFFER_PADDING_SIZE, 0);
        pkt->data = packet.data();
        pkt->size = unit.size();
        avcodec_send_packet(ctx, pkt);
        // Pictures are taken out after every packet, because a decoder with a full output refuses
        // further input.
        drain();
    }
    result.cpuSeconds = ProcessCpuSeconds() - cpu0;
    result.wallSeconds = wall.elapsed() / 1000.0;
    sws_freeContext(sws);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return result;
}
