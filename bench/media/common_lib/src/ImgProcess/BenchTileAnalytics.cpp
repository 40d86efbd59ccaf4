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
// for a number of rounds; each keeps its least figure.
//
//   bench_tile_analytics [--seconds S] [--rounds R]
#include "BenchInputs.h"
#include "PlainDownscaleDifference.h"
#include "PlainFfmpegDecode.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/VideoOutFactory.h"
#include "media/common_lib/src/ImgProcess/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/ImgAnalytics.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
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
#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr QSize TILE(640, 360);
constexpr qint64 kIntervalMs = 100;

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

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
    double gui = 0;   // the GUI thread, where the view is painted and the overlay drawn
    double hook = 0;  // inside the picture hook, on the display thread
    double runsPerSecond = 0;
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
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    Measure m;
    const double secs = wall.elapsed() / 1000.0;
    m.gui = (ThreadCpuSeconds() - gui0) / secs;
    m.process = (ProcessCpuSeconds() - cpu0) / secs;
    m.hook = (hookNow() - hook0) / secs;
    m.runsPerSecond = (runsNow() - runs0) / secs;
    if (phase == Phase::Analytics)
        analytics.Stop();
    player.SetMediaDataProcess(nullptr);
    player.Stop();
    Spin(200);
    return m;
}

void KeepLeast(Measure& kept, const Measure& m)
{
    kept.process = std::min(kept.process, m.process);
    kept.gui = std::min(kept.gui, m.gui);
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

    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live25.h264"));
    const std::unique_ptr<RouteServer> server = ServeLiveClip(live);
    if (!server)
        return 1;
    const QString url = server->Url(QStringLiteral("file=live25.h264&fps=25&audio=0"));

    std::printf("One 640 x 360 tile playing a live 1080p25 stream, %d s per phase, best of %d rounds:\n", seconds,
                rounds);
    Measure alone{1e9, 1e9, 0, 0}, ours{1e9, 1e9, 0, 0}, plain{1e9, 1e9, 0, 0};
    for (int round = 0; round < rounds; ++round) {
        const Measure a = RunPhase(url, Phase::Alone, seconds);
        const Measure o = RunPhase(url, Phase::Analytics, seconds);
        const Measure p = RunPhase(url, Phase::Plain, seconds);
        std::printf("  round %d (%% of one core, process / GUI thread / hook): alone %.1f / %.1f, "
                    "analytics %.1f / %.1f / %.2f (%.1f analyses/s), plain %.1f / %.1f / %.2f (%.1f runs/s)\n",
                    round + 1, a.process * 100, a.gui * 100, o.process * 100, o.gui * 100, o.hook * 100,
                    o.runsPerSecond, p.process * 100, p.gui * 100, p.hook * 100, p.runsPerSecond);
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
    std::printf("  ratio %.2f (hooks alone %.2f); whole process beyond the tile alone: analytics %.1f %%, plain %.1f %%\n",
                plainShare > 0 ? oursShare / plainShare : 0.0, plain.hook > 0 ? ours.hook / plain.hook : 0.0,
                (ours.process - alone.process) * 100, (plain.process - alone.process) * 100);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
