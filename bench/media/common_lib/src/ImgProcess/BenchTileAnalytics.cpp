// The processor share of one tile's client-side analytics at 10 Hz. A 640 x 360 tile
// plays a live 1080p25 stream through the engine player, its view and the Qt renderer,
// in three phases of the same run:
//   - the tile alone;
//   - the tile with the analytics controller bound to it (live motion detection over
//     the whole picture, at most one analysis per 100 ms, overlay drawn);
//   - the tile with a plain picture hook that, at most every 100 ms, box-averages the
//     shown picture to 320 x 240 and differences it with the previous one.
// The hooks' own processor time is read from the display thread's CPU clock around each
// call, so other load on the machine barely moves it; the GUI thread's time (the
// overlay is drawn there) and the whole process's are compared with the tile alone.
// Printed: the share of one core each hook takes, and their ratio. The phases alternate
// for a number of rounds; each keeps its least figure. Before them, what the working
// picture of one analysed 1080p picture costs: made by the decoder while it converts the
// picture in slices, or (as without) by the display thread reading the converted picture
// again later, each beside the plain conversion of the same picture.
//
//   bench_tile_analytics [--seconds S] [--rounds R]
#include "BenchInputs.h"
#include "PlainDownscaleDifference.h"
#include "PlainFfmpegDecode.h"
#include "bench/support/BenchTiming.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "media/common_lib/src/ImgProcess/Analytics/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/ImgProcess/SlicedConversion.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaUtils.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr QSize TILE(640, 360);
long long g_WorkSink = 0;
constexpr qint64 kIntervalMs = 100;

// Processor time spent in a hook's calls, on whichever thread makes them.
struct HookClock
{
    std::atomic<long long> nanoseconds{0};
    double Seconds() const { return nanoseconds / 1e9; }
    template <typename Fn>
    void Time(Fn fn)
    {
        const double start = ThreadCpuSeconds();
        fn();
        nanoseconds += static_cast<long long>((ThreadCpuSeconds() - start) * 1e9);
    }
};

// Motion detection that counts the pictures it analyses.
class CountingMotion : public MotionDetection
{
public:
    explicit CountingMotion(std::atomic<int>* runs) : m_pRuns(runs) {}
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override
    {
        ++*m_pRuns;
        return MotionDetection::ProcessFrame(frame, result);
    }

private:
    std::atomic<int>* m_pRuns;
};

class TimedAnalytics : public ImgAnalytics
{
public:
    std::atomic<int> runs{0};
    HookClock clock;
    int ProcessPicture(VideoPic* picture) override
    {
        int shown = 1;
        clock.Time([&] { shown = ImgAnalytics::ProcessPicture(picture); });
        return shown;
    }
    void OnPictureShown(VideoPic* picture) override
    {
        clock.Time([&] { ImgAnalytics::OnPictureShown(picture); });
    }

protected:
    Detection* CreateDetector(int type) override
    {
        return type == 1 ? new CountingMotion(&runs) : ImgAnalytics::CreateDetector(type);
    }
};

// The plain reference hook, paced as the controller's live analysis is.
class PlainHook : public CMediaDataProcess
{
public:
    PlainHook() { m_Clock.start(); }
    int ProcessPicture(VideoPic*) override { return 1; }
    void OnPictureShown(VideoPic* picture) override
    {
        clock.Time([&] {
            if (!picture || !picture->m_pBuffer || (m_Last >= 0 && m_Clock.elapsed() - m_Last < kIntervalMs))
                return;
            m_Last = m_Clock.elapsed();
            changed += PlainDownscaleDifference(*picture, m_Previous, m_Current);
            ++runs;
        });
    }
    std::atomic<int> runs{0};
    std::atomic<long long> changed{0};
    HookClock clock;

private:
    QElapsedTimer m_Clock;
    qint64 m_Last = -1;
    std::vector<uint8_t> m_Previous, m_Current;
};

