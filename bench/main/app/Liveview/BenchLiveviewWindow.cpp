// The live-view window at 1920 x 1080 (offscreen, or the X server of DISPLAY when
// QT_QPA_PLATFORM=xcb is set) on a 4 x 4 layout of 1080p30 cameras and an 8 x 8 layout of
// 360p30 cameras, every camera streamed by the local test server through the window's own
// route (layout, status stream, live source). Printed per layout: pictures shown per tile
// and second, drops per tile (the shortfall from 30 a second, and the pictures decoded for
// a cell but never shown), the CPU time of the process and pictures
// shown per second per core; beside the headless player (the engine into a picture sink)
// on the same streams in the same run, its CPU per decoded picture, and the ratio of CPU
// per shown picture to CPU per decoded picture. Nothing is asserted.
//
//   bench_liveview_window [--seconds S] [--grid 4|8]
#include "BenchGuiRun.h"
#include "BenchHeadless.h"
#include "BenchInputs.h"
#include "BenchLayoutList.h"
#include "BenchPictureCounter.h"
#include "BenchTestServer.h"
#include "PlainFfmpegDecode.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/misc/View/MediaView.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/src/MediaUtils.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int FPS = 30;
constexpr int SERVER_ID = 0;

struct Grid
{
    int side;
    QSize video;
};

// Every camera of the layout connected and without alerts.
QString StatusMessage(int count)
{
    QStringList cams;
    for (int i = 1; i <= count; ++i)
        cams << QStringLiteral("%1 1 0 0 50 0 0 0").arg(i);
    return QStringLiteral("alertdetecttype= status=") + cams.join(' ') +
           QStringLiteral(" doorStatus= iomoduleStatus= hbStatus= timestamp=0 camAlertDIs= posStatus= "
                          "alertlasttime=0,0");
}

struct WindowFigures
{
    int tiles = 0;
    int playing = 0;
    double seconds = 0;
    double cpu = 0;
    long long shown = 0;
    double meanShown = 0; // per tile and second
    double worstShown = 0;
    double meanDropPercent = 0;
    double worstDropPercent = 0;
    long long lostInWindow = 0; // decoded and handed to a cell, never shown
    double worstLostPercent = 0;
};

double DropPercent(double shownPerSecond)
{
    return std::max(0.0, (FPS - shownPerSecond) * 100.0 / FPS);
}

// Waits (at most ms) until the layout's cells are there and every one has a playing player.
int WaitForPlayers(LiveviewWidget& window, int cells, int ms)
{
    QElapsedTimer waited;
    waited.start();
    int playing = 0;
    while (waited.elapsed() < ms) {
        playing = 0;
        for (MediaView* view : window.GetViews())
            playing += view->GetPlayer() && view->GetPlayer()->IsPlaying() ? 1 : 0;
        if (playing == cells)
            break;
        Spin(200);
    }
    return playing;
}

WindowFigures PlayWindow(const BenchTestServer& server, const Grid& grid, int seconds)
{
    const int count = grid.side * grid.side;
    server.Control(QStringLiteral("reset"), QJsonObject());
    server.Control(
        QStringLiteral("fixture"),
        QJsonObject{{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}});
    server.Control(QStringLiteral("cam-status"),
                   QJsonObject{{"messages", QJsonArray{StatusMessage(count)}}, {"interval_ms", 1000}});

    WindowFigures f;
    LiveviewWidget window{Json::Value()};
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetLayoutList(BenchLayoutList(grid.side, count));
    window.resize(1920, 1080);
    window.show();
    window.Activate();
    f.playing = WaitForPlayers(window, count, 30000);
    f.tiles = window.GetViews().size();
    Spin(3000); // the steady state: every stream past its first key picture
    std::vector<std::unique_ptr<PictureCounter>> counters;
    for (MediaView* view : window.GetViews()) {
        counters.emplace_back(new PictureCounter);
        if (CMediaPlayer* player = view->GetPlayer())
            player->SetMediaDataProcess(counters.back().get());
    }
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    f.cpu = ProcessCpuSeconds() - cpu0;
    f.seconds = wall.elapsed() / 1000.0;
    for (MediaView* view : window.GetViews())
        if (CMediaPlayer* player = view->GetPlayer())
            player->SetMediaDataProcess(nullptr);

    f.worstShown = counters.empty() ? 0 : 1e9;
    double dropSum = 0;
    for (const auto& counter : counters) {
        const double shown = counter->shown / f.seconds;
        f.shown += counter->shown;
        f.meanShown += shown / counters.size();
        f.worstShown = std::min(f.worstShown, shown);
        f.worstDropPercent = std::max(f.worstDropPercent, DropPercent(shown));
        dropSum += DropPercent(shown);
        const int lost = std::max(0, counter->delivered - counter->shown);
        f.lostInWindow += lost;
        if (counter->delivered > 0)
            f.worstLostPercent = std::max(f.worstLostPercent, lost * 100.0 / counter->delivered);
    }
    f.meanDropPercent = counters.empty() ? 0 : dropSum / counters.size();
    window.Deactivate();
    window.hide();
    Spin(2000); // the released players stop
    return f;
}

