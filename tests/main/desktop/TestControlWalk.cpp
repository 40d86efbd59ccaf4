// Every control of every app window pressed, on the demo site, as the operator presses it: the
// pointer moves onto it, then it is clicked (ControlWalk), in an order shuffled with a seed,
// each question answered with each of its buttons in turn, and each window a press opens (an
// editor, a wizard, a dialog) walked too and closed. Faults of the controls no other test
// presses (a box off the main road that ended the client when the pointer merely reached it,
// a gesture that left a PTZ camera turning) show here: the client lives through the walk (the
// sanitizer tree ends it at the first report), every window still closes, and every PTZ,
// zoom, focus and iris Start that reached the demo has its Stop.
//
// Each row prints its seed and each control it presses; the last one printed is the one that
// broke the walk. ULVO_WALK_SEED=<seed> replays one seed; ULVO_WALK_SEEDS=<n> walks n seeds a
// row, ULVO_WALK_ROUNDS=<n> presses each control n times and ULVO_WALK_CAP=<n> (0: no cap)
// sets the controls pressed at most in one window (scripts/stress_tests.py --walk-seeds and
// --walk-rounds set the first two).
#include "ControlWalk.h"
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/Restart.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/UlvoApplication.h"
#include "platform/Shell/DesktopShell.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QAbstractButton>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

// The apps of the window manager, by the name of their row. Help opens in a process of its
// own and the Recording app is a player without a window of the desktop's.
struct AppRow
{
    const char* name;
    int type;
};
const AppRow kWalkedApps[] = {
    {"live view", PW_LIVEVIEW},
    {"timeline", PW_TIMELINE},
    {"camera", PW_CAMERA},
    {"e-map", PW_EMAP},
    {"snapshot", PW_SNAPSHOT},
    {"user", PW_USER},
    {"system", PW_SYSTEM},
    {"viewdeck", PW_VIEWDECK},
    {"i/o module", PW_IOMODULE},
    {"notification", PW_NOTIFICATION},
    {"door access", PW_DOOR},
    {"add-ons", PW_ADDONS},
    {"cms", PW_CMS},
    {"smart search", PW_SMART_SEARCH},
    {"client", PW_CLIENT},
    {"archiving", PW_ARCHIVING},
    {"video analytics", PW_VIDEO_ANALYTICS},
    {"home mode", PW_HOME_MODE},
    {"transactions", PW_TRANSACTION},
    {"log", PW_LOG},
};

// The seeds of the CI walk; ULVO_WALK_SEEDS=n walks these and the numbers after them.
const quint32 kCiSeeds[] = {1};
// Controls pressed at most in one window in the CI walk: the whole walk stays within a few
// minutes on two cores.
constexpr int kCiCap = 40;

// The controls the walk never presses, each with why: each would end the walk itself (the
// session, or the client), not a fault of it.
struct Exclusion
{
    const char* windowClass; // the class of the window the control is in, or null for any
    const char* text;        // the control's text, its tool tip or its object name
    const char* reason;
};
const Exclusion kExclusions[] = {
    {nullptr, "Log out", "ends the session the walk runs in"},
    {nullptr, "Logout", "ends the session the walk runs in"},
    // The window leaves full screen by a right-click or Escape, which the walk does not give.
    // The help opens in a process of its own: here a copy of the test program.
    {nullptr, "WinHelpButton", "starts the help program, a process of its own"},
    {nullptr, "ActionFullScreen", "takes the window out of the desktop until a right-click"},
};

// The questions the walk only refuses: their Yes restarts the client (the walk's own
// process), which is what they say it does.
const char* const kRefusedQuestions[] = {
    "will be restarted",
    "webpage will be refreshed",
};

bool RefusedQuestion(const QString& text)
{
    for (const char* refused : kRefusedQuestions)
        if (text.contains(QLatin1String(refused)))
            return true;
    return false;
}

// Whether the client's event loops still run: once the client asked the application to end
// (a restart), every loop returns at once.
bool EventLoopsRun()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec() == 7;
}

QString ExcludedBecause(const WalkControl& control)
{
    QWidget* widget = control.widget;
    const auto* button = qobject_cast<QAbstractButton*>(widget);
    const QStringList names{button ? button->text() : QString(), widget->toolTip(), widget->objectName()};
    for (const Exclusion& exclusion : kExclusions) {
        if (!names.contains(QString::fromUtf8(exclusion.text)))
            continue;
        if (exclusion.windowClass && !control.name.contains(QLatin1String(exclusion.windowClass)))
            continue;
        return QString::fromUtf8(exclusion.reason);
    }
    return QString();
}

