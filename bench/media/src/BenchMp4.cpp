// MP4 files: the engine plays a 1080p H.264 + AAC recording beside plain FFmpeg
// (libavformat, libavcodec, swscale to BGRA and swresample, one thread) on the same file,
// and our MP4 demuxer alone reads it beside an av_read_frame loop.
#include "PlainFfmpegDecode.h"
#include "PoolPicSink.h"
#include "media/src/AccessBase.h"
#include "media/src/Block.h"
#include "media/src/DecoderBase.h"
#include "media/src/DemuxMp4.h"
#include "media/src/DemuxThread.h"
#include "media/src/ES.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaStatus.h"
#include "media/src/ModuleFactory.h"
#include "media/src/Stream.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

void Spin(int ms);

namespace {
struct Run
{
    int frames = 0;
    int64_t packets = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

bool MakeMp4(const QString& path, int seconds)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), QStringLiteral("-f"),
             QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), QStringLiteral("-pix_fmt"),
             QStringLiteral("yuv420p"), QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"),
             QStringLiteral("veryfast"), QStringLiteral("-bf"), QStringLiteral("2"), QStringLiteral("-g"),
             QStringLiteral("30"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
             QStringLiteral("96k"), path});
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

// Plain FFmpeg: read every packet, decode video to BGRA and audio to interleaved S16.
Run PlainPlay(const QString& path, bool decode)
{
    Run r;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return r;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    avformat_find_stream_info(fmt, nullptr);
    const int vi = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int ai = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    AVCodecContext* ctx[2] = {nullptr, nullptr};
    const int index[2] = {vi, ai};
    for (int k = 0; k < 2 && decode; ++k) {
        if (index[k] < 0)
            continue;
        const AVCodecParameters* par = fmt->streams[index[k]]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        ctx[k] = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx[k], par);
        ctx[k]->thread_count = 1;
        avcodec_open2(ctx[k], codec, nullptr);
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* sws = nullptr;
    SwrContext* swr = nullptr;
    std::vector<uint8_t> bgra, pcm;
    auto drain = [&](int k) {
        while (avcodec_receive_frame(ctx[k], frame) >= 0) {
            if (k == 0) {
                ConvertToBgra(&sws, frame, &bgra);
                ++r.frames;
            } else {
                if (!swr) {
                    swr_alloc_set_opts2(&swr, &frame->ch_layout, AV_SAMPLE_FMT_S16, frame->sample_rate,
                                        &frame->ch_layout, AVSampleFormat(frame->format), frame->sample_rate, 0,
                                        nullptr);
                    swr_init(swr);
                }
                pcm.resize(size_t(frame->nb_samples) * 2 * size_t(frame->ch_layout.nb_channels) + 4096);
                uint8_t* out[1] = {pcm.data()};
                swr_convert(swr, out, frame->nb_samples, const_cast<const uint8_t**>(frame->extended_data),
                            frame->nb_samples);
            }
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        ++r.packets;
        const int k = pkt->stream_index == vi ? 0 : (pkt->stream_index == ai ? 1 : -1);
        if (k >= 0 && ctx[k]) {
            avcodec_send_packet(ctx[k], pkt);
            drain(k);
        }
        av_packet_unref(pkt);
    }
    for (int k = 0; k < 2; ++k) {
        if (ctx[k]) {
            avcodec_send_packet(ctx[k], nullptr);
            drain(k);
        }
    }
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.wallSeconds = wall.elapsed() / 1000.0;
    sws_freeContext(sws);
    swr_free(&swr);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    for (AVCodecContext*& c : ctx)
        avcodec_free_context(&c);
    avformat_close_input(&fmt);
    return r;
}

// The engine: the agent plays the file in real time through the file chain.
Run EnginePlay(const QString& path, int maxSeconds)
{
    Run r;
    PoolPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(path, 1);
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    agent.Play(0, 0);
    while (wall.elapsed() < maxSeconds * 1000LL && agent.GetStatus() != MAGENT_STOPPED)
        Spin(20);
    r.wallSeconds = wall.elapsed() / 1000.0;
    agent.CheckStsDone();
    agent.Stop();
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.frames = sink.Shown();
    return r;
}

// Our demuxer alone: every sample read into a block and dropped, no decoder.
Run EngineDemux(const QString& path)
{
    Run r;
    GlobalInfoBase registry;
    std::unique_ptr<AccessBase> access(GetAccessModule(QString(), path, &registry));
    std::unique_ptr<StreamBase> stream(access ? GetStreamModule(access.get(), &registry) : nullptr);
    if (!stream)
        return r;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    DemuxThread thread;
    DemuxMp4 demux(&registry);
    demux.SetThread(&thread);
    if (demux.Open(stream.get()) != MediaStatus::DEMUX_OK)
        return r;
    for (Mp4Track& t : demux.GetTracks()) {
        if (!t.es || !t.es->GetDecoder())
            continue;
        t.es->GetQueue()->Abort(BlockFifo::CLOSING);
        t.es->GetDecoder()->ThreadStop();
        t.es->GetQueue()->Flush();
    }
    const int64_t steps = demux.GetLength() / 100 + 20;
    for (int64_t i = 0; i < steps && demux.Demux() == MediaStatus::DEMUX_OK; ++i) {
        for (Mp4Track& t : demux.GetTracks()) {
            while (t.es && t.es->GetQueue()->GetCount() > 0) {
                delete t.es->GetQueue()->Get();
                ++r.packets;
            }
        }
    }
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.wallSeconds = wall.elapsed() / 1000.0;
    return r;
}

template <typename F> Run Best(F run)
{
    Run best;
    for (int round = 0; round < 3; ++round) {
        const Run r = run();
        if (round == 0 || r.cpuSeconds < best.cpuSeconds)
            best = r;
    }
    return best;
}
} // namespace

