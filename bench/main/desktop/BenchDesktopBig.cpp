/*
 * Measures how long the GUI thread is held while the client takes in very large data: message
 * polls, desktop documents, a storm of door-bell calls, one enormous text and oversized icon
 * pictures. A run prepares the test server's answer, sets the client's own code going and, except
 * for the storm, which has its own runner, measures it through MeasureRun with a gap probe and a
 * SIGTERM probe. It then prints one line that sets the figures beside a plain reference and the
 * 200 ms goal. The runs share process-wide state (singletons, the server's fixtures, the peak of
 * resident memory), so they go one after another and tidy up what they opened.
 */
#include "BenchDesktopBig.h"

#include "BenchMemory.h"
#include "BenchPushStorms.h"
#include "BenchTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/ShortcutIcon.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/TaskQueue/TaskBasePanel.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "tests/main/desktop/PushStormRows.h"
#include "tests/main/desktop/StorePushStormRows.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QApplication>
#include <QChildEvent>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QScrollArea>
#include <QThreadPool>

#include <cstdio>
#include <functional>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {
// The limit of one wait for done(). A run that reaches it is not aborted: its figures are still
// taken and finished stays false, which keeps the printed goal from being met.
constexpr int kDesktopWaitMs = 120000;
// The loop turns this long after the event measured, for the work it left queued.
constexpr int kLoopAfterMs = 500;

// The locale is fixed to English so that the printed line reads the same on any machine: 100000
// gives "100,000".
QString Thousands(int n)
{
    return QLocale(QLocale::English).toString(n);
}

// Both times are the largest single value seen during a run, not sums. They are filled in even
// when the wait gave up, so read them together with finished.
struct Figures
{
    double gapMs = 0;
    double sigtermMs = 0;
    bool finished = false;
};

// From start() until done() holds and the loop has turned a while longer, with both probes on.
Figures MeasureRun(UlvoSignalProbe& sigterms, const std::function<void()>& start, const std::function<bool()>& done)
{
    // Both probes start before start() is called, so work that start() does synchronously counts
    // as a gap too, not only what it leaves for the event loop.
    UlvoGapProbe gaps;
    gaps.Start();
    sigterms.Start();
    start();
    Figures figures;
    figures.finished = PushStormWait(done, kDesktopWaitMs);
    // A condition that never holds makes this wait last its whole time. It matters for callers
    // whose done() is true at once, such as the teardown: these turns are then all the loop gets
    // under the probes.
    PushStormWait([] { return false; }, kLoopAfterMs);
    figures.gapMs = gaps.LargestMs();
    figures.sigtermMs = sigterms.StopLargestMs();
    return figures;
}

