// Cost of the timeline window, which the desktop builds when the operator first opens it:
//  - the first opening after a login: the window made, given a 4 x 4 layout of cameras,
//    shown at 1920 x 1040, activated and painted once its layout shows (the local test
//    server answers its requests, with no recordings; the layout list is handed over
//    rather than loaded); goal under 300 ms. As after a
//    login, the process already holds the hidden live-view window of the login's pool;
//  - making (and destroying) one window: the 100 tiles with their players and
//    controllers, the 100 recording bars and the side panel. Beside it, in the same run:
//    the 100 players alone (made and initialised on plain widgets), and the floor of the
//    same widget count, a plain QWidget with as many plain child widgets.
// Prints milliseconds (the first making apart, then the best of seven rounds) and the
// ratios. Nothing is asserted. The first opening happens once a process: run the benchmark
// a few times and read the least figure (the machine's load only adds to it).
//   bench_timeline_window [--first-only]
#include "BenchGuiRun.h"
#include "BenchLayoutList.h"
#include "BenchTestServer.h"
#include "bench/support/BenchTiming.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kCells = 100;
constexpr int kLayoutId = 7;
constexpr int kLayoutCells = 16;

double MsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// One window made, laid out as the desktop shows it, and destroyed; returns the
// milliseconds of the making alone and, through the out value, its widget count.
double MakeWindow(int* widgetCount, double* destroyMs)
{
    QElapsedTimer timer;
    timer.start();
    auto* window = new TimelineWidget(Json::Value());
    const double ms = MsOf(timer);
    if (widgetCount)
        *widgetCount = window->findChildren<QWidget*>().size() + 1;
    timer.restart();
    delete window;
    if (destroyMs)
        *destroyMs = MsOf(timer);
    return ms;
}

// The first opening: made, given its layout, shown, activated and painted once the
// layout's tiles show. Returns milliseconds; the out values give the GUI thread's processor
// milliseconds in that time, the widgets and the shown tiles.
double OpenFirstWindow(double* cpuMs, int* widgetCount, int* shownTiles)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu0 = ThreadCpuSeconds() * 1e3;
    auto* window = new TimelineWidget(Json::Value());
    window->SetLayoutList(BenchLayoutList(kLayoutId, kLayoutCells));
    window->resize(1920, 1040);
    window->show();
    window->Activate();
    while (window->GetCurrentLayoutId() != kLayoutId && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents();
    window->repaint();
    const double ms = MsOf(timer);
    *cpuMs = ThreadCpuSeconds() * 1e3 - cpu0;
    *widgetCount = window->findChildren<QWidget*>().size() + 1;
    *shownTiles = 0;
    for (int cell = 0; cell < TimelineWidget::CELL_COUNT; ++cell)
        *shownTiles += window->GetView(cell)->isVisible() ? 1 : 0;
    window->Deactivate();
    delete window;
    return ms;
}

double MakePlayers()
{
    QWidget host;
    std::vector<QWidget*> tiles;
    for (int i = 0; i < kCells; ++i)
        tiles.push_back(new QWidget(&host));
    QElapsedTimer timer;
    timer.start();
    std::vector<UlvoMpeg4Player*> players;
    for (int i = 0; i < kCells; ++i) {
        auto* player = new UlvoMpeg4Player;
        player->Init(tiles[size_t(i)], QRect(), QString(), MediaInfo(), 1, nullptr, 1, nullptr, true);
        players.push_back(player);
    }
    const double ms = MsOf(timer);
    for (UlvoMpeg4Player* player : players) {
        player->Stop();
        player->Free();
        delete player;
    }
    return ms;
}

double MakePlainWidgets(int count)
{
    QElapsedTimer timer;
    timer.start();
    auto* root = new QWidget;
    for (int i = 1; i < count; ++i)
        new QWidget(root);
    const double ms = MsOf(timer);
    delete root;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    PrepareGuiBenchRun(dir);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    InitGuiTest();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TestDesktopHost host(QSize(1920, 1080));
    BenchTestServer server;
    if (server.Start() == 0) {
        std::fprintf(stderr, "test server did not start\n");
        return 1;
    }
    const QJsonArray fixtures{QJsonObject{{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
                                          {"method", "LoadSetting"},
                                          {"reply", QJsonObject{{"success", true}, {"data", QJsonObject()}}}}};
    if (!server.Control(QStringLiteral("fixture"), fixtures)) {
        std::fprintf(stderr, "the test server refused the fixtures\n");
        return 1;
    }
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("bench"),
                                              QString(), false);
    const int rounds = 7;

    // The login's window pool holds a hidden live-view window.
    auto* pooledLiveview = new LiveviewWidget(Json::Value());
    pooledLiveview->hide();
    double openingCpu = 0;
    int openedWidgets = 0;
    int shownTiles = 0;
    const double opening = OpenFirstWindow(&openingCpu, &openedWidgets, &shownTiles);
    std::printf("first opening of the timeline window (made, laid out with %d cameras, shown, painted): %.1f ms "
                "(goal under 300 ms), %.1f ms of it on the GUI thread's processor; %d widgets with %d tiles "
                "shown\n",
                kLayoutCells, opening, openingCpu, openedWidgets, shownTiles);
    delete pooledLiveview;
    if (args.contains(QStringLiteral("--first-only")))
        return 0;

    int widgets = 0;
    double destroyFirst = 0;
    const double first = MakeWindow(&widgets, &destroyFirst);
    double best = 1e300, bestDestroy = 1e300, bestPlayers = 1e300, bestPlain = 1e300;
    for (int round = 0; round < rounds; ++round) {
        double destroy = 0;
        best = std::min(best, MakeWindow(nullptr, &destroy));
        bestDestroy = std::min(bestDestroy, destroy);
        bestPlayers = std::min(bestPlayers, MakePlayers());
        bestPlain = std::min(bestPlain, MakePlainWidgets(widgets));
        app.processEvents();
    }
    std::printf("timeline window (%d widgets): first %.1f ms, best of %d %.1f ms to make, %.1f ms to destroy\n",
                widgets, first, rounds, best, bestDestroy);
    std::printf("  of which the %d players (made and initialised): %.1f ms (%.0f%% of the window)\n", kCells,
                bestPlayers, 100.0 * bestPlayers / best);
    std::printf("reference, %d plain widgets: %.2f ms\n", widgets, bestPlain);
    std::printf("ratio window / plain widgets: %.1f\n", best / bestPlain);
    return 0;
}