QList<quint32> WalkSeeds()
{
    bool ok = false;
    const quint32 one = qEnvironmentVariable("ULVO_WALK_SEED").toUInt(&ok);
    if (ok)
        return {one};
    QList<quint32> seeds;
    for (quint32 seed : kCiSeeds)
        seeds << seed;
    const int wanted = qEnvironmentVariableIntValue("ULVO_WALK_SEEDS");
    for (quint32 next = seeds.last() + 1; seeds.size() < wanted; ++next)
        seeds << next;
    return seeds;
}

int EnvOr(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// The PTZ moves of the request log that started and never stopped: "method on server s,
// camera c" for each Start without a later Stop of the same camera and method.
QStringList UnstoppedMoves(const QJsonArray& calls)
{
    QStringList open;
    // The last moves of each camera and method, as the server got them, for the message.
    QHash<QString, QStringList> last;
    for (const QJsonValue value : calls) {
        const QJsonObject call = value.toObject();
        const bool forwarded = call.contains(QStringLiteral("inner"));
        const QJsonObject inner = call.value(QStringLiteral("inner")).toObject();
        const QString method = forwarded ? inner.value(QStringLiteral("api_method")).toString()
                                         : call.value(QStringLiteral("api_method")).toString();
        const QJsonObject params = forwarded ? inner.value(QStringLiteral("params")).toObject()
                                             : call.value(QStringLiteral("params")).toObject();
        const QString move = params.value(QStringLiteral("moveType")).toString();
        if (move != QLatin1String("Start") && move != QLatin1String("Stop"))
            continue;
        const QString camera = params.value(QStringLiteral("cameraId")).toVariant().toString();
        const QString key = QStringLiteral("%1 on server %2, camera %3")
                                .arg(method)
                                .arg(forwarded ? inner.value(QStringLiteral("hbId")).toInt() : 0)
                                .arg(camera);
        QStringList& moves = last[key];
        moves << (params.value(QStringLiteral("direction")).toString() +
                  params.value(QStringLiteral("control")).toString() + QLatin1Char(' ') + move);
        if (moves.size() > 4)
            moves.removeFirst();
        open.removeAll(key);
        if (move == QLatin1String("Start"))
            open << key;
    }
    QStringList described;
    for (const QString& key : open)
        described << QStringLiteral("%1 (last: %2)").arg(key, last.value(key).join(QStringLiteral(", ")));
    return described;
}

// The home mode's map without its web engine, whose page would load a map service's script
// from outside: the page is taken as loaded.
class QuietMapView : public HomeModeMapView
{
public:
    using HomeModeMapView::HomeModeMapView;
    void SetPage(const QString&) override
    {
        QTimer::singleShot(0, this, [this] { emit SigLoadFinished(true); });
    }
    void RunScript(const QString&) override {}
    void SetBridge(QObject*) override {}
};

} // namespace

class TestControlWalk : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    QPointer<MainDialog> m_dialog;
    QStringList m_shellActions;

    bool Alive() const { return m_dialog && m_dialog->IsUserLoggedIn() && m_dialog->isVisible() && EventLoopsRun(); }

