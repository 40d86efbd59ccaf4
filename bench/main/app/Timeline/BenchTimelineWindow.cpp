// Cost of making (and destroying) one timeline window, as the login's window pool and the
// desktop do: the 100 tiles with their players and controllers, the 100 recording bars and
// the side panel. Beside it, in the same run: the 100 players alone (made and initialised
// on plain widgets), and the floor of the same widget count, a plain QWidget with as many
// plain child widgets. Prints milliseconds per window (the first one apart, then the best
// of seven rounds) and the ratios. Nothing is asserted.
#include "BenchGuiRun.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/Gpu/Common/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Common/VideoOutFactory.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kCells = 100;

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
    InitGuiTest();
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    TestDesktopHost host(QSize(1920, 1080));
    const int rounds = 7;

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
