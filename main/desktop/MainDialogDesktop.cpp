// The desktop shell inside the main window: the task bar above the desktop area, the
// window manager with the user's desktop settings, the Messages column and the
// download queue, and the process-wide hooks through which lower libraries reach them.
#include "main/desktop/MainDialog.h"
#include "lib/Tools/UlvoHelpOpener.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/UlvoWidgetHbId.h"
#include "lib/Tools/Ux/UlvoWindowHbId.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/desktop/ApplicationMenu/AboutWindow.h"
#include "main/desktop/AppIconTable.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/ApplicationMenu/ClientSettingsDialog.h"
#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"
#include "main/desktop/ApplicationMenu/UlvoSystemTrayIcon.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/desktop/Options/AutoLogout.h"
#include "main/desktop/Options/AutohideCursor.h"
#include "main/desktop/Options/IdleTaskScheduler.h"
#include "main/desktop/FreedMemory/FreedMemory.h"
#include "main/desktop/Login/Window/LoginWindow.h"
#include "main/desktop/Options/OptionsHooks.h"
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/Module/DragDropManager.h"
#include "main/desktop/TaskBar/ShortcutGroupWidget.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskQueue/TaskQueue.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/desktop/PreviewHooks.h"
#include "main/desktop/StandaloneApp.h"
#include "main/desktop/TileHooks.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QDragEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