// The tile frame the controller binds to: its player, live analytics of type 1.
class Tile : public QWidget, public AnalyticsTile
{
public:
    CMediaPlayer* GetPlayer() override { return player; }
    MediaInfo GetMediaInfo() override { return info; }
    int GetAnalyticsEnabledFlag() override { return 1; }
    int GetAnalyticsSettingType() override { return 1; }
    void ReapplyAnalyticsSetting() override
    {
        analytics->ClearZones();
        analytics->SetAnalyticsType(1);
        analytics->SetEditMode(ImgAnalytics::EDIT_GRID);
        analytics->SetRegionString(QString(1200, QLatin1Char('1')));
    }
    int GetAnalyticsMode() override { return ImgAnalytics::SHOW_BOXES; }
    void SetAnalyticsMode(int mode) override { analytics->SetMode(mode); }
    bool StartAnalytics() override
    {
        player->SetMediaDataProcess(analytics);
        return analytics->Start();
    }
    bool IsFisheyeDewarpView() override { return false; }
    int GetDigitalZoomLevel() override { return 1; }

    UlvoMpeg4Player* player = nullptr;
    ImgAnalytics* analytics = nullptr;
    MediaInfo info;
};

enum class Phase { Alone, Analytics, Plain };

// Shares of one core (CPU seconds per wall second) during a phase.
struct Measure
{
    double process = 0;
    double gui = 0;  // the GUI thread, where the view is painted and the overlay drawn
    double hook = 0; // inside the picture hook, on the display thread
    double runsPerSecond = 0;
    double decoder = 0; // the decoder thread: decoding and the conversion to BGRA
    double display = 0; // the whole display thread, the hook's calls among them
};

Measure RunPhase(const QString& url, Phase phase, int seconds)
{
    Tile tile;
    tile.resize(TILE);
    tile.info.CamId = 1;
    tile.info.strCamPath = url;
    UlvoMpeg4Player player;
    player.Init(&tile, QRect(QPoint(0, 0), TILE), QString(), tile.info, 0, nullptr, 1, nullptr, true);
    tile.player = &player;
    tile.show();
    TimedAnalytics analytics;
    PlainHook plain;
    tile.analytics = &analytics;
    if (phase == Phase::Analytics) {
        if (!analytics.Init(&tile, ImgAnalytics::USAGE_LIVE)) {
            std::printf("  the analytics controller did not bind to the tile\n");
            return {};
        }
        tile.ReapplyAnalyticsSetting();
        tile.StartAnalytics();
    } else if (phase == Phase::Plain) {
        player.SetMediaDataProcess(&plain);
    }
    player.Play();
    Spin(3000); // connect, first key picture, detector history
    const auto runsNow = [&] { return phase == Phase::Plain ? plain.runs.load() : analytics.runs.load(); };
    const auto hookNow = [&] { return phase == Phase::Plain ? plain.clock.Seconds() : analytics.clock.Seconds(); };
    const int runs0 = runsNow();
    const double hook0 = hookNow();
    const double cpu0 = ProcessCpuSeconds();
    const double gui0 = ThreadCpuSeconds();
    const double decoder0 = NamedThreadCpuSeconds("DecoderVideo");
    const double display0 = NamedThreadCpuSeconds("VideoOut");
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    Measure m;
    const double secs = wall.elapsed() / 1000.0;
    m.gui = (ThreadCpuSeconds() - gui0) / secs;
    m.process = (ProcessCpuSeconds() - cpu0) / secs;
    m.hook = (hookNow() - hook0) / secs;
    m.runsPerSecond = (runsNow() - runs0) / secs;
    m.decoder = (NamedThreadCpuSeconds("DecoderVideo") - decoder0) / secs;
    m.display = (NamedThreadCpuSeconds("VideoOut") - display0) / secs;
    if (phase == Phase::Analytics)
        analytics.Stop();
    player.SetMediaDataProcess(nullptr);
    player.Stop();
    Spin(200);
    return m;
}

