// Live tiles in a 1920 x 1080 window (offscreen): 4 x 4 tiles of 1080p30 and 8 x 8 tiles
// of 360p30 streams from the live multipart route, each played by a live tile with its
// OSD, status display and Qt renderer. Printed per grid: CPU per tile, pictures delivered
// to the tile, shown, painted and dropped (of 30 a second), the paint time of one tile;
// beside the headless player (engine into a picture sink) on the same streams in the same
// run, and the ratio of CPU per stream. Nothing is asserted.
//
//   bench_view_tiles [--seconds S] [--grid 4|8]
#include "BenchHeadless.h"
#include "BenchInputs.h"
#include "BenchPictureCounter.h"
#include "PlainFfmpegDecode.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/misc/View/LiveviewView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/src/MediaUtils.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr QSize WINDOW(1920, 1080);
constexpr int FPS = 30;

struct Grid
{
    int side;
    QString file;
    QSize video;
};

struct TileFigures
{
    double coresPerTile = 0;
    double delivered = 0; // per tile and second
    double shown = 0;
    double painted = 0;
    double worstDropPercent = 0;
    double meanDropPercent = 0;
    double paintMs = 0;
    double plainDrawMs = 0;
};

double DropPercent(double shownPerSecond)
{
    return std::max(0.0, (FPS - shownPerSecond) * 100.0 / FPS);
}

