// The wiring of the running client. After a real login against the test server every
// process-wide hook of the tree is installed, or waits on one list for the app that will
// install it; when the main window goes, what it installed goes with it. And what the hooks
// carry, driven through the running main window: the media helpers' main widget and mask,
// the operator's player background and scaling, the ringing intercom, a tile's clip
// download, full screen at logout, the help button, the app icons, the apps offered, and the
// alert pages' opener of the app behind an event.
#include "AlertPageRun.h"
#include "DesktopLogin.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Tools/UlvoHelpOpener.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/UlvoPlayerBackground.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Utils/ClientSettings.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogWidget.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "main/app/Door/DoorAppWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleListWidget.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "gui/Grid/UlvoListView.h"
#include <QStandardItemModel>
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"
#include "main/app/Liveview/Ptz/OsdHelperPair.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "lib/Text/TextLookup.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "main/desktop/AppIconTable.h"
#include "main/desktop/AppModules.h"
#include "main/app/Camera/CameraListHooks.h"
#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"
#include "main/desktop/ApplicationMenu/DailyUpdateQuery.h"
#include "main/desktop/Gpu/VideoOut/UlvoVideoOutBase.h"
#include "main/desktop/Gpu/Qt/UlvoVideoOutQt.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/ProgramHooks.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskQueue/IntercomAnimatedPanel.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/RecordingPlayer/ClipsDownloadWidget.h"
#include "main/misc/View/EmapAppOpener.h"
#include "main/misc/View/LiveviewView.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QSet>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>
#include <QtTest>
#include <ctime>

namespace {
struct WaitingHook
{
    const char* hook;
    int appType;
};

// The hooks that wait for an app this client does not have: no window of its own is built for
// it. The change that builds an app installs its hooks at start-up and takes its entries off
// this list; an app whose window is built has none here.
const WaitingHook kWaitsForItsApp[] = {
    {"SetActRuleAppOpener", PW_ACTION_RULE},
    {"SetArchivingHooks.openRecordings", PW_RECORDING},
};

// Setters of hook-like things that belong to one object, set by the owner that builds it.
const char* const kObjectSetters[] = {
    "SetAppAllowedCheck",    // UserSettingMgr, by its window manager
    "SetAppIconInfo",        // DesktopWinMgr, from the app icon table
    "SetHelpAvailable",      // DesktopWinMgr, by the main window
    "SetPinnedPanelQuery",   // DesktopWinMgr
    "SetHooks",              // UlvoSystemTrayIcon, by the main window
    "SetJoystickHooks",      // TaskBar, by the main window
    "SetOpenClientSettings", // ApplicationMenu
    "SetOpenSetting",        // JoystickMenu
    "SetInitFunc",           // UlvoDelayInitPage
    "SetKeyClock",           // LiveviewWidget, its single-key throttle's clock
    "SetLayoutLookup",       // LayoutEditForm, by its editor window
    "SetPlayer",             // the overlay panels of a tile
    "SetRandomSource",       // TetrixBoard
    "SetStatusSource",       // ImgView
    "SetCameraEdit",         // a camera request, by the editor it serves
    "SetChecks",             // a trigger button's check menu, by its tab
    "SetRestartHandler",     // HollexNetSettingHelper, what ends its applying phase
    "SetReplyReader",        // a web-API callback, by the code that sends its request
    "SetReplyTextReader",    // the same, for the text of its reply
    "SetReplyCheck",         // a list store, by the page that owns it
    "SetFileCheck",          // UlvoPhotoWidget, by the page that shows it
    "SetInfoSource",         // a tile overlay's action helpers, by the tile frame they serve
    "SetGroupMemberReading", // a layout fetcher, by the layout store that makes it
};

// The bare setter of a registered name: "Class::SetXxx.member" -> "SetXxx".
QString BareSetter(const QString& name)
{
    return name.section(QLatin1String("::"), -1).section(QLatin1Char('.'), 0, 0);
}

// What the source tree says of its hooks: the registrations (hook or seam) by name, and
// the setters that look like hook setters, with the file that has them.
struct SourceHooks
{
    QMap<QString, bool> registered; // name -> seam
    QMap<QString, QString> setters; // bare setter -> file
};

SourceHooks ScanSources()
{
    static const QRegularExpression registration(QStringLiteral("ULVO_REGISTER_(HOOK|SEAM)\\(\\s*\"([^\"]+)\""));
    static const QRegularExpression setter(QStringLiteral(
        "\\bvoid\\s+(?:\\w+::)?(Set\\w+)\\s*\\(\\s*(?:const\\s+)?(?:std::function<|[\\w:]*(?:Hook|Hooks|Opener|"
        "Openers|Source|Provider|Resolver|Lookup|Reader|Factory|Maker|Check|Player|Starter|Services|Names|Labels|"
        "Formatter|Handler|Store|Access)\\b)"));
    SourceHooks found;
    const QString root = UlvoTestPaths::SourceDir();
    for (const char* folder : {"lib", "gui", "media", "main", "platform", "dupfromtq"}) {
        QDirIterator files(root + QLatin1Char('/') + QLatin1String(folder), {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = registration.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                found.registered.insert(match.captured(2), match.captured(1) == QLatin1String("SEAM"));
            }
            for (auto it = setter.globalMatch(text); it.hasNext();)
                found.setters.insert(it.next().captured(1), file.fileName().mid(root.size() + 1));
        }
    }
    return found;
}

QMap<QString, QString> WaitList()
{
    QMap<QString, QString> list;
    for (const WaitingHook& entry : kWaitsForItsApp)
        list.insert(QLatin1String(entry.hook), QString::fromStdString(AppTypeToString(entry.appType)));
    return list;
}

// The picture a style sheet names with "url(...)".
QString StyleImage(const QString& styleSheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
    return url.match(styleSheet).captured(1);
}

template <typename T>
QList<T*> VisibleWidgets()
{
    QList<T*> found;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* typed = qobject_cast<T*>(widget); typed && typed->isVisible())
            found << typed;
    return found;
}