void RunMp4Bench(const QString& dir, int maxSeconds)
{
    const QString path = dir + QStringLiteral("/recording.mp4");
    std::printf("\nMaking a 1080p30 H.264 (B-pictures) + AAC MP4 of 10 s with ffmpeg...\n");
    if (!MakeMp4(path, 10)) {
        std::printf("ffmpeg failed\n");
        return;
    }
    std::printf("MP4 played (real time through the agent; plain FFmpeg at full speed), least CPU of 3 runs:\n");
    const Run plain = Best([&] { return PlainPlay(path, true); });
    const Run engine = Best([&] { return EnginePlay(path, maxSeconds); });
    std::printf("  plain FFmpeg (1 thread)   pictures %4d  cpu %6.2f s  cpu/picture %6.2f ms\n", plain.frames,
                plain.cpuSeconds, plain.frames ? plain.cpuSeconds * 1000 / plain.frames : 0.0);
    std::printf("  engine (MP4 -> BGRA)      pictures %4d  cpu %6.2f s  cpu/picture %6.2f ms\n", engine.frames,
                engine.cpuSeconds, engine.frames ? engine.cpuSeconds * 1000 / engine.frames : 0.0);
    if (plain.frames && engine.frames)
        std::printf("  ratio engine/plain CPU per picture: %.3f (goal <= 1.10)\n",
                    (engine.cpuSeconds / engine.frames) / (plain.cpuSeconds / plain.frames));
    std::printf("MP4 demux alone, least CPU of 3 runs:\n");
    const Run readFrames = Best([&] { return PlainPlay(path, false); });
    const Run ours = Best([&] { return EngineDemux(path); });
    std::printf("  av_read_frame loop        packets %5lld  cpu %7.4f s\n", static_cast<long long>(readFrames.packets),
                readFrames.cpuSeconds);
    std::printf("  DemuxMp4 steps            packets %5lld  cpu %7.4f s\n", static_cast<long long>(ours.packets),
                ours.cpuSeconds);
    if (readFrames.cpuSeconds > 0)
        std::printf("  ratio ours/av_read_frame CPU: %.3f\n", ours.cpuSeconds / readFrames.cpuSeconds);
}
