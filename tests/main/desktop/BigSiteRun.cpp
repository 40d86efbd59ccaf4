#include "BigSiteRun.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/Login/LoginController.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Text/TextLookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// "The list from the server is too long.": what a page says of a list refused for its length.
constexpr int kListTooLongTextId = 3419;

class Watchdog
{
public:
    explicit Watchdog(int freezeMs) : m_freezeMs(freezeMs), m_thread([this] { Watch(); }) { m_clock.start(); }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }
    void Beat() { m_lastBeatMs = m_clock.elapsed(); }
    void SetLabel(const QByteArray& label)
    {
        std::lock_guard<std::mutex> lock(m_labelLock);
        m_label = label;
    }
    // Watched only while a meter turns the loop (a caller's own blocking waits are not the client's).
    void Arm(bool armed)
    {
        Beat();
        m_armed = armed;
    }

private:
    QByteArray Label()
    {
        std::lock_guard<std::mutex> lock(m_labelLock);
        return m_label;
    }
    void Watch()
    {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (!m_armed || m_clock.elapsed() - m_lastBeatMs <= m_freezeMs)
                continue;
            fprintf(stderr, "FAIL!  : %s the GUI thread stopped for more than %d ms\n", Label().constData(),
                    m_freezeMs);
            // Where it stopped, for the report: the GUI thread's stack, when gdb is there.
            if (QFile::exists(QStringLiteral("/usr/bin/gdb"))) {
                const QByteArray command = "/usr/bin/gdb -p " + QByteArray::number(qint64(getpid())) +
                                           " -batch -ex 'thread 1' -ex 'bt 40' 2>/dev/null | grep '^#' >&2";
                fflush(stderr);
                if (std::system(command.constData()) != 0)
                    fprintf(stderr, "(no stack: gdb could not attach)\n");
            }
            fflush(stderr);
            std::_Exit(1);
        }
    }

    const int m_freezeMs;
    std::mutex m_labelLock;
    QByteArray m_label = "run";
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastBeatMs{0};
    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

Watchdog* g_watchdog = nullptr;

// The client's password in its protected form, sealed with the per-user key file of the
// given environment's home.
QString SealedPassword(const QProcessEnvironment& environment, const QString& sourceDir, const char* password)
{
    QProcess seal;
    seal.setProcessEnvironment(environment);
    seal.start(QStringLiteral("/usr/bin/python3"), {sourceDir + QStringLiteral("/scripts/protect-password.py")});
    seal.write(password);
    seal.closeWriteChannel();
    if (!seal.waitForFinished(30000) || seal.exitCode() != 0)
        return QString();
    return QString::fromLatin1(seal.readAllStandardOutput().trimmed());
}

} // namespace

void BigSiteMeter::InstallWatchdog(int freezeMs)
{
    // Lives as long as the process: it ends it when the GUI thread stops.
    static Watchdog watchdog(freezeMs);
    g_watchdog = &watchdog;
}

void BigSiteMeter::SetWatchdogLabel(const QByteArray& label)
{
    if (g_watchdog)
        g_watchdog->SetLabel(label);
}

bool BigSiteMeter::Wait(const std::function<bool()>& done, int ms)
{
    QElapsedTimer total;
    total.start();
    if (g_watchdog)
        g_watchdog->Arm(true);
    const auto disarm = qScopeGuard([] {
        if (g_watchdog)
            g_watchdog->Arm(false);
    });
    // Each turn waits for an event, at most until the next tick, which checks done() again. A turn
    // given a time (processEvents with a maximum) never waits: the loop then spun the GUI thread at
    // full speed beside the client it measures, on a machine of two cores half of it.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(5);
    while (!done()) {
        if (total.elapsed() > ms)
            return false;
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (g_watchdog)
            g_watchdog->Beat();
        longestMs = std::max(longestMs, turn.elapsed());
    }
    return true;
}

void BigSiteMeter::Run(const std::function<void()>& work)
{
    if (g_watchdog)
        g_watchdog->Arm(true);
    const auto disarm = qScopeGuard([] {
        if (g_watchdog)
            g_watchdog->Arm(false);
    });
    QElapsedTimer turn;
    turn.start();
    work();
    longestMs = std::max(longestMs, turn.elapsed());
}