// The logged-in server's only camera: an intercom whose calls ring with built-in pattern 3
// ("Bell") for twenty seconds, as long as the call's pop-up shows.
QJsonObject IntercomCameras()
{
    const QJsonObject intercom{{"id", 5},
                               {"ownerHbId", 0},
                               {"camIdOnRecServer", 5},
                               {"name", "Gate"},
                               {"host", "127.0.0.1"},
                               {"port", 80},
                               {"camStatus", 1},
                               {"deleted", false},
                               {"isStatusUnrecognized", false},
                               {"privilege", 3},
                               {"deviceType", 1},
                               {"enable_calling_notify", true},
                               {"calling_notify_ado_src_id", 3},
                               {"calling_notify_duration", 20}};
    return QJsonObject{{"total", 1}, {"cameras", QJsonArray{intercom}}, {"delcam", QJsonArray()}};
}

// The Log app's calls over a log of these records.
bool ServeTheLog(UlvoTestServer& server, const QJsonArray& records)
{
    for (const char* method : {"CountByCategory", "List", "GetSendLogSetting"}) {
        const QString name = QString::fromLatin1(method);
        const QString handler = name == QLatin1String("List")              ? QStringLiteral("log_list")
                                : name == QLatin1String("CountByCategory") ? QStringLiteral("log_count")
                                                                           : QStringLiteral("log_get_send");
        if (!server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", name}, {"handler", handler}}))
            return false;
    }
    return !server.Control(QStringLiteral("log-store"), QJsonObject{{"records", records}}).isNull();
}

// Switches the process's own time zone for one test.
struct ClientZone
{
    explicit ClientZone(const QByteArray& zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ClientZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray m_old;
    bool m_had;
};

// An app window that holds a tile and nothing else.
class TileOwnerWindow : public UlvoAppWindow
{
public:
    TileOwnerWindow() : UlvoAppWindow(PW_LIVEVIEW, Json::Value()) {}
    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
};

CamGroupWidget* ParentedEditor()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* editor = qobject_cast<CamGroupWidget*>(widget))
            return editor;
    return nullptr;
}

// The shell as the alert settings page asks it: which apps it can open, and each opening
// with its launch parameters. Registered for its lifetime.
class AlertPageShell : public UlvoDesktopShell
{
public:
    AlertPageShell() { SetDesktopShell(this); }
    ~AlertPageShell() override { SetDesktopShell(nullptr); }
    void RestartClient(bool) override {}
    void LogoutClient() override {}
    void ResetClientDesktop() override {}
    QWidget* GetTopDesktopWin() const override { return nullptr; }
    void ShowLoadingMask(const QString&, bool) override {}
    UlvoAppWindow* OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow*) override
    {
        m_opened.append(appType);
        m_openParams.append(params);
        return nullptr;
    }
    QList<UlvoAppWindow*> FindAppWins(int, const Json::Value&) const override { return {}; }
    bool CanOpenAppWin(int appType) const override { return m_openable.contains(appType); }
    void SetAppBadgeAlert(int, bool) override {}

    QSet<int> m_openable;
    QList<int> m_opened;
    QList<Json::Value> m_openParams;
};

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    // The hooks installed while no main window exists: the program's own and those the
    // stores install for the whole run.
    QStringList m_withoutMainWindow;

    // The main window of the running test; a failed test leaves it to cleanup().
    QPointer<MainDialog> m_dialog;

    MainDialog* LoggedInDialog()
    {
        m_dialog = new MainDialog(false);
        // As the program does right after building its main window.
        InstallDailyUpdateQuery(m_dialog.data());
        if (!LogInThroughLoginWindow(m_dialog, m_server))
            return nullptr;
        return m_dialog;
    }

    void LogOutAndClose()
    {
        if (m_dialog) {
            if (m_dialog->IsUserLoggedIn())
                m_dialog->SlotUserLogout();
            delete m_dialog.data();
        }
        RemoveDailyUpdateQuery();
        // The windows a test opened on the desktop went with it; pop-ups of their own go here.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<IntercomAnimatedPanel*>(window) || qobject_cast<UlvoBaseWindow*>(window))
                delete window;
    }

