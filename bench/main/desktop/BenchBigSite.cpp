// The client on the big site (the demo grown to 100,000 cameras and every list to the size the
// product supports, tests/server/demo/big_site.py), as its test runs it (tests/main/desktop/
// BigSiteRun.h), in the optimised tree: logged in through the login window, every app of the module
// list opened and closed in turn while every push kind storms (and the e-map editor, the User app's
// privilege profile editor, the Log app's filter pop-up and the live view's alert management
// window, on the big site with its settings list at its largest), the user's logout (the click
// to the login window shown, its longest GUI turn), then the program (the tarnclient
// beside this benchmark's tree) ended by SIGTERM at moments of a session on the big site, against
// the goal of 1 s with the logout sent.
// The client draws through an X server of the benchmark's own (Xvfb), and each phase of an app's
// run (the click to its window built, its first load shown, its use, its close) is measured twice:
// by a meter inside the process (the longest turn of the GUI thread) and from outside it, as a
// user feels it, by a probe process that pings the client's window through the window system every
// 100 ms and times the answer, which the client gives from the same event loop as a click's. Each
// app's figures stand beside the same app's on the normal demo site in the same run (the
// reference) and their ratio, against the goal of no stop over 200 ms after login.
//   bench_big_site [--cores LIST] [--apps NAME,...] [--no-probe] [--no-storm] [--no-sigterm]
//                  [--no-reference] [--only-sigterm] [--together SECONDS]
// --cores pins the benchmark and all it starts (the demo server, the X server, the probe, the
// SIGTERM rows' clients) to those cores ("13,14", "11-14"); --no-probe draws offscreen, unprobed.
// With --together the apps are opened one after the other and left open on the big site, and
// the longest GUI gap (and answer to the probe) is measured while every push kind storms at
// 1,000 a second for that long, beside the same apps open as long without a storm; then they are
// closed.
// A GUI thread stopped for 60 s is reported with its stack (gdb) and ends the run.
#include "BenchBigSiteEditors.h"
#include "BenchDisplay.h"
#include "BenchGuiRun.h"
#include "BenchTestServer.h"
#include "BigSiteProbeTable.h"
#include "BigSiteUserSteps.h"
#include "OutsidePingProbe.h"
#include "tests/main/desktop/BigSiteRun.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/UlvoApplication.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sched.h>
#include <ctime>
#include <utility>

namespace {

const char kPassword[] = "bench-big-site";
constexpr int kLoadMs = 600000;
constexpr int kFrozenMs = 60000;
constexpr int kSigtermMs = 30000;
constexpr double kGapGoalMs = 200;
constexpr double kSigtermGoalMs = 1000;
constexpr double kHeldGoalMs = 1000;
constexpr int kStormPushes = 900;
constexpr int kStormPerSecond = 300;
// As often as a window manager's ping, ten times a second: a stop of the GUI thread longer than
// this is seen by at least one ping.
constexpr int kPingIntervalMs = 100;

class BenchSite : public BigSiteServer
{
public:
    explicit BenchSite(const QStringList& extra)
        : m_server(QStringList{"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-password", kPassword} +
                   extra)
    {
    }
    bool Start() { return m_server.Start(kLoadMs) > 0; }
    int Port() const override { return m_server.Port(); }
    QJsonValue Control(const QString& name, const QJsonValue& body) override
    {
        QJsonObject answer;
        if (!m_server.Control(name, body, &answer, 120000))
            return QJsonValue();
        return answer;
    }
    int CountRequests(const QString& api, const QString& method) override
    {
        return Control(QStringLiteral("big-site-requests"), QJsonObject{{"api", api}, {"method", method}})
            .toObject()
            .value(QStringLiteral("count"))
            .toInt();
    }

private:
    BenchTestServer m_server;
};

// A small request sent every 200 ms while an app opens and loads: the longest any of them waited
// for its answer. A request held behind the reading of another app's reply waits that long. One
// still unanswered when the app was closed counts as waiting until then, so the figure is bounded
// by the app's own bounded open and close.
class SmallRequestProbe : public QObject
{
public:
    SmallRequestProbe()
    {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &SmallRequestProbe::Send);
        m_timer.start(200);
        Send();
    }
    qint64 LongestMs() const
    {
        qint64 longest = m_longestMs;
        for (qint64 sent : m_waiting)
            longest = std::max(longest, m_clock.elapsed() - sent);
        return longest;
    }

private:
    void Send()
    {
        const qint64 sent = m_clock.elapsed();
        m_waiting.insert(sent);
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Info"), QStringLiteral("GetInfo"), 6, 0, Json::Value(),
                   DestructiblePtr(new TqJson::DestructibleJson(Json::Value(Json::Int64(sent)))),
                   MakeCustomCallback(this, &SmallRequestProbe::Answered));
    }
    void Answered(bool, const Json::Value&, DestructiblePtr custom)
    {
        const auto* sent = dynamic_cast<const TqJson::DestructibleJson*>(custom.data());
        if (!sent)
            return;
        m_waiting.remove(sent->Value.asInt64());
        m_longestMs = std::max(m_longestMs, m_clock.elapsed() - sent->Value.asInt64());
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    QSet<qint64> m_waiting;
    qint64 m_longestMs = 0;
};

