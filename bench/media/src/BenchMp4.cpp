// MP4 files: the engine plays a 1080p H.264 + AAC recording beside plain FFmpeg
// (libavformat, libavcodec, swscale to BGRA and swresample, one thread) on the same file,
// and our MP4 demuxer alone reads it beside an av_read_frame loop.
#include "BenchInputs.h"
#include "BenchStats.h"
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
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {
struct Run
{
    int frames = 0;
    int64_t packets = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    long switches = 0; // context switches of the whole process, voluntary or not
    // From the moment kWarmPictures were shown to the last picture: the cost of each
    // further picture, once pools, codecs and threads are set up.
    double steadyCpuSeconds = 0;
    int steadyFrames = 0;
    // The engine's threads over the same span, for the side run's breakdown.
    QList<ThreadCpu> steadyThreads;
};

constexpr int kWarmPictures = 30;

long ProcessContextSwitches()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_nvcsw + ru.ru_nivcsw;
}

bool MakeMp4(const QString& path, int seconds)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"),
                                       QStringLiteral("error"),
                                       QStringLiteral("-y"),
                                       QStringLiteral("-f"),
                                       QStringLiteral("lavfi"),
                                       QStringLiteral("-i"),
                                       QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds),
                                       QStringLiteral("-f"),
                                       QStringLiteral("lavfi"),
                                       QStringLiteral("-i"),
                                       QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
                                       QStringLiteral("-pix_fmt"),
                                       QStringLiteral("yuv420p"),
                                       QStringLiteral("-c:v"),
                                       QStringLiteral("libx264"),
                                       QStringLiteral("-preset"),
                                       QStringLiteral("veryfast"),
                                       QStringLiteral("-bf"),
                                       QStringLiteral("2"),
                                       QStringLiteral("-g"),
                                       QStringLiteral("30"),
                                       QStringLiteral("-c:a"),
                                       QStringLiteral("aac"),
                                       QStringLiteral("-b:a"),
                                       QStringLiteral("96k"),
                                       path});
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

// Plain FFmpeg: read every packet, decode video to BGRA and audio to interleaved S16.
// Paced, it waits after each picture until that picture's time has come, as a player
// does: a thread that sleeps between pictures wakes to cold caches on a busy machine, so
// CPU per picture is compared at the pace the engine plays.
Run PlainPlay(const QString& path, bool decode, bool paced = false)
{
    Run r;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return r;
    const double cpu0 = ProcessCpuSeconds();
    const long switches0 = ProcessContextSwitches();
    QElapsedTimer wall;
    wall.start();
    const auto start = std::chrono::steady_clock::now();
    int64_t firstPts = AV_NOPTS_VALUE;
    double warmCpu = 0;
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
                if (++r.frames == kWarmPictures)
                    warmCpu = ProcessCpuSeconds();
                const int64_t pts = frame->best_effort_timestamp;
                if (paced && pts != AV_NOPTS_VALUE) {
                    if (firstPts == AV_NOPTS_VALUE)
                        firstPts = pts;
                    const double at = double(pts - firstPts) * av_q2d(fmt->streams[vi]->time_base);
                    std::this_thread::sleep_until(start + std::chrono::microseconds(int64_t(at * 1e6)));
                }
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
    if (r.frames > kWarmPictures) {
        r.steadyCpuSeconds = cpu0 + r.cpuSeconds - warmCpu;
        r.steadyFrames = r.frames - kWarmPictures;
    }
    r.switches = ProcessContextSwitches() - switches0;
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

// CPU seconds of each thread between two readings (threads by id; a thread gone by the
// second reading is left out).
QList<ThreadCpu> ThreadCpuSince(const QList<ThreadCpu>& before, const QList<ThreadCpu>& after)
{
    QList<ThreadCpu> spent;
    for (ThreadCpu t : after) {
        for (const ThreadCpu& b : before)
            if (b.id == t.id)
                t.seconds -= b.seconds;
        spent.append(t);
    }
    return spent;
}

// The engine: the agent plays the file in real time through the file chain. With
// perThread, each thread's CPU from the warm point on is kept too: the threads are read
// at every turn (their last reading counts once they have ended), which costs the main
// thread CPU that the process figure then carries.
Run EnginePlay(const QString& path, int maxSeconds, bool perThread = false)
{
    Run r;
    PoolPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(path, 1);
    const double cpu0 = ProcessCpuSeconds();
    const long switches0 = ProcessContextSwitches();
    QElapsedTimer wall;
    wall.start();
    agent.Play(0, 0);
    int warmShown = 0;
    double warmCpu = 0;
    QList<ThreadCpu> warmThreads;
    QList<ThreadCpu> lastThreads;
    // The main thread waits for the agent's stop and looks at the pictures shown ten times
    // a second: its own waking is no part of the engine's cost, and the warm point is read
    // at whatever count it finds.
    QEventLoop loop;
    QObject::connect(&agent, &MediaAgent::StatusChanged, &loop, [&loop](MAGENT_STS status) {
        if (status == MAGENT_STOPPED)
            loop.quit();
    });
    QTimer tick;
    tick.setInterval(100);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (wall.elapsed() >= maxSeconds * 1000LL || agent.GetStatus() == MAGENT_STOPPED)
            loop.quit();
        if (warmShown > 0 && perThread) {
            for (const ThreadCpu& t : ThreadCpuTimes()) {
                auto seen = std::find_if(lastThreads.begin(), lastThreads.end(),
                                         [&](const ThreadCpu& l) { return l.id == t.id; });
                if (seen != lastThreads.end())
                    *seen = t;
                else
                    lastThreads.append(t);
            }
        }
        if (warmShown == 0 && sink.Shown() >= kWarmPictures) {
            warmShown = sink.Shown();
            warmCpu = ProcessCpuSeconds();
            if (perThread)
                warmThreads = ThreadCpuTimes();
        }
    });
    tick.start();
    if (agent.GetStatus() != MAGENT_STOPPED)
        loop.exec();
    tick.stop();
    if (warmShown > 0 && sink.Shown() > warmShown) {
        r.steadyCpuSeconds = ProcessCpuSeconds() - warmCpu;
        r.steadyFrames = sink.Shown() - warmShown;
        r.steadyThreads = ThreadCpuSince(warmThreads, lastThreads);
    }
    r.wallSeconds = wall.elapsed() / 1000.0;
    agent.CheckStsDone();
    agent.Stop();
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.switches = ProcessContextSwitches() - switches0;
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

