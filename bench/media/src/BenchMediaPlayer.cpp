// Headless player: plays a media address through the engine into a null picture sink and
// prints decoded frames, frames per second, CPU seconds and peak memory, beside plain
// FFmpeg (libavcodec and swscale to BGRA on one thread) on the same input, and the ratio.
//
//   bench_media_player                 the standard run: a 1080p H.264 clip made with
//                                      ffmpeg into a temporary folder, played at full
//                                      speed, a 1080p MP4 recording played and demuxed,
//                                      then as many live 1080p30 streams as hold up
//   bench_media_player --url <address> [--mode 0|1] [--seconds S]
//                                      any address the engine takes
//   bench_media_player --mp4           the MP4 part alone
//   bench_media_player --mp4-side engine|engine-threads|plain
//                                      one side of the paced MP4 comparison alone, once
//                                      (for a profiler; engine-threads adds each engine
//                                      thread's CPU per picture)
//   bench_media_player --rtsp [--rtsp-streams N] [--rtsp-size WxH]
//                                      live RTSP streams per core alone (4 streams of
//                                      1280x720 unless given)
//   bench_media_player --file <file.h264> [--seconds S]
//                                      a local H.264 file through the file access
//                                      module, beside plain FFmpeg on the same file
//   --rounds N                         the rounds of each comparison with plain FFmpeg
//                                      (the two sides in turn; 5 unless given): a ratio
//                                      near its goal needs more to be told apart
#include "BenchFileReader.h"
#include "BenchInputs.h"
#include "BenchStats.h"
#include "PlainFfmpegDecode.h"
#include "PoolPicSink.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct EngineResult
{
    int frames = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

// Plays one address until the engine stops by itself or the time runs out.
EngineResult PlayEngine(const QString& url, int mode, int maxSeconds)
{
    PoolPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(url, mode);
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    agent.Play(0, 0);
    while (wall.elapsed() < maxSeconds * 1000LL) {
        Spin(20);
        if (agent.GetStatus() == MAGENT_STOPPED)
            break;
    }
    EngineResult r;
    r.wallSeconds = wall.elapsed() / 1000.0;
    agent.CheckStsDone();
    agent.Stop();
    r.cpuSeconds = ProcessCpuSeconds() - cpu0;
    r.frames = sink.Shown();
    return r;
}

int ShownOf(PicCtrlIF* sink)
{
    return static_cast<PoolPicSink*>(sink)->Shown();
}

EngineResult PlayFile(const QString& path, int maxSeconds)
{
    PoolPicSink sink;
    const FileRunResult run = PlayFileThroughEngine(path, &sink, &ShownOf, maxSeconds);
    EngineResult r;
    r.frames = sink.Shown();
    r.cpuSeconds = run.cpuSeconds;
    r.wallSeconds = run.wallSeconds;
    return r;
}

QList<QByteArray> FileUnits(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? SplitAccessUnits(f.readAll()) : QList<QByteArray>();
}

void PrintLine(const char* what, int frames, double cpu, double wall)
{
    std::printf("%-28s frames %6d  fps %8.1f  cpu %7.2f s  cpu/frame %6.2f ms\n", what, frames,
                wall > 0 ? frames / wall : 0.0, cpu, frames > 0 ? cpu * 1000.0 / frames : 0.0);
}

int RunLiveStreams(RouteServer& server, int maxStreams)
{
    std::printf("\nLive 1080p30 multipart streams (paced by the server, 8 s each run):\n");
    int sustained = 0;
    double cpuPerStreamSecond = 0;
    for (int n = 1; n <= maxStreams; ++n) {
        std::vector<std::unique_ptr<PoolPicSink>> sinks;
        std::vector<std::unique_ptr<MediaAgent>> agents;
        for (int i = 0; i < n; ++i) {
            sinks.emplace_back(new PoolPicSink());
            agents.emplace_back(new MediaAgent());
            agents.back()->SetPicCtrl(sinks.back().get());
            agents.back()->SetMediaURL(server.Url(QStringLiteral("file=live30.h264&fps=30&audio=1")), 0);
            agents.back()->Play(0, 0);
        }
        Spin(2000); // connect and reach the steady state
        std::vector<int> before;
        for (auto& s : sinks)
            before.push_back(s->Shown());
        const double cpu0 = ProcessCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        Spin(6000);
        const double seconds = wall.elapsed() / 1000.0;
        const double cpu = ProcessCpuSeconds() - cpu0;
        double minFps = 1e9;
        for (size_t i = 0; i < sinks.size(); ++i)
            minFps = std::min(minFps, (sinks[i]->Shown() - before[i]) / seconds);
        for (auto& a : agents) {
            a->CheckStsDone();
            a->Stop();
        }
        agents.clear();
        sinks.clear();
        const bool ok = minFps >= 28.5;
        std::printf("  %2d streams: slowest %5.1f fps, %5.2f cores busy  %s\n", n, minFps, cpu / seconds,
                    ok ? "sustained" : "falling behind");
        if (!ok)
            break;
        sustained = n;
        cpuPerStreamSecond = cpu / seconds / n;
    }
    const int cores = QThread::idealThreadCount();
    std::printf("  sustained %d simultaneous streams on %d cores (limit of this run: %d)\n", sustained, cores,
                maxStreams);
    if (cpuPerStreamSecond > 0)
        std::printf("  per core: %.2f streams of 1080p30 (%.3f cores per stream)\n", 1.0 / cpuPerStreamSecond,
                    cpuPerStreamSecond);
    return sustained;
}
// Runs plain FFmpeg and the engine rounds times each, alternating, and judges by the median
// of the per-round ratios (a busy neighbour falls on both sides of a round), printed with
// their spread; the least CPU time of each side is printed beside.
template <typename EngineRun>
void CompareWithPlain(const QList<QByteArray>& units, EngineRun runEngine, const char* engineLabel, int rounds)
{
    PlainResult plain;
    EngineResult engine;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const PlainResult p = DecodePlain(units);
        const EngineResult e = runEngine();
        const double ratio = p.frames > 0 && e.frames > 0 && p.cpuSeconds > 0
                                 ? (e.cpuSeconds / e.frames) / (p.cpuSeconds / p.frames)
                                 : 0.0;
        std::printf("  round %d: plain %.2f s, engine %.2f s CPU (%d of %d pictures), ratio %.3f\n", round + 1,
                    p.cpuSeconds, e.cpuSeconds, e.frames, int(units.size()), ratio);
        if (ratio > 0)
            ratios.push_back(ratio);
        if (round == 0 || p.cpuSeconds < plain.cpuSeconds)
            plain = p;
        if (round == 0 || e.cpuSeconds < engine.cpuSeconds)
            engine = e;
    }
    PrintLine("plain FFmpeg (1 thread)", plain.frames, plain.cpuSeconds, plain.wallSeconds);
    PrintLine(engineLabel, engine.frames, engine.cpuSeconds, engine.wallSeconds);
    if (!ratios.empty())
        std::printf(
            "ratio engine/plain CPU per frame: %.3f, median of %d per-round ratios [%.3f-%.3f] (goal <= 1.10)\n",
            Median(ratios), int(ratios.size()), *std::min_element(ratios.begin(), ratios.end()), MaxOf(ratios));
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
}
} // namespace