TileFigures PlayTiles(RouteServer& server, const Grid& grid, int seconds)
{
    QWidget window;
    window.resize(WINDOW);
    const int count = grid.side * grid.side;
    const QSize cell(WINDOW.width() / grid.side, WINDOW.height() / grid.side);
    std::vector<LiveviewView*> tiles;
    for (int i = 0; i < count; ++i) {
        auto* tile = new LiveviewView(&window, true, false);
        tile->setGeometry(QRect(QPoint((i % grid.side) * cell.width(), (i / grid.side) * cell.height()), cell));
        tiles.push_back(tile);
    }
    window.show();
    for (LiveviewView* tile : tiles) {
        sMediaInfo info;
        info.ItemType = 0;
        info.VideoType = 3;
        // No status server in this run: the tile follows no camera's status stream.
        info.CamId = -1;
        info.strName = QStringLiteral("Bench");
        info.strCamPath = server.Url(QStringLiteral("file=%1&fps=%2&audio=0").arg(grid.file).arg(FPS));
        // A camera reached directly: the tile's stream chooser takes the profile's own address
        // (kept in base64) instead of building one on a recorder there is none of here.
        info.blDirectAccessCam = true;
        StreamProfileInfo profile;
        profile.camPath = QString::fromLatin1(info.strCamPath.toUtf8().toBase64());
        profile.resolution = grid.video;
        profile.frameRate = FPS;
        info.StmInfo.profiles.insert(0, profile);
        tile->PlayWithUlvoPlayer(info);
    }
    Spin(3000); // connect and reach the steady state
    std::vector<std::unique_ptr<PictureCounter>> counters;
    std::vector<std::unique_ptr<PaintCounter>> paints;
    for (LiveviewView* tile : tiles) {
        counters.emplace_back(new PictureCounter);
        paints.emplace_back(new PaintCounter);
        if (CMediaPlayer* player = tile->GetPlayer()) {
            player->SetMediaDataProcess(counters.back().get());
            if (auto* view = dynamic_cast<WidgetView*>(player->GetVideoView()))
                if (view->CurrentPage())
                    view->CurrentPage()->installEventFilter(paints.back().get());
        }
    }
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    const double cpu = ProcessCpuSeconds() - cpu0;
    const double secs = wall.elapsed() / 1000.0;

    TileFigures f;
    f.coresPerTile = cpu / secs / count;
    double dropSum = 0;
    for (int i = 0; i < count; ++i) {
        const double shown = counters[i]->shown / secs;
        f.delivered += counters[i]->delivered / secs / count;
        f.shown += shown / count;
        f.painted += paints[i]->paints / secs / count;
        f.worstDropPercent = std::max(f.worstDropPercent, DropPercent(shown));
        dropSum += DropPercent(shown);
    }
    f.meanDropPercent = dropSum / count;
    // One tile's paint: its renderer page drawn into an image of the cell's size.
    QImage target(cell, QImage::Format_RGB32);
    CMediaPlayer* first = tiles.front()->GetPlayer();
    auto* view = first ? dynamic_cast<WidgetView*>(first->GetVideoView()) : nullptr;
    if (view && view->CurrentPage())
        f.paintMs = BestMs(50, [&](int) { view->CurrentPage()->render(&target); });
    QImage frame(grid.video, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    f.plainDrawMs = BestMs(50, [&](int) {
        QPainter p(&target);
        p.drawImage(target.rect(), frame);
    });
    for (LiveviewView* tile : tiles) {
        if (CMediaPlayer* player = tile->GetPlayer())
            player->SetMediaDataProcess(nullptr);
        tile->Release();
    }
    Spin(2000); // the tiles' pools stop the players and delete the tiles
    return f;
}

// The same streams through the engine alone into picture sinks: CPU per stream and pictures.
double PlayHeadless(RouteServer& server, const Grid& grid, int seconds, double* shownPerStream)
{
    const int count = grid.side * grid.side;
    const HeadlessRun run = PlayHeadlessStreams(
        server.Url(QStringLiteral("file=%1&fps=%2&audio=0").arg(grid.file).arg(FPS)), count, 3000, seconds);
    *shownPerStream = run.pictures / run.seconds / count;
    return run.cpuSeconds / run.seconds / count;
}

void RunGrid(RouteServer& server, const Grid& grid, int seconds)
{
    const int count = grid.side * grid.side;
    std::printf("\n%d x %d tiles of %dx%d at %d fps in a %dx%d window (%d s):\n", grid.side, grid.side,
                grid.video.width(), grid.video.height(), FPS, WINDOW.width(), WINDOW.height(), seconds);
    const TileFigures t = PlayTiles(server, grid, seconds);
    double headlessShown = 0;
    const double headless = PlayHeadless(server, grid, seconds, &headlessShown);
    std::printf("  tiles:    %.3f cores per tile (%.2f cores for %d), per tile and second: %.1f delivered, "
                "%.1f shown, %.1f painted\n",
                t.coresPerTile, t.coresPerTile * count, count, t.delivered, t.shown, t.painted);
    std::printf("            dropped of %d a second: mean %.1f %%, worst tile %.1f %%\n", FPS, t.meanDropPercent,
                t.worstDropPercent);
    std::printf("  headless: %.3f cores per stream, %.1f pictures a second per stream\n", headless, headlessShown);
    std::printf("  %-44s ours %9.3f      reference %9.3f      ratio %.2f\n", "CPU per stream: tile vs headless player",
                t.coresPerTile, headless, headless > 0 ? t.coresPerTile / headless : 0.0);
    std::printf("  %-44s ours %9.3f ms  reference %9.3f ms  ratio %.2f\n", "paint of one tile vs plain drawImage",
                t.paintMs, t.plainDrawMs, t.plainDrawMs > 0 ? t.paintMs / t.plainDrawMs : 0.0);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    const QStringList args = app.arguments();
    const int seconds = IntOption(args, QStringLiteral("--seconds"), 8);
    const int only = IntOption(args, QStringLiteral("--grid"), 0);

    QTemporaryDir dir;
    std::printf("Making the inputs with ffmpeg (1920x1080 and 640x360, 30 fps)...\n");
    if (!MakeClip(dir.filePath(QStringLiteral("tiles1080.h264")), 10, FPS, FPS) ||
        !MakeClip(dir.filePath(QStringLiteral("tiles360.h264")), 10, FPS, FPS, QSize(640, 360))) {
        std::printf("ffmpeg failed\n");
        return 1;
    }
    RouteServer server(dir.path());
    if (server.Port() == 0) {
        std::printf("media route server did not start\n");
        return 1;
    }
    if (only == 0 || only == 4)
        RunGrid(server, {4, QStringLiteral("tiles1080.h264"), QSize(1920, 1080)}, seconds);
    if (only == 0 || only == 8)
        RunGrid(server, {8, QStringLiteral("tiles360.h264"), QSize(640, 360)}, seconds);
    std::printf("\npeak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