template <typename F>
Run Best(F run)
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

// One side of the paced comparison alone, once, for a profiler to look at: the engine
// ("engine"), the engine with each thread's CPU per picture after the warm pictures
// ("engine-threads"; reading the threads adds to the main thread's share) or plain FFmpeg
// paced ("plain").
void RunMp4Side(const QString& dir, const QString& side, int maxSeconds)
{
    const QString path = dir + QStringLiteral("/recording.mp4");
    if (!MakeMp4(path, 10)) {
        std::printf("ffmpeg failed\n");
        return;
    }
    const bool plain = side == QStringLiteral("plain");
    const Run r =
        plain ? PlainPlay(path, true, true) : EnginePlay(path, maxSeconds, side == QStringLiteral("engine-threads"));
    std::printf("%-22s pictures %4d  cpu %6.2f s  cpu/picture %6.2f ms (after %d: %6.2f ms)"
                "  switches/picture %5.1f\n",
                plain ? "plain FFmpeg, paced" : "engine (MP4 -> BGRA)", r.frames, r.cpuSeconds,
                r.frames ? r.cpuSeconds * 1000 / r.frames : 0.0, kWarmPictures,
                r.steadyFrames ? r.steadyCpuSeconds * 1000 / r.steadyFrames : 0.0,
                r.frames ? double(r.switches) / r.frames : 0.0);
    for (const ThreadCpu& t : r.steadyThreads) {
        if (t.seconds > 0 && r.steadyFrames > 0)
            std::printf("  after %d, thread %-18s cpu/picture %7.3f ms\n", kWarmPictures, t.name.trimmed().constData(),
                        t.seconds * 1000 / r.steadyFrames);
    }
}

void RunMp4Bench(const QString& dir, int maxSeconds, int rounds)
{
    const QString path = dir + QStringLiteral("/recording.mp4");
    std::printf("\nMaking a 1080p30 H.264 (B-pictures) + AAC MP4 of 10 s with ffmpeg...\n");
    if (!MakeMp4(path, 10)) {
        std::printf("ffmpeg failed\n");
        return;
    }
    std::printf("MP4 played (the agent and paced plain FFmpeg in real time, in turn for %d rounds; plain FFmpeg also"
                " at full speed), least CPU of the runs:\n",
                rounds);
    const Run flat = Best([&] { return PlainPlay(path, true); });
    // Paced, the two sides in turn: a busy neighbour falls on both sides of a round, and the
    // median of the per-round ratios judges.
    Run plain;
    Run engine;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const Run p = PlainPlay(path, true, true);
        const Run e = EnginePlay(path, maxSeconds);
        if (p.frames && e.frames && p.cpuSeconds > 0)
            ratios.push_back((e.cpuSeconds / e.frames) / (p.cpuSeconds / p.frames));
        if (round == 0 || p.cpuSeconds < plain.cpuSeconds)
            plain = p;
        if (round == 0 || e.cpuSeconds < engine.cpuSeconds)
            engine = e;
    }
    const auto line = [](const char* name, const Run& r) {
        std::printf("  %-26s pictures %4d  cpu %6.2f s  cpu/picture %6.2f ms (after %d: %6.2f ms)"
                    "  switches/picture %5.1f\n",
                    name, r.frames, r.cpuSeconds, r.frames ? r.cpuSeconds * 1000 / r.frames : 0.0, kWarmPictures,
                    r.steadyFrames ? r.steadyCpuSeconds * 1000 / r.steadyFrames : 0.0,
                    r.frames ? double(r.switches) / r.frames : 0.0);
    };
    line("plain FFmpeg, full speed", flat);
    line("plain FFmpeg, paced", plain);
    line("engine (MP4 -> BGRA)", engine);
    if (flat.frames && engine.frames)
        std::printf("  ratio engine/plain at full speed, CPU per picture: %.3f\n",
                    (engine.cpuSeconds / engine.frames) / (flat.cpuSeconds / flat.frames));
    if (!ratios.empty())
        std::printf("  ratio engine/plain paced, CPU per picture: %.3f, median of %d per-round ratios [%.3f-%.3f]"
                    " (goal <= 1.10)\n",
                    Median(ratios), int(ratios.size()), *std::min_element(ratios.begin(), ratios.end()), MaxOf(ratios));
    if (plain.steadyFrames && engine.steadyFrames)
        std::printf("  ratio engine/plain paced, CPU per picture after the first %d: %.3f\n", kWarmPictures,
                    (engine.steadyCpuSeconds / engine.steadyFrames) / (plain.steadyCpuSeconds / plain.steadyFrames));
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
