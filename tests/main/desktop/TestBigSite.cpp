// The client on the big site (the demo grown to 100,000 cameras and every list to the size the
// product supports, tests/server/demo/big_site.py): logged in once, every app of the module list
// opened and closed in turn while every push kind storms, and the client as a program ended by
// SIGTERM at each moment of a session. What is asserted does not depend on the machine: each
// app's first load comes, the requests it sends and the widgets and layout passes it builds stay
// in proportion to what it shows (not to the site), no list of the site is refused or cut (the
// client's log tells of none, no page says a list is too long), the apps that are cheap to look
// into show the site's own records, and the program ends on SIGTERM. A time bound here only
// tells a frozen or hung client from a slow one under the sanitizers on two busy cores (one
// to four minutes, below); speed goals live in the benchmark (bench/main/desktop/BenchBigSite.cpp).
#include "BigSiteRun.h"
#include "ProgramTestSupport.h"
#include "UlvoTestPaths.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/UlvoApplication.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/User/UserAppWidget.h"
#include "main/app/User/UserController.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A stop of the GUI thread this long is a frozen client, however loaded the machine. The
// sanitizer tree on two cores shared with three other suites, on a machine whose other cores
// were busy too, stopped for over 30 s at the big site's login; the optimised client's gaps are
// the benchmark's, held to its goal of 200 ms. Two minutes, as the desktop's other end-to-end
// waits.
constexpr int kFreezeMs = 120000;
// A first load on the big site, under the sanitizers on two busy cores: a hang detector.
constexpr int kLoadMs = 240000;
// A program that has not ended this long after SIGTERM holds it. Under the sanitizers, with
// every app open on the big site, its end took 28 s on two cores: the windows' teardown of the
// site's lists and the leak scan of its heap. The benchmark measures the optimised client.
constexpr int kSigtermMs = 90000;
// What opening one app may cost on a site of any size: requests for what it shows (its pages,
// counts and settings), not one per camera, device or record; widgets for its rows on screen and
// its pages, not one per row of a list; layout passes per widget shown, not per row added.
constexpr int kRequestsPerApp = 150;
constexpr int kWidgetsPerApp = 6000;
constexpr int kLayoutPassesPerApp = 20000;
// The storm beside each app: every push kind in turn, a record of its own each.
constexpr int kStormPushes = 900;
constexpr int kStormPerSecond = 300;

// The lines the client logs when it refuses or cuts a reply, or a push, for its size: a list
// past its bound while it arrives or after the parse, a page longer than asked, a body past its
// limit, a push past one of its bounds, the desktop document too long.
const char* const kRefusalLines[] = {
    "refused while it arrived.",           "a site holds; refused.", "were asked; the rest is dropped.",
    "Reply body is larger than its limit", "Push message dropped:",  "hold a list too long"};
// The lines of `log` that tell of a refusal.
QStringList RefusalLines(const QString& log)
{
    QStringList found;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        bool refusal = false;
        for (const char* text : kRefusalLines)
            refusal = refusal || line.contains(QLatin1String(text));
        if (refusal)
            found << line;
    }
    return found;
}

class TestSite : public BigSiteServer
{
public:
    explicit TestSite(UlvoTestServer& server) : m_server(server) {}
    int Port() const override { return m_server.Port(); }
    QJsonValue Control(const QString& name, const QJsonValue& body) override { return m_server.Control(name, body); }
    int CountRequests(const QString& api, const QString& method) override
    {
        return m_server.Control(QStringLiteral("big-site-requests"), QJsonObject{{"api", api}, {"method", method}})
            .toObject()
            .value(QStringLiteral("count"))
            .toInt();
    }

private:
    UlvoTestServer& m_server;
};

// Whether a channel of a layout of the list took an analytics setting that draws a frame.
bool HasAnalyticsFrame(const Json::Value& layouts)
{
    if (!layouts.isArray())
        return false;
    for (const Json::Value& layout : layouts) {
        if (!layout.isObject() || !layout["Channels"].isArray())
            continue;
        for (const Json::Value& channel : layout["Channels"])
            if (channel.isObject() && channel["analyticsFrame"].isBool() && channel["analyticsFrame"].asBool())
                return true;
    }
    return false;
}

} // namespace