// The CPU time of the calling thread (the GUI thread: the client's, with the meter's own turns).
qint64 GuiThreadCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

// One site's run: every app opened and closed in turn in one logged-in window.
struct SiteRun
{
    bool loggedIn = false;
    qint64 loginMs = 0;
    qint64 loginGapMs = 0;
    qint64 loginFrom = 0;
    qint64 loginTo = 0;
    qint64 sessionTo = 0;
    QList<int> apps;
    QMap<int, BigSiteAppFigures> figures;
    // By type, the longest wait of a small request sent while the app opened, loaded and closed.
    QMap<int, qint64> heldMs;
    // By type, the CPU time the GUI thread spent from the app's opening to its close.
    QMap<int, qint64> cpuMs;
    // By type, what a user does inside the open app beyond its first load (the Log app's filter).
    QMap<int, BigSiteStepFigures> use;
    EmapEditorFigures emapEditor;
    ProfileEditorFigures profileEditor;
    bool alertManagement = false;
    BigSiteAppFigures alerts;
    BigSiteStepFigures alertsLiveView;
    // What the run did when, for naming the moment of a long answer to the outside probe.
    QList<QPair<qint64, QString>> marks;
    // When the benchmark itself held the GUI thread (the largest alert settings written out).
    QList<QPair<qint64, qint64>> benchOwn;
    // The logout at the session's end: the click to the login window shown, its longest GUI turn.
    bool loggedOut = false;
    qint64 logoutMs = 0;
    qint64 logoutGapMs = 0;
    qint64 logoutFrom = 0;
    qint64 logoutTo = 0;
    void Mark(const QString& what) { marks.append({BigSiteStepNow(), what}); }
};

// The user's Logout (the desktop's logout, as its menu asks) metered from the click to the
// login window shown: what the session's end costs the GUI thread, the stores emptied with it.
void LogOut(MainDialog* dialog, SiteRun& run)
{
    BigSiteMeter::SetWatchdogLabel("bench_big_site, logging out");
    BigSiteMeter meter;
    run.logoutFrom = BigSiteStepNow();
    meter.Run([dialog] { dialog->SlotUserLogout(); });
    LoginWindow* login = dialog->GetLoginWindow();
    run.loggedOut = meter.Wait(
        [login] { return login && login->isVisible() && login->windowHandle() && login->windowHandle()->isExposed(); },
        kLoadMs);
    run.logoutTo = BigSiteStepNow();
    run.logoutMs = run.logoutTo - run.logoutFrom;
    run.logoutGapMs = meter.longestMs;
    fprintf(stderr, "  logout: %lld ms to the login window, GUI gap %lld ms\n", qlonglong(run.logoutMs),
            qlonglong(run.logoutGapMs));
}

