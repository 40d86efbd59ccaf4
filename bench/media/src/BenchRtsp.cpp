// Live RTSP streams per core: several clients of one H.264 mount of the test RTSP server
// (GStreamer, shared pipeline, so the server encodes once), received, depacketized and
// decoded to BGRA by the engine (one agent each), beside plain FFmpeg on the same mount in
// the same run (libavformat's RTSP over TCP, libavcodec on one thread, swscale to BGRA,
// one thread per stream). Only this process's CPU time counts; the server runs apart.
#include "BenchStats.h"
#include "PlainFfmpegDecode.h"
#include "PoolPicSink.h"
#include "RtspTestServer.h"
#include "media/src/MediaAgent.h"
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

void Spin(int ms);

namespace {
constexpr int kWarmMs = 3000;
constexpr int kMeasureMs = 8000;
// Clients of a shared mount join one after the other: GStreamer's RTSP server can fail an
// assertion when several set up the same shared pipeline at once.
constexpr int kConnectGapMs = 300;

struct LiveRun
{
    int streams = 0;
    int64_t frames = 0;
    double slowestFps = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// The engine: one agent per stream, pictures into a null sink.
LiveRun EngineStreams(const QString& url, int n)
{
    std::vector<std::unique_ptr<PoolPicSink>> sinks;
    std::vector<std::unique_ptr<MediaAgent>> agents;
    for (int i = 0; i < n; ++i) {
        sinks.emplace_back(new PoolPicSink());
        agents.emplace_back(new MediaAgent());
        agents.back()->SetPicCtrl(sinks.back().get());
        agents.back()->SetMediaURL(url, 0);
        agents.back()->Play(0, 0);
        Spin(kConnectGapMs);
    }
    Spin(kWarmMs);
    std::vector<int> before;
    for (auto& s : sinks)
        before.push_back(s->Shown());
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(kMeasureMs);
    LiveRun r;
    r.streams = n;
    r.wallSeconds = wall.elapsed() / 1000.0;
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.slowestFps = 1e9;
    for (size_t i = 0; i < sinks.size(); ++i) {
        const int shown = sinks[i]->Shown() - before[i];
        r.frames += shown;
        r.slowestFps = std::min(r.slowestFps, shown / r.wallSeconds);
    }
    for (auto& a : agents)
        a->Stop();
    // Stop releases the modules on a worker of the agent's; the destructor waits for it.
    agents.clear();
    sinks.clear();
    return r;
}

// Plain FFmpeg: one thread per stream reading, decoding and converting every picture.
struct PlainStream
{
    std::atomic<bool> stop{false};
    std::atomic<int64_t> frames{0};
};

int InterruptPlain(void* opaque)
{
    return static_cast<PlainStream*>(opaque)->stop.load() ? 1 : 0;
}

void PlainReceive(const QByteArray& url, PlainStream* s)
{
    AVFormatContext* fmt = avformat_alloc_context();
    fmt->interrupt_callback.callback = InterruptPlain;
    fmt->interrupt_callback.opaque = s;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    if (avformat_open_input(&fmt, url.constData(), nullptr, &options) < 0) {
        av_dict_free(&options);
        return;
    }
    av_dict_free(&options);
    const int vi = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    AVCodecContext* ctx = nullptr;
    if (vi >= 0) {
        const AVCodec* codec = avcodec_find_decoder(fmt->streams[vi]->codecpar->codec_id);
        ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(ctx, fmt->streams[vi]->codecpar);
        ctx->thread_count = 1;
        avcodec_open2(ctx, codec, nullptr);
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* sws = nullptr;
    std::vector<uint8_t> bgra;
    while (ctx && !s->stop.load() && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == vi && avcodec_send_packet(ctx, pkt) >= 0) {
            while (avcodec_receive_frame(ctx, frame) >= 0) {
                ConvertToBgra(&sws, frame, &bgra);
                ++s->frames;
                av_frame_unref(frame);
            }
        }
        av_packet_unref(pkt);
    }
    sws_freeContext(sws);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
}

LiveRun PlainStreams(const QString& url, int n)
{
    std::vector<std::unique_ptr<PlainStream>> streams;
    std::vector<std::thread> threads;
    const QByteArray address = url.toUtf8();
    for (int i = 0; i < n; ++i) {
        streams.emplace_back(new PlainStream());
        threads.emplace_back(PlainReceive, address, streams.back().get());
        QThread::msleep(kConnectGapMs);
    }
    QThread::msleep(kWarmMs);
    std::vector<int64_t> before;
    for (auto& s : streams)
        before.push_back(s->frames.load());
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QThread::msleep(kMeasureMs);
    LiveRun r;
    r.streams = n;
    r.wallSeconds = wall.elapsed() / 1000.0;
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.slowestFps = 1e9;
    for (size_t i = 0; i < streams.size(); ++i) {
        const int64_t shown = streams[i]->frames.load() - before[i];
        r.frames += shown;
        r.slowestFps = std::min(r.slowestFps, shown / r.wallSeconds);
    }
    for (auto& s : streams)
        s->stop = true;
    for (std::thread& t : threads)
        t.join();
    return r;
}

void PrintRun(const char* what, const LiveRun& r)
{
    if (r.frames == 0) {
        std::printf("  %-30s no pictures (did the server stop?)\n", what);
        return;
    }
    const double cores = r.wallSeconds > 0 ? r.cpuSeconds / r.wallSeconds : 0;
    std::printf(
        "  %-30s %d streams, slowest %5.1f fps, %5.2f cores busy, cpu/picture %6.2f ms, %6.2f streams per core\n", what,
        r.streams, r.slowestFps, cores, r.frames > 0 ? r.cpuSeconds * 1000 / r.frames : 0.0,
        cores > 0 ? r.streams / cores : 0.0);
}
} // namespace

void RunRtspBench(int streams, const QString& size, int rounds)
{
    std::printf("\nLive RTSP streams per core: %d clients of one H.264 %s 25 fps mount of the test RTSP server\n",
                streams, qPrintable(size));
    RtspTestServer server(QStringLiteral(ULVO_SOURCE_DIR),
                          {QStringLiteral("--shared"), QStringLiteral("--size"), size});
    if (server.Port() == 0) {
        std::printf("  the test RTSP server did not start (needs /usr/bin/python3 with GStreamer's RTSP server)\n");
        return;
    }
    const QString url = server.Url(QStringLiteral("h264"));
    // The two kinds in turn, rounds times: a busy neighbour falls on both sides of a round,
    // and the median of the per-round ratios judges.
    auto perPicture = [](const LiveRun& r) { return r.frames > 0 ? r.cpuSeconds / r.frames : 0.0; };
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const LiveRun p = PlainStreams(url, streams);
        PrintRun("plain FFmpeg (TCP, 1 thread)", p);
        const LiveRun e = EngineStreams(url, streams);
        PrintRun("engine (RTSP -> BGRA)", e);
        if (perPicture(p) > 0 && perPicture(e) > 0)
            ratios.push_back(perPicture(e) / perPicture(p));
    }
    if (!ratios.empty())
        std::printf("  ratio engine/plain CPU per picture: %.3f, median of %d per-round ratios [%.3f-%.3f]\n",
                    Median(ratios), int(ratios.size()), *std::min_element(ratios.begin(), ratios.end()), MaxOf(ratios));
}
