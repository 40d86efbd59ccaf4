// Video tiles end to end: N offscreen 640 x 360 tiles play live 1080p25 streams through
// the engine player, the video view and the Qt renderer. Printed beside references
// measured in the same run, with their ratios:
//   - per tile: CPU per shown frame and paints per second, against plain FFmpeg decoding
//     of the same pictures plus a plain QPainter::drawImage of each to 640 x 360;
//   - the renderer alone: view copy and paint of a 1080p picture against drawImage;
//   - the zoom copy (VideoPic::CopyRect of a crop to 640 x 360) against plain sws_scale;
//   - a 1,000-camera status message parsed against a plain split of the same text.
//
//   bench_media_view [--tiles N] [--seconds S] [--screenshot grid.png]
#include "BenchInputs.h"
#include "PlainFfmpegDecode.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "media/common_lib/src/CamStatus/CamStatusMessage.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaUtils.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace {
constexpr QSize TILE(640, 360);

// Both figures are in milliseconds, so a ratio below 1 means ours took less time: 3 ms against 2
// ms prints 1.50. A reference of zero, as when nothing could be decoded, prints 0.00 instead of
// dividing.
void Ratio(const char* what, double ours, double reference)
{
    std::printf("  %-44s ours %9.3f ms  reference %9.3f ms  ratio %.2f\n", what, ours, reference,
                reference > 0 ? ours / reference : 0.0);
}