private slots:
    void initTestCase()
    {
        InitTextKeyTable();
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        // The daily update query goes to a closed local port: it fails at once and nothing
        // leaves this machine.
        ClientSettings settings;
        settings.UseTestUpdateServer = false;
        settings.UpdateServerUrl = QStringLiteral("https://127.0.0.1:1/update");
        settings.AutoLogin = false;
        settings.RememberPassword = false;
        SaveClientSettings(settings);
        // What the program installs before its main window: its own hooks and the stores'.
        InstallProgramHooks();
        GlobalStore::ConnectSignals();
        m_withoutMainWindow = UlvoHookRegistry::InstalledNames();
    }

    void init()
    {
        GlobalStore::GetLoginInfo()->Reset();
        QVERIFY(PrepareDesktopLogin(m_server));
    }

    void cleanup() { LogOutAndClose(); }

    // Every hook the tree registers: installed after a real login, or on the wait list with
    // its app; the list names only hooks that exist and that nothing installs yet.
    void EveryHookIsInstalledOrWaitsForItsApp()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        const QMap<QString, QString> waiting = WaitList();
        QMap<QString, bool> known = ScanSources().registered;
        QStringList failures;
        QSet<QString> running;
        for (const UlvoHookEntry& entry : UlvoHookRegistry::Entries()) {
            running.insert(entry.name);
            known.insert(entry.name, entry.seam);
            if (entry.seam)
                continue;
            const bool installed = entry.installed && entry.installed();
            if (installed && waiting.contains(entry.name))
                failures << entry.name + QStringLiteral(": installed, so off the waiting list");
            else if (!installed && !waiting.contains(entry.name))
                failures << entry.name + QStringLiteral(": nothing installs it and no app is waited for");
        }
        // A hook of a library the client does not link yet cannot be installed either.
        for (auto it = known.constBegin(); it != known.constEnd(); ++it)
            if (!it.value() && !running.contains(it.key()) && !waiting.contains(it.key()))
                failures << it.key() + QStringLiteral(": not in the client and no app is waited for");
        for (auto it = waiting.constBegin(); it != waiting.constEnd(); ++it)
            if (!known.contains(it.key()) || known.value(it.key()))
                failures << it.key() + QStringLiteral(" (waits for ") + it.value() + QStringLiteral("): no such hook");
        // Only an app without a module waits; every module gave the window manager its
        // window's factory and names its icons.
        for (const WaitingHook& entry : kWaitsForItsApp)
            if (FindAppModule(entry.appType) || dialog->GetWinMgr()->HasAppFactory(entry.appType))
                failures << QLatin1String(entry.hook) + QStringLiteral(": its app %1 is built").arg(entry.appType);
        QSet<int> moduleTypes;
        for (const AppModule* module : AppModules()) {
            const int type = module->AppType();
            if (moduleTypes.contains(type))
                failures << QStringLiteral("app %1: two modules").arg(type);
            moduleTypes.insert(type);
            if (!dialog->GetWinMgr()->HasAppFactory(type))
                failures << QStringLiteral("app %1: its module made no window factory").arg(type);
            if (module->IconFolder().isEmpty() || AppIconFolder(type) != module->IconFolder())
                failures << QStringLiteral("app %1: no icon folder").arg(type);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
        QVERIFY(UlvoHookRegistry::InstalledNames().contains(QStringLiteral("SetMainWidget")));

        // The main window takes its hooks with it; the program's own stay.
        LogOutAndClose();
        QCOMPARE(UlvoHookRegistry::InstalledNames(), m_withoutMainWindow);
    }

    // A hook setter that does not register would escape the check above.
    void EveryHookSetterRegisters()
    {
        const SourceHooks source = ScanSources();
        QSet<QString> registered;
        for (auto it = source.registered.constBegin(); it != source.registered.constEnd(); ++it)
            registered.insert(BareSetter(it.key()));
        for (const char* name : kObjectSetters)
            registered.insert(QLatin1String(name));
        QVERIFY2(!UlvoTestPaths::SourceDir().isEmpty(), "ULVO_SOURCE_DIR names the source tree");
        QVERIFY(source.setters.size() > 40);
        QStringList unregistered;
        for (auto it = source.setters.constBegin(); it != source.setters.constEnd(); ++it)
            if (!registered.contains(it.key()))
                unregistered << it.key() + QStringLiteral(" in ") + it.value();
        QVERIFY2(unregistered.isEmpty(), qPrintable(unregistered.join(QLatin1Char('\n'))));
    }

    // The media library's helpers reach the running main window: the whole-client loading
    // mask, its desktop, and the joystick's buttons in a preview window, which act only on
    // the main window's topmost window.
    void MainWindowReachesTheMediaHelpers()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QCOMPARE(::GetMainWidget(), dialog);
        QCOMPARE(GetMainWidgetSize(), dialog->GetDesktopArea()->size());
        ScreenMask(QStringLiteral("Wiring"), true);
        QVERIFY(dialog->GetLoadingMask()->isVisible());
        QCOMPARE(dialog->GetMaskCounts().value(QStringLiteral("Wiring")), 1);
        ScreenMask(QStringLiteral("Wiring"), false);
        QVERIFY(!dialog->GetLoadingMask()->isVisible());

        // A playing camera preview from the desktop; the controller's "fixed ratio" button
        // action toggles the preview's own button.
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Player.LiveviewSrc"}, {"method", "Play"}, {"handler", "liveview_play"}}));
        GetDesktopLaunchHooks().openCamPreview(1, QStringLiteral("Cam 0-0001"));
        QTRY_COMPARE(VisibleWidgets<PreviewPlayerWidget>().size(), 1);
        PreviewPlayerWidget* preview = VisibleWidgets<PreviewPlayerWidget>().first();
        QVERIFY(dialog->GetDesktopArea()->isAncestorOf(preview));
        QTRY_COMPARE(dialog->GetWinMgr()->GetTopWindow(), preview);
        UlvoOsdPanel* osd = preview->GetOsdPanel();
        QVERIFY(osd);
        auto* bar = dynamic_cast<UlvoOsdButtonPanel*>(osd->GetMainBar());
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(bar->IsAvailable(OSD_BTN_FIXED_ASPECT_RATIO), 10000);
        const bool before = osd->IsBtnChecked(OSD_BTN_FIXED_ASPECT_RATIO);
        preview->SlotButtonAction({7, 0});
        QCOMPARE(osd->IsBtnChecked(OSD_BTN_FIXED_ASPECT_RATIO), !before);
        preview->close();

        LogOutAndClose();
        QVERIFY(!::GetMainWidget());
        ScreenMask(QStringLiteral("Wiring"), true); // only a log line now
    }

    // The operator's player background and scaling choice reach every player, at login and
    // when changed.
    void PlayerBackgroundAndScalingFollowTheOperator()
    {
        QVERIFY(
            !m_server
                 .Control(QStringLiteral("personal-settings"),
                          QJsonObject{{"document", QJsonObject{{"Desktop", QJsonObject{{"videoBgColor", 1},
                                                                                       {"useFFmpegScale", true}}}}}})
                 .isNull());
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QCOMPARE(GetVideoBgColor(), 1);
        QCOMPARE(QString::fromLatin1(UlvoVideoOutBase::BackgroundColorName()), QStringLiteral("#000000"));
        QVERIFY(UlvoVideoOutQt::IsFFmpegScaleOn());
        QWidget player;
        BindPlayerBackgroundColor(&player);
        QCOMPARE(player.property("PlayerBackgroundColor").toInt(), 1);

        UserSettingMgr* settings = dialog->GetWinMgr()->GetUserSettingMgr();
        settings->SetVideoBgColor(0, false);
        settings->SetUseFFmpegScale(false);
        QCOMPARE(player.property("PlayerBackgroundColor").toInt(), 0);
        QCOMPARE(QString::fromLatin1(UlvoVideoOutBase::BackgroundColorName()), QStringLiteral("#525659"));
        QVERIFY(!UlvoVideoOutQt::IsFFmpegScaleOn());
        settings->SetUseFFmpegScale(true);
        QVERIFY(UlvoVideoOutQt::IsFFmpegScaleOn());

        LogOutAndClose();
        QVERIFY(!UlvoVideoOutQt::IsFFmpegScaleOn());
    }

    // A call of the intercom: its pop-up fetches the camera's snapshot and plays the
    // camera's built-in calling pattern.
    void RingingIntercomShowsItsSnapshotAndPlaysItsPattern()
    {
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"cameras", IntercomCameras()}}));
        QVERIFY(m_server.AddFixture(
            {{"api", "ULVO.Tarnwatch.Camera"}, {"method", "GetSnapshot"}, {"handler", "camera_snapshot"}}));
        QVERIFY(!m_server
                     .Control(QStringLiteral("audio-stream"),
                              QJsonObject{{"stream", "pattern"}, {"parts", QJsonArray{QJsonObject{{"ulaw", 800}}}}})
                     .isNull());
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(GlobalStore::GetSrcList()->GetCamByRecServerId(0, 5).name, QStringLiteral("Gate"),
                                  10000);

        Json::Value push;
        QVERIFY(Parse(R"({"intercomlog": [{"type": 4, "hbId": 0, "camera_id": 5}]})", push, false) == 0);
        TaskQueue::HandlePushMessage(WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, push);
        QTRY_COMPARE(VisibleWidgets<IntercomAnimatedPanel>().size(), 1);
        QPointer<IntercomAnimatedPanel> panel = VisibleWidgets<IntercomAnimatedPanel>().first();

        QTRY_VERIFY_WITH_TIMEOUT(
            !m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetSnapshot")).isEmpty(),
            10000);
        const QJsonObject snapshot =
            m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetSnapshot"))
                .first()
                .toObject()
                .value(QStringLiteral("params"))
                .toObject();
        QCOMPARE(snapshot.value(QStringLiteral("cameraId")).toVariant().toInt(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(panel && !panel->findChild<UlvoPlayButton*>()->icon().isNull(), 10000);

        QJsonArray played;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(played = m_server.Control(QStringLiteral("audio-stream"), QJsonObject{{"stream", "pattern"}})
                           .toObject()
                           .value(QStringLiteral("requests"))
                           .toArray())
                 .isEmpty(),
            10000);
        const QJsonObject pattern = played.first().toObject().value(QStringLiteral("params")).toObject();
        QCOMPARE(pattern.value(QStringLiteral("fileName")).toString(), QStringLiteral("Bell.mp3"));
        QCOMPARE(pattern.value(QStringLiteral("isDefault")).toVariant().toInt(), 1);
        QCOMPARE(pattern.value(QStringLiteral("id")).toVariant().toInt(), 3);

        LogOutAndClose();
    }

    // The Download button of a tile opens the clip download window of the tile's stream
    // over the tile's window.
    void TileDownloadOpensTheClipDownloadWindow()
    {
        // A user who may download recordings.
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"info", QJsonObject{{"inaAdvancedPriv", 0}}}}));
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        auto* owner = new TileOwnerWindow;
        owner->resize(400, 300);
        dialog->OpenDesktopWin(owner, nullptr);
        auto* tile = new LiveviewView(owner->GetContentWidget(), true, false);
        ChannelInfo camera;
        camera.ItemType = 0;
        camera.CamId = 5;
        camera.IdOnHost = 5;
        camera.strName = QStringLiteral("Gate");
        tile->SetViewInfo(camera);
        AttachOsdHelperPair(tile->GetOsdPanel(), tile->GetOsdMediaInfo());
        auto* bar = dynamic_cast<UlvoOsdButtonPanel*>(tile->GetOsdPanel()->GetMainBar());
        QVERIFY(bar);
        emit bar->SigDownload();
        QTRY_COMPARE(VisibleWidgets<ClipsDownloadWidget>().size(), 1);
        ClipsDownloadWidget* clips = VisibleWidgets<ClipsDownloadWidget>().first();
        QVERIFY(dialog->GetDesktopArea()->isAncestorOf(clips));
        QCOMPARE(clips->GetParentModalWin(), owner);
        QCOMPARE(clips->MakeDownloadTask().JsonParams["recEvtType"].asInt(), 0);
        clips->close();
        delete owner;
        LogOutAndClose();
    }

    // The e-map button of an e-map tile opens the e-map app; the opener goes with the main
    // window.
    void TileEmapButtonOpensTheEmapApp()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        auto* owner = new TileOwnerWindow;
        owner->resize(400, 300);
        dialog->OpenDesktopWin(owner, nullptr);
        auto* tile = new LiveviewView(owner->GetContentWidget(), true, false);
        ChannelInfo map;
        map.ItemType = 0;
        map.VideoType = 4;
        map.IdOnHost = 7;
        map.strName = QStringLiteral("Floor 1");
        tile->SetViewInfo(map);
        emit tile->GetOsdPanel()->SigEmapEdit();
        EmapListWidget* list = nullptr;
        for (UlvoAppWindow* app : dialog->GetWinMgr()->GetAppWindows())
            if (!list)
                list = qobject_cast<EmapListWidget*>(app);
        QVERIFY(list);
        delete owner;
        LogOutAndClose();
        QVERIFY(!OpenEmapApp(nullptr, 7));
    }

    // A logout from full screen shows the login window, and the main window and the task
    // bar's full-screen button are back to normal.
    void LogoutLeavesFullScreen()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        TaskBar* bar = dialog->GetTaskBar();
        QAbstractButton* fullScreen = bar->GetTrayButton(TaskBar::TRAY_FULL_SCREEN);
        fullScreen->click();
        QTRY_VERIFY(dialog->isFullScreen());
        QCOMPARE(fullScreen->objectName(), QStringLiteral("FullScreenOff"));
        QVERIFY(dialog->SlotUserLogout());
        QVERIFY(!dialog->isFullScreen());
        QCOMPARE(fullScreen->objectName(), QStringLiteral("FullScreenOn"));
        QVERIFY(!fullScreen->isChecked());
    }

    // Each login reads the snapshot settings that lists, editors and the app badge show; once
    // the main window has gone, a login state change reads nothing.
    void EachLoginReadsTheSnapshotSettings()
    {
        const auto reads = [this] {
            return m_server.Requests(QStringLiteral("ULVO.Tarnwatch.SnapShot"), QStringLiteral("GetSetting")).size();
        };
        QCOMPARE(reads(), 0);
        QVERIFY(LoggedInDialog());
        QTRY_VERIFY(reads() >= 1);
        LogOutAndClose();
        QTest::qWait(200);
        const int afterClose = reads();
        GlobalStore::GetLoginInfo()->SetUserLoggedIn(true);
        GlobalStore::GetLoginInfo()->SetUserLoggedIn(false);
        QTest::qWait(300);
        QCOMPARE(reads(), afterClose);
    }

    // Help opens from the start: app windows carry a "?" button that opens the window's page;
    // without a help opener they carry none.
    void HelpButtonOnlyWhereHelpOpens()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QVERIFY(IsHelpOpenerSet());
        SetHelpOpener({});
        UlvoAppWindow* plain = dialog->GetWinMgr()->CreateApp(PW_LOG, Json::Value());
        QVERIFY(plain);
        QVERIFY(plain->GetHeader()->GetHelpButton()->isHidden());

        QStringList opened;
        SetHelpOpener([&opened](const QString& page) { opened << page; });
        UlvoAppWindow* timeline = dialog->GetWinMgr()->CreateApp(PW_TIMELINE, Json::Value());
        QVERIFY(timeline);
        QVERIFY(!timeline->GetHeader()->GetHelpButton()->isHidden());
        timeline->GetHeader()->GetHelpButton()->click();
        QCOMPARE(opened, QStringList{"ULVO.TQ.App.Timeline.Instance"});
        // The System app has no help page, so no button, even with an opener.
        UlvoAppWindow* system = dialog->GetWinMgr()->CreateApp(PW_SYSTEM, Json::Value());
        QVERIFY(system);
        QVERIFY(system->GetHeader()->GetHelpButton()->isHidden());
        LogOutAndClose();
    }

    // Neither the main menu nor the desktop offers an app whose window the client does not
    // have (the seeded desktop holds shortcuts to System and Help).
    void AppsWithoutWindowsAreOfferedNowhere()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        QList<int> menu;
        for (AppViewIcon* icon : winMgr->GetMainMenu()->GetIcons())
            menu << icon->GetAppType();
        std::sort(menu.begin(), menu.end());
        QList<int> built{PW_LIVEVIEW, PW_TIMELINE,     PW_CAMERA,          PW_EMAP,     PW_CMS,    PW_ARCHIVING,
                         PW_LOG,      PW_NOTIFICATION, PW_SNAPSHOT,        PW_IOMODULE, PW_DOOR,   PW_SMART_SEARCH,
                         PW_USER,     PW_HELP,         PW_VIDEO_ANALYTICS, PW_SYSTEM,   PW_CLIENT, PW_HOME_MODE,
                         PW_VIEWDECK, PW_ADDONS,       PW_TRANSACTION};
        std::sort(built.begin(), built.end());
        QCOMPARE(menu, built);
        // The desktop makes its icons once its area has a size to show them in.
        QTRY_VERIFY_WITH_TIMEOUT(!winMgr->GetDesktop()->GetIcons().isEmpty(), kDesktopFrozenMs);
        const QList<AppIconBase*> shortcuts = winMgr->GetDesktop()->GetIcons();
        for (AppIconBase* icon : shortcuts)
            if (icon->GetAppType() != PW_SHORTCUT_GROUP)
                QVERIFY2(winMgr->HasAppFactory(icon->GetAppType()), qPrintable(icon->GetTitle()));
        LogOutAndClose();
    }

    // The Log app opens from the desktop and lists the server's log.
    void LogAppListsTheServersLog()
    {
        const QJsonObject record{{"id", "1"}, {"time", 1766000000}, {"type", 2}, {"desc", "Storage is 91% full."}};
        QVERIFY(ServeTheLog(m_server, QJsonArray{record}));
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        auto* log = qobject_cast<LogWidget*>(dialog->GetWinMgr()->CreateApp(PW_LOG, Json::Value()));
        QVERIFY(log);
        log->show();
        QTRY_COMPARE_WITH_TIMEOUT(log->GetList()->GetModel()->rowCount(), 1, 20000);
        QCOMPARE(log->GetList()->GetModel()->index(0, 4).data().toString(), QStringLiteral("Storage is 91% full."));
        LogOutAndClose();
    }

    // The operator's choice between the client's and the server's time, kept in the desktop
    // settings, holds for the session that follows: with the client on UTC and the server on
    // Beijing time (its clock right), a log record's time and a count request's zone offset.
    void TimeChoiceOfTheDesktopSettingsHolds_data()
    {
        QTest::addColumn<bool>("clientTime");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("offset");
        QTest::newRow("server's time") << false << "2017/07/14 10:40" << 480;
        QTest::newRow("client's time") << true << "2017/07/14 02:40" << 0;
    }

    void TimeChoiceOfTheDesktopSettingsHolds()
    {
        QFETCH(bool, clientTime);
        QFETCH(QString, shown);
        QFETCH(int, offset);
        ClientZone utc("UTC");
        const QTimeZone beijing("Asia/Shanghai");
        QVERIFY(beijing.isValid());
        const QString serverClock =
            QDateTime::currentDateTimeUtc().toTimeZone(beijing).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        const QJsonObject session{
            {"TQ_TIMEZONE", "Beijing"}, {"TQ_HB_TIME", serverClock}, {"IS_BTRFS", true}, {"TQ_LANG", "enu"}};
        QVERIFY(PrepareDesktopLogin(m_server, QJsonObject{{"session", session}}));
        QJsonObject document =
            m_server.Control(QStringLiteral("personal-settings-state")).toObject()["document"].toObject();
        QJsonObject desktop = document["Desktop"].toObject();
        desktop["displayTimeFromClient"] = clientTime;
        desktop["rememberWindowState"] = false;
        desktop["enableDefApp"] = false;
        document["Desktop"] = desktop;
        QVERIFY(!m_server.Control(QStringLiteral("personal-settings"), QJsonObject{{"document", document}}).isNull());
        // 2017-07-14 02:40:30 UTC.
        const QJsonObject record{{"id", "1"}, {"time", 1500000030}, {"type", 2}, {"desc", "Disk 2 is back."}};
        QVERIFY(ServeTheLog(m_server, QJsonArray{record}));
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QCOMPARE(GlobalStore::GetTimeInfo()->IsUseClientTime(), clientTime);
        auto* log = qobject_cast<LogWidget*>(dialog->GetWinMgr()->CreateApp(PW_LOG, Json::Value()));
        QVERIFY(log);
        log->show();
        QTRY_COMPARE_WITH_TIMEOUT(log->GetList()->GetModel()->rowCount(), 1, 20000);
        const QString time = log->GetList()->GetModel()->index(0, 1).data().toString();
        QVERIFY2(time.startsWith(shown), qPrintable(time));
        const QJsonArray counts =
            m_server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CountByCategory"));
        QVERIFY(!counts.isEmpty());
        for (const QJsonValue& count : counts)
            QCOMPARE(count.toObject()["params"].toObject()["timezoneOffset"].toInt(), offset);
        LogOutAndClose();
    }

    // The door access app opens from the desktop and lists the site's controllers; the other
    // tabs open once a controller is there.
    void DoorAppListsTheControllers()
    {
        for (const char* method : {"Enum", "CountByCategory"})
            QVERIFY(m_server.AddFixture(
                QJsonObject{{"api", "ULVO.Tarnwatch.AxisAcsCtrler"},
                            {"method", method},
                            {"handler", QLatin1String(method) == QLatin1String("Enum") ? "door_enum" : "door_count"}}));
        const QJsonArray controllers{QJsonObject{{"id", 1}, {"name", "Entrance"}},
                                     QJsonObject{{"id", 2}, {"name", "Garage"}, {"status", 1}}};
        QVERIFY(!m_server.Control(QStringLiteral("door-site"), QJsonObject{{"controllers", controllers}}).isNull());
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        auto* door = qobject_cast<DoorAppWidget*>(dialog->GetWinMgr()->CreateApp(PW_DOOR, Json::Value()));
        QVERIFY(door);
        door->show();
        QTRY_COMPARE_WITH_TIMEOUT(door->GetControllerTab()->GetModel()->rowCount(), 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(door->GetControllerTab()->GetPendingFlags(), 0, 20000);
        for (int tab = 1; tab < door->GetTabList().size(); ++tab)
            QVERIFY(door->GetTabs()->isTabEnabled(tab));
        LogOutAndClose();
    }

    // An alert of an I/O module opens the I/O module app on the module's row, from the alert
    // settings page's open-app button.
    void IOModuleAlertOpensTheModuleRow()
    {
        for (const char* method : {"Enum", "CountByCategory", "EnumVendorModel"}) {
            const QString name = QString::fromLatin1(method);
            const QString handler = name == QLatin1String("Enum")              ? QStringLiteral("iom_enum")
                                    : name == QLatin1String("CountByCategory") ? QStringLiteral("iom_count")
                                                                               : QStringLiteral("iom_vendors");
            QVERIFY(m_server.AddFixture(
                QJsonObject{{"api", "ULVO.Tarnwatch.IOModule"}, {"method", name}, {"handler", handler}}));
        }
        const QJsonArray modules{QJsonObject{{"id", 7}, {"name", "Gate"}}, QJsonObject{{"id", 8}, {"name", "Dock"}},
                                 QJsonObject{{"id", 9}, {"name", "Shed"}}};
        QVERIFY(!m_server.Control(QStringLiteral("iomodule-store"), QJsonObject{{"modules", modules}}).isNull());
        QVERIFY(ServeAlertSettings(m_server, {AlertSettingEntry(8, QStringLiteral("Dock"), 16, 1)}));
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        AlertPageRun alerts;
        QVERIFY(alerts.Load());
        QVERIFY(alerts.OpenEventOf(8, 16));
        IOModuleApp* app = nullptr;
        for (UlvoAppWindow* window : dialog->GetWinMgr()->GetAppWindows())
            if (auto* modules = qobject_cast<IOModuleApp*>(window))
                app = modules;
        QVERIFY(app);
        app->show();
        QTRY_COMPARE_WITH_TIMEOUT(app->GetList()->GetModel()->rowCount(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(app->GetList()->GetListView()->currentIndex().data(IOM_ROLE_NAME).toString(),
                                  QStringLiteral("Dock"), 5000);
        LogOutAndClose();
    }

    // The task-bar buttons, main-menu entries and shortcuts of the built apps show their icons.
    void BuiltAppsShowTheirIcons()
    {
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        DesktopWinMgr* winMgr = dialog->GetWinMgr();
        QStringList pictures;
        for (TaskbarIcon* button : dialog->GetTaskBar()->GetAppButtons())
            if (button->GetAppType() == PW_LIVEVIEW || button->GetAppType() == PW_TIMELINE)
                pictures << StyleImage(button->GetImageWidget()->styleSheet());
        for (AppViewIcon* icon : winMgr->GetMainMenu()->GetIcons())
            pictures << StyleImage(icon->GetImageBox()->styleSheet());
        for (AppIconBase* icon : winMgr->GetDesktop()->GetIcons())
            if (icon->GetAppType() == PW_LIVEVIEW || icon->GetAppType() == PW_TIMELINE)
                pictures << StyleImage(icon->GetImageBox()->styleSheet());
        QVERIFY(pictures.size() >= 4);
        for (const QString& picture : pictures)
            QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
        // The windows that are no app types name their own icons in the same bundle.
        for (const char* folder : {"RecordingPlayer", "PreviewPlayer", "Options", "Joystick"})
            for (const char* size : {"s", "m"})
                QVERIFY(!QPixmap(QStringLiteral(":/%1/images/1x/AppIcon/%1_%2.png")
                                     .arg(QLatin1String(folder), QLatin1String(size)))
                             .isNull());
        LogOutAndClose();
    }

    // The camera window's Group button opens the group editor over the window, which lists the
    // server's groups; its launcher and those of the export and import wizards go with the
    // main window.
    void GroupButtonOpensTheGroupEditor()
    {
        QVERIFY(!m_server
                     .Control(QStringLiteral("camera-groups"),
                              QJsonObject{{"groups",
                                           QJsonArray{QJsonObject{
                                               {"id", 4}, {"name", "Yard"}, {"desc", ""}, {"camList", QJsonArray()}}}}})
                     .isNull());
        MainDialog* dialog = LoggedInDialog();
        QVERIFY(dialog);
        QVERIFY(HasCamAppLauncher(CAM_APP_GROUP_EDITOR));
        QVERIFY(HasCamAppLauncher(CAM_APP_EXPORT_WIZARD));
        QVERIFY(HasCamAppLauncher(CAM_APP_IMPORT_WIZARD));
        QVERIFY(HasCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD));
        QVERIFY(HasCamAppLauncher(CAM_APP_BATCH_EDIT_WIZARD));
        QVERIFY(HasCamAppLauncher(CAM_APP_FISHEYE));
        dialog->GetWinMgr()->CreateApp(PW_CAMERA, Json::Value());
        CamListWidget* list = nullptr;
        for (UlvoAppWindow* app : dialog->GetWinMgr()->GetAppWindows())
            if (!list)
                list = qobject_cast<CamListWidget*>(app);
        QVERIFY(list);
        QVERIFY(list->GetGroupButton()->isEnabled());
        list->GetGroupButton()->click();
        CamGroupWidget* editor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((editor = ParentedEditor()) != nullptr, 10000);
        QCOMPARE(editor->GetParentAppWin(), static_cast<UlvoBaseWindow*>(list));
        QTRY_COMPARE_WITH_TIMEOUT(editor->GetGroups().size(), 1, 10000);
        QCOMPARE(editor->GetGroups().first().name, QStringLiteral("Yard"));
        LogOutAndClose();
        QVERIFY(!HasCamAppLauncher(CAM_APP_GROUP_EDITOR));
        QVERIFY(!HasCamAppLauncher(CAM_APP_IMPORT_WIZARD));
        QVERIFY(!HasCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD));
        QVERIFY(!HasCamAppLauncher(CAM_APP_FISHEYE));
    }

    // The alert pages' "open the app" of an event: an I/O module's and a POS device's apps
    // open through the shell with the device in their launch parameters, any other device's
    // through the branch of its type. A type with no app to open leaves the button disabled
    // and its double click does nothing; with no app at all the page hides the button.
    void AlertEventOpenerDispatchesByDeviceType()
    {
        QVERIFY(ServeAlertSettings(m_server, {AlertSettingEntry(1, QStringLiteral("Lobby"), 1, 1),
                                              AlertSettingEntry(3, QStringLiteral("Dock"), 16, 1),
                                              AlertSettingEntry(9, QStringLiteral("Till 9"), 256, 1)}));
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("admin"),
                                                  QString(), false);
        AlertPageShell shell;
        shell.m_openable = {13};
        QList<int> camera, pos;
        // A branch for POS devices does not stand in for the POS app the shell opens.
        InstallAlertEventOpener({{1, [&camera](QWidget*, const AlertEventTarget& t) { camera << t.deviceId; }},
                                 {256, [&pos](QWidget*, const AlertEventTarget& t) { pos << t.deviceId; }}});
        LiveviewAlertSettingsWidget page(nullptr);
        QSignalSpy unmask(&page, &LiveviewAlertSettingsWidget::SigUnmask);
        page.Load();
        QVERIFY(unmask.wait(10000));
        page.resize(905, 503);
        page.show();
        QVERIFY(page.GetOpenAppButton()->isVisible());
        QItemSelectionModel* selection = page.GetTable()->selectionModel();
        const QModelIndex io = AlertEventRow(&page, 16);
        const QModelIndex cam = AlertEventRow(&page, 1);
        const QModelIndex till = AlertEventRow(&page, 256);
        QVERIFY(io.isValid() && cam.isValid() && till.isValid());
        UlvoTable* table = page.GetTable();
        const auto click = [table](const QModelIndex& index, bool twice = false) {
            table->scrollTo(index);
            const QPoint at = table->visualRect(index).center();
            // A double click is a click followed by the double-click event.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            if (twice)
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        };
        // Without the POS app the device's row opens nothing.
        click(till);
        QVERIFY(selection->isRowSelected(till.row(), QModelIndex()));
        QVERIFY(!page.GetOpenAppButton()->isEnabled());
        click(till, true);
        QVERIFY(shell.m_opened.isEmpty());
        click(io);
        QVERIFY(page.GetOpenAppButton()->isEnabled());
        page.GetOpenAppButton()->click();
        shell.m_openable.insert(26);
        click(till, true);
        click(cam);
        QVERIFY(page.GetOpenAppButton()->isEnabled());
        page.GetOpenAppButton()->click();
        QCOMPARE(camera, QList<int>{1});
        QVERIFY(pos.isEmpty());
        QCOMPARE(shell.m_opened, (QList<int>{13, 26}));
        const Json::Value& module = shell.m_openParams.at(0);
        QCOMPARE(QString::fromStdString(module["moduleName"].asString()), QStringLiteral("Dock"));
        QCOMPARE(QString::fromStdString(module["entryText"].asString()), TranslateTextKey("tq_common_categ_all_dates"));
        QCOMPARE(shell.m_openParams.at(1)["posDeviceId"].asInt(), 9);

        // No branch and no app the shell opens: the page hides its button; one app is enough
        // to show it again.
        InstallAlertEventOpener({});
        shell.m_openable.clear();
        page.hide();
        page.show();
        QVERIFY(!page.GetOpenAppButton()->isVisible());
        shell.m_openable = {26};
        page.hide();
        page.show();
        QVERIFY(page.GetOpenAppButton()->isVisible());
        GlobalStore::GetLoginInfo()->Reset();
    }

    // A camera shortcut's "Recording" opens the recording app through the shell with what the
    // shortcut keeps for it, which the app reads as its launch parameters.
    void CameraShortcutOpensTheRecordingAppWithItsItem()
    {
        AlertPageShell shell;
        InstallCameraListHooks(nullptr);
        const auto removed = qScopeGuard([] { RemoveCameraListHooks(); });
        Json::Value shortcut;
        QCOMPARE(Parse(R"({"launchParams": {"menu:menu_recording": {"blCategItem": true,
                       "categInfo": {"type": "evt_cam", "entryVal": "12"}}}})",
                       shortcut, false),
                 0);
        GetDesktopLaunchHooks().openRecordingApp(shortcut);
        QCOMPARE(shell.m_opened, QList<int>{PW_RECORDING});
        const Json::Value& item = shell.m_openParams.at(0)["param"];
        QVERIFY(item["blCategItem"].asBool());
        QCOMPARE(QString::fromStdString(item["categInfo"]["entryVal"].asString()), QStringLiteral("12"));
    }

    // A camera's alert opens the app where its event is set: detections in event detection,
    // analytics in the analytics app; a digital input's needs the I/O port app, and no other
    // per-camera app stands in when that is missing.
    void CameraAlertOpensTheAppOfItsEvent_data()
    {
        QTest::addColumn<int>("eventId");
        QTest::addColumn<int>("app");
        QTest::newRow("motion") << 1 << int(CAM_APP_EVENT_DETECTION);
        QTest::newRow("audio") << 2 << int(CAM_APP_EVENT_DETECTION);
        QTest::newRow("tampering") << 4 << int(CAM_APP_EVENT_DETECTION);
        QTest::newRow("event 0x4000") << 0x4000 << int(CAM_APP_EVENT_DETECTION);
        QTest::newRow("camera-defined event") << 0x1000003 << int(CAM_APP_EVENT_DETECTION);
        QTest::newRow("analytics") << 16 << int(CAM_APP_ANALYTICS);
        QTest::newRow("digital input without the I/O port app") << 8 << -1;
        QTest::newRow("other event stays out of the per-camera apps") << 32 << -1;
    }

    void CameraAlertOpensTheAppOfItsEvent()
    {
        QFETCH(int, eventId);
        QFETCH(int, app);
        QVERIFY(!HasCamAppLauncher(CAM_APP_IO_PORT));
        struct Launch
        {
            int app;
            int camId;
            int serverId;
            QString name;
        };
        QList<Launch> launched;
        const int kinds[] = {CAM_APP_EVENT_DETECTION, CAM_APP_ANALYTICS};
        for (int kind : kinds)
            SetCamAppLauncher(kind, [&launched, kind](QWidget*, const CamAppTarget& t, const CamListAnswers&) {
                launched.append(Launch{kind, t.camId, t.serverId, t.name});
                return CamAppWindow();
            });
        struct Restore
        {
            ~Restore()
            {
                SetCamAppLauncher(CAM_APP_EVENT_DETECTION, nullptr);
                SetCamAppLauncher(CAM_APP_ANALYTICS, nullptr);
            }
        } restore;
        AlertEventTarget target;
        target.devType = 1;
        target.deviceId = 5;
        target.serverId = 2;
        target.eventId = eventId;
        target.deviceName = QStringLiteral("Gate");
        OpenCameraAlertEventApp(nullptr, target);
        if (app < 0) {
            QVERIFY(launched.isEmpty());
            return;
        }
        QCOMPARE(launched.size(), 1);
        QCOMPARE(launched.first().app, app);
        QCOMPARE(launched.first().camId, 5);
        QCOMPARE(launched.first().serverId, 2);
        QCOMPARE(launched.first().name, QStringLiteral("Gate"));
    }
};

QObject* NewWiringTest()
{
    return new TestWiring;
}

#include "TestWiring.moc"
