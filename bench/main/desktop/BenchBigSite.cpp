// The client on the big site (the demo grown to 100,000 cameras and every list to the size the
// product supports, tests/server/demo/big_site.py), as its test runs it (tests/main/desktop/
// BigSiteRun.h), in the optimised tree under a stall meter: logged in through the login window,
// every app of the module list opened and closed in turn while every push kind storms (and the
// live view's alert management window, on the big site with its settings list at its largest),
// each app's longest GUI gap beside the same app's on the normal demo site in the same run (the
// reference) and their ratio, against the goal of no gap over 200 ms after login; then the
// program (the tarnclient beside this benchmark's tree) ended by SIGTERM at moments of a session
// on the big site, against the goal of 1 s.
//   bench_big_site [--apps NAME,...] [--no-sigterm] [--no-reference] [--only-sigterm]
//                  [--together SECONDS]
// With --together the apps are opened one after the other and left open on the big site, and
// the longest GUI gap is measured while every push kind storms at 1,000 a second for that long,
// beside the same apps open as long without a storm; then they are closed.
// A GUI thread stopped for 60 s is reported with its stack (gdb) and ends the run.
#include "BenchBigSiteEditors.h"
#include "BenchGuiRun.h"
#include "BenchTestServer.h"
#include "tests/main/desktop/BigSiteRun.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "gui/Button/UlvoButtons.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Emap/List/EmapEditorWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "main/app/Emap/List/EmapListDelegate.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/UlvoApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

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

LiveviewAlertWidget* ShownAlertWindow()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<LiveviewAlertWidget*>(widget))
            if (window->isVisible())
                return window;
    return nullptr;
}

// The alert settings of a site at their largest: as many event rows as their reply may hold,
// four events of each camera.
QJsonObject LargestAlertSettings()
{
    QJsonArray entries;
    const int events[] = {1, 2, 8, 16};
    for (int i = 0; i < int(kSiteListBound); ++i) {
        const int camera = 1 + i / 4;
        entries.append(QJsonObject{{"camIdOnHost", camera},
                                   {"eventId", events[i % 4]},
                                   {"checked", i % 3 == 0},
                                   {"camName", QStringLiteral("Camera %1").arg(camera)},
                                   {"camStatus", camera % 7 == 0 ? 3 : 1},
                                   {"hbId", 0},
                                   {"deleted", false},
                                   {"enabled", true},
                                   {"detType", events[i % 4] == 16 ? 1 : 0},
                                   {"devType", 1},
                                   {"index", 0}});
    }
    return QJsonObject{{"api", "ULVO.Tarnwatch.Alert.Setting"},
                       {"method", "GetCamSetting"},
                       {"reply", QJsonObject{{"success", true}, {"data", entries}}}};
}

// The live view's alert management window, opened from the live view's button as the user opens
// it and closed again by its close button, then the live view by its own; the handling of each
// click (the window's construction, its teardown) is metered as a turn. On the big site its settings page lists as many event rows as its reply
// may hold (the demo's own answer lists only the few cameras of the live view's layout).
BigSiteAppFigures OpenAlertManagement(BigSiteServer& site, MainDialog* dialog, bool storm)
{
    if (storm && site.Control(QStringLiteral("fixture"), LargestAlertSettings()).isNull())
        fprintf(stderr, "  the alert settings of 100,000 rows were not served\n");
    BigSiteAppFigures figures;
    BigSiteMeter meter;
    DesktopWinMgr* winMgr = dialog->GetWinMgr();
    meter.Run([winMgr] { winMgr->CreateApp(PW_LIVEVIEW, Json::Value(Json::objectValue)); });
    QPointer<LiveviewWidget> live;
    for (UlvoAppWindow* window : winMgr->GetAppWindows())
        if (auto* found = qobject_cast<LiveviewWidget*>(window))
            live = found;
    if (!live || !meter.Wait([&live] { return !live || live->GetAlertManagementButton()->isEnabled(); }, kLoadMs) ||
        !live)
        return figures;
    meter.Turn(2000);
    if (storm)
        BigSiteStorm(site, kStormPushes, kStormPerSecond);
    meter.longestMs = 0;
    QElapsedTimer opening;
    opening.start();
    meter.Run([&live] { ClickMiddle(live->GetAlertManagementButton()); });
    QPointer<LiveviewAlertWidget> alerts;
    figures.opened = true;
    figures.loaded = meter.Wait(
        [&alerts] {
            if (!alerts)
                alerts = ShownAlertWindow();
            return alerts && !alerts->IsMasked() && alerts->GetSettingsPage()->GetModel()->rowCount() > 0;
        },
        kLoadMs);
    figures.openMs = opening.elapsed();
    meter.Turn(2000);
    figures.openGapMs = meter.longestMs;
    meter.longestMs = 0;
    if (alerts)
        meter.Run([&alerts] { ClickMiddle(alerts->GetHeader()->GetCloseButton()); });
    figures.closed = meter.Wait([&alerts] { return !alerts || !alerts->isVisible(); }, kLoadMs);
    if (live)
        meter.Run([&live] { ClickMiddle(live->GetHeader()->GetCloseButton()); });
    meter.Wait([&live] { return !live || !live->isVisible(); }, kLoadMs);
    meter.Turn(500);
    figures.closeGapMs = meter.longestMs;
    return figures;
}

