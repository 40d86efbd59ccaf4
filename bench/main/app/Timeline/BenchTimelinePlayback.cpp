// The timeline window playing 16 cameras of the local test server at 1920 x 1080
// (offscreen): the seek latency of the 16 cells beside plain FFmpeg on the same
// addresses, the sync spread of the cells at 1x and 4x, and the 500 ms play tick over
// 100 cells beside a plain loop. Each figure is printed beside its reference from the
// same run, with their ratio; nothing is asserted.
//
//   bench_timeline_playback [--size WxH] [--seeks n] [--seconds s] [--only seek|sync|tick|crossing]
//
// --size is the recordings' picture size (640x360 unless given), --seeks the seeks of
// each kind (12), --seconds the sampling time of each rate (10). --only crossing runs the
// tick part with every cell at the end of its recording only (for a profiler).
#include "BenchInputs.h"
#include "BenchTestServer.h"
#include "BenchTimelineDay.h"
#include "BenchTimelineSeek.h"
#include "BenchTimelineSync.h"
#include "BenchTimelineTick.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seeks = qBound(1, IntOption(args, QStringLiteral("--seeks"), 12), 200);
    const int seconds = qBound(1, IntOption(args, QStringLiteral("--seconds"), 10), 60);
    const QString only = TextOption(args, QStringLiteral("--only"));
    QSize size(640, 360);
    const QStringList wh = TextOption(args, QStringLiteral("--size")).split(QLatin1Char('x'));
    if (wh.size() == 2 && wh[0].toInt() >= 64 && wh[1].toInt() >= 64)
        size = QSize(wh[0].toInt(), wh[1].toInt());
    InitGuiTest();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TimeInfo* zone = GlobalStore::GetTimeInfo();
    zone->SetUseClientTime(false);
    zone->ParseHbTimeZone(QStringLiteral("Berlin"));
    TestDesktopHost host(QSize(1920, 1080));

    if (only.isEmpty() || only == QLatin1String("tick") || only == QLatin1String("crossing"))
        RunTickBench(only == QLatin1String("crossing"));
    if (only == QLatin1String("tick") || only == QLatin1String("crossing"))
        return 0;

    QTemporaryDir media;
    BenchTestServer server;
    if (!media.isValid() || !BenchTimelineDay::PrepareServer(server, media.path(), size))
        return 1;
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bench"),
                                              QString(), false);
    std::unique_ptr<TimelineWidget> window = BenchTimelineDay::OpenPlayingDay(QSize(1920, 1080));
    if (!window)
        return 1;
    std::printf("timeline window 1920x1080, 4 x 4 layout of 16 cameras, %dx%d H.264 at %d pictures a second\n",
                size.width(), size.height(), BenchTimelineDay::kFps);
    if (only.isEmpty() || only == QLatin1String("seek"))
        RunSeekBench(*window, seeks);
    if (only.isEmpty() || only == QLatin1String("sync"))
        RunSyncBench(*window, seconds);
    window->Deactivate();
    return 0;
}