// The working picture of one analysed 1080p yuv420p picture, in ms: the plain conversion to
// BGRA, the conversion in slices that makes the working picture on the way, and the plain
// conversion followed by the working picture made from a picture converted four pictures
// earlier (out of the cache by then, as the display thread finds it). Pictures rotate
// through eight buffers (64 MB, more than the last-level cache).
void ReportWorkingPicture()
{
    constexpr int kWidth = 1920, kHeight = 1080, kBuffers = 8, kPictures = 40;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = kWidth;
    frame->height = kHeight;
    if (av_frame_get_buffer(frame, 32) < 0) {
        av_frame_free(&frame);
        return;
    }
    std::mt19937 random(5);
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? kHeight : kHeight / 2;
        for (int i = 0; i < rows * frame->linesize[plane]; ++i)
            frame->data[plane][i] = static_cast<uint8_t>((i % 251) ^ (random() >> 28));
    }
    SwsContext* sws = sws_getContext(kWidth, kHeight, AV_PIX_FMT_YUV420P, kWidth, kHeight, AV_PIX_FMT_BGRA,
                                     SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    std::vector<std::unique_ptr<VideoPic>> pictures;
    for (int i = 0; i < kBuffers; ++i) {
        pictures.push_back(std::make_unique<VideoPic>());
        pictures.back()->SetFormat(kWidth, kHeight, 4, true, true);
    }
    MotionDetection detector;
    detector.Init(kWidth, kHeight, 1, 0);
    detector.CalcScale();
    const BlockGrid grid = detector.GetBlockGrid();
    auto convert = [&](int i, BlockAverager* averager) {
        VideoPic* target = pictures[static_cast<size_t>(i % kBuffers)].get();
        uint8_t* dst[4] = {target->m_pBuffer, nullptr, nullptr, nullptr};
        const int stride[4] = {target->m_Stride, 0, 0, 0};
        ConvertInSlices(sws, frame, dst, stride, averager);
    };
    double plain = 1e30, sliced = 1e30, later = 1e30;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kPictures; ++i)
            convert(i, nullptr);
        plain = std::min(plain, t.nsecsElapsed() / 1e6 / kPictures);
        t.restart();
        for (int i = 0; i < kPictures; ++i) {
            BlockAverager averager(grid, 4);
            convert(i, &averager);
            g_WorkSink += averager.Picture() ? averager.Picture()->m_pBuffer[0] : 0;
        }
        sliced = std::min(sliced, t.nsecsElapsed() / 1e6 / kPictures);
        t.restart();
        for (int i = 0; i < kPictures; ++i) {
            convert(i, nullptr);
            const VideoPic* earlier = pictures[static_cast<size_t>((i + kBuffers - 4) % kBuffers)].get();
            BlockAverager averager(grid, 4);
            averager.AddRows(earlier->m_pBuffer, earlier->m_Stride, 0, kHeight);
            g_WorkSink += averager.Picture() ? averager.Picture()->m_pBuffer[0] : 0;
        }
        later = std::min(later, t.nsecsElapsed() / 1e6 / kPictures);
    }
    sws_freeContext(sws);
    av_frame_free(&frame);
    std::printf("The working picture of one analysed 1080p picture (best of 5 rounds of %d):\n", kPictures);
    std::printf("  plain conversion to BGRA                 %6.3f ms\n", plain);
    std::printf("  converted in slices, working picture made %6.3f ms   extra %.3f ms   ratio %.3f\n", sliced,
                sliced - plain, sliced / plain);
    std::printf("  converted, working picture read later     %6.3f ms   extra %.3f ms   ratio %.3f\n", later,
                later - plain, later / plain);
}