private slots:
    void initTestCase()
    {
        m_server.SetExtraArguments(
            {"--demo", "--demo-short", "--demo-push-seconds", "0", "--demo-password", kProgramDemoPassword});
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
        // Nothing the walk presses leaves the machine: no browser, file manager, new client,
        // platform drag or web map.
        DesktopShell::SetActionHandler([this](const DesktopShell::Action& action) {
            m_shellActions << action.target.toString();
            return true;
        });
        SetDetachedStarter([this](const QString& program, const QStringList&) {
            m_shellActions << program;
            return true;
        });
        SetDragExecHook([](QDrag*, Qt::DropActions, Qt::DropAction) { return Qt::IgnoreAction; });
        HomeModeMapView::SetMapViewFactory([](QWidget* parent) { return new QuietMapView(parent); });
    }

    void cleanupTestCase()
    {
        DesktopShell::SetActionHandler({});
        SetDetachedStarter({});
        SetDragExecHook({});
        HomeModeMapView::SetMapViewFactory({});
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY2(m_server.Reset(), m_server.ErrorText());
        QJsonObject document =
            m_server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
        QJsonObject desktop = document["Desktop"].toObject();
        desktop["restoreParams"] = QJsonArray();
        desktop["rememberWindowState"] = false;
        desktop["enableDefApp"] = false;
        document["Desktop"] = desktop;
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
    }

    void cleanup()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        FlushDeletes();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<UlvoBaseWindow*>(window))
                delete window;
        FlushDeletes();
    }

    void EveryControlPressed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : WalkSeeds())
            for (const AppRow& row : kWalkedApps)
                QTest::addRow("%s, seed %u", row.name, seed) << row.type << seed;
    }

    // The app's window and the windows one click away from it, every control pressed.
    void EveryControlPressed()
    {
        QFETCH(int, type);
        QFETCH(quint32, seed);
        m_dialog = new MainDialog(false);
        qApp->installEventFilter(m_dialog.data());
        InstallDailyUpdateQuery(m_dialog.data());
        QVERIFY(LogInThroughLoginWindow(m_dialog, m_server));
        // A desktop of a common screen's size holds every window whole, so that each
        // control lies where a click reaches it.
        m_dialog->resize(1920, 1080);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialog->size(), QSize(1920, 1080), kDesktopFrozenMs);
        ControlWalk walk(seed, EnvOr("ULVO_WALK_CAP", kCiCap), EnvOr("ULVO_WALK_ROUNDS", 1));
        // The desktop's own panels, shown since the login, are none of the walk's windows.
        QList<QWidget*> ignored = walk.ShownWindows();
        ignored << m_dialog.data();
        walk.SetIgnoredWindows(ignored);
        QPointer<UlvoBaseWindow> window(m_dialog->GetWinMgr()->CreateApp(type, Json::Value()));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kDesktopFrozenMs);
        (void)QTest::qWaitFor([&window] { return !window || !window->IsMasked(); }, kDesktopFrozenMs);
        QVERIFY(window);
        // The timeline takes its controls back once its first seek into the layout's day is
        // done: the walk starts then, or it would find them all disabled.
        QPointer<TimelineWidget> timeline(qobject_cast<TimelineWidget*>(window.data()));
        if (timeline)
            QTRY_VERIFY_WITH_TIMEOUT(!timeline || !timeline->IsBusy(), kDesktopFrozenMs);
        walk.SetExclusion(ExcludedBecause);
        walk.SetRefusedQuestion(RefusedQuestion);
        walk.SetAlive([this] { return Alive(); });
        walk.Walk(window);
        const QString replay = QStringLiteral("seed %1, last control pressed: %2").arg(seed).arg(walk.LastControl());
        qInfo("walk (seed %u) reached %s with %d presses", seed,
              qUtf8Printable(walk.Reached().join(QStringLiteral(", "))), walk.Pressed());
        QVERIFY2(Alive(), qPrintable(QStringLiteral("the session ended; ") + replay));
        QVERIFY2(walk.Unclosed().isEmpty(), qPrintable(QStringLiteral("windows that would not close: %1; %2")
                                                           .arg(walk.Unclosed().join(QStringLiteral(" | ")), replay)));
        QVERIFY2(!window || walk.CloseWindow(window), qPrintable(QStringLiteral("the app window stays; ") + replay));
        // What is left open (a window that opened late) closes too.
        for (QWidget* shown : walk.ShownWindows()) {
            const QString name = ControlWalk::WindowName(shown);
            QVERIFY2(walk.CloseWindow(shown), qPrintable(name + QStringLiteral(" stays; ") + replay));
        }
        FlushDeletes();
        QVERIFY2(Alive(), qPrintable(QStringLiteral("the session ended as the windows closed; ") + replay));
        // Every move that started stopped; the stops of the last presses may still be on
        // their way.
        QStringList unstopped;
        (void)QTest::qWaitFor(
            [&] {
                unstopped = UnstoppedMoves(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ")));
                return unstopped.isEmpty();
            },
            5000);
        QVERIFY2(unstopped.isEmpty(), qPrintable(QStringLiteral("PTZ moves started and never stopped: %1; %2")
                                                     .arg(unstopped.join(QStringLiteral(" | ")), replay)));
    }
};

int main(int argc, char** argv)
{
    UlvoApplication app(argc, argv);
    InitGuiTest();
    TestControlWalk walk;
    // Every press is printed, so that the last one names the control that broke the walk: the
    // long walks print more than QtTest's default limit of messages.
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.contains(QStringLiteral("-maxwarnings"))) {
        arguments.insert(1, QStringLiteral("-maxwarnings"));
        arguments.insert(2, QStringLiteral("0"));
    }
    return RunTestObject(&walk, arguments);
}

#include "TestControlWalk.moc"