class TestBigSite : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    TestSite m_site{m_server};
    QPointer<MainDialog> m_dialog;
    // The settings file's openings before the login, and every change of the settings since.
    int m_settingsOpenings = 0;
    std::unique_ptr<QSignalSpy> m_settingsChanges;
    // The client's log, where every refusal of a reply is written.
    QTemporaryDir m_logDir;
    qint64 m_logRead = 0;

    // What the client logged since the last call.
    QString NewLog()
    {
        DebugLogger::Instance()->FlushNow();
        QFile file(m_logDir.path() + QStringLiteral("/tarnc.log"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        if (file.size() < m_logRead)
            m_logRead = 0;
        file.seek(m_logRead);
        const QByteArray text = file.readAll();
        m_logRead += text.size();
        return QString::fromUtf8(text);
    }

    // The categories whose lines tell of a refusal, at the levels they are written.
    static void LogRefusals()
    {
        DebugLogger* logger = DebugLogger::Instance();
        logger->SetEnable(true);
        for (int category : {DebugLogger::WEBAPI, DebugLogger::WEB_SOCKET, DebugLogger::TASKBAR})
            logger->SetLevel(category, qMax(logger->GetLevel(category), int(DebugLogger::LOG_WARN)));
    }

    // Logs in once; the rows share the session.
    MainDialog* LoggedIn(BigSiteMeter& meter)
    {
        if (!m_dialog || !m_dialog->IsUserLoggedIn())
            m_dialog = BigSiteLogIn(m_site, kProgramDemoPassword, meter, kLoadMs);
        return m_dialog;
    }

    void LogOut()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        FlushDeletes();
    }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0", "--demo-big-site",
                                    "--demo-password", kProgramDemoPassword});
        // The big site is built before the server tells its port: seconds, longer on a loaded machine.
        m_server.SetStartTimeout(kLoadMs);
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
        QVERIFY(m_logDir.isValid());
        DebugLogger::Instance()->SetPath(m_logDir.path());
        LogRefusals();
        QVERIFY(BigSiteRestoreWindows(m_site, {}));
        m_settingsOpenings = SettingsFileOpenings();
        m_settingsChanges = std::make_unique<QSignalSpy>(ClientSettingsNotifier::Instance(),
                                                         &ClientSettingsNotifier::SigClientSettingsChanged);
    }

    void init()
    {
        LogRefusals();
        BigSiteMeter::SetWatchdogLabel(QByteArray("TestBigSite::") + QTest::currentTestFunction() + "(" +
                                       (QTest::currentDataTag() ? QTest::currentDataTag() : "") + ")");
    }

    void cleanupTestCase() { LogOut(); }

    // The module list names every app the window manager opens.
    void EveryAppIsARow()
    {
        BigSiteMeter meter;
        MainDialog* dialog = LoggedIn(meter);
        QVERIFY2(dialog, "the login on the big site did not finish");
        const QList<int> rows = BigSiteApps();
        for (int type = 0; type < 64; ++type)
            if (type != PW_HELP && dialog->GetWinMgr()->HasAppFactory(type))
                QVERIFY2(rows.contains(type), qPrintable(QString::fromStdString(AppTypeToString(type))));
        QVERIFY2(meter.longestMs < kFreezeMs,
                 qPrintable(QStringLiteral("the login held the GUI thread %1 ms").arg(meter.longestMs)));
        // Every list the login's stores read of the site came whole.
        const QStringList refused = RefusalLines(NewLog());
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
    }

    void OpenAndCloseEveryApp_data()
    {
        QTest::addColumn<int>("type");
        for (int type : BigSiteApps())
            QTest::newRow(AppTypeToString(type).c_str()) << type;
    }

    // Each app opened on the big site while every push kind storms: its first load comes, the GUI
    // thread never freezes, and what it sends and builds is bounded by what it shows; then it
    // closes with its header's close button and is gone.
    void OpenAndCloseEveryApp()
    {
        QFETCH(int, type);
        BigSiteMeter meter;
        MainDialog* dialog = LoggedIn(meter);
        QVERIFY2(dialog, "the login on the big site did not finish");
        QVERIFY(BigSiteStorm(m_site, kStormPushes, kStormPerSecond));
        NewLog();
        bool ownRecords = true;
        const auto shownRecords = [&ownRecords](QWidget* window) {
            // The live view's cameras take their analytics settings from the list of the site's
            // every camera: the normal site's analysed camera draws its tracking frame.
            if (auto* liveview = qobject_cast<LiveviewWidget*>(window))
                ownRecords =
                    QTest::qWaitFor([liveview] { return HasAnalyticsFrame(liveview->GetLayoutList()); }, kLoadMs);
            // The users app lists the site's accounts, and its profiles (one of every camera).
            if (auto* users = qobject_cast<UserAppWidget*>(window))
                ownRecords = QTest::qWaitFor(
                    [users] {
                        const UserController* controller = users->GetController();
                        return controller->GetUserByName(QStringLiteral("admin")).GetUser() == QLatin1String("admin") &&
                               !controller->GetProfiles().isEmpty();
                    },
                    kLoadMs);
        };
        const BigSiteAppFigures figures = BigSiteOpenAndClose(m_site, dialog, type, kLoadMs, shownRecords);
        FlushDeletes();
        qInfo("%s: %d requests (the storm's included), %d widgets, %d layout passes; GUI thread held %lld ms "
              "opening, %lld ms closing",
              AppTypeToString(type).c_str(), figures.requests, figures.widgets, figures.layoutPasses,
              qlonglong(figures.openGapMs), qlonglong(figures.closeGapMs));
        QVERIFY(figures.opened);
        QVERIFY2(figures.loaded, "the app's first load did not come");
        QVERIFY2(figures.closed, "the app did not close");
        QVERIFY2(figures.openGapMs < kFreezeMs,
                 qPrintable(QStringLiteral("the GUI thread stopped %1 ms").arg(figures.openGapMs)));
        QVERIFY2(figures.closeGapMs < kFreezeMs,
                 qPrintable(QStringLiteral("closing stopped the GUI thread %1 ms").arg(figures.closeGapMs)));
        QVERIFY2(figures.requests <= kRequestsPerApp, qPrintable(QStringLiteral("%1 requests").arg(figures.requests)));
        QVERIFY2(figures.widgets <= kWidgetsPerApp,
                 qPrintable(QStringLiteral("%1 widgets built").arg(figures.widgets)));
        QVERIFY2(figures.layoutPasses <= kLayoutPassesPerApp,
                 qPrintable(QStringLiteral("%1 layout passes").arg(figures.layoutPasses)));
        QVERIFY(m_dialog && m_dialog->IsUserLoggedIn());
        // Every list of the site the app read came whole, and none was said to be too long.
        const QStringList refused = RefusalLines(NewLog());
        QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char('\n'))));
        QVERIFY2(figures.tooLongShown.isEmpty(), qPrintable(figures.tooLongShown.join(QLatin1Char('\n'))));
        QVERIFY2(ownRecords, "the app did not show the site's own records");
    }

    // The login and every app opened and closed while the pushes stormed: the settings file was
    // opened by the saves alone (each tells a change), never by a reader.
    void SettingsFileOpenedOnlyBySaves()
    {
        BigSiteMeter meter;
        QVERIFY2(LoggedIn(meter), "the login on the big site did not finish");
        const int openings = SettingsFileOpenings() - m_settingsOpenings;
        qInfo("settings file opened %d times, settings changed %d times", openings, m_settingsChanges->count());
        QVERIFY2(openings <= m_settingsChanges->count(),
                 qPrintable(QStringLiteral("%1 openings, %2 changes").arg(openings).arg(m_settingsChanges->count())));
    }

    void SigtermAtAnyMoment_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("everyApp");
        QTest::addColumn<int>("afterMs");
        // While the login's stores load the site.
        QTest::newRow("camera list asked") << "ULVO.Tarnwatch.Camera"
                                           << "List" << false << 0;
        QTest::newRow("desktop document asked") << "ULVO.Tarnwatch.PersonalSettings.Image"
                                                << "Load" << false << 0;
        // Every app restored at once over the big site's lists, and then a storm.
        QTest::newRow("every app opening") << "ULVO.Tarnwatch.System"
                                           << "GetFirmwareInfo" << true << 0;
        QTest::newRow("every app open, storming") << "ULVO.Tarnwatch.Log"
                                                  << "" << true << 4000;
    }

    // The program itself on the big site, ended by SIGTERM once the request named went out (and
    // `afterMs` later, a storm under way): it ends at once, logging out, with 0.
    void SigtermAtAnyMoment()
    {
        QFETCH(QString, api);
        QFETCH(QString, method);
        QFETCH(bool, everyApp);
        QFETCH(int, afterMs);
        // The in-process session of the rows before is not the program's.
        LogOut();
        QVERIFY(m_server.Reset());
        QVERIFY(BigSiteRestoreWindows(m_site, everyApp ? BigSiteApps() : QList<int>()));
        const BigSiteSigterm run = BigSiteSigtermRun(
            m_site, UlvoTestPaths::BinaryDir() + QStringLiteral("/main/desktop/tarnclient"), UlvoTestPaths::SourceDir(),
            kProgramDemoPassword, api, method, afterMs, kLoadMs, kSigtermMs);
        const int report = run.errors.indexOf("==ERROR");
        const QByteArray shown = report >= 0 ? run.errors.mid(report, 8000) : run.errors.right(4000);
        // A failure's message is cut at a kilobyte: the client's report goes to the log whole.
        const bool failed = !run.reached || !run.ended || run.exitCode != 0 || run.errors.contains("Sanitizer");
        if (failed)
            qWarning("the client's error output:\n%s",
                     (report >= 0 ? run.errors.mid(report) : run.errors.right(65536)).constData());
        QVERIFY2(run.reached, shown.constData());
        QVERIFY2(run.ended, qPrintable(QStringLiteral("SIGTERM not honoured within %1 ms").arg(kSigtermMs)));
        qInfo("ended %lld ms after SIGTERM", qlonglong(run.endedMs));
        QVERIFY2(run.exitCode == 0, shown.constData());
        QVERIFY2(!run.errors.contains("Sanitizer"), shown.constData());
    }
};

int main(int argc, char** argv)
{
    // A login on the big site under the sanitizers takes minutes on two cores; a frozen one is
    // caught by the watchdog instead.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    UlvoApplication app(argc, argv);
    InitGuiTest();
    BigSiteMeter::InstallWatchdog(kFreezeMs);
    TestBigSite test;
    return RunTestObjects(argc, argv, {&test}) == 0 ? 0 : 1;
}

#include "TestBigSite.moc"