bool RunGrid(const QString& clipDir, const Grid& grid, int seconds)
{
    const int count = grid.side * grid.side;
    // The route serves its default file from the folders of ULVO_MEDIA_DIRS first: one
    // server per layout, each given the folder of that layout's clip.
    qputenv("ULVO_MEDIA_DIRS", QFile::encodeName(clipDir));
    BenchTestServer server;
    const int port = server.Start();
    if (port == 0) {
        std::printf("test server did not start\n");
        return false;
    }
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(),
                                              false);
    std::printf("\n%d x %d layout of %dx%d cameras at %d fps, window 1920x1080 (%d s):\n", grid.side, grid.side,
                grid.video.width(), grid.video.height(), FPS, seconds);
    const WindowFigures w = PlayWindow(server, grid, seconds);
    // The same streams through the engine alone into picture sinks, from the same route.
    const HeadlessRun h = PlayHeadlessStreams(
        QStringLiteral("http://127.0.0.1:%1/media/live?fps=%2").arg(port).arg(FPS), count, 4000, seconds);
    const double cores = w.cpu / w.seconds;
    std::printf("  window:   %d of %d tiles playing; per tile and second %.1f shown (slowest tile %.1f)\n", w.playing,
                w.tiles, w.meanShown, w.worstShown);
    std::printf("            dropped of %d a second: mean %.2f %%, worst tile %.2f %% (goal <= 1 %%)\n", FPS,
                w.meanDropPercent, w.worstDropPercent);
    std::printf("            decoded but never shown: %lld in all, worst tile %.2f %%\n", w.lostInWindow,
                w.worstLostPercent);
    std::printf("            %.2f cores busy, %.1f pictures shown per second per core\n", cores,
                cores > 0 ? w.shown / w.seconds / cores : 0.0);
    const double headlessCores = h.cpuSeconds / h.seconds;
    std::printf("  headless: %d streams, %.1f pictures a second per stream, %.2f cores busy, %.1f pictures "
                "decoded per second per core\n",
                count, h.pictures / h.seconds / count, headlessCores,
                headlessCores > 0 ? h.pictures / h.seconds / headlessCores : 0.0);
    const double ours = w.shown > 0 ? w.cpu * 1000.0 / w.shown : 0;
    const double reference = h.pictures > 0 ? h.cpuSeconds * 1000.0 / h.pictures : 0;
    std::printf("  %-52s ours %7.3f ms  reference %7.3f ms  ratio %.2f (goal <= 2)\n",
                "CPU per shown picture vs headless per decoded picture", ours, reference,
                reference > 0 ? ours / reference : 0.0);
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    PrepareGuiBenchRun(dir);
    QApplication app(argc, argv);
    InitGuiTest();
    RegisterDeviceStatusMetaTypes();
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TestDesktopHost host(QSize(1920, 1080));
    const QStringList args = app.arguments();
    const int seconds = IntOption(args, QStringLiteral("--seconds"), 15);
    const int only = IntOption(args, QStringLiteral("--grid"), 0);

    const std::vector<Grid> grids{{4, QSize(1920, 1080)}, {8, QSize(640, 360)}};
    std::printf("Making the inputs with ffmpeg (1920x1080 and 640x360, 30 fps)...\n");
    for (const Grid& grid : grids) {
        if (only != 0 && only != grid.side)
            continue;
        const QString folder = dir.filePath(QStringLiteral("grid%1").arg(grid.side));
        QDir().mkpath(folder);
        if (!MakeClip(folder + QStringLiteral("/clip_h264.h264"), 10, FPS, FPS, grid.video)) {
            std::printf("ffmpeg failed\n");
            return 1;
        }
        if (!RunGrid(folder, grid, seconds))
            return 1;
    }
    std::printf("\npeak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
