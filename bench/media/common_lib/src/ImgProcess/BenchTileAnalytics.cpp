// The processor share of one tile's client-side analytics at 10 Hz. A 640 x 360 tile
// plays a live 1080p25 stream through the engine player, its view and the Qt renderer,
// in three phases of the same run:
//   - the tile alone;
//   - the tile with the analytics controller bound to it (live motion detection over
//     the whole picture, at most one analysis per 100 ms, overlay drawn);
//   - the tile with a plain picture hook that, at most every 100 ms, box-averages the
//     shown picture to 320 x 240 and differences it with the previous one.
// Printed: the share of one core each hook adds to the tile alone, and their ratio.
// The phases alternate for a number of rounds; each keeps its least figure.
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
#include <memory>
#include <vector>

namespace {
constexpr QSize TILE(640, 360);
constexpr qint64 kIntervalMs = 100;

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

class CountingAnalytics : public ImgAnalytics
{
public:
    std::atomic<int> runs{0};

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
        if (!picture || !picture->m_pBuffer || (m_Last >= 0 && m_Clock.elapsed() - m_Last < kIntervalMs))
            return;
        m_Last = m_Clock.elapsed();
        changed += PlainDownscaleDifference(*picture, m_Previous, m_Current);
        ++runs;
    }
    std::atomic<int> runs{0};
    std::atomic<long long> changed{0};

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

struct Measure
{
    double cores = 0;  // process CPU seconds per wall second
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
    CountingAnalytics analytics;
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
    const int runs0 = phase == Phase::Plain ? plain.runs.load() : analytics.runs.load();
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double secs = wall.elapsed() / 1000.0;
    const int runs = (phase == Phase::Plain ? plain.runs.load() : analytics.runs.load()) - runs0;
    if (phase == Phase::Analytics)
        analytics.Stop();
    player.SetMediaDataProcess(nullptr);
    player.Stop();
    Spin(200);
    return {cpu / secs, runs / secs};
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
    Measure alone{1e9, 0}, ours{1e9, 0}, plain{1e9, 0};
    for (int round = 0; round < rounds; ++round) {
        const Measure a = RunPhase(url, Phase::Alone, seconds);
        const Measure o = RunPhase(url, Phase::Analytics, seconds);
        const Measure p = RunPhase(url, Phase::Plain, seconds);
        std::printf("  round %d: alone %.3f, with analytics %.3f (%.1f analyses/s), with plain hook %.3f "
                    "(%.1f runs/s) cores\n",
                    round + 1, a.cores, o.cores, o.runsPerSecond, p.cores, p.runsPerSecond);
        if (a.cores < alone.cores)
            alone = a;
        if (o.cores < ours.cores)
            ours = o;
        if (p.cores < plain.cores)
            plain = p;
    }
    const double oursShare = std::max(0.0, ours.cores - alone.cores) * 100;
    const double plainShare = std::max(0.0, plain.cores - alone.cores) * 100;
    std::printf("  tile alone                                  %6.2f %% of one core\n", alone.cores * 100);
    std::printf("  analytics at 10 Hz adds                     %6.2f %% of one core (%.1f analyses/s)\n", oursShare,
                ours.runsPerSecond);
    std::printf("  plain downscale-and-difference at 10 Hz adds %5.2f %% of one core (%.1f runs/s)\n", plainShare,
                plain.runsPerSecond);
    std::printf("  ratio %.2f\n", plainShare > 0 ? oursShare / plainShare : 0.0);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