namespace {
constexpr int kReleaseMemoryAfterCloseMs = 5000;

// The widgets' drag label is the main window's drag picture.
class MainDragLabels : public UlvoDragLabels
{
public:
    void StartDragLabel(int count) override
    {
        if (DragDropManager* manager = GetMainDragDropManager())
            manager->StartDragLabel(count);
    }
    void SetDragItemState(int state) override
    {
        if (DragDropManager* manager = GetMainDragDropManager())
            manager->SetDragItemState(state == 1);
    }
    void MoveDragItem(QWidget* over, const QPoint& pos) override
    {
        if (DragDropManager* manager = GetMainDragDropManager())
            manager->MoveDragItem(over, pos);
    }
    void DeleteDragItem() override
    {
        if (DragDropManager* manager = GetMainDragDropManager())
            manager->DeleteDragItem();
    }
    QObject* GetExternDragNotifier() override { return GetMainDragDropManager(); }
};

MainDragLabels g_dragLabels;

// Whether the running main window (if any) has that shell hook.
template <class Hook>
bool IsShellHookSet(Hook DesktopShellHooks::*member)
{
    const auto* dialog = dynamic_cast<const MainDialog*>(GetDesktopHost());
    return dialog && bool(dialog->GetShellHooks().*member);
}
} // namespace

ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.loadSettings",
                   [] { return IsShellHookSet(&DesktopShellHooks::loadSettings); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.resetDesktop",
                   [] { return IsShellHookSet(&DesktopShellHooks::resetDesktop); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.hideAllWindows",
                   [] { return IsShellHookSet(&DesktopShellHooks::hideAllWindows); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.activeDownloadCount",
                   [] { return IsShellHookSet(&DesktopShellHooks::activeDownloadCount); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.stopAllDownloads",
                   [] { return IsShellHookSet(&DesktopShellHooks::stopAllDownloads); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.closeDesktopWidgetPanel",
                   [] { return IsShellHookSet(&DesktopShellHooks::closeDesktopWidgetPanel); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.filterEvent",
                   [] { return IsShellHookSet(&DesktopShellHooks::filterEvent); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.idleEvent", [] { return IsShellHookSet(&DesktopShellHooks::idleEvent); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.showStandaloneApp",
                   [] { return IsShellHookSet(&DesktopShellHooks::showStandaloneApp); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.preparePools",
                   [] { return IsShellHookSet(&DesktopShellHooks::preparePools); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.reinitPools",
                   [] { return IsShellHookSet(&DesktopShellHooks::reinitPools); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.resetTaskBar",
                   [] { return IsShellHookSet(&DesktopShellHooks::resetTaskBar); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.fullScreenChanged",
                   [] { return IsShellHookSet(&DesktopShellHooks::fullScreenChanged); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.markUnfinishedDownloads",
                   [] { return IsShellHookSet(&DesktopShellHooks::markUnfinishedDownloads); });
ULVO_REGISTER_HOOK("MainDialog::SetShellHooks.releaseWallpaper",
                   [] { return IsShellHookSet(&DesktopShellHooks::releaseWallpaper); });
ULVO_HOOK_SET_SIZE(DesktopShellHooks, 15);

namespace {
// Calls back after each resize of the watched widget; owned by it.
class AreaResizeWatcher : public QObject
{
public:
    AreaResizeWatcher(QWidget* area, std::function<void()> resized) : QObject(area), m_resized(std::move(resized))
    {
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent())
            m_resized();
        return false;
    }

private:
    std::function<void()> m_resized;
};
} // namespace

void MainDialog::InitDesktop()
{
    m_pDesktopArea = new QWidget(this);
    m_pDesktopArea->setObjectName(QStringLiteral("DesktopArea"));
    m_pDesktopArea->setMouseTracking(true);

    m_pTaskBar = new TaskBar(this);
    new AreaResizeWatcher(m_pDesktopArea, [this] { FitWindowsToDesktop(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTaskBar);
    layout->addWidget(m_pDesktopArea);

    m_pWinMgr = new DesktopWinMgr(this, m_pTaskBar);
    RegisterAppFactories(m_pWinMgr);
    connect(this, &MainDialog::SigOpenDesktopWin, m_pWinMgr, &DesktopWinMgr::SlotOpenWin);
    connect(this, &MainDialog::SigRaiseDesktopWin, m_pWinMgr, &DesktopWinMgr::SlotRaiseWin);
    connect(m_pWinMgr, &DesktopWinMgr::SigCreateWin, this, &MainDialog::SlotCreateWin);
    // The settings' arrival shows the desktop before the window manager builds it.
    connect(m_pWinMgr, &DesktopWinMgr::SigHideLoginWindow, this, &MainDialog::SlotHideLoginWindow);
    connect(m_pWinMgr, &DesktopWinMgr::SigShowAppCountLimitMsg, this, [this] { ShowAppCountLimitMsg(this); });
    connect(m_pWinMgr, &DesktopWinMgr::SigOpenHelp, this, [](const QString& page) { OpenHelpAt(page); });
    // Until help can open, app windows carry no help button.
    m_pWinMgr->SetHelpAvailable(&IsHelpOpenerSet);
    connect(m_pWinMgr, &DesktopWinMgr::SigOpenStandaloneApp, this,
            [this](PINNABLE_WINDOW type, const QString& param) { LaunchStandaloneApp(type, param); });
    // The logout link of the desktop's mask over a managed or failed-over server.
    connect(m_pTaskBar, &TaskBar::SigClickFullScreen, this, &MainDialog::SlotShowFullScreen);
    connect(m_pWinMgr, &DesktopWinMgr::SigLogoutRequested, this, [this] { SlotUserLogout(); });
    // What closed windows freed goes back to the system once they are all gone, their players
    // and replies ended on their own threads and in later events.
    auto* releaseAfterClose = new QTimer(this);
    releaseAfterClose->setSingleShot(true);
    releaseAfterClose->setInterval(kReleaseMemoryAfterCloseMs);
    connect(releaseAfterClose, &QTimer::timeout, this, [] { ReleaseFreedMemory("closing windows"); });
    connect(m_pWinMgr, &DesktopWinMgr::SigWindowGone, releaseAfterClose, QOverload<>::of(&QTimer::start));
    // The settings thread reports the stored document; the waiting logout counts it.
    connect(m_pWinMgr->GetUserSettingMgr(), &UserSettingMgr::SigSettingsApplied, this,
            &MainDialog::NotifyUserSettingSaved, Qt::DirectConnection);

    connect(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone, m_pWinMgr,
            &DesktopWinMgr::SlotUpdateFailoverStatus);
    connect(GlobalStore::GetArchivingInfo(), &UlvoArchivingInfo::SigAbnormalCntChanged, m_pWinMgr,
            &DesktopWinMgr::SlotUpdateArchAbnormalCnt);
    connect(GlobalStore::GetAppsStatus(), &UlvoAppsStatus::SigLoadAppsStatusDone, m_pWinMgr,
            &DesktopWinMgr::SlotRefreshAppList);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigNonRecModeChanged, m_pWinMgr,
            &DesktopWinMgr::SlotUpdateCamNonRecCnt);

    // The Messages column lives on the desktop area, right edge.
    TaskQueue* messages = TaskQueue::Instance();
    if (messages->parentWidget() != m_pDesktopArea)
        messages->setParent(m_pDesktopArea);

    InitTrayMenus();
    InitTrayIcon();

    InstallShellHooks();
    InstallProcessHooks();
}

void MainDialog::InitTrayIcon()
{
    // Only where the desktop offers a notification area: none offscreen, none under a
    // bare X server.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    auto* tray = new UlvoSystemTrayIcon(this);
    UlvoSystemTrayIcon::Hooks hooks;
    hooks.settingsOwner = [this] { return this; };
    hooks.showAbout = [this] { ShowAboutDialog(this); };
    hooks.logout = [this] { SlotUserLogout(true, true, QString(), true); };
    hooks.openStandaloneApp = [this](int appType) { LaunchStandaloneApp(appType, QString()); };
    // A process of one app needs the app's window; help needs its opener.
    hooks.canOpen = [this](int appType) {
        return appType == 10 ? IsHelpOpenerSet() : m_pWinMgr && m_pWinMgr->HasAppFactory(appType);
    };
    tray->SetHooks(hooks);
    tray->setVisible(!IsStandaloneApp());
    connect(tray, &UlvoSystemTrayIcon::SigShowMainApp, this, &MainDialog::SlotShowMainApp);
    connect(tray, &UlvoSystemTrayIcon::SigCloseMainApp, this, &QWidget::close);
    if (m_pLoginWindow)
        connect(m_pLoginWindow, &LoginWindow::SigSettingsClicked, tray, &UlvoSystemTrayIcon::SlotShowClientSettings);
    connect(GlobalStore::GetLoginInfo(), &UlvoLoginInfo::SigUserLoggedInChanged, tray,
            &UlvoSystemTrayIcon::SetUserLoggedIn);
    tray->Retranslate();
}

void MainDialog::InstallShellHooks()
{
    DesktopWinMgr* winMgr = m_pWinMgr;
    DesktopShellHooks hooks;
    hooks.loadSettings = [winMgr] { winMgr->RequestUserSettings(); };
    hooks.resetDesktop = [winMgr](bool save, bool programEnds) { winMgr->PrepareClose(save, programEnds); };
    hooks.hideAllWindows = [winMgr] { winMgr->HideAllWindows(); };
    hooks.activeDownloadCount = [] { return FileDownloadMgr::Instance()->GetUnfinishedTaskCount(); };
    hooks.stopAllDownloads = [] { FileDownloadMgr::Instance()->CancelAllTasks(); };
    hooks.markUnfinishedDownloads = &MarkUnfinishedRecordsPaused;
    TaskBar* taskBar = m_pTaskBar;
    // Stored while the panel still shows as the operator left it, before the windows close.
    hooks.closeDesktopWidgetPanel = [taskBar](bool store) { taskBar->CloseDesktopWidgetPanel(!store); };
    // A logout leaves full screen: the button shows "off" again and the window follows it.
    hooks.resetTaskBar = [taskBar] {
        taskBar->SlotSetFullScreen(false);
        taskBar->SetBtnChecked(TaskBar::TRAY_FULL_SCREEN, false);
    };
    hooks.filterEvent = [winMgr, taskBar](QObject* target, QEvent* event) {
        taskBar->HandleGlobalEvent(target, event);
        winMgr->HandleMainEvent(target, event);
        if (target->isWidgetType())
            TaskQueue::Instance()->HandleGlobalEvent(static_cast<QWidget*>(target), event);
    };
    hooks.preparePools = [winMgr] { winMgr->PreallocatePlayerWindows(); };
    hooks.reinitPools = [winMgr] { winMgr->ReinitPreloadedApps(); };
    hooks.showStandaloneApp = [this, winMgr] { winMgr->SetupStandaloneLayout(GetLaunchParamJson()); };
    hooks.releaseWallpaper = [winMgr] { winMgr->ReleaseWallpaper(); };
    m_hooks = hooks;
}

void MainDialog::InitIdleTasks()
{
    IdleTaskScheduler* scheduler = new IdleTaskScheduler(this);
    m_pIdleTaskScheduler = scheduler;
    m_hooks.idleEvent = [scheduler](QObject*, QEvent* event) { scheduler->HandleEvent(event); };
    m_hooks.fullScreenChanged = [scheduler](bool on) {
        if (on)
            scheduler->UpdateTask(QStringLiteral("AutohideCursor"), new AutohideCursor(scheduler));
        else
            scheduler->RemoveTask(QStringLiteral("AutohideCursor"));
    };
    // The desktop's start restarts the idle clock and then applies the user's auto-logout.
    UserSettingMgr* settings = m_pWinMgr->GetUserSettingMgr();
    connect(settings, &UserSettingMgr::SigRestartIdleClock, scheduler, &IdleTaskScheduler::ResetIdleTimer);
    connect(settings, &UserSettingMgr::SigApplyAutoLogout, scheduler,
            [scheduler](bool enable, int minutes, bool exceptVideo) {
                if (enable)
                    scheduler->UpdateTask(QStringLiteral("AutoLogout"),
                                          new AutoLogout(scheduler, minutes, exceptVideo));
                else
                    scheduler->RemoveTask(QStringLiteral("AutoLogout"));
            });
}

void MainDialog::InstallProcessHooks()
{
    // The apps reach the shell (restart, logout, the desktop's reset, the top window, the
    // mask, other apps) through this main window while it has its desktop.
    SetDesktopShell(this);
    // The helpers of the media library reach the main window through these.
    SetMainWidget(this);
    MainDialogHooks mainHooks;
    QPointer<QWidget> desktopArea = m_pDesktopArea;
    mainHooks.contentSize = [desktopArea] { return desktopArea ? desktopArea->size() : QSize(); };
    TaskQueueMgr* taskQueue = TaskQueueMgr::Instance();
    taskQueue->SetNonRecordingState(&m_nonRecState);
    QPointer<DesktopWinMgr> winMgr = m_pWinMgr;
    QPointer<MainDialog> self = this;
    taskQueue->SetBadgeAlertHook([self](int appType, bool alert) {
        if (self)
            self->SetAppBadgeAlert(appType, alert);
    });
    mainHooks.openDesktopWin = [self](UlvoBaseWindow* window, UlvoBaseWindow* modalParent, UlvoAppWindow* app,
                                      bool centre, QWidget* stickTo) {
        if (self)
            self->OpenDesktopWin(window, modalParent, app, centre, stickTo);
    };
    mainHooks.translator = [self]() -> LanguageTranslator* { return self ? self->m_pTranslator : nullptr; };
    SetMainDialogHooks(mainHooks);
    WebSocketNotifier::Instance()->SetNoticeHook(&TaskQueue::HandlePushMessage);
    HomeModeInfo::SetOpenServerIdsHook([winMgr] {
        QList<int> ids;
        if (winMgr)
            for (UlvoAppWindow* app : winMgr->GetAppWindows())
                if (app->GetAppType() == PW_HOME_MODE)
                    ids.append(app->GetHbId());
        return ids;
    });
    SetAppFactoryCheck([winMgr](int appType) { return winMgr && winMgr->HasAppFactory(appType); });
    SetDragLabels(&g_dragLabels);
    InstallWindowHbIdResolver();
    InstallTileHooks(&m_nonRecState, m_pWinMgr ? m_pWinMgr->GetUserSettingMgr() : nullptr);
    InstallPreviewHooks(this);
    // Every app installs its own hooks: its openers and what it lends the lower libraries.
    AppModuleContext apps;
    apps.nonRecState = &m_nonRecState;
    apps.standaloneArguments = &GetStandaloneArguments;
    InstallAppModules(apps);
    InstallAppIcons(m_pWinMgr);
    OptionsHooks options;
    options.winMgr = [winMgr] { return winMgr.data(); };
    SetOptionsHooks(options);
    // An open shortcut-group pop-up keeps clicks away from the rest of the window.
    ShortcutGroupWidget::SetBackdropHook([self](bool show) {
        if (self)
            self->ShowMaskLoading(QString(), show, 1);
    });
    ClientSettingsHooks clientSettings;
    clientSettings.effectiveLanguage = [self] { return GetEffectiveLanguage(self ? self->m_pTranslator : nullptr); };
    clientSettings.appModal = [self] { return self && !self->IsUserLoggedIn(); };
    SetClientSettingsHooks(clientSettings);
    CreateDesktopShortcutDelegate::SetAddShortcutHook([winMgr](const Json::Value& description) {
        if (winMgr)
            winMgr->AddShortcut(description);
    });
}

void MainDialog::RemoveProcessHooks()
{
    if (::GetMainWidget() == this)
        SetMainWidget(nullptr);
    if (GetDesktopShell() == this)
        SetDesktopShell(nullptr);
    SetMainDialogHooks({});
    RemoveAppIcons();
    RemoveAppModules();
    TaskQueueMgr* taskQueue = TaskQueueMgr::Instance();
    taskQueue->SetNonRecordingState(nullptr);
    taskQueue->SetBadgeAlertHook({});
    // Without the desktop a push would make a Messages column of its own.
    WebSocketNotifier::Instance()->SetNoticeHook({});
    HomeModeInfo::SetOpenServerIdsHook({});
    SetAppFactoryCheck(nullptr);
    SetDragLabels(nullptr);
    SetWidgetHbIdResolver({});
    RemoveTileHooks();
    RemovePreviewHooks();
    SetOptionsHooks({});
    ShortcutGroupWidget::SetBackdropHook({});
    SetClientSettingsHooks({});
    CreateDesktopShortcutDelegate::SetAddShortcutHook({});
}

void MainDialog::RestartClient(bool withMask)
{
    if (withMask)
        RestartWithMask();
    else
        SlotRestart();
}

void MainDialog::LogoutClient()
{
    SlotUserLogout(true, true, QString(), true);
}

QWidget* MainDialog::GetTopDesktopWin() const
{
    return m_pWinMgr ? m_pWinMgr->GetTopWindow() : nullptr;
}

UlvoAppWindow* MainDialog::OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow* opener)
{
    return m_pWinMgr ? m_pWinMgr->OpenAppWin(appType, params, opener) : nullptr;
}

QList<UlvoAppWindow*> MainDialog::FindAppWins(int appType, const Json::Value& params) const
{
    return m_pWinMgr ? m_pWinMgr->FindAppWindows(appType, params) : QList<UlvoAppWindow*>();
}

bool MainDialog::CanOpenAppWin(int appType) const
{
    return m_pWinMgr && m_pWinMgr->HasAppFactory(appType);
}

void MainDialog::SetAppBadgeAlert(int appType, bool alert)
{
    if (m_pWinMgr)
        emit m_pWinMgr->SigSetBadgeAlert(PINNABLE_WINDOW(appType), alert);
}

void MainDialog::SlotCreateWin(PINNABLE_WINDOW Type)
{
    if (Type == PW_OPTIONS)
        emit SigCreateOptionWidget();
}

DragDropManager* MainDialog::GetDragDropManager() const
{
    return GetMainDragDropManager();
}

void MainDialog::dragEnterEvent(QDragEnterEvent* event)
{
    GetDragDropManager()->DragEnter(event);
}

void MainDialog::dragMoveEvent(QDragMoveEvent* event)
{
    GetDragDropManager()->DragMove(event);
}

void MainDialog::dragLeaveEvent(QDragLeaveEvent* event)
{
    GetDragDropManager()->DragLeave(event);
}

void MainDialog::dropEvent(QDropEvent* event)
{
    GetDragDropManager()->Drop(event);
}