// The GUI thread's time to parse the text, best of three: what a reply costs at the least
// wherever it is read.
double PlainParseMs(const QByteArray& text)
{
    // Converted once, outside the clock, so that the rounds time the parser alone.
    // PlainParseOnceMs differs here: its conversion falls inside the timed span.
    const std::string body = text.toStdString();
    double best = 1e18;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer clock;
        clock.start();
        Json::Value root;
        Parse(body, root, false);
        // Read while root is still alive, so freeing the tree at the end of the round is not
        // counted. Nanoseconds become milliseconds: 2,500,000 ns gives 2.5.
        best = qMin(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

// Counts the widgets made in the message list.
class ChildCount : public QObject
{
public:
    // Counts from its construction on. The filter only sees events of the watched object itself,
    // so widgets made deeper inside a new panel do not raise the count.
    explicit ChildCount(QObject* watched) { watched->installEventFilter(this); }
    int made = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // ChildAdded can arrive while the child is still being constructed, when a qobject_cast to
        // its final class would fail. isWidgetType() is already valid then, which is why the count
        // goes by it.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++made;
        // False lets the event go on to the list, which must behave as it does without the
        // counter.
        return false;
    }
};

// Row i of a made-up message list, its id and time both rising by 1001 per row so that no two rows
// share either: i = 2 gives id 2003 and time 3002.
QJsonObject TaskMessage(int i)
{
    return QJsonObject{{"hbId", 0},
                       {"id", 1 + i * 1001},
                       {"logKey", "cam_disconnected"},
                       {"time", 1000 + i * 1001},
                       {"hasRead", true},
                       {"grpType", 2},
                       {"param1", "Camera"}};
}

void CloseCallPopUps()
{
    // allWidgets() hands out a copy of the list, in which a pop-up's children may stand as well.
    // Deleting at once could leave dangling pointers further on in the loop, so the pop-ups are
    // only marked here and deleted after it.
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<IntercomAnimatedPanel*>(widget))
            widget->deleteLater();
    // Runs the marked deletions now; without it they would wait for the event loop and fall into
    // the next measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Polls the task queue twice for each size: the first poll brings the messages in, the second
// brings the same ones again, which shows what a poll without news costs. The panels made in the
// list are counted separately for the two.
void RunTaskQueueMessages(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    TaskQueue* window = TaskQueue::Instance();
    TaskWorker* worker = TaskQueueMgr::Instance()->GetWorker();
    Json::Value nothing;
    Parse(R"({"blCMSLosthost":false,"localCamCnt":0,"nonRecMode":false,"recServerMask":false,"msgqueue":[]})", nothing,
          false);
    // A reply without messages. It is put through the window's own slot before each size and at
    // the end, so that the messages of one size do not stay on into the next count.
    const JsonValuePtr empty = JsonValuePtr::create(nothing);
    for (int messages : {10000, 100000}) {
        QJsonObject data{{"blCMSLosthost", false},
                         {"localCamCnt", 0},
                         {"nonRecMode", false},
                         {"recServerMask", false},
                         {"camNonRecCnt", 0},
                         {"taskqueue", QJsonArray()},
                         {"msgqueue", QJsonArray{TaskMessage(0)}}};
        // Clears what an earlier run or size scripted, before the new fixture is set; the other
        // order would wipe the fixture just made.
        server.Control(QStringLiteral("reset"), QJsonObject());
        // The fixture holds a single message, and the script after it asks the server to grow
        // msgqueue to the wanted number of rows. That spares sending 100,000 rows through the
        // control call.
        server.Control(QStringLiteral("fixture"),
                       QJsonObject{{"api", "ULVO.Tarnwatch.TaskQueue"},
                                   {"method", "List"},
                                   {"reply", QJsonObject{{"success", true}, {"data", data}}}});
        server.Control(QStringLiteral("script"), QJsonObject{{"api", "ULVO.Tarnwatch.TaskQueue"},
                                                             {"method", "List"},
                                                             {"grow", QJsonObject{{"member", "msgqueue"},
                                                                                  {"rows", messages},
                                                                                  {"ids", QJsonArray{"id", "time"}}}}});
        // The same reply as its text, for the reference.
        QJsonArray all;
        for (int i = 0; i < messages; ++i)
            all.append(TaskMessage(i));
        // Replaced only after the fixture was sent, so the full list goes into the reference text
        // and not to the server.
        data["msgqueue"] = all;
        const QByteArray text =
            QJsonDocument(QJsonObject{{"success", true}, {"data", data}}).toJson(QJsonDocument::Compact);
        const double plain = PlainParseMs(text);

        window->SlotCheckUpdateDone(empty, JsonValuePtr::create());
        window->show();
        QWidget* list = window->findChild<QScrollArea*>()->widget();
        // Declared before context, and so destroyed after it: the connection ends with context
        // while the counter it refers to still exists. The other runs keep the same order for
        // their flags.
        int replies = 0;
        QObject context;
        QObject::connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigGetTaskQueueMsg, &context,
                         [&replies] { ++replies; });
        const auto poll = [&] {
            // The count before this poll is kept because replies runs on over both polls. The
            // second one starts at 1 and is done at 2; a test for "more than 0" would end it
            // before its reply came.
            const int before = replies;
            return MeasureRun(
                sigterms, [worker] { worker->SlotQueryTaskQueueList(); }, [&] { return replies > before; });
        };
        ChildCount first(list);
        const Figures one = poll();
        // The first counter is taken off before the second poll, so that first.made still holds
        // the first poll's panels alone when it is printed.
        list->removeEventFilter(&first);
        const int shown = window->GetKeys().size();
        ChildCount second(list);
        const Figures again = poll();
        list->removeEventFilter(&second);
        // The goal takes the worse of the two polls, while the ratio sets only the first against
        // the plain parse. With gaps of 120 and 230 ms the goal is not met, although the first
        // poll alone would meet it.
        std::printf("task-queue poll of %s messages   gap %8.1f ms  SIGTERM waited %7.1f ms  panels built %d, "
                    "listed %d%s   | the next poll of the same: gap %.1f ms, panels built %d   plain parse %8.1f ms   "
                    "ratio %.3f   goal gap <= 200 ms: %s\n",
                    qPrintable(Thousands(messages)), one.gapMs, one.sigtermMs, first.made, shown,
                    one.finished && again.finished ? "" : " (not finished)", again.gapMs, second.made, plain,
                    one.gapMs / plain, one.finished && qMax(one.gapMs, again.gapMs) <= 200 ? "met" : "not met");
        std::fflush(stdout);
    }
    window->hide();
    window->SlotCheckUpdateDone(empty, JsonValuePtr::create());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// A desktop as the client's main window holds it, with the apps its shortcuts open.
struct BenchDesktop
{
    // The members are initialised in the order of their declaration, and each needs the one
    // before: the manager is given the bar, and settings and desktop are asked of the manager.
    // Keep that order when adding a member.
    explicit BenchDesktop(QWidget* main)
        : bar(new TaskBar(main)), mgr(new DesktopWinMgr(main, bar)), settings(mgr->GetUserSettingMgr()),
          desktop(mgr->GetDesktop())
    {
        RegisterAppFactories(mgr);
        // The check is global and holds a plain pointer to this manager. The caller has to reset
        // it with SetAppFactoryCheck(nullptr) before Destroy(), or it would reach into a deleted
        // manager.
        SetAppFactoryCheck([m = mgr](int appType) { return m->HasAppFactory(appType); });
        desktop->resize(main->size());
        desktop->show();
    }
    // There is no destructor that does this, so that the caller can choose the moment and even
    // measure it. To be called exactly once, as the pointers are not cleared.
    void Destroy()
    {
        // The manager goes first because it was given the bar when it was made.
        delete mgr;
        delete bar;
    }
    TaskBar* bar;
    DesktopWinMgr* mgr;
    UserSettingMgr* settings;
    Desktop* desktop;
};
} // namespace

