// Headless player: plays a media address through the engine into a null picture sink and
// prints decoded frames, frames per second, CPU seconds and peak memory, beside plain
// FFmpeg (libavcodec and swscale to BGRA on one thread) on the same input, and the ratio.
//
//   bench_media_player                 the standard run: a 1080p H.264 clip made with
//                                      ffmpeg into a temporary folder, played at full
//                                      speed, then as many live 1080p30 streams as hold up
//   bench_media_player --url <address> [--mode 0|1] [--seconds S]
//                                      any address the engine takes
#include "NullPicSink.h"
#include "PlainFfmpegDecode.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaUtils.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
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

void Spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// Plays one address until the engine stops by itself or the time runs out.
EngineResult PlayEngine(const QString& url, int mode, int maxSeconds)
{
    NullPicSink sink;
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

class RouteServer
{
public:
    explicit RouteServer(const QString& mediaDir)
    {
        const QString portFile = QDir::tempPath() + QStringLiteral("/bench-media-port");
        QFile::remove(portFile);
        m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_Process.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral(ULVO_SOURCE_DIR "/tests/server/routes/media_multipart.py"),
                         QStringLiteral("--port-file"), portFile, QStringLiteral("--media-dir"), mediaDir});
        for (int i = 0; i < 300 && m_Port == 0; ++i) {
            QFile f(portFile);
            if (f.open(QIODevice::ReadOnly))
                m_Port = f.readAll().trimmed().toInt();
            QThread::msleep(50);
        }
    }
    ~RouteServer()
    {
        m_Process.terminate();
        m_Process.waitForFinished(3000);
    }
    QString Url(const QString& query) const
    {
        return QStringLiteral("http://127.0.0.1:%1/media/live?%2").arg(m_Port).arg(query);
    }
    int Port() const { return m_Port; }

private:
    QProcess m_Process;
    int m_Port = 0;
};

bool MakeClip(const QString& path, int seconds, int gop)
{
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"),
             {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
              QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=s=1920x1080:r=30"),
              QStringLiteral("-t"), QString::number(seconds), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
              QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("veryfast"),
              QStringLiteral("-bf"), QStringLiteral("0"), QStringLiteral("-g"), QString::number(gop),
              QStringLiteral("-x264-params"), QStringLiteral("aud=1:scenecut=0"), QStringLiteral("-f"),
              QStringLiteral("h264"), path});
    return ff.waitForFinished(300000) && ff.exitCode() == 0;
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
        std::vector<std::unique_ptr<NullPicSink>> sinks;
        std::vector<std::unique_ptr<MediaAgent>> agents;
        for (int i = 0; i < n; ++i) {
            sinks.emplace_back(new NullPicSink());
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
    std::printf("  sustained %d simultaneous streams on %d cores (limit of this run: %d)\n", sustained, cores, maxStreams);
    if (cpuPerStreamSecond > 0)
        std::printf("  per core: %.2f streams of 1080p30 (%.3f cores per stream)\n", 1.0 / cpuPerStreamSecond,
                    cpuPerStreamSecond);
    return sustained;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InitMediaEngine();
    const QStringList args = app.arguments();
    const int urlIndex = args.indexOf(QStringLiteral("--url"));
    if (urlIndex > 0 && urlIndex + 1 < args.size()) {
        const int modeIndex = args.indexOf(QStringLiteral("--mode"));
        const int secIndex = args.indexOf(QStringLiteral("--seconds"));
        const int mode = modeIndex > 0 ? args.value(modeIndex + 1).toInt() : 0;
        const int seconds = secIndex > 0 ? args.value(secIndex + 1).toInt() : 30;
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
    QFile f(clip);
    f.open(QIODevice::ReadOnly);
    const QList<QByteArray> units = SplitAccessUnits(f.readAll());

    std::printf("\n1080p H.264, %d pictures, full speed (clock off: live source, server unpaced):\n",
                int(units.size()));
    // Each side runs three times, alternating, and keeps its least CPU time: the machine
    // may be shared, and a busy neighbour only ever adds time.
    PlainResult plain;
    EngineResult engine;
    for (int round = 0; round < 3; ++round) {
        const PlainResult p = DecodePlain(units);
        const EngineResult e = PlayEngine(server.Url(QStringLiteral("file=full.h264&pace=0&loops=1&audio=0")), 0, 120);
        std::printf("  round %d: plain %.2f s, engine %.2f s CPU\n", round + 1, p.cpuSeconds, e.cpuSeconds);
        if (round == 0 || p.cpuSeconds < plain.cpuSeconds)
            plain = p;
        if (round == 0 || e.cpuSeconds < engine.cpuSeconds)
            engine = e;
    }
    PrintLine("plain FFmpeg (1 thread)", plain.frames, plain.cpuSeconds, plain.wallSeconds);
    PrintLine("engine (multipart -> BGRA)", engine.frames, engine.cpuSeconds, engine.wallSeconds);
    const double plainPerFrame = plain.frames > 0 ? plain.cpuSeconds / plain.frames : 0;
    const double enginePerFrame = engine.frames > 0 ? engine.cpuSeconds / engine.frames : 0;
    if (plainPerFrame > 0)
        std::printf("ratio engine/plain CPU per frame: %.3f (goal <= 1.15)\n", enginePerFrame / plainPerFrame);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());

    const int maxIndex = args.indexOf(QStringLiteral("--max-streams"));
    const int maxStreams = maxIndex > 0 ? args.value(maxIndex + 1).toInt() : QThread::idealThreadCount() * 2;
    RunLiveStreams(server, maxStreams);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