SiteRun OpenEveryApp(BigSiteServer& site, const QList<int>& apps, bool storm, bool largestAlerts)
{
    SiteRun run;
    BigSiteMeter meter;
    BigSiteMeter::SetWatchdogLabel("bench_big_site, logging in");
    QElapsedTimer login;
    login.start();
    run.loginFrom = BigSiteStepNow();
    QPointer<MainDialog> dialog = BigSiteLogIn(site, kPassword, meter, kLoadMs);
    run.loginTo = BigSiteStepNow();
    run.loginMs = login.elapsed();
    run.loginGapMs = meter.longestMs;
    run.loggedIn = !dialog.isNull();
    if (!dialog)
        return run;
    run.Mark(QStringLiteral("the desktop up"));
    for (int type : apps) {
        const QString name = QString::fromStdString(AppTypeToString(type));
        BigSiteMeter::SetWatchdogLabel(QByteArray("bench_big_site, opening ") + AppTypeToString(type).c_str());
        run.Mark(name + QStringLiteral(": starting the storm"));
        if (storm)
            BigSiteStorm(site, kStormPushes, kStormPerSecond);
        run.Mark(name + QStringLiteral(": the storm started"));
        std::function<void(QWidget*)> use;
        if (type == PW_LOG)
            use = [&run](QWidget* window) { run.use[PW_LOG] = OpenLogFilter(window, kLoadMs); };
        {
            const SmallRequestProbe probe;
            const qint64 cpuBefore = GuiThreadCpuMs();
            run.figures[type] = BigSiteOpenAndClose(site, dialog, type, kLoadMs, use);
            run.cpuMs[type] = GuiThreadCpuMs() - cpuBefore;
            run.heldMs[type] = probe.LongestMs();
        }
        run.apps << type;
        const BigSiteAppFigures& f = run.figures[type];
        run.marks << qMakePair(f.clickedAt, name + QStringLiteral(": the click"))
                  << qMakePair(f.builtAt, name + QStringLiteral(": built"))
                  << qMakePair(f.loadedAt, name + QStringLiteral(": loaded"))
                  << qMakePair(f.usedAt, name + QStringLiteral(": used, the close clicked"))
                  << qMakePair(f.closedAt, name + QStringLiteral(": closed"));
        fprintf(stderr, "  %s: %lld ms to its first load, GUI gap %lld ms, a small request waited %lld ms\n",
                AppTypeToString(type).c_str(), qlonglong(f.openMs), qlonglong(std::max(f.openGapMs, f.closeGapMs)),
                qlonglong(run.heldMs[type]));
        if (type == PW_EMAP) {
            BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the e-map editor");
            run.Mark(QStringLiteral("e-map list opened again for its editor"));
            // The storm starts at the click, after the memory before it has settled.
            run.emapEditor = MeasureEmapEditor(dialog, kLoadMs, [&site, storm] {
                if (storm)
                    BigSiteStorm(site, kStormPushes, kStormPerSecond);
            });
            const EmapEditorFigures& e = run.emapEditor;
            run.marks << qMakePair(e.step.clickedAt, QStringLiteral("e-map editor: the click"))
                      << qMakePair(e.step.loadedAt, QStringLiteral("e-map editor: loaded, the close clicked"))
                      << qMakePair(e.step.closedAt, QStringLiteral("e-map editor: closed"));
            run.Mark(QStringLiteral("e-map list closed after its editor"));
            fprintf(stderr,
                    "  the e-map editor: tree filled in %lld ms (cameras %lld, e-maps %lld, doors %lld, I/O modules "
                    "%lld, POS %lld), GUI gap %lld ms, resident %lld MB before, %lld MB at most, %lld MB after "
                    "(settled in %lld ms before, %lld ms after)\n",
                    qlonglong(e.filledMs), qlonglong(e.loadMs[0]), qlonglong(e.loadMs[1]), qlonglong(e.loadMs[2]),
                    qlonglong(e.loadMs[3]), qlonglong(e.loadMs[4]),
                    qlonglong(std::max(e.step.openGapMs, e.step.closeGapMs)), qlonglong(e.rssBeforeMb),
                    qlonglong(e.rssPeakMb), qlonglong(e.rssAfterMb), qlonglong(e.settleBeforeMs),
                    qlonglong(e.settleAfterMs));
        }
        if (type == PW_USER) {
            BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the profile editor");
            if (storm)
                BigSiteStorm(site, kStormPushes, kStormPerSecond);
            run.Mark(QStringLiteral("User app opened again for its profile editor"));
            run.profileEditor = MeasureProfileEditor(dialog, kLoadMs);
            const ProfileEditorFigures& p = run.profileEditor;
            run.marks << qMakePair(p.clickedAt, QStringLiteral("profile editor: the Edit click"))
                      << qMakePair(p.loadedAt, QStringLiteral("profile editor: loaded, a right changed, Save clicked"))
                      << qMakePair(p.savedAt, QStringLiteral("profile editor: saved, the close clicked"))
                      << qMakePair(p.closedAt, QStringLiteral("profile editor: closed"));
            run.Mark(QStringLiteral("User app closed after its profile editor"));
            fprintf(stderr,
                    "  the profile editor (%d cameras): opened in %lld ms, saved in %lld ms; GUI gaps: opening %lld "
                    "ms, save %lld ms, close %lld ms\n",
                    p.cameras, qlonglong(p.openMs), qlonglong(p.saveMs), qlonglong(p.openGapMs), qlonglong(p.saveGapMs),
                    qlonglong(p.closeGapMs));
        }
    }
    if (apps.contains(PW_LIVEVIEW)) {
        BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the live view's alert management");
        run.Mark(QStringLiteral("live view opened for its alert management"));
        const qint64 fixtureFrom = BigSiteStepNow();
        run.alerts = OpenAlertManagement(
            site, dialog, largestAlerts, kLoadMs,
            [&site, storm] {
                if (storm)
                    BigSiteStorm(site, kStormPushes, kStormPerSecond);
            },
            &run.alertsLiveView);
        // Its fixture of 100,000 alert settings is built and written out by the benchmark before
        // the live view opens.
        if (largestAlerts && run.alertsLiveView.clickedAt > fixtureFrom)
            run.benchOwn.append({fixtureFrom, run.alertsLiveView.clickedAt});
        run.marks << qMakePair(run.alerts.clickedAt, QStringLiteral("alert management: the click"))
                  << qMakePair(run.alerts.loadedAt, QStringLiteral("alert management: loaded"))
                  << qMakePair(run.alerts.usedAt, QStringLiteral("alert management: the close clicked"))
                  << qMakePair(run.alerts.closedAt, QStringLiteral("alert management: closed, the live view's close"))
                  << qMakePair(run.alertsLiveView.closedAt, QStringLiteral("live view: closed"));
        run.alertManagement = true;
        fprintf(stderr, "  alert management: %lld ms to its first load, GUI gap %lld ms\n",
                qlonglong(run.alerts.openMs), qlonglong(std::max(run.alerts.openGapMs, run.alerts.closeGapMs)));
    }
    run.sessionTo = BigSiteStepNow();
    if (dialog->IsUserLoggedIn())
        LogOut(dialog, run);
    delete dialog.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

BigSiteProbeRow AppRow(const QString& what, const BigSiteAppFigures& f, const BigSiteStepFigures* use)
{
    BigSiteProbeRow row;
    row.what = what;
    row.ended = f.loaded && f.closed;
    row.phases[0] = {f.buildGapMs, f.clickedAt, f.builtAt};
    row.phases[1] = {f.loaded ? f.loadGapMs : -1, f.builtAt, f.loadedAt};
    qint64 useGap = f.useGapMs;
    if (use) {
        useGap = use->Ended() ? std::max({useGap, use->openGapMs, use->closeGapMs}) : -1;
        row.ended = row.ended && use->Ended();
    }
    row.phases[2] = {useGap, f.loadedAt, f.usedAt};
    row.phases[3] = {f.closed ? f.closeGapMs : -1, f.usedAt, f.closedAt};
    return row;
}

// A window opened inside an open app: its opening and its data shown as one phase.
BigSiteProbeRow StepRow(const QString& what, const BigSiteStepFigures& f)
{
    BigSiteProbeRow row;
    row.what = what;
    row.ended = f.Ended();
    row.phases[1] = {f.openGapMs, f.clickedAt, f.loadedAt};
    row.phases[3] = {f.closeGapMs, f.loadedAt, f.closedAt};
    return row;
}

// The profile editor opened from the User app: its opening and its rows shown as one phase, its
// use a right changed and saved (the save's answer and the lists' reload), its close.
BigSiteProbeRow ProfileEditorRow(const ProfileEditorFigures& f)
{
    BigSiteProbeRow row;
    // Named without its count of cameras, which differs between the sites, so that the normal
    // demo's row is found as its reference.
    row.what = QStringLiteral("User: profile editor (the profile of the most cameras), a right changed and saved");
    row.ended = f.ended;
    row.phases[1] = {f.openGapMs, f.clickedAt, f.loadedAt};
    row.phases[2] = {f.saveGapMs, f.loadedAt, f.savedAt};
    row.phases[3] = {f.closeGapMs, f.savedAt, f.closedAt};
    return row;
}

QList<BigSiteProbeRow> ProbeRows(const SiteRun& run)
{
    QList<BigSiteProbeRow> rows;
    for (int type : run.apps) {
        const QString name = QString::fromStdString(AppTypeToString(type));
        const auto use = run.use.find(type);
        rows << AppRow(name, run.figures[type], use != run.use.end() ? &use.value() : nullptr);
        rows.last().cpuMs = run.cpuMs.value(type, -1);
        if (type == PW_EMAP)
            rows << StepRow(QStringLiteral("e-map editor (Edit of the first map)"), run.emapEditor.step);
        if (type == PW_USER)
            rows << ProfileEditorRow(run.profileEditor);
    }
    if (run.alertManagement) {
        rows << StepRow(QStringLiteral("live view again, for its alert management"), run.alertsLiveView);
        rows << AppRow(QStringLiteral("live view alert management"), run.alerts, nullptr);
    }
    return rows;
}

// The apps left open together while pushes storm, or as long without a storm.
struct TogetherRun
{
    // The longest turn of the GUI thread while they were left open; -1 when the login or an
    // app's first load did not come.
    qint64 gapMs = -1;
    // The span measured (QElapsedTimer::msecsSinceReference), for the outside probe.
    qint64 from = 0;
    qint64 to = 0;
};

// The apps opened in turn and left open, then the longest GUI gap while `perSecond` pushes of
// every kind a second storm for `seconds` (none: the apps only left open as long); the apps are
// closed after.
TogetherRun StormWithAppsOpen(BigSiteServer& site, const QList<int>& apps, int perSecond, int seconds)
{
    TogetherRun together;
    BigSiteMeter meter;
    BigSiteMeter::SetWatchdogLabel("bench_big_site, apps left open");
    QPointer<MainDialog> dialog = BigSiteLogIn(site, kPassword, meter, kLoadMs);
    if (!dialog)
        return together;
    QList<QPointer<UlvoBaseWindow>> windows;
    bool loaded = true;
    for (int type : apps) {
        QPointer<UlvoBaseWindow> window = dialog->GetWinMgr()->CreateApp(type, Json::Value());
        loaded = loaded &&
                 meter.Wait([&window] { return !window || (window->isVisible() && !window->IsMasked()); }, kLoadMs) &&
                 window;
        windows << window;
    }
    meter.Turn(2000);
    meter.longestMs = 0;
    fprintf(stderr, "  %d apps left open, %s for %d s\n", int(apps.size()),
            perSecond > 0 ? "every push kind storming" : "no storm", seconds);
    together.from = BigSiteStepNow();
    if (perSecond > 0)
        BigSiteStorm(site, perSecond * seconds, perSecond);
    meter.Turn(seconds * 1000);
    together.to = BigSiteStepNow();
    if (loaded)
        together.gapMs = meter.longestMs;
    if (perSecond > 0)
        BigSiteStorm(site, 0, 1);
    for (const QPointer<UlvoBaseWindow>& window : windows)
        if (window)
            window->close();
    meter.Turn(500);
    if (dialog->IsUserLoggedIn())
        dialog->SlotUserLogout();
    delete dialog.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return together;
}

// Pins this process, and so every thread and process it starts (the demo server, the X server,
// the probe, the clients of the SIGTERM rows), to the given cores ("13,14", "11-14").
bool PinToCores(const QString& list)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList ends = part.split(QLatin1Char('-'));
        bool firstOk = false, lastOk = true;
        const int first = ends.value(0).toInt(&firstOk);
        const int last = ends.size() > 1 ? ends.value(1).toInt(&lastOk) : first;
        if (!firstOk || !lastOk || first < 0 || last < first || last >= CPU_SETSIZE)
            return false;
        for (int core = first; core <= last; ++core)
            CPU_SET(core, &set);
    }
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList names;
    bool sigterm = true;
    bool reference = true;
    bool appRows = true;
    bool outsideProbe = true;
    bool storm = true;
    int togetherSeconds = 0;
    QString cores;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--apps") && i + 1 < argc)
            names = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--cores") && i + 1 < argc)
            cores = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--no-sigterm"))
            sigterm = false;
        else if (arg == QLatin1String("--no-reference"))
            reference = false;
        else if (arg == QLatin1String("--no-probe"))
            outsideProbe = false;
        else if (arg == QLatin1String("--no-storm"))
            storm = false;
        else if (arg == QLatin1String("--only-sigterm"))
            appRows = reference = false;
        else if (arg == QLatin1String("--together") && i + 1 < argc)
            togetherSeconds = QString::fromLocal8Bit(argv[++i]).toInt();
        else {
            // A word it does not know (a --help among them) would otherwise run the whole
            // benchmark, unpinned, beside the measurements of others.
            fprintf(stderr,
                    "usage: %s [--cores LIST] [--apps A,B,...] [--together SECONDS] [--no-sigterm] "
                    "[--only-sigterm] [--no-reference] [--no-probe] [--no-storm]\n",
                    argv[0]);
            return arg == QLatin1String("--help") ? 0 : 2;
        }
    }
    if (!cores.isEmpty() && !PinToCores(cores)) {
        fprintf(stderr, "--cores %s: not a list of this machine's cores\n", qPrintable(cores));
        return 2;
    }
    // The probe and the X server it pings through sit beside this executable's folder.
    const QString benchDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath();
    const QString probeProgram = benchDir + QStringLiteral("/bench_window_ping_probe");
    BenchDisplay display;
    if (outsideProbe) {
        QString why;
        if (display.Start(probeProgram, &why)) {
            qputenv("QT_QPA_PLATFORM", "xcb");
        } else {
            fprintf(stderr, "no outside probe: %s\n", qPrintable(why));
            outsideProbe = false;
        }
    }
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    // The allocator as the client's own start sets it.
    KeepLargeBlocksOutOfTheArenas();
    FreeSmallBlocksAsTheyGo();
    UlvoApplication app(argc, argv);
    // The client's look as the program gives it: its pictures, its style sheet and its cursors.
    // Without them every window drew in Qt's plain style, with no picture and no spinner turning
    // in a loading box, and so cost less to paint than the user's.
    InitGuiResources();
    app.setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    CreateCursorSet();
    OutsidePingProbe probe;
    if (outsideProbe) {
        QString why;
        if (probe.Start(probeProgram, kPingIntervalMs, &why))
            probe.FollowShownWindow();
        else
            fprintf(stderr, "no outside probe: %s\n", qPrintable(why));
    }
    const OutsidePingProbe* probed = probe.IsRunning() ? &probe : nullptr;
    QList<int> apps;
    for (int type : BigSiteApps())
        if (names.isEmpty() || names.contains(QString::fromStdString(AppTypeToString(type)), Qt::CaseInsensitive))
            apps << type;

    ClientSettings settings;
    settings.UseTestUpdateServer = false;
    settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
    settings.AutoLogin = false;
    settings.RememberPassword = false;
    SaveClientSettings(settings);
    InstallProgramHooks();
    GlobalStore::ConnectSignals();
    BigSiteMeter::InstallWatchdog(kFrozenMs);

    SiteRun normal;
    if (reference) {
        BenchSite site({});
        if (!site.Start() || !BigSiteRestoreWindows(site, {})) {
            fprintf(stderr, "the normal demo site did not start\n");
            return 1;
        }
        fprintf(stderr, "the normal demo site:\n");
        normal = OpenEveryApp(site, apps, false, false);
    }
    BenchSite big({"--demo-big-site"});
    if (!big.Start() || !BigSiteRestoreWindows(big, {})) {
        fprintf(stderr, "the big site did not start\n");
        return 1;
    }
    SiteRun run;
    if (appRows) {
        fprintf(stderr, storm ? "the big site, every push kind storming:\n" : "the big site, no storm:\n");
        run = OpenEveryApp(big, apps, storm, true);
    }
    // Before the probe finishes, so that its pings in the storm are in.
    TogetherRun quiet, storming;
    if (togetherSeconds > 0) {
        fprintf(stderr, "the big site, the apps left open together:\n");
        quiet = StormWithAppsOpen(big, apps, 0, togetherSeconds);
        storming = StormWithAppsOpen(big, apps, 1000, togetherSeconds);
    }
    probe.Finish();
    for (const SiteRun* site : {&normal, &run})
        for (const auto& [from, to] : site->benchOwn)
            probe.LeaveOut(from, to);

    if (storm)
        printf("big site: 100,000 cameras, every list at its largest; each app opened and closed while %d pushes of "
               "every kind storm at %d a second\n",
               kStormPushes, kStormPerSecond);
    else
        printf("big site: 100,000 cameras, every list at its largest; each app opened and closed, no storm\n");
    if (!cores.isEmpty())
        printf("on cores %s (the client, the demo server%s)\n", qPrintable(cores),
               probed ? ", the X server and the probe" : "");
    if (appRows) {
        printf("\neach phase's longest stop of the GUI thread by the in-process meter%s; the phases: the click to "
               "the window built, to its first load shown, what it asked for next and what the user does in it, "
               "its close\n\n",
               probed ? QStringLiteral(" and the longest answer to the outside probe's pings (the window system's "
                                       "_NET_WM_PING every %1 ms, as a click waits) sent in it")
                            .arg(kPingIntervalMs)
                            .toLatin1()
                            .constData()
                      : "");
        PrintBigSiteProbeTable(ProbeRows(run), ProbeRows(normal), probed, kGapGoalMs);
        printf("\n");
    }
    printf("| what | big site | normal demo (reference) | ratio | goal | met |\n|---|---|---|---|---|---|\n");
    // A case that did not end (a load that never came, a window that never closed) meets no goal,
    // whatever it measured until then.
    auto row = [](const QString& what, double ours, double theirs, double goal, bool ended = true) {
        printf("| %s | %.0f ms | %.0f ms | %.1fx | %.0f ms | %s |\n", qPrintable(what), ours, theirs,
               theirs > 0 ? ours / theirs : 0.0, goal, ended && ours <= goal ? "yes" : "no");
    };
    if (appRows) {
        printf("| login: time to the desktop | %lld ms | %lld ms | %.1fx | - | - |\n", qlonglong(run.loginMs),
               qlonglong(normal.loginMs), normal.loginMs > 0 ? double(run.loginMs) / normal.loginMs : 0.0);
        // The login's own stops of the GUI thread (building the desktop, the stores' first loads).
        row(QStringLiteral("login: longest GUI gap"), double(run.loginGapMs), double(normal.loginGapMs), kGapGoalMs);
        if (probed)
            row(QStringLiteral("login: longest answer to the outside probe"),
                probe.Figures(run.loginFrom, run.loginTo, kGapGoalMs).longestMs,
                probe.Figures(normal.loginFrom, normal.loginTo, kGapGoalMs).longestMs, kGapGoalMs, run.loggedIn);
        if (!run.loggedIn)
            printf("| login | did not finish within %d s | | | | no |\n", kLoadMs / 1000);
        // The logout at the session's end, every app closed: the click to the login window shown.
        if (run.loggedIn) {
            printf("| logout: time to the login window | %lld ms | %lld ms | %.1fx | - | - |\n",
                   qlonglong(run.logoutMs), qlonglong(normal.logoutMs),
                   normal.logoutMs > 0 ? double(run.logoutMs) / normal.logoutMs : 0.0);
            row(QStringLiteral("logout: longest GUI gap"), double(run.logoutGapMs), double(normal.logoutGapMs),
                kGapGoalMs, run.loggedOut);
            if (probed) {
                // A ping every 100 ms: a logout shorter than that may have none sent in it.
                const OutsidePingProbe::Span span = probe.Figures(run.logoutFrom, run.logoutTo, kGapGoalMs);
                row(QStringLiteral("logout: longest answer to the outside probe (%1 pings)").arg(span.pings),
                    span.longestMs, probe.Figures(normal.logoutFrom, normal.logoutTo, kGapGoalMs).longestMs, kGapGoalMs,
                    run.loggedOut);
            }
        }
        const auto worstGap = [](const SiteRun& site) {
            double worst = 0;
            bool ended = site.loggedIn;
            for (const BigSiteProbeRow& r : ProbeRows(site))
                for (const BigSitePhase& phase : r.phases) {
                    worst = std::max(worst, double(phase.meterMs));
                    ended = ended && r.ended;
                }
            return std::make_pair(worst, ended);
        };
        const auto ours = worstGap(run);
        if (run.loggedIn)
            row(QStringLiteral("every app: longest GUI gap after login"), ours.first, worstGap(normal).first,
                kGapGoalMs, ours.second);
        if (probed && run.loggedIn) {
            // Every ping after the login, the moments between the apps (the storms' starts) included.
            const OutsidePingProbe::Span span = probe.Figures(run.loginTo, run.sessionTo, kGapGoalMs);
            row(QStringLiteral("every app: longest answer to the outside probe after login (%1 of %2 pings over "
                               "%3 ms)")
                    .arg(span.overGoal)
                    .arg(span.pings)
                    .arg(kGapGoalMs),
                span.longestMs, probe.Figures(normal.loginTo, normal.sessionTo, kGapGoalMs).longestMs, kGapGoalMs,
                ours.second);
        }
        if (probed && run.loggedIn) {
            // Where the longest answers fell: the last step the run had begun when each ping was sent.
            std::sort(run.marks.begin(), run.marks.end());
            for (const auto& [sent, ms] : probe.Longest(run.loginTo, run.sessionTo, 5)) {
                QString after = QStringLiteral("the login");
                qint64 since = sent - run.loginTo;
                for (const auto& [at, what] : run.marks)
                    if (at <= sent) {
                        after = what;
                        since = sent - at;
                    }
                printf("| (a ping answered after %.0f ms, sent %lld ms after \"%s\") | | | | | |\n", ms,
                       qlonglong(since), qPrintable(after));
            }
        }
        if (run.figures.contains(PW_EMAP)) {
            // The editor's gaps are the probe table's; these are its load and its memory.
            const EmapEditorFigures& e = run.emapEditor;
            const EmapEditorFigures& r = normal.emapEditor;
            const auto ratio = [](qint64 ours, qint64 theirs) { return theirs > 0 ? double(ours) / theirs : 0.0; };
            if (!e.step.Ended())
                printf("| e-map editor | did not open, load or close | | | | no |\n");
            printf("| e-map editor: device tree filled after the click | %lld ms | %lld ms | %.1fx | - | - |\n",
                   qlonglong(e.filledMs), qlonglong(r.filledMs), ratio(e.filledMs, r.filledMs));
            // Before and after are taken with the heap settled and trimmed, the peak is the kernel's
            // high-water mark between them.
            printf("| e-map editor: resident memory added at its highest (before %lld MB) | %lld MB | %lld MB | "
                   "%.1fx | - | - |\n",
                   qlonglong(e.rssBeforeMb), qlonglong(e.rssPeakMb - e.rssBeforeMb),
                   qlonglong(r.rssPeakMb - r.rssBeforeMb),
                   ratio(e.rssPeakMb - e.rssBeforeMb, r.rssPeakMb - r.rssBeforeMb));
            printf("| e-map editor: resident memory kept after its close | %lld MB | %lld MB | - | - | - |\n",
                   qlonglong(e.rssAfterMb - e.rssBeforeMb), qlonglong(r.rssAfterMb - r.rssBeforeMb));
        }
        if (run.figures.contains(PW_USER)) {
            const ProfileEditorFigures& p = run.profileEditor;
            const ProfileEditorFigures& r = normal.profileEditor;
            const QString name =
                QStringLiteral("profile editor (%1 cameras; the normal demo's %2)").arg(p.cameras).arg(r.cameras);
            if (!p.ended)
                printf("| %s | did not open, save or close | | | | no |\n", qPrintable(name));
            printf("| %s: opened after the click | %lld ms | %lld ms | %.1fx | - | - |\n", qPrintable(name),
                   qlonglong(p.openMs), qlonglong(r.openMs), r.openMs > 0 ? double(p.openMs) / r.openMs : 0.0);
            printf("| %s: saved and reloaded after the click | %lld ms | %lld ms | %.1fx | - | - |\n", qPrintable(name),
                   qlonglong(p.saveMs), qlonglong(r.saveMs), r.saveMs > 0 ? double(p.saveMs) / r.saveMs : 0.0);
        }
        // The User app's reply lists every camera in each privilege profile: the longest read of all.
        if (run.figures.contains(PW_USER))
            row(QStringLiteral("User: longest wait of a small request sent while it loads"),
                double(run.heldMs.value(PW_USER)), double(normal.heldMs.value(PW_USER)), kHeldGoalMs,
                run.figures[PW_USER].loaded && run.figures[PW_USER].closed);
        if (!run.heldMs.isEmpty()) {
            const auto longest = [](const QMap<int, qint64>& waits) {
                return waits.isEmpty() ? 0.0 : double(*std::max_element(waits.cbegin(), waits.cend()));
            };
            const auto longestType = [](const QMap<int, qint64>& waits) {
                int type = 0;
                for (auto it = waits.cbegin(); it != waits.cend(); ++it)
                    if (!type || it.value() > waits.value(type))
                        type = it.key();
                return QString::fromStdString(AppTypeToString(type));
            };
            row(QStringLiteral("every app: longest wait of a small request sent while it loads"), longest(run.heldMs),
                longest(normal.heldMs), kHeldGoalMs, ours.second);
            printf("| (the longest: while %s loaded) | | | | | |\n", qPrintable(longestType(run.heldMs)));
        }
    }

    if (togetherSeconds > 0) {
        QStringList opened;
        for (int type : apps)
            opened << QString::fromStdString(AppTypeToString(type));
        const QString what = QStringLiteral("%1 open together, 1,000 pushes a second for %2 s")
                                 .arg(opened.join(QStringLiteral(", ")))
                                 .arg(togetherSeconds);
        const QString reference = QStringLiteral(" (reference: the same apps open as long without a storm)");
        if (quiet.gapMs < 0 || storming.gapMs < 0) {
            printf("| %s | did not load | | | %.0f ms | no |\n", qPrintable(what), kGapGoalMs);
        } else {
            row(what + QStringLiteral(": longest GUI gap") + reference, double(storming.gapMs), double(quiet.gapMs),
                kGapGoalMs);
            if (probed) {
                const OutsidePingProbe::Span ours = probe.Figures(storming.from, storming.to, kGapGoalMs);
                row(what +
                        QStringLiteral(": longest answer to the outside probe (%1 of %2 pings over %3 ms)")
                            .arg(ours.overGoal)
                            .arg(ours.pings)
                            .arg(kGapGoalMs) +
                        reference,
                    ours.longestMs, probe.Figures(quiet.from, quiet.to, kGapGoalMs).longestMs, kGapGoalMs,
                    ours.pings > 0);
            }
        }
    }

    if (sigterm) {
        const QString client =
            QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../main/desktop/tarnclient"))
                .canonicalFilePath();
        if (client.isEmpty()) {
            printf("| SIGTERM | tarnclient not built in this tree | | | | |\n");
            return 0;
        }
        // loggedIn: the login has ended by then, and so the session is logged out at the end; the
        // camera list is asked while the login is still under way.
        const struct
        {
            const char* what;
            const char* api;
            const char* method;
            bool everyApp;
            int afterMs;
            bool loggedIn;
        } moments[] = {{"camera list asked (the login under way)", "ULVO.Tarnwatch.Camera", "List", false, 0, false},
                       {"desktop document asked", "ULVO.Tarnwatch.PersonalSettings.Image", "Load", false, 0, true},
                       {"desktop up, storming", "ULVO.Tarnwatch.TaskQueue", "List", false, 3000, true},
                       {"every app opening", "ULVO.Tarnwatch.System", "GetFirmwareInfo", true, 0, true},
                       {"every app open, storming", "ULVO.Tarnwatch.Log", "", true, 5000, true}};
        for (const auto& moment : moments) {
            big.Control(QStringLiteral("reset"), QJsonObject());
            BigSiteRestoreWindows(big, moment.everyApp ? apps : QList<int>());
            // Drawn through the benchmark's X server when it has one, as on a desktop.
            const BigSiteSigterm ended = BigSiteSigtermRun(
                big, client, QStringLiteral(ULVO_SOURCE_DIR), kPassword, QString::fromLatin1(moment.api),
                QString::fromLatin1(moment.method), moment.afterMs, kLoadMs, kSigtermMs,
                display.Name().isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
            // The session is logged out on the server as at a close by the user's hand.
            const bool loggedOut =
                !moment.loggedIn || big.CountRequests(QStringLiteral("ULVO.API.Auth"), QStringLiteral("Logout")) > 0;
            const QString what = QStringLiteral("SIGTERM, %1%2")
                                     .arg(QString::fromLatin1(moment.what),
                                          !ended.reached || loggedOut ? QString() : QStringLiteral(" (no logout)"));
            if (!ended.reached)
                printf("| %s | not reached | | | %.0f ms | no |\n", qPrintable(what), kSigtermGoalMs);
            else if (!ended.ended)
                printf("| %s | not ended within %d s | | | %.0f ms | no |\n", qPrintable(what), kSigtermMs / 1000,
                       kSigtermGoalMs);
            else
                printf("| %s | %lld ms | | | %.0f ms | %s |\n", qPrintable(what), qlonglong(ended.endedMs),
                       kSigtermGoalMs, ended.endedMs <= kSigtermGoalMs && loggedOut ? "yes" : "no");
        }
    }
    return 0;
}