// Loads a personal desktop document of 1,000, 10,000 and 100,000 shortcuts into a fresh desktop
// for each size, from the settings request until the settings report themselves loaded.
void RunDesktopDocuments(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    QWidget* main = GetHostMainWidget();
    for (int shortcuts : {1000, 10000, 100000}) {
        QJsonArray items;
        for (int i = 0; i < shortcuts; ++i)
            items.append(QJsonObject{{"className", "ULVO.TQ.App.Liveview.Instance"},
                                     {"title", QStringLiteral("Camera %1").arg(i)}});
        const QJsonObject document{{"Desktop", QJsonObject{{"ShortcutItems", items}}}};
        server.Control(QStringLiteral("reset"), QJsonObject());
        server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}});
        const QByteArray text = QJsonDocument(QJsonObject{{"success", true}, {"data", QJsonObject{{"data", document}}}})
                                    .toJson(QJsonDocument::Compact);
        const double plain = PlainParseMs(text);

        BenchDesktop site(main);
        UserSettingMgr* settings = site.settings;
        Desktop* desktop = site.desktop;
        bool loaded = false;
        QObject context;
        // After the window manager's own slot, which builds the desktop.
        QObject::connect(settings, &UserSettingMgr::SigUserSettingLoaded, &context, [&loaded] { loaded = true; });
        const Figures figures = MeasureRun(
            sigterms,
            [settings] {
                // Queued, so start() returns at once and the load begins inside the turning event
                // loop, as part of what the probes watch there.
                QMetaObject::invokeMethod(settings, &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
            },
            [&loaded] { return loaded; });
        // The icons and the loaded state are read before Destroy(), which deletes the objects they
        // come from.
        const int icons = desktop->GetIcons().size();
        const bool refused = !settings->IsLoaded();
        std::printf("desktop document of %s shortcuts   gap %8.1f ms  SIGTERM waited %7.1f ms  icons %d%s%s   "
                    "plain parse %8.1f ms   ratio %.3f   goal gap <= 200 ms: %s\n",
                    qPrintable(Thousands(shortcuts)), figures.gapMs, figures.sigtermMs, icons,
                    refused ? " (refused: the defaults serve, nothing is saved)" : "",
                    figures.finished ? "" : " (not finished)", plain, figures.gapMs / plain,
                    figures.finished && figures.gapMs <= 200 ? "met" : "not met");
        std::fflush(stdout);
        // Reset ahead of Destroy() because the check still holds the manager's pointer.
        SetAppFactoryCheck(nullptr);
        site.Destroy();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// The text of a "Load" reply whose desktop holds groups of members shortcuts each, as the test
// server makes it ("shortcut_groups").
QByteArray GroupedDocumentText(int groups, int members)
{
    std::string text = R"({"success":true,"data":{"data":{"Desktop":{"ShortcutItems":[)";
    // An estimate of the final size, to avoid repeated growing and copying; the string still grows
    // if it falls short. The factors are widened first so that the product is computed in size_t:
    // 10,000 groups of 200 reserve about 112 MB.
    text.reserve(size_t(groups) * size_t(members) * 56 + 64);
    for (int g = 0; g < groups; ++g) {
        // The comma goes before every element but the first, which keeps the JSON free of a
        // trailing one.
        text += g ? "," : "";
        text += R"({"className":"ULVO.UXB.VirtualGroup","title":"Group )" + std::to_string(g) + R"(","subItems":[)";
        for (int m = 0; m < members; ++m) {
            text += m ? "," : "";
            // Titles number the shortcuts through all groups: with 200 members, member 3 of group
            // 2 is called 403.
            text += R"({"className":"ULVO.TQ.App.Log.Instance","title":")" + std::to_string(g * members + m) + R"("})";
        }
        text += "]}";
    }
    text += "]}}}}";
    return QByteArray::fromStdString(text);
}

// The GUI thread's time to parse the text once: a document of millions of shortcuts is
// gigabytes as a tree, parsed three times it would be the run's largest cost.
double PlainParseOnceMs(const QByteArray& text)
{
    QElapsedTimer clock;
    clock.start();
    Json::Value root;
    Parse(text.toStdString(), root, false);
    return clock.nsecsElapsed() / 1e6;
}
} // namespace