void BigSiteMeter::Turn(int ms)
{
    QElapsedTimer until;
    until.start();
    Wait([&until, ms] { return until.elapsed() >= ms; }, ms + 1000);
}

BigSiteLayoutPasses::BigSiteLayoutPasses()
{
    qApp->installEventFilter(this);
}

BigSiteLayoutPasses::~BigSiteLayoutPasses()
{
    qApp->removeEventFilter(this);
}

bool BigSiteLayoutPasses::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        ++passes;
    return QObject::eventFilter(watched, event);
}

QList<int> BigSiteApps()
{
    QList<int> types;
    for (const AppModule* module : AppModules())
        if (module->AppType() != PW_HELP)
            types << module->AppType();
    return types;
}

bool BigSiteStorm(BigSiteServer& server, int pushes, int perSecond)
{
    const QJsonValue answer =
        server.Control(QStringLiteral("big-site-storm"), QJsonObject{{"pushes", pushes}, {"per_second", perSecond}});
    return answer.isObject() && !answer.toObject().contains(QStringLiteral("error"));
}

MainDialog* BigSiteLogIn(BigSiteServer& server, const char* password, BigSiteMeter& meter, int ms)
{
    // As the program builds it: the application's events pass its filter, which feeds the relay.
    auto* dialog = new MainDialog(false);
    qApp->installEventFilter(dialog);
    InstallDailyUpdateQuery(dialog);
    dialog->SlotCheckLoginStatus();
    LoginWindow* login = dialog->GetLoginWindow();
    login->SetHost(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    login->SetUser(QStringLiteral("admin"));
    login->SetPassword(QString::fromLatin1(password));
    if (!meter.Wait([login] { return login->GetController()->IsRunning(); }, ms))
        return nullptr;
    login->GetInputPanel()->GetLoginButton()->GetButton()->click();
    if (!meter.Wait([dialog] { return dialog->isVisible() && dialog->GetWinMgr()->IsDesktopInitialized(); }, ms))
        return nullptr;
    // The stores' loads of the login are in before the first app opens: its first poll went out.
    meter.Wait(
        [&server] {
            return server.CountRequests(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List")) > 0;
        },
        ms);
    return dialog;
}

QStringList BigSiteShownTexts(const QString& text)
{
    QStringList shown;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible())
            continue;
        QString held;
        if (auto* label = qobject_cast<QLabel*>(widget))
            held = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            held = button->text();
        else if (auto* edit = qobject_cast<QTextEdit*>(widget))
            held = edit->toPlainText();
        if (held.contains(text))
            shown << QStringLiteral("%1: %2").arg(QString::fromLatin1(widget->metaObject()->className()), held);
    }
    return shown;
}