// Every app opened and closed in turn in one logged-in window; each app's figures by type, or
// none when the login did not finish. The live view's alert management window's figures go
// under kAlertManagement. probeMs: by type, the longest wait of a small request sent while the
// app opened, loaded and closed.
constexpr int kAlertManagement = -1;

QMap<int, BigSiteAppFigures> OpenEveryApp(BigSiteServer& site, const QList<int>& apps, bool storm, qint64* loginMs,
                                          qint64* loginGapMs, EmapEditorFigures* emapEditor,
                                          ProfileEditorFigures* profileEditor, QMap<int, qint64>* probeMs)
{
    QMap<int, BigSiteAppFigures> out;
    BigSiteMeter meter;
    BigSiteMeter::SetWatchdogLabel("bench_big_site, logging in");
    QElapsedTimer login;
    login.start();
    QPointer<MainDialog> dialog = BigSiteLogIn(site, kPassword, meter, kLoadMs);
    *loginMs = login.elapsed();
    *loginGapMs = meter.longestMs;
    if (!dialog)
        return out;
    for (int type : apps) {
        BigSiteMeter::SetWatchdogLabel(QByteArray("bench_big_site, opening ") + AppTypeToString(type).c_str());
        if (storm)
            BigSiteStorm(site, kStormPushes, kStormPerSecond);
        {
            const SmallRequestProbe probe;
            out[type] = BigSiteOpenAndClose(site, dialog, type, kLoadMs);
            (*probeMs)[type] = probe.LongestMs();
        }
        fprintf(stderr, "  %s: %lld ms to its first load, GUI gap %lld ms, a small request waited %lld ms\n",
                AppTypeToString(type).c_str(), qlonglong(out[type].openMs),
                qlonglong(std::max(out[type].openGapMs, out[type].closeGapMs)), qlonglong((*probeMs)[type]));
        if (type == PW_EMAP) {
            BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the e-map editor");
            if (storm)
                BigSiteStorm(site, kStormPushes, kStormPerSecond);
            *emapEditor = MeasureEmapEditor(dialog, kLoadMs);
            fprintf(stderr,
                    "  the e-map editor: tree filled in %lld ms (cameras %lld, e-maps %lld, doors %lld, I/O modules "
                    "%lld, POS %lld), GUI gap %lld ms, resident %lld MB before, %lld MB at most, %lld MB after\n",
                    qlonglong(emapEditor->filledMs), qlonglong(emapEditor->loadMs[0]), qlonglong(emapEditor->loadMs[1]),
                    qlonglong(emapEditor->loadMs[2]), qlonglong(emapEditor->loadMs[3]),
                    qlonglong(emapEditor->loadMs[4]), qlonglong(emapEditor->gapMs), qlonglong(emapEditor->rssBeforeMb),
                    qlonglong(emapEditor->rssPeakMb), qlonglong(emapEditor->rssAfterMb));
        }
        if (type == PW_USER) {
            BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the profile editor");
            if (storm)
                BigSiteStorm(site, kStormPushes, kStormPerSecond);
            *profileEditor = MeasureProfileEditor(dialog, kLoadMs);
            fprintf(
                stderr,
                "  the profile editor (%d cameras): opened in %lld ms, saved in %lld ms; GUI gaps: opening %lld ms, "
                "save %lld ms, close %lld ms\n",
                profileEditor->cameras, qlonglong(profileEditor->openMs), qlonglong(profileEditor->saveMs),
                qlonglong(profileEditor->openGapMs), qlonglong(profileEditor->saveGapMs),
                qlonglong(profileEditor->closeGapMs));
        }
    }
    if (apps.contains(PW_LIVEVIEW)) {
        BigSiteMeter::SetWatchdogLabel("bench_big_site, opening the live view's alert management");
        out[kAlertManagement] = OpenAlertManagement(site, dialog, storm);
        fprintf(stderr, "  alert management: %lld ms to its first load, GUI gap %lld ms\n",
                qlonglong(out[kAlertManagement].openMs),
                qlonglong(std::max(out[kAlertManagement].openGapMs, out[kAlertManagement].closeGapMs)));
    }
    if (dialog->IsUserLoggedIn())
        dialog->SlotUserLogout();
    delete dialog.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// The apps opened in turn and left open, then the longest GUI gap while `perSecond` pushes of
// every kind a second storm for `seconds` (none: the apps only left open as long); the apps are
// closed after. -1 when the login or an app's first load did not come.
qint64 StormWithAppsOpen(BigSiteServer& site, const QList<int>& apps, int perSecond, int seconds)
{
    BigSiteMeter meter;
    BigSiteMeter::SetWatchdogLabel("bench_big_site, apps left open");
    QPointer<MainDialog> dialog = BigSiteLogIn(site, kPassword, meter, kLoadMs);
    if (!dialog)
        return -1;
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
    if (perSecond > 0)
        BigSiteStorm(site, perSecond * seconds, perSecond);
    meter.Turn(seconds * 1000);
    const qint64 longest = meter.longestMs;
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
    return loaded ? longest : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    // The allocator as the client's own start sets it.
    KeepLargeBlocksOutOfTheArenas();
    FreeSmallBlocksAsTheyGo();
    UlvoApplication app(argc, argv);
    QStringList names;
    bool sigterm = true;
    bool reference = true;
    bool appRows = true;
    int togetherSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--apps") && i + 1 < argc)
            names = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (arg == QLatin1String("--no-sigterm"))
            sigterm = false;
        else if (arg == QLatin1String("--no-reference"))
            reference = false;
        else if (arg == QLatin1String("--only-sigterm"))
            appRows = reference = false;
        else if (arg == QLatin1String("--together") && i + 1 < argc)
            togetherSeconds = QString::fromLocal8Bit(argv[++i]).toInt();
    }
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

    QMap<int, BigSiteAppFigures> normal;
    QMap<int, qint64> normalProbeMs;
    qint64 normalLoginMs = 0, normalLoginGapMs = 0;
    EmapEditorFigures normalEmapEditor;
    ProfileEditorFigures normalProfileEditor;
    if (reference) {
        BenchSite site({});
        if (!site.Start() || !BigSiteRestoreWindows(site, {})) {
            fprintf(stderr, "the normal demo site did not start\n");
            return 1;
        }
        fprintf(stderr, "the normal demo site:\n");
        normal = OpenEveryApp(site, apps, false, &normalLoginMs, &normalLoginGapMs, &normalEmapEditor,
                              &normalProfileEditor, &normalProbeMs);
    }
    BenchSite big({"--demo-big-site"});
    if (!big.Start() || !BigSiteRestoreWindows(big, {})) {
        fprintf(stderr, "the big site did not start\n");
        return 1;
    }
    qint64 loginMs = 0, loginGapMs = 0;
    EmapEditorFigures emapEditor;
    ProfileEditorFigures profileEditor;
    QMap<int, BigSiteAppFigures> figures;
    QMap<int, qint64> probeMs;
    if (appRows) {
        fprintf(stderr, "the big site, every push kind storming:\n");
        figures = OpenEveryApp(big, apps, true, &loginMs, &loginGapMs, &emapEditor, &profileEditor, &probeMs);
    }

    printf("big site: 100,000 cameras, every list at its largest; each app opened and closed while %d pushes of every "
           "kind storm at %d a second\n",
           kStormPushes, kStormPerSecond);
    printf("| what | big site | normal demo (reference) | ratio | goal | met |\n|---|---|---|---|---|---|\n");
    // A case that did not end (a load that never came, a window that never closed) meets no goal,
    // whatever it measured until then.
    auto row = [](const QString& what, double ours, double theirs, double goal, bool ended = true) {
        printf("| %s | %.0f ms | %.0f ms | %.1fx | %.0f ms | %s |\n", qPrintable(what), ours, theirs,
               theirs > 0 ? ours / theirs : 0.0, goal, ended && ours <= goal ? "yes" : "no");
    };
    if (appRows) {
        printf("| login: time to the desktop | %lld ms | %lld ms | %.1fx | - | - |\n", qlonglong(loginMs),
               qlonglong(normalLoginMs), normalLoginMs > 0 ? double(loginMs) / normalLoginMs : 0.0);
        // The login's own stops of the GUI thread (building the desktop, the stores' first loads).
        row(QStringLiteral("login: longest GUI gap"), double(loginGapMs), double(normalLoginGapMs), kGapGoalMs);
        if (figures.isEmpty())
            printf("| login | did not finish within %d s | | | | no |\n", kLoadMs / 1000);
        double worst = 0;
        double normalWorst = 0;
        bool everyEnded = true;
        QList<int> rows = apps;
        if (apps.contains(PW_LIVEVIEW))
            rows << kAlertManagement;
        for (int type : rows) {
            if (!figures.contains(type))
                continue;
            const BigSiteAppFigures& f = figures[type];
            const double gap = double(std::max(f.openGapMs, f.closeGapMs));
            const BigSiteAppFigures r = normal.value(type);
            worst = std::max(worst, gap);
            normalWorst = std::max(normalWorst, double(std::max(r.openGapMs, r.closeGapMs)));
            const QString name = type == kAlertManagement ? QStringLiteral("live view alert management")
                                                          : QString::fromStdString(AppTypeToString(type));
            QString what = QStringLiteral("%1: longest GUI gap").arg(name);
            if (!f.loaded)
                what += QStringLiteral(" (its first load did not come)");
            else if (!f.closed)
                what += QStringLiteral(" (it did not close)");
            const bool ended = f.loaded && f.closed;
            everyEnded = everyEnded && ended;
            row(what, gap, double(std::max(r.openGapMs, r.closeGapMs)), kGapGoalMs, ended);
        }
        if (figures.contains(PW_EMAP)) {
            if (!emapEditor.ended)
                printf("| e-map editor | did not open or load | | | | no |\n");
            row(QStringLiteral("e-map editor (Edit of the first map): longest GUI gap"), double(emapEditor.gapMs),
                double(normalEmapEditor.gapMs), kGapGoalMs, emapEditor.ended);
            printf("| e-map editor: device tree filled after the click | %lld ms | %lld ms | %.1fx | - | - |\n",
                   qlonglong(emapEditor.filledMs), qlonglong(normalEmapEditor.filledMs),
                   normalEmapEditor.filledMs > 0 ? double(emapEditor.filledMs) / normalEmapEditor.filledMs : 0.0);
            printf("| e-map editor: resident memory added at its highest (before %lld MB) | %lld MB | %lld MB | "
                   "%.1fx | - | - |\n",
                   qlonglong(emapEditor.rssBeforeMb), qlonglong(emapEditor.rssPeakMb - emapEditor.rssBeforeMb),
                   qlonglong(normalEmapEditor.rssPeakMb - normalEmapEditor.rssBeforeMb),
                   normalEmapEditor.rssPeakMb > normalEmapEditor.rssBeforeMb
                       ? double(emapEditor.rssPeakMb - emapEditor.rssBeforeMb) /
                             double(normalEmapEditor.rssPeakMb - normalEmapEditor.rssBeforeMb)
                       : 0.0);
            printf("| e-map editor: resident memory kept after its close | %lld MB | %lld MB | - | - | - |\n",
                   qlonglong(emapEditor.rssAfterMb - emapEditor.rssBeforeMb),
                   qlonglong(normalEmapEditor.rssAfterMb - normalEmapEditor.rssBeforeMb));
            worst = std::max(worst, double(emapEditor.gapMs));
            normalWorst = std::max(normalWorst, double(normalEmapEditor.gapMs));
            everyEnded = everyEnded && emapEditor.ended;
        }
        if (figures.contains(PW_USER)) {
            const ProfileEditorFigures& p = profileEditor;
            const ProfileEditorFigures& r = normalProfileEditor;
            const QString name = QStringLiteral("profile editor (%1 cameras)").arg(p.cameras);
            row(name + QStringLiteral(": longest GUI gap, opening"), double(p.openGapMs), double(r.openGapMs),
                kGapGoalMs, p.ended);
            row(name + QStringLiteral(": longest GUI gap, Save"), double(p.saveGapMs), double(r.saveGapMs), kGapGoalMs,
                p.ended);
            row(name + QStringLiteral(": longest GUI gap, close"), double(p.closeGapMs), double(r.closeGapMs),
                kGapGoalMs, p.ended);
            printf("| %s: opened after the click | %lld ms | %lld ms | %.1fx | - | - |\n", qPrintable(name),
                   qlonglong(p.openMs), qlonglong(r.openMs), r.openMs > 0 ? double(p.openMs) / r.openMs : 0.0);
            printf("| %s: saved and reloaded after the click | %lld ms | %lld ms | %.1fx | - | - |\n", qPrintable(name),
                   qlonglong(p.saveMs), qlonglong(r.saveMs), r.saveMs > 0 ? double(p.saveMs) / r.saveMs : 0.0);
            worst = std::max({worst, double(p.openGapMs), double(p.saveGapMs), double(p.closeGapMs)});
            normalWorst = std::max({normalWorst, double(r.openGapMs), double(r.saveGapMs), double(r.closeGapMs)});
            everyEnded = everyEnded && p.ended;
        }
        if (!figures.isEmpty())
            row(QStringLiteral("every app: longest GUI gap after login"), worst, normalWorst, kGapGoalMs, everyEnded);
        // The User app's reply lists every camera in each privilege profile: the longest read of all.
        if (figures.contains(PW_USER))
            row(QStringLiteral("User: longest wait of a small request sent while it loads"),
                double(probeMs.value(PW_USER)), double(normalProbeMs.value(PW_USER)), kHeldGoalMs,
                figures[PW_USER].loaded && figures[PW_USER].closed);
        if (!probeMs.isEmpty()) {
            const auto longest = [](const QMap<int, qint64>& waits) {
                return waits.isEmpty() ? 0.0 : double(*std::max_element(waits.cbegin(), waits.cend()));
            };
            row(QStringLiteral("every app: longest wait of a small request sent while it loads"), longest(probeMs),
                longest(normalProbeMs), kHeldGoalMs, everyEnded);
        }
    }

    if (togetherSeconds > 0) {
        QStringList names;
        for (int type : apps)
            names << QString::fromStdString(AppTypeToString(type));
        const qint64 quiet = StormWithAppsOpen(big, apps, 0, togetherSeconds);
        const qint64 storming = StormWithAppsOpen(big, apps, 1000, togetherSeconds);
        const QString what =
            QStringLiteral("%1 open together, 1,000 pushes a second for %2 s: longest GUI gap (reference: "
                           "the same apps open as long without a storm)")
                .arg(names.join(QStringLiteral(", ")))
                .arg(togetherSeconds);
        if (quiet < 0 || storming < 0)
            printf("| %s | did not load | | | %.0f ms | no |\n", qPrintable(what), kGapGoalMs);
        else
            row(what, double(storming), double(quiet), kGapGoalMs);
    }

    if (sigterm) {
        const QString client =
            QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/../../../main/desktop/tarnclient"))
                .canonicalFilePath();
        if (client.isEmpty()) {
            printf("| SIGTERM | tarnclient not built in this tree | | | | |\n");
            return 0;
        }
        const struct
        {
            const char* what;
            const char* api;
            const char* method;
            bool everyApp;
            int afterMs;
        } moments[] = {{"camera list asked", "ULVO.Tarnwatch.Camera", "List", false, 0},
                       {"desktop document asked", "ULVO.Tarnwatch.PersonalSettings.Image", "Load", false, 0},
                       {"desktop up, storming", "ULVO.Tarnwatch.TaskQueue", "List", false, 3000},
                       {"every app opening", "ULVO.Tarnwatch.System", "GetFirmwareInfo", true, 0},
                       {"every app open, storming", "ULVO.Tarnwatch.Log", "", true, 5000}};
        for (const auto& moment : moments) {
            big.Control(QStringLiteral("reset"), QJsonObject());
            BigSiteRestoreWindows(big, moment.everyApp ? apps : QList<int>());
            const BigSiteSigterm run = BigSiteSigtermRun(
                big, client, QStringLiteral(ULVO_SOURCE_DIR), kPassword, QString::fromLatin1(moment.api),
                QString::fromLatin1(moment.method), moment.afterMs, kLoadMs, kSigtermMs);
            if (!run.reached)
                printf("| SIGTERM, %s | not reached | | | %.0f ms | no |\n", moment.what, kSigtermGoalMs);
            else if (!run.ended)
                printf("| SIGTERM, %s | not ended within %d s | | | %.0f ms | no |\n", moment.what, kSigtermMs / 1000,
                       kSigtermGoalMs);
            else
                printf("| SIGTERM, %s | %lld ms | | | %.0f ms | %s |\n", moment.what, qlonglong(run.endedMs),
                       kSigtermGoalMs, run.endedMs <= kSigtermGoalMs ? "yes" : "no");
        }
    }
    return 0;
}