// Takes a grouped desktop document through its whole life, with a measurement each for the load,
// the save at closing and the teardown. The server makes the document itself from the two numbers,
// so it need not be sent to it.
void RunGroupedDesktopDocuments(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    QWidget* main = GetHostMainWidget();
    // A document at the whole bound, then two past it.
    const std::pair<int, int> cases[] = {{100, 199}, {2500, 200}, {10000, 200}};
    for (const auto& [groups, members] : cases) {
        // A group counts as a shortcut besides its members: 100 groups of 199 make 20,000, and
        // 10,000 groups of 200 make 2,010,000.
        const int shortcuts = groups * (members + 1);
        server.Control(QStringLiteral("reset"), QJsonObject());
        server.Control(QStringLiteral("personal-settings"),
                       QJsonObject{{"shortcut_groups", QJsonObject{{"groups", groups}, {"members", members}}}}, nullptr,
                       120000);
        // Reset for each case, or the peak of a larger earlier one would show through. The printed
        // peak is the whole process's, not a growth over a starting value.
        ResetPeakMemory();

        BenchDesktop site(main);
        UserSettingMgr* settings = site.settings;
        Desktop* desktop = site.desktop;
        bool loaded = false;
        bool applied = false;
        QObject context;
        QObject::connect(settings, &UserSettingMgr::SigUserSettingLoaded, &context, [&loaded] { loaded = true; });
        QObject::connect(settings, &UserSettingMgr::SigSettingsApplied, &context, [&applied] { applied = true; });
        const Figures load = MeasureRun(
            sigterms,
            [settings] {
                QMetaObject::invokeMethod(settings, &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
            },
            [&loaded] { return loaded; });
        const int icons = desktop->GetIcons().size();
        const bool refused = !settings->IsLoaded();
        // The close as at a logout: the last save, whose answer the logout waits for, then the
        // window manager goes.
        QElapsedTimer toApplied;
        toApplied.start();
        // Stays at -1, and is printed so, when the settings were never reported as applied.
        double appliedMs = -1;
        const Figures close = MeasureRun(
            sigterms,
            [settings] {
                QMetaObject::invokeMethod(settings, &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
            },
            [&] {
                // Noted the first time the wait finds the flag set, so the figure leaves out the
                // turns MeasureRun adds afterwards. It is as fine as the wait's checks are
                // frequent.
                if (applied && appliedMs < 0)
                    appliedMs = toApplied.nsecsElapsed() / 1e6;
                return applied;
            });
        SetAppFactoryCheck(nullptr);
        // The deletion runs synchronously inside start(), so its whole length counts as a gap.
        // Nothing has to be waited for, hence a done() that is true at once.
        const Figures teardown = MeasureRun(
            sigterms, [&site] { site.Destroy(); }, [] { return true; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double peak = PeakResidentMiB();
        // After the run, whose peak it would otherwise hold.
        const double plain = PlainParseOnceMs(GroupedDocumentText(groups, members));
        // The worst of the three phases decides: gaps of 40, 150 and 90 ms are judged as 150.
        const double gap = qMax(load.gapMs, qMax(close.gapMs, teardown.gapMs));
        const double sigterm = qMax(load.sigtermMs, qMax(close.sigtermMs, teardown.sigtermMs));
        std::printf("desktop document of %s shortcuts (%s groups of %d)   load gap %8.1f ms  close gap %8.1f ms  "
                    "teardown gap %8.1f ms  SIGTERM waited %7.1f ms  icons %d%s  logout may go after %.1f ms  "
                    "peak %.0f MiB   plain parse %8.1f ms   ratio %.3f   goal gap <= 200 ms, SIGTERM <= 1000 ms: %s\n",
                    qPrintable(Thousands(shortcuts)), qPrintable(Thousands(groups)), members, load.gapMs, close.gapMs,
                    teardown.gapMs, sigterm, icons, refused ? " (refused: the defaults serve, nothing is saved)" : "",
                    appliedMs, peak, plain, gap / plain,
                    load.finished && close.finished && gap <= 200 && sigterm <= 1000 ? "met" : "not met");
        std::fflush(stdout);
    }
}

// Sends one door-bell call and then a storm of them, and compares the pop-ups, snapshot requests
// and sounds each led to. The single call shows what one costs by itself.
void RunDoorBellStorm(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    constexpr int kCameras = 20000;
    constexpr int kCalls = 10000;
    // 10,000 calls over 10,000 ms make 1,000 a second. The printed line has that rate as fixed
    // text, so change it together with these constants.
    constexpr int kSpreadMs = 10000;
    const std::unique_ptr<PushStormSite> site = MakeBenchStormSite(server);
    const std::unique_ptr<PushStormRow> row = MakeDoorBellStormRow(kCameras);
    if (!row->Open(*site)) {
        std::printf("door-bell calls not measured (the site did not load)\n");
        row->Close();
        return;
    }
    struct Counts
    {
        int snapshots = 0;
        int sounds = 0;
    };
    // The site's counts run on over the whole test, so they are taken at three moments and
    // subtracted. Readings of 5, 6 and 9 mean 1 request for the single call and 3 for the storm.
    const auto counts = [&site] {
        return Counts{
            site->CountRequests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetSnapshot")),
            site->CountRequests(QStringLiteral("ULVO.Tarnwatch.AudioPattern"), QStringLiteral("PlayPattern"))};
    };
    const Counts start = counts();
    const PushStormFigures one = RunPushStorm(*row, *site, sigterms, 1, 0, 2500);
    const Counts afterOne = counts();
    // Removes the single call's pop-up, so that the storm starts with none on the screen.
    CloseCallPopUps();
    const PushStormFigures storm = RunPushStorm(*row, *site, sigterms, kCalls, kSpreadMs, 2500);
    const Counts afterStorm = counts();
    // The same pushes in the same time through a plain loop, as the reference. Taken before
    // Close(), since the pushes come from the row.
    const double plain = PlainStormGapMs([&row](int i) { return row->Push(i); }, kCalls, kSpreadMs);
    row->Close();
    std::printf("door-bell calls %s at 1,000 a second on %s cameras   pop-ups %d  GetSnapshot %d  PlayPattern %d  "
                "gap %7.1f ms  SIGTERM wait %7.1f ms   | one call: pop-ups %d  GetSnapshot %d  PlayPattern %d  "
                "gap %.1f ms   (the calls took %.0f ms)   plain loop gap %.1f ms   goal gap <= 200 ms: %s\n",
                qPrintable(Thousands(kCalls)), qPrintable(Thousands(kCameras)), storm.rebuilds,
                afterStorm.snapshots - afterOne.snapshots, afterStorm.sounds - afterOne.sounds, storm.gapMs,
                storm.sigtermMs, one.rebuilds, afterOne.snapshots - start.snapshots, afterOne.sounds - start.sounds,
                one.gapMs, storm.stormMs, plain, storm.gapMs <= 200 ? "met" : "not met");
    std::fflush(stdout);
}

// Polls a task queue whose one message has a text of 63 MiB, then shows a panel of the same text
// directly as the reference. The longest text found in the window tells how much of it was kept.
void RunLongTextMessage(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    // 63 << 20 is 66,060,288 characters. Each takes one byte in the reply but two in a QString, so
    // every separate copy in memory costs about 126 MiB. The printed line names the size as fixed
    // text.
    constexpr int kTextBytes = 63 << 20;
    QJsonObject message = TaskMessage(0);
    message["logKey"] = QString(kTextBytes, QLatin1Char('k'));
    message["time"] = 1700000000;
    const QJsonObject data{{"blCMSLosthost", false},         {"localCamCnt", 0},  {"nonRecMode", false},
                           {"recServerMask", false},         {"camNonRecCnt", 0}, {"taskqueue", QJsonArray()},
                           {"msgqueue", QJsonArray{message}}};
    server.Control(QStringLiteral("reset"), QJsonObject());
    server.Control(QStringLiteral("fixture"), QJsonObject{{"api", "ULVO.Tarnwatch.TaskQueue"},
                                                          {"method", "List"},
                                                          {"reply", QJsonObject{{"success", true}, {"data", data}}}});
    TaskQueue* window = TaskQueue::Instance();
    TaskWorker* worker = TaskQueueMgr::Instance()->GetWorker();
    window->show();
    int replies = 0;
    QObject context;
    QObject::connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigGetTaskQueueMsg, &context, [&replies] { ++replies; });
    ResetPeakMemory();
    // The texts built above are already part of this value, so the peak minus it is only what the
    // poll added: 400 before and 520 at the peak give +120 MiB.
    const double before = ResidentMiB();
    const Figures ours = MeasureRun(
        sigterms, [worker] { worker->SlotQueryTaskQueueList(); }, [&replies] { return replies > 0; });
    const double oursPeak = PeakResidentMiB() - before;
    int shownChars = 0;
    // Stays 0 when no panel is listed.
    for (const QString& key : window->GetKeys())
        if (TaskBasePanel* panel = window->GetPanel(key))
            shownChars = qMax(shownChars, panel->GetTaskInfo().text.size());
    window->hide();

    // The reference: the panel of the uncut text, as a reply read whole gave it.
    TaskQueueMsgInfo info;
    // Built outside the measurement, so the reference holds only the making and showing of the
    // panel.
    info.text = QString(kTextBytes, QLatin1Char('k'));
    info.grpType = 2;
    ResetPeakMemory();
    const double refBefore = ResidentMiB();
    std::unique_ptr<TaskBasePanel> uncut;
    const Figures reference = MeasureRun(
        sigterms,
        [&uncut, &info] {
            uncut = std::make_unique<TaskBasePanel>(info, nullptr);
            uncut->show();
        },
        [] { return true; });
    const double refPeak = PeakResidentMiB() - refBefore;
    // Freed after both reference figures were taken, so its deletion counts in neither.
    uncut.reset();
    std::printf("task-queue message of a 63 MB logKey   gap %8.1f ms  SIGTERM waited %7.1f ms  peak +%.0f MiB  "
                "text shown %d chars%s   | the panel of the uncut text: gap %8.1f ms  SIGTERM waited %7.1f ms  "
                "peak +%.0f MiB   ratio %.3f   goal gap <= 200 ms: %s\n",
                ours.gapMs, ours.sigtermMs, oursPeak, shownChars, ours.finished ? "" : " (not finished)",
                reference.gapMs, reference.sigtermMs, refPeak, ours.gapMs / qMax(reference.gapMs, 0.001),
                ours.finished && ours.gapMs <= 200 ? "met" : "not met");
    std::fflush(stdout);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {
// One flat grey, which compresses to a small file while its decoding still needs every pixel:
// 4,096 x 4,096 are 16,777,216 bytes in this format.
QByteArray GreyPng(int side)
{
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// `count` plain decodes of the picture at its own size on the pool at once: the memory that
// decodes under way hold with no budget and no bound.
Figures PlainDecodes(UlvoSignalProbe& sigterms, const QByteArray& picture, int count, double* peakMiB)
{
    ResetPeakMemory();
    const double before = ResidentMiB();
    // Shared with the tasks, because one still running when the wait gives up would otherwise
    // count down a variable that is gone.
    auto left = std::make_shared<std::atomic<int>>(count);
    const Figures figures = MeasureRun(
        sigterms,
        [&] {
            // Each task takes the picture by value, which for a QByteArray shares the bytes rather
            // than copying them. The pool runs no more tasks together than it has threads for; the
            // others queue.
            for (int i = 0; i < count; ++i)
                QThreadPool::globalInstance()->start([picture, left] {
                    QBuffer buffer;
                    buffer.setData(picture);
                    buffer.open(QIODevice::ReadOnly);
                    QImageReader reader(&buffer);
                    QImage image = reader.read();
                    // Counted down after the read, while the image is still held, so done() cannot
                    // see zero before the last decode ended.
                    --*left;
                });
        },
        [left] { return left->load() == 0; });
    *peakMiB = PeakResidentMiB() - before;
    return figures;
}
} // namespace

// Makes 32 shortcut icons of one server picture for each side, and sets the memory they take at
// their peak against that of plain decodes.
void RunHugeIcons(BenchTestServer& server, UlvoSignalProbe& sigterms)
{
    constexpr int kIcons = 32;
    QWidget* main = GetHostMainWidget();
    // 4,096: an icon at its bound, decoded; 16,384: a plan at the side bound, refused for an icon.
    for (int side : {4096, 16384}) {
        server.Control(QStringLiteral("reset"), QJsonObject());
        // The server's picture: a real one at the icon bound, a header declaring the side bound
        // over a few pixels past it (the decoder is never reached).
        QJsonObject fixture{{"path", "/icons/plan.png"}, {"handler", "solid_png"}, {"width", side}, {"height", side}};
        // The file then really holds 16 x 16 pixels and only its header claims 16,384 x 16,384, so
        // the server need not make the large picture.
        if (side > 4096) {
            fixture["width"] = 16;
            fixture["height"] = 16;
            fixture["declare_width"] = side;
            fixture["declare_height"] = side;
        }
        server.Control(QStringLiteral("fixture"), fixture);
        ResetServerImageDecodePeaks();
        ResetPeakMemory();
        const double before = ResidentMiB();
        std::vector<std::unique_ptr<ShortcutIcon>> icons;
        // Settled means that every icon shows some image and no decode is under way. Both are
        // needed: a box may be filled while other decodes still run, and nothing may be under way
        // before a box has its image.
        const auto settled = [&icons] {
            for (const auto& icon : icons)
                if (!icon->GetImageBox() || icon->GetImageBox()->GetImage().isNull())
                    return false;
            return ServerImageBytesUnderWay() == 0;
        };
        const Figures ours = MeasureRun(
            sigterms,
            [&] {
                for (int i = 0; i < kIcons; ++i)
                    icons.push_back(std::make_unique<ShortcutIcon>(
                        main, PW_EMAP,
                        [] {
                            Json::Value record;
                            Parse(R"({"className": "ULVO.TQ.App.Emap.Instance", "title": "Plan",
                                "icon": "/icons/plan.png", "param": {"blIconPathInModule": false,
                                "iconError": {"SZ_1X": "/emap/icon_shortcut_emap_error.png"}}})",
                                  record, false);
                            return record;
                        }(),
                        136, 116, false));
            },
            settled);
        const double oursPeak = PeakResidentMiB() - before;
        // Read before the reference runs, and reset for each side above, so these tell of this
        // side's icons only.
        const qint64 underWay = ServerImagePeakBytesUnderWay();
        const qint64 largest = ServerImageLargestDecodedPixels();
        icons.clear();
        // Lets what the icons left on the pool finish and then delivers the events it posted, so
        // that neither falls into the reference's time or memory.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        // The reference: every decode at once for the icon bound; one for the side bound, whose
        // decode holds a gigabyte of the machine's memory as it is.
        const int plainCount = side > 4096 ? 1 : kIcons;
        const QByteArray picture = GreyPng(side);
        // The lower limit in the printed ratio keeps it from dividing by zero should the reference
        // show no growth.
        double plainPeak = 0;
        const Figures plain = PlainDecodes(sigterms, picture, plainCount, &plainPeak);
        std::printf("%d e-map shortcut icons of %d x %d PNG   gap %8.1f ms  SIGTERM waited %7.1f ms  peak +%.0f MiB  "
                    "decodes under way at most %.0f MiB, the largest %lld pixels%s   | %d plain decode%s at their "
                    "size at once: gap %.1f ms  peak +%.0f MiB   ratio of peaks %.3f   goal gap <= 200 ms: %s\n",
                    kIcons, side, side, ours.gapMs, ours.sigtermMs, oursPeak, underWay / 1048576.0, largest,
                    ours.finished ? "" : " (not finished)", plainCount, plainCount > 1 ? "s" : "", plain.gapMs,
                    plainPeak, oursPeak / qMax(plainPeak, 0.001),
                    ours.finished && ours.gapMs <= 200 ? "met" : "not met");
        std::fflush(stdout);
    }
}