void RunPacketizerBench(const QString& clip);
void RunMp4Bench(const QString& dir, int maxSeconds, int rounds);
void RunMp4Side(const QString& dir, const QString& side, int maxSeconds);
void RunRtspBench(int streams, const QString& size, int rounds);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    const QStringList args = app.arguments();
    const int secIndex = args.indexOf(QStringLiteral("--seconds"));
    const int maxSeconds = secIndex > 0 ? args.value(secIndex + 1).toInt() : 120;
    const int roundsIndex = args.indexOf(QStringLiteral("--rounds"));
    const int rounds = roundsIndex > 0 ? qMax(1, args.value(roundsIndex + 1).toInt()) : 5;
    const int fileIndex = args.indexOf(QStringLiteral("--file"));
    if (fileIndex > 0 && fileIndex + 1 < args.size()) {
        const QString path = args.at(fileIndex + 1);
        const QList<QByteArray> units = FileUnits(path);
        if (units.isEmpty()) {
            std::printf("%s: no H.264 access units (Annex B with delimiters)\n", qPrintable(path));
            return 1;
        }
        std::printf("%s: %d pictures, full speed\n", qPrintable(path), int(units.size()));
        CompareWithPlain(
            units, [&] { return PlayFile(path, maxSeconds); }, "engine (file -> BGRA)", rounds);
        return 0;
    }
    const int rtspStreamsIndex = args.indexOf(QStringLiteral("--rtsp-streams"));
    const int rtspStreams = rtspStreamsIndex > 0 ? args.value(rtspStreamsIndex + 1).toInt() : 4;
    const int rtspSizeIndex = args.indexOf(QStringLiteral("--rtsp-size"));
    const QString rtspSize = rtspSizeIndex > 0 ? args.value(rtspSizeIndex + 1) : QStringLiteral("1280x720");
    if (args.contains(QStringLiteral("--rtsp"))) {
        RunRtspBench(rtspStreams, rtspSize, rounds);
        return 0;
    }
    const int sideIndex = args.indexOf(QStringLiteral("--mp4-side"));
    if (sideIndex > 0 && sideIndex + 1 < args.size()) {
        QTemporaryDir mp4Dir;
        RunMp4Side(mp4Dir.path(), args.at(sideIndex + 1), maxSeconds);
        return 0;
    }
    if (args.contains(QStringLiteral("--mp4"))) {
        QTemporaryDir mp4Dir;
        RunMp4Bench(mp4Dir.path(), maxSeconds, rounds);
        return 0;
    }
    const int urlIndex = args.indexOf(QStringLiteral("--url"));
    if (urlIndex > 0 && urlIndex + 1 < args.size()) {
        const int modeIndex = args.indexOf(QStringLiteral("--mode"));
        const int mode = modeIndex > 0 ? args.value(modeIndex + 1).toInt() : 0;
        const int seconds = secIndex > 0 ? maxSeconds : 30;
        const EngineResult r = PlayEngine(args.at(urlIndex + 1), mode, seconds);
        PrintLine("engine", r.frames, r.cpuSeconds, r.wallSeconds);
        std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
        return 0;
    }

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("full.h264"));
    const QString live = dir.filePath(QStringLiteral("live30.h264"));
    std::printf("Making the inputs with ffmpeg (1920x1080, 30 fps)...\n");
    // One key picture for the whole clip: at full speed the live queue then only ever
    // waits for room and never has a reason to drop.
    if (!MakeClip(clip, 10, 1000) || !MakeClip(live, 10, 30)) {
        std::printf("ffmpeg failed\n");
        return 1;
    }
    RouteServer server(dir.path());
    if (server.Port() == 0) {
        std::printf("media route server did not start\n");
        return 1;
    }
    const QList<QByteArray> units = FileUnits(clip);

    std::printf("\n1080p H.264 file, %d pictures, full speed (clock off), read through the file access module:\n",
                int(units.size()));
    CompareWithPlain(
        units, [&] { return PlayFile(clip, maxSeconds); }, "engine (file -> BGRA)", rounds);
    std::printf("\nThe same pictures as a multipart stream from the local route server (unpaced):\n");
    CompareWithPlain(
        units,
        [&] { return PlayEngine(server.Url(QStringLiteral("file=full.h264&pace=0&loops=1&audio=0")), 0, maxSeconds); },
        "engine (multipart -> BGRA)", rounds);

    RunPacketizerBench(clip);
    RunMp4Bench(dir.path(), maxSeconds, rounds);
    RunRtspBench(rtspStreams, rtspSize, rounds);

    const int maxIndex = args.indexOf(QStringLiteral("--max-streams"));
    const int maxStreams = maxIndex > 0 ? args.value(maxIndex + 1).toInt() : QThread::idealThreadCount() * 2;
    RunLiveStreams(server, maxStreams);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