BigSiteAppFigures BigSiteOpenAndClose(BigSiteServer& server, MainDialog* dialog, int type, int ms,
                                      const std::function<void(QWidget*)>& whileOpen)
{
    BigSiteAppFigures figures;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int requestsBefore = server.CountRequests();
    const int widgetsBefore = QApplication::allWidgets().size();
    BigSiteMeter meter;
    QPointer<UlvoBaseWindow> window;
    const auto now = [] {
        QElapsedTimer clock;
        clock.start();
        return clock.msecsSinceReference();
    };
    // The meter's longest turn since the last phase ended.
    const auto phaseGap = [&meter] { return std::exchange(meter.longestMs, 0); };
    {
        BigSiteLayoutPasses layouts;
        QElapsedTimer opening;
        opening.start();
        figures.clickedAt = now();
        // The app's construction holds the GUI thread as any turn does.
        meter.Run([&window, dialog, type] { window = dialog->GetWinMgr()->CreateApp(type, Json::Value()); });
        figures.builtAt = now();
        figures.buildGapMs = phaseGap();
        figures.opened = !window.isNull();
        figures.loaded =
            meter.Wait([&window] { return !window || (window->isVisible() && !window->IsMasked()); }, ms) && window;
        figures.openMs = opening.elapsed();
        figures.loadedAt = now();
        figures.loadGapMs = phaseGap();
        // What its first load asked for next (a page's rows, a category's counts) comes too.
        meter.Turn(2000);
        figures.requests = server.CountRequests() - requestsBefore;
        figures.widgets = QApplication::allWidgets().size() - widgetsBefore;
        figures.layoutPasses = layouts.passes;
    }
    figures.useGapMs = phaseGap();
    figures.openGapMs = std::max({figures.buildGapMs, figures.loadGapMs, figures.useGapMs});
    figures.tooLongShown = BigSiteShownTexts(GetText(kListTooLongTextId));
    if (window && whileOpen)
        whileOpen(window);
    figures.usedAt = now();
    if (window) {
        // A click where the user's lands: the button's middle, pressed and released.
        QWidget* close = window->GetHeader()->GetCloseButton();
        const QPointF centre = QRectF(close->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // What the click runs (the window's close and teardown) is metered too.
        meter.Run([&] {
            QApplication::sendEvent(close, &press);
            if (window)
                QApplication::sendEvent(close, &release);
        });
    }
    figures.closed = meter.Wait([&window] { return !window || !window->isVisible(); }, ms);
    meter.Turn(500);
    figures.closeGapMs = meter.longestMs;
    figures.closedAt = now();
    return figures;
}

bool BigSiteRestoreWindows(BigSiteServer& server, const QList<int>& types)
{
    QJsonObject document =
        server.Control(QStringLiteral("personal-settings-state"), QJsonObject()).toObject()["document"].toObject();
    QJsonObject desktop = document["Desktop"].toObject();
    QJsonArray windows;
    for (int type : types)
        windows.append(QJsonObject{{"className", QString::fromStdString(AppTypeToInstanceClassName(type))}});
    desktop["restoreParams"] = windows;
    desktop["rememberWindowState"] = !types.isEmpty();
    desktop["enableDefApp"] = false;
    document["Desktop"] = desktop;
    return !server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull();
}

BigSiteSigterm BigSiteSigtermRun(BigSiteServer& server, const QString& client, const QString& sourceDir,
                                 const char* password, const QString& api, const QString& method, int afterMs,
                                 int loadMs, int endMs, const QString& platform)
{
    BigSiteSigterm result;
    QTemporaryDir home;
    const QString settingsFile = home.path() + QStringLiteral("/config/Ulvomark/Tarnwatch Client.conf");
    QDir(home.path()).mkpath(QStringLiteral("config/Ulvomark"));
    QSettings(settingsFile, QSettings::IniFormat)
        .setValue(QStringLiteral("UpdateServerUrl"), QStringLiteral("https://127.0.0.1:1/query"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // Under the sanitizers: the program is cut at any moment of a storm, and what work in
    // flight then holds (a task-queue reply's, seen once) is not a leak of a session that
    // ended as sessions do, which the other suites check; the scan of a big site's heap alone
    // takes seconds. Every other sanitizer report still fails the row.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer.isEmpty()
                                                           ? QStringLiteral("detect_leaks=0")
                                                           : sanitizer + QStringLiteral(":detect_leaks=0"));
    const QString sealed = SealedPassword(environment, sourceDir, password);
    if (sealed.isEmpty())
        return result;

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(client, {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                           QString::number(server.Port()), QStringLiteral("--username"), QStringLiteral("admin"),
                           QStringLiteral("--password"), sealed, QStringLiteral("--auto-login")});
    if (!process.waitForStarted())
        return result;
    QElapsedTimer waited;
    waited.start();
    while (process.state() == QProcess::Running && waited.elapsed() < loadMs && server.CountRequests(api, method) == 0)
        process.waitForFinished(200);
    result.reached = process.state() == QProcess::Running && server.CountRequests(api, method) > 0;
    if (result.reached && afterMs > 0) {
        BigSiteStorm(server, 100000, 300);
        process.waitForFinished(afterMs);
    }
    result.reached = result.reached && process.state() == QProcess::Running;
    if (result.reached) {
        QElapsedTimer sigterm;
        sigterm.start();
        ::kill(pid_t(process.processId()), SIGTERM);
        result.ended = process.waitForFinished(endMs);
        result.endedMs = sigterm.elapsed();
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(30000);
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errors = process.readAllStandardError();
    // The storm a row started ends with it.
    BigSiteStorm(server, 0, 1);
    return result;
}