void KeepLeast(Measure& kept, const Measure& m)
{
    kept.process = std::min(kept.process, m.process);
    kept.gui = std::min(kept.gui, m.gui);
    kept.decoder = std::min(kept.decoder, m.decoder);
    kept.display = std::min(kept.display, m.display);
    if (kept.hook == 0 || m.hook < kept.hook) {
        kept.hook = m.hook;
        kept.runsPerSecond = m.runsPerSecond;
    }
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    const QStringList args = app.arguments();
    const int seconds = std::max(1, IntOption(args, QStringLiteral("--seconds"), 10));
    const int rounds = std::max(1, IntOption(args, QStringLiteral("--rounds"), 2));

    ReportWorkingPicture();
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live25.h264"));
    const std::unique_ptr<RouteServer> server = ServeLiveClip(live);
    if (!server)
        return 1;
    const QString url = server->Url(QStringLiteral("file=live25.h264&fps=25&audio=0"));

    std::printf("One 640 x 360 tile playing a live 1080p25 stream, %d s per phase, best of %d rounds:\n", seconds,
                rounds);
    Measure alone{1e9, 1e9, 0, 0, 1e9, 1e9}, ours{1e9, 1e9, 0, 0, 1e9, 1e9}, plain{1e9, 1e9, 0, 0, 1e9, 1e9};
    for (int round = 0; round < rounds; ++round) {
        const Measure a = RunPhase(url, Phase::Alone, seconds);
        const Measure o = RunPhase(url, Phase::Analytics, seconds);
        const Measure p = RunPhase(url, Phase::Plain, seconds);
        std::printf("  round %d (%% of one core, process / GUI thread / hook): alone %.1f / %.1f, "
                    "analytics %.1f / %.1f / %.2f (%.1f analyses/s), plain %.1f / %.1f / %.2f (%.1f runs/s)\n",
                    round + 1, a.process * 100, a.gui * 100, o.process * 100, o.gui * 100, o.hook * 100,
                    o.runsPerSecond, p.process * 100, p.gui * 100, p.hook * 100, p.runsPerSecond);
        std::printf("    decoder / display thread (%% of one core): alone %.2f / %.2f, analytics %.2f / %.2f, "
                    "plain %.2f / %.2f\n",
                    a.decoder * 100, a.display * 100, o.decoder * 100, o.display * 100, p.decoder * 100,
                    p.display * 100);
        KeepLeast(alone, a);
        KeepLeast(ours, o);
        KeepLeast(plain, p);
    }
    // What each hook costs: its own calls, plus what the GUI thread does beyond the tile
    // alone (the overlay); never below the hook's own time.
    const double oursGui = std::max(0.0, ours.gui - alone.gui) * 100;
    const double plainGui = std::max(0.0, plain.gui - alone.gui) * 100;
    const double oursShare = ours.hook * 100 + oursGui;
    const double plainShare = plain.hook * 100 + plainGui;
    std::printf("  tile alone: %.1f %% of one core (GUI thread %.1f %%)\n", alone.process * 100, alone.gui * 100);
    std::printf("  analytics at 10 Hz:   %6.2f %% of one core = hook %.2f %% (%.1f analyses/s) + GUI thread %.2f %%\n",
                oursShare, ours.hook * 100, ours.runsPerSecond, oursGui);
    std::printf("  plain hook at 10 Hz:  %6.2f %% of one core = hook %.2f %% (%.1f runs/s) + GUI thread %.2f %%\n",
                plainShare, plain.hook * 100, plain.runsPerSecond, plainGui);
    std::printf(
        "  ratio %.2f (hooks alone %.2f); whole process beyond the tile alone: analytics %.1f %%, plain %.1f %%\n",
        plainShare > 0 ? oursShare / plainShare : 0.0, plain.hook > 0 ? ours.hook / plain.hook : 0.0,
        (ours.process - alone.process) * 100, (plain.process - alone.process) * 100);
    std::printf("  decoder thread (least of the rounds): alone %.2f %%, analytics %.2f %%, plain %.2f %% of one core\n",
                alone.decoder * 100, ours.decoder * 100, plain.decoder * 100);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
