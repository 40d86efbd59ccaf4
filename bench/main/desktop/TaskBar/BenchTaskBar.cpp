// The window manager's share of the main window's event filter: every event of the
// application passes DesktopWinMgr::HandleMainEvent. A mix of events (mouse moves and
// presses, paints, key presses, timers) goes through it with 20 app windows open and,
// as the reference in the same run, with none. Prints events per second (best of several
// rounds) and the ratio, 20 windows over none.
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/TaskBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kEvents = 200000;
constexpr int kRounds = 5;
constexpr int kWindows = 20;
long long g_sink = 0;

class BenchWindow : public UlvoAppWindow
{
    Q_OBJECT
public:
    explicit BenchWindow(const Json::Value& param) : UlvoAppWindow(PW_LIVEVIEW, param) { resize(300, 200); }
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent* event) override { g_sink += event->type(); }
    void Abort() override {}
};

class BenchHost : public UlvoDesktopHost
{
public:
    BenchHost()
    {
        Main.resize(1920, 1080);
        Area = new QWidget(&Main);
        Area->resize(1920, 1040);
        SetDesktopHost(this);
    }
    ~BenchHost() override { SetDesktopHost(nullptr); }
    QWidget* GetMainWidget() const override { return const_cast<QWidget*>(&Main); }
    QWidget* GetDesktopArea() const override { return Area; }
    bool IsStandaloneApp() const override { return false; }
    int GetStandaloneAppType() const override { return 0; }
    void RaiseDesktopWin(UlvoBaseWindow* window) override { window->raise(); }
    void OpenDesktopWin(UlvoBaseWindow* window) override { window->show(); }
    UlvoAppEventRelay* GetEventRelay() const override { return nullptr; }
    void ConnectStandaloneButtons(QAbstractButton*, QAbstractButton*, QObject*) override {}

    QWidget Main;
    QWidget* Area;
};

double BestSeconds(DesktopWinMgr& mgr, QWidget* target, const std::vector<QEvent*>& events)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kEvents; ++i)
            mgr.HandleMainEvent(target, events[i % events.size()]);
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchHost host;
    TaskBar bar(&host.Main);
    DesktopWinMgr mgr(&host.Main, &bar);
    mgr.RegisterAppFactory(PW_LIVEVIEW, new AppFactory<BenchWindow>(kWindows));

    // A press far from every window: the hit test runs through the whole stack.
    QMouseEvent move(QEvent::MouseMove, QPointF(1900, 1000), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1900, 1000), QPointF(1900, 1000), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QEvent paint(QEvent::Paint);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QTimerEvent tick(1);
    const std::vector<QEvent*> events{&move, &paint, &move, &tick, &press, &paint, &key, &move};

    mgr.ShowWin(nullptr);
    const double none = BestSeconds(mgr, host.Area, events); // show desktop: every event leaves at once
    for (int i = 0; i < kWindows; ++i)
        mgr.CreateApp(PW_LIVEVIEW, Json::Value());
    const double twenty = BestSeconds(mgr, host.Area, events);
    std::printf("%-44s %12.0f events/s   no window %12.0f events/s   ratio %.2f\n",
                "HandleMainEvent, 20 app windows open", kEvents / twenty, kEvents / none, none / twenty);
    mgr.CloseAllWindows();
    return g_sink == -1 ? 1 : 0;
}

#include "BenchTaskBar.moc"
