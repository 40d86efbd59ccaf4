#include "ControlWalkSession.h"
#include "DesktopLogin.h"
#include "ProgramTestSupport.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/HomeMode/HomeModeMapView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/Restart.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "platform/Shell/DesktopShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QHash>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

namespace {
// The seeds of the CI walk; ULVO_WALK_SEEDS=n walks these and the numbers after them.
const quint32 kCiSeeds[] = {1};

// The controls the walk never presses, each with why.
struct Exclusion
{
    const char* windowClass; // the class of the window the control is in, or null for any
    const char* text;        // the control's text, its tool tip or its object name
    const char* reason;
};
const Exclusion kExclusions[] = {
    {nullptr, "Log out", "ends the session the walk runs in"},
    {nullptr, "Logout", "ends the session the walk runs in"},
    // The help opens in a process of its own: here a copy of the test program.
    {nullptr, "WinHelpButton", "starts the help program, a process of its own"},
    // The window leaves full screen by a right-click or Escape on it.
    {nullptr, "ActionFullScreen", "takes the window out of the desktop until a right-click"},
};

const char* const kRefusedQuestions[] = {
    "will be restarted",
    "webpage will be refreshed",
};

// Whether the client's event loops still run: once the client asked the application to end
// (a restart), every loop returns at once.
bool EventLoopsRun()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec() == 7;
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

QList<int> WalkedApps()
{
    QList<int> types;
    for (const AppModule* module : AppModules())
        if (module->AppType() != PW_HELP)
            types << module->AppType();
    return types;
}

QString WalkedAppName(int type)
{
    const AppModule* module = FindAppModule(type);
    return module ? module->IconFolder() : QString::number(type);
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

int WalkRounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("ULVO_WALK_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 1;
}

QString WalkExcludedBecause(const WalkControl& control)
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

bool WalkRefusedQuestion(const QString& text)
{
    for (const char* refused : kRefusedQuestions)
        if (text.contains(QLatin1String(refused)))
            return true;
    return false;
}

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

bool WalkSession::Start()
{
    m_server.SetExtraArguments(
        {"--demo", "--demo-short", "--demo-push-seconds", "0", "--demo-password", kProgramDemoPassword});
    if (!m_server.Start()) {
        m_error = QString::fromUtf8(m_server.ErrorText());
        return false;
    }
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
    return true;
}

void WalkSession::Stop()
{
    DesktopShell::SetActionHandler({});
    SetDetachedStarter({});
    SetDragExecHook({});
    HomeModeMapView::SetMapViewFactory({});
}

bool WalkSession::Reset()
{
    GlobalStore::GetLoginInfo()->Reset();
    if (!m_server.Reset()) {
        m_error = QString::fromUtf8(m_server.ErrorText());
        return false;
    }
    QJsonObject document =
        m_server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
    QJsonObject desktop = document["Desktop"].toObject();
    desktop["restoreParams"] = QJsonArray();
    desktop["rememberWindowState"] = false;
    desktop["enableDefApp"] = false;
    document["Desktop"] = desktop;
    return !m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull();
}

bool WalkSession::LogIn()
{
    m_dialog = new MainDialog(false);
    qApp->installEventFilter(m_dialog.data());
    InstallDailyUpdateQuery(m_dialog.data());
    if (!LogInThroughLoginWindow(m_dialog, m_server)) {
        m_error = QStringLiteral("the login did not end in a desktop");
        return false;
    }
    // A desktop of a common screen's size holds every window whole, so that each control
    // lies where a click reaches it.
    m_dialog->resize(1920, 1080);
    return QTest::qWaitFor([this] { return m_dialog && m_dialog->size() == QSize(1920, 1080); }, kDesktopFrozenMs);
}

void WalkSession::End()
{
    // The walk that the drag hook dropped for has gone.
    SetDragExecHook([](QDrag*, Qt::DropActions, Qt::DropAction) { return Qt::IgnoreAction; });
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

bool WalkSession::Alive() const
{
    return m_dialog && m_dialog->IsUserLoggedIn() && m_dialog->isVisible() && EventLoopsRun();
}

UlvoBaseWindow* WalkSession::OpenApp(int type)
{
    QPointer<UlvoBaseWindow> window(m_dialog->GetWinMgr()->CreateApp(type, Json::Value()));
    if (!window || !QTest::qWaitFor([&window] { return !window || window->isVisible(); }, kDesktopFrozenMs))
        return nullptr;
    (void)QTest::qWaitFor([&window] { return !window || !window->IsMasked(); }, kDesktopFrozenMs);
    // The timeline takes its controls back once its first seek into the layout's day is
    // done: the walk starts then, or it would find them all disabled.
    QPointer<TimelineWidget> timeline(qobject_cast<TimelineWidget*>(window.data()));
    if (timeline)
        (void)QTest::qWaitFor([&timeline] { return !timeline || !timeline->IsBusy(); }, kDesktopFrozenMs);
    return window;
}

void WalkSession::Prepare(ControlWalk& walk)
{
    // The desktop's own panels, shown since the login, are none of the walk's windows.
    QList<QWidget*> ignored = walk.ShownWindows();
    ignored << m_dialog.data();
    walk.SetIgnoredWindows(ignored);
    walk.SetExclusion(WalkExcludedBecause);
    walk.SetRefusedQuestion(WalkRefusedQuestion);
    walk.SetAlive([this] { return Alive(); });
    // A drag the walk makes is dropped where the walk lets it go.
    SetDragExecHook([&walk](QDrag* drag, Qt::DropActions supported, Qt::DropAction defaultAction) {
        return walk.Drop(drag, supported, defaultAction);
    });
}

QStringList WalkSession::WaitForStops()
{
    // The stops of the last presses may still be on their way.
    QStringList unstopped;
    (void)QTest::qWaitFor(
        [&] {
            unstopped = UnstoppedMoves(m_server.Requests(QStringLiteral("ULVO.Tarnwatch.PTZ")));
            return unstopped.isEmpty();
        },
        5000);
    return unstopped;
}
