// The processor time per picture of the analytics window's preview (458 x 338) playing a live
// 1080p25 stream through the engine player, in three phases of the same run:
//   - the preview tile alone: the same player and view, no analytics bound (the plain tile);
//   - editing: the analytics bound in its zone-editing mode, the motion zone's grid drawn over
//     the picture on every repaint;
//   - simulating: motion detection over the zone (at most one analysis per 100 ms), the
//     tracking frames and the focus frame drawn.
// Printed: the process's processor milliseconds per picture shown in each phase and each
// analytics phase's ratio over the plain tile (goal: at most 1.05); bench_tile_analytics gives
// the live tile's analytics share beside a plain picture hook in the same way. The phases
// alternate for a number of rounds; each keeps its least figure.
//
//   bench_analytics_preview [--seconds S] [--rounds R]
#include "BenchInputs.h"
#include "PlainFfmpegDecode.h"
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/VideoOutFactory.h"
#include "main/misc/View/TileAnalyticsSetting.h"
#include "media/common_lib/src/ImgProcess/ImgAnalytics.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/src/MediaUtils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace {
constexpr QSize kPreview(458, 338);

enum class Phase { Plain, Editing, Simulating };

// Counts the pictures the player shows, after whatever hook the phase binds.
class CountingHook : public CMediaDataProcess
{
public:
    explicit CountingHook(CMediaDataProcess* inner) : m_pInner(inner) {}
    int ProcessPicture(VideoPic* picture) override { return m_pInner ? m_pInner->ProcessPicture(picture) : 1; }
    void OnPictureShown(VideoPic* picture) override
    {
        ++shown;
        if (m_pInner)
            m_pInner->OnPictureShown(picture);
    }
    std::atomic<int> shown{0};

private:
    CMediaDataProcess* m_pInner;
};

struct Measure
{
    double msPerPicture = 0;
    double pictures = 0;
    int boxes = 0;
};

Measure RunPhase(const QString& url, Phase phase, int seconds)
{
    AnalyticsPlayerWin preview;
    preview.resize(kPreview);
    preview.show();
    MediaInfo info;
    info.CamId = 1;
    info.strCamPath = url;
    auto* player = new UlvoMpeg4Player();
    player->Init(&preview, QRect(QPoint(0, 0), kPreview), QString(), info, 0, nullptr, 1, nullptr, true);
    preview.SetPlayer(player);
    ImgAnalytics* analytics = preview.GetImgAnalytics();
    CountingHook counter(phase == Phase::Plain ? nullptr : analytics);
    if (phase != Phase::Plain) {
        TileAnalyticsSetting setting;
        setting.Enabled = 1;
        setting.Type = 1;
        setting.strRegion = QString(1200, QLatin1Char('1'));
        preview.SetAnalyticsSetting(setting);
        if (!analytics->Init(&preview, ImgAnalytics::USAGE_SETTINGS)) {
            std::printf("  the analytics did not bind to the preview\n");
            return {};
        }
    }
    player->SetMediaDataProcess(&counter);
    player->Play();
    Spin(3000); // connect, first key picture; the first repaints bind the setting
    if (phase != Phase::Plain)
        player->SetMediaDataProcess(&counter); // the repaints hooked the analytics in directly
    if (phase == Phase::Simulating) {
        preview.SetAnalyticsMode(ImgAnalytics::SHOW_BOXES);
        preview.StartAnalytics();
        player->SetMediaDataProcess(&counter);
        Spin(1000); // the detector's history
    }
    const int shown0 = counter.shown;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    int boxes = 0;
    const int steps = seconds * 10;
    for (int i = 0; i < steps; ++i) {
        Spin(100);
        if (phase == Phase::Simulating && !analytics->GetResult().m_listAlarmRects.isEmpty())
            ++boxes;
    }
    Measure m;
    const int pictures = counter.shown - shown0;
    m.pictures = pictures / (wall.elapsed() / 1000.0);
    m.msPerPicture = pictures > 0 ? (ProcessCpuSeconds() - cpu0) * 1000.0 / pictures : 0;
    m.boxes = boxes;
    if (phase == Phase::Simulating)
        preview.StopAnalytics();
    player->SetMediaDataProcess(nullptr);
    player->Stop();
    Spin(200);
    return m;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    const QStringList args = app.arguments();
    const int seconds = std::max(1, IntOption(args, QStringLiteral("--seconds"), 8));
    const int rounds = std::max(1, IntOption(args, QStringLiteral("--rounds"), 2));

    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live25.h264"));
    const std::unique_ptr<RouteServer> server = ServeLiveClip(live);
    if (!server)
        return 1;
    const QString url = server->Url(QStringLiteral("file=live25.h264&fps=25&audio=0"));

    std::printf("The analytics preview (458 x 338) playing a live 1080p25 stream, %d s per phase, best of %d rounds:\n",
                seconds, rounds);
    Measure plain{1e9, 0, 0}, editing{1e9, 0, 0}, simulating{1e9, 0, 0};
    auto keep = [](Measure& kept, const Measure& m) {
        if (m.msPerPicture > 0 && m.msPerPicture < kept.msPerPicture)
            kept = m;
    };
    for (int round = 0; round < rounds; ++round) {
        const Measure p = RunPhase(url, Phase::Plain, seconds);
        const Measure e = RunPhase(url, Phase::Editing, seconds);
        const Measure s = RunPhase(url, Phase::Simulating, seconds);
        std::printf("  round %d (ms of processor per picture): plain tile %.2f (%.1f/s), editing %.2f (%.1f/s), "
                    "simulating %.2f (%.1f/s, frames shown in %d of %d looks)\n",
                    round + 1, p.msPerPicture, p.pictures, e.msPerPicture, e.pictures, s.msPerPicture, s.pictures,
                    s.boxes, seconds * 10);
        keep(plain, p);
        keep(editing, e);
        keep(simulating, s);
    }
    std::printf("  plain preview tile   %7.2f ms per picture\n", plain.msPerPicture);
    std::printf("  editing the zone     %7.2f ms per picture   ratio %.3f\n", editing.msPerPicture,
                editing.msPerPicture / plain.msPerPicture);
    std::printf("  simulating (motion)  %7.2f ms per picture   ratio %.3f\n", simulating.msPerPicture,
                simulating.msPerPicture / plain.msPerPicture);
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