// SetFormat() comes first because it provides the image that setPixel() writes to. The pixel at
// (300, 10) becomes red 44, green 10, blue 38. Setting single pixels is slow, so callers fill
// their pictures outside the timed part.
void FillPattern(VideoPic* p, int w, int h)
{
    p->SetFormat(w, h, 4, true, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->m_pImage->setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
}

// Drawing into target.rect() makes QPainter scale the frame to the tile, so this time covers
// scaling as well as copying. The target is allocated once, outside the timed part, while the
// painter is set up anew for each draw.
double PlainDrawMs(const QImage& frame)
{
    QImage target(TILE, QImage::Format_RGB32);
    return BestMs(200, [&](int) {
        QPainter p(&target);
        p.drawImage(target.rect(), frame);
    });
}

void RendererAlone()
{
    std::printf("\nRenderer: a 1080p picture to a 640 x 360 tile\n");
    QWidget window;
    window.resize(TILE);
    // The cast is not checked at run time: it relies on CreateWidgetView() returning a WidgetView.
    std::unique_ptr<WidgetView> view(static_cast<WidgetView*>(CreateWidgetView(&window)));
    view->DoSetGeometry(QRect(QPoint(0, 0), TILE));
    view->SetViewRect(QRect(0, 0, 1920, 1080));
    VideoPicPool pool(1);
    VideoPic* frame = pool.Get(0);
    FillPattern(frame, 1920, 1080);
    QImage target(TILE, QImage::Format_RGB32);
    // Showing and painting are timed together. The window is never shown; render() paints the page
    // straight into the image, so no paint event has to be waited for.
    const double ours = BestMs(200, [&](int) {
        view->ShowPicture(frame);
        view->CurrentPage()->render(&target);
    });
    Ratio("show + paint through view and renderer", ours, PlainDrawMs(*frame->m_pImage));
    // The view lets go of the picture before it is released. The pool is declared after the view
    // and is therefore destroyed first, so the view must not still hold one of its pictures by
    // then.
    view->ShowPicture(nullptr);
    frame->Release();
}

void ZoomCopy()
{
    std::printf("\nZoom copy: crop (480, 270, 960 x 540) of 1080p scaled to 640 x 360\n");
    VideoPic source, target;
    FillPattern(&source, 1920, 1080);
    target.SetFormat(TILE.width(), TILE.height(), 4, true, true);
    // The crop has the tile's 16:9 shape, so both directions scale by the same factor of 2/3.
    const QRect crop(480, 270, 960, 540);
    const double ours = BestMs(300, [&](int) { target.CopyRect(&source, crop); });
    // The context is made once, outside the timed part, so the reference pays for scaling alone.
    SwsContext* ctx = sws_getContext(crop.width(), crop.height(), AV_PIX_FMT_BGRA, TILE.width(), TILE.height(),
                                     AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    std::vector<uint8_t> out(size_t(TILE.width()) * TILE.height() * 4);
    const double plain = BestMs(300, [&](int) {
        // The crop is passed as a picture of its own: the pointer moves down 270 rows and right by
        // 480 * 4 = 1920 bytes, while the stride stays that of the full source. That is why the
        // slice given to sws_scale starts at row 0.
        const uint8_t* src[4] = {source.m_pBuffer + crop.top() * source.m_Stride + crop.left() * 4, nullptr, nullptr,
                                 nullptr};
        const int srcStride[4] = {source.m_Stride, 0, 0, 0};
        uint8_t* dst[4] = {out.data(), nullptr, nullptr, nullptr};
        // The output rows are packed without padding, 2560 bytes each, matching the size of the
        // vector above.
        const int dstStride[4] = {TILE.width() * 4, 0, 0, 0};
        sws_scale(ctx, src, srcStride, 0, crop.height(), dst, dstStride);
    });
    sws_freeContext(ctx);
    Ratio("VideoPic::CopyRect vs sws_scale", ours, plain);
    source.FreeBuffer();
    target.FreeBuffer();
}

void StatusMessage()
{
    std::printf("\nStatus message of 1,000 cameras\n");
    QString cams;
    // Eight numbers per camera, each group ending in a space so that the next one, or doorStatus,
    // starts a new piece. Every third camera, 333 of the 1,000, carries 8192 in the seventh place.
    for (int i = 1; i <= 1000; ++i)
        cams += QStringLiteral("%1 1 0 0 50 0 %2 0 ").arg(i).arg(i % 3 == 0 ? 8192 : 0);
    const QString text = QStringLiteral("alertdetecttype=1 3 status=") + cams +
                         QStringLiteral("doorStatus={7 1} iomoduleStatus={4 1 8193} hbStatus=3 0 timestamp=0 "
                                        "camAlertDIs=[1 2] posStatus={2 1 0} alertlasttime=5,7");
    int cameras = 0;
    // A new message for each run keeps results from carrying over, and puts its construction and
    // destruction into the time. The camera count goes outside the lambda to be printed, as proof
    // that the text was really parsed.
    const double ours = BestMs(50, [&](int) {
        CamStatusMessage m;
        ParseCamStatusMessage(text, &m);
        cameras = m.cameras.size();
    });
    int pieces = 0;
    // The split gives 8016 pieces: 8000 from the cameras, the first of them joined to "status=", 2
    // before them and 14 after.
    const double plain = BestMs(50, [&](int) { pieces = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); });
    std::printf("  %d cameras parsed, %d pieces split\n", cameras, pieces);
    Ratio("ParseCamStatusMessage vs QString::split", ours, plain);
}

// Starts all players, lets them settle, then measures CPU time and paints over one shared stretch.
// The reference is worked out only after the players have stopped, so the two sides do not compete
// for the processor.
void Tiles(RouteServer& server, const QList<QByteArray>& units, int tiles, int seconds, const QString& screenshot)
{
    std::printf("\n%d tiles of 640 x 360 playing live 1080p25 streams (%d s):\n", tiles, seconds);
    QWidget window;
    // Two tiles to a row, rounded up: 5 tiles need 3 rows, a window of 1280 x 1080.
    window.resize(TILE.width() * 2, TILE.height() * ((tiles + 1) / 2));
    std::vector<std::unique_ptr<QWidget>> cells;
    std::vector<std::unique_ptr<UlvoMpeg4Player>> players;
    std::vector<std::unique_ptr<PaintCounter>> counters;
    for (int i = 0; i < tiles; ++i) {
        // Each cell has both a parent and a unique_ptr. The vector is declared after the window,
        // so the cells go first and take themselves off the parent, which then does not delete
        // them again.
        cells.emplace_back(new QWidget(&window));
        cells.back()->setGeometry(QRect(QPoint((i % 2) * TILE.width(), (i / 2) * TILE.height()), TILE));
        MediaInfo info;
        info.CamId = i + 1;
        info.strCamPath = server.Url(QStringLiteral("file=live25.h264&fps=25&audio=0"));
        players.emplace_back(new UlvoMpeg4Player);
        players.back()->Init(cells.back().get(), QRect(QPoint(0, 0), TILE), QString(), info, 0, nullptr, 1, nullptr,
                             true);
        players.back()->Play();
    }
    window.show();
    Spin(3000);
    for (auto& p : players) {
        // The counters are attached only after the wait, so paints made while connecting are not
        // counted.
        counters.emplace_back(new PaintCounter);
        static_cast<WidgetView*>(p->GetVideoView())->CurrentPage()->installEventFilter(counters.back().get());
    }
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    const double cpu = ProcessCpuSeconds() - cpu0;
    // The measured time is used instead of the requested seconds, since the event loop can run
    // over.
    const double secs = wall.elapsed() / 1000.0;
    int paints = 0;
    for (auto& c : counters)
        paints += c->paints;
    // This comes after CPU time and paints were read, so zooming and grabbing do not count in the
    // figures.
    if (!screenshot.isEmpty()) {
        // The first tile zoomed to level 5 (factor 2), the others whole.
        players.front()->SetZoomLevel(5);
        Spin(1000);
        window.grab().save(screenshot);
        std::printf("  screenshot of the grid, first tile zoomed: %s\n", qPrintable(screenshot));
    }
    for (auto& p : players)
        p->Stop();
    // The players go while the cells they were given and the counters on their pages still exist.
    players.clear();
    const double paintsPerTile = paints / secs / tiles;
    std::printf("  %.2f cores busy, %.3f cores per tile, %.1f paints per second per tile\n", cpu / secs,
                cpu / secs / tiles, paintsPerTile);
    // The reference: plain decoding of the same pictures and a plain draw of each.
    const PlainResult plain = DecodePlain(units);
    VideoPic frame;
    FillPattern(&frame, 1920, 1080);
    const double drawMs = PlainDrawMs(*frame.m_pImage);
    frame.FreeBuffer();
    // Example: 2 s of CPU for 250 pictures is 8 ms each, and a draw of 1.5 ms makes 9.5 ms.
    const double plainPerFrameMs = plain.frames > 0 ? plain.cpuSeconds * 1000.0 / plain.frames + drawMs : 0;
    // Divided by the nominal 25 pictures a second, not by the paints counted: 4 s of CPU over 8 s
    // and 4 tiles is 4000 / 800 = 5 ms. The paints only decide whether there is a figure at all.
    const double oursPerFrameMs = paints > 0 ? cpu * 1000.0 / (25.0 * secs * tiles) : 0;
    Ratio("CPU per tile frame (25 fps) vs decode + draw", oursPerFrameMs, plainPerFrameMs);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitMediaEngine();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    const QStringList args = app.arguments();
    const int tiles = IntOption(args, QStringLiteral("--tiles"), 4);
    const int seconds = IntOption(args, QStringLiteral("--seconds"), 8);

    RendererAlone();
    ZoomCopy();
    StatusMessage();

    // Declared before the server, so the directory is removed only after the server is gone.
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("live25.h264"));
    std::printf("\n");
    const std::unique_ptr<RouteServer> server = ServeLiveClip(live);
    if (!server)
        return 1;
    QFile f(live);
    // The file is read back only after ServeLiveClip() has succeeded. If it cannot be opened the
    // list is empty.
    const QList<QByteArray> units = f.open(QIODevice::ReadOnly) ? SplitAccessUnits(f.readAll()) : QList<QByteArray>();
    const int shotAt = args.indexOf(QStringLiteral("--screenshot"));
    // The program's name holds index 0, so a real option is found at 1 or later. With --screenshot
    // as the last argument, value() returns an empty string and no picture is saved.
    Tiles(*server, units, tiles, seconds, shotAt > 0 ? args.value(shotAt + 1) : QString());
    std::printf("peak memory %.1f MiB\n", PeakMemoryMiB());
    return 0;
}
