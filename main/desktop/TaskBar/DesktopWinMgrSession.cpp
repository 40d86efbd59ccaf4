// The window manager over one session: the player pools, the user's desktop settings with the
// windows' saved states, the default and standalone apps, the desktop's start and its close.
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/ConnectionFinder/ConnectionTypes.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/TaskBar/Module/AppFactory.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopSettingsDocument.h"
#include "main/desktop/TaskBar/DesktopWallpaper.h"
#include "main/desktop/TaskBar/MainMenu.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskBar/TaskbarIcon.h"
#include "main/desktop/TaskBar/UserSettingMgr.h"
#include "main/desktop/TaskBar/WindowPlacement.h"
#include "main/desktop/Widgets/DesktopWidgetPanel.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QTimer>

void DesktopWinMgr::PreallocatePlayerWindows()
{
    if (AppFactoryBase* factory = m_factories.value(PW_LIVEVIEW))
        factory->Preallocate(1);
    // The timeline window (a hundred tiles with their players) is built when it is first
    // opened, not at every login: most sessions never open it. Its pool still keeps the
    // window once it is closed.
    if (AppFactoryBase* factory = m_factories.value(PW_TIMELINE))
        factory->ReservePool(1);
}

void DesktopWinMgr::ReinitPreloadedApps()
{
    for (int type : {PW_LIVEVIEW, PW_TIMELINE})
        if (AppFactoryBase* factory = m_factories.value(type))
            factory->ReinitPool();
}

void DesktopWinMgr::RequestUserSettings()
{
    QMetaObject::invokeMethod(m_pSettings.get(), &UserSettingMgr::SlotLoadSettings, Qt::QueuedConnection);
}

void DesktopWinMgr::SaveWindowStates()
{
    if (!m_blDesktopInited || !m_pSettings->IsRememberWindowState() || !m_pTaskBar)
        return;
    QList<WindowRestoreState> states;
    for (TaskbarIcon* icon : m_pTaskBar->GetAppButtons()) {
        auto* app = qobject_cast<UlvoAppWindow*>(GetWindowOfIcon(icon));
        if (!app)
            continue;
        states.append({icon->GetAppType(), app->IsMaximized(), IsWinMinimized(icon), app->geometry()});
    }
    if (states != m_pSettings->GetRestoreParams())
        m_pSettings->SetRestoreParams(states);
}

bool DesktopWinMgr::RestoreWindowStates(bool skipDefaultApp)
{
    QList<WindowRestoreState> states = m_pSettings->GetRestoreParams();
    if (skipDefaultApp) {
        const int defaultApp = m_pSettings->GetDefaultApp();
        for (int i = 0; i < states.size(); ++i) {
            if (states.at(i).appType == defaultApp) {
                states.removeAt(i);
                break;
            }
        }
    }
    // Each window gets its events handled before the next opens; a signal or a logout handled
    // there may close the client, taking this object and the windows with it.
    const QPointer<DesktopWinMgr> self(this);
    for (const WindowRestoreState& state : qAsConst(states)) {
        if (state.appType == PW_HELP) {
            SlotCreateApp(PW_HELP, Json::Value());
            continue;
        }
        // The app's remembered geometry places only its first window, and a window left
        // where it first opened has none: it comes back where it was saved, not at the
        // cascade's next place.
        const bool placedByApp =
            !m_pSettings->GetWindowGeometry(state.appType).isNull() && GetOpenCount(state.appType) == 0;
        const QPointer<UlvoAppWindow> window = OpenApp(state.appType, Json::Value());
        QCoreApplication::processEvents();
        if (!self)
            return false;
        if (!window)
            continue;
        if (!placedByApp && !state.maximized && state.geometry.isValid())
            window->SlotSetWindowGeom(state.geometry);
        // The window may open maximised already (its app's remembered geometry says so): a
        // blind toggle would then give back a normal window and store that at the logout.
        if (window->IsMaximized() != state.maximized)
            window->SlotToggleMaximize();
        if (state.minimized)
            MinimizeWin(window);
    }
    return true;
}

void DesktopWinMgr::OpenDefaultApp()
{
    UlvoAppWindow* window = OpenApp(m_pSettings->GetDefaultApp(), Json::Value());
    // The default app opens maximised, also when its remembered geometry has done so already.
    if (window && !window->IsMaximized())
        window->SlotToggleMaximize();
}

void DesktopWinMgr::SetupStandaloneLayout(const Json::Value& launchParam)
{
    m_standaloneParam = launchParam;
    if (m_pTaskBar)
        m_pTaskBar->hide();
    const QSize size = DesktopSize();
    if (size.isValid())
        m_pDesktop->setGeometry(QRect(QPoint(0, 0), size));
    connect(m_pDesktop, &Desktop::SigInfoMaskHidden, this, &DesktopWinMgr::SlotCreateStandaloneApp,
            Qt::UniqueConnection);
    if (!GetCmsRole()->IsRecServerMasked())
        SlotCreateStandaloneApp();
}

UlvoAppWindow* DesktopWinMgr::GetStandaloneWin() const
{
    return m_pStandaloneWin;
}

void DesktopWinMgr::SlotCreateStandaloneApp()
{
    if (m_pStandaloneWin) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_WARN, "Standalone app already exists");
        return;
    }
    UlvoDesktopHost* host = GetDesktopHost();
    if (!host)
        return;
    OpenApp(host->GetStandaloneAppType(), m_standaloneParam);
    for (UlvoBaseWindow* window : GetAllWindows()) {
        if (auto* app = qobject_cast<UlvoAppWindow*>(window)) {
            m_pStandaloneWin = app;
            app->MakeStandalone();
            return;
        }
    }
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Create standalone app failed");
}

void DesktopWinMgr::LoadPinnedIcons()
{
    if (!m_pTaskBar)
        return;
    QList<TaskbarIcon*> icons;
    for (int type : m_pSettings->GetPinnedApps()) {
        if (TaskbarIcon* icon = CreateTaskbarIcon(type, nullptr, Json::Value())) {
            icon->SetAlive(false);
            icons.append(icon);
        }
    }
    m_pTaskBar->SetPinnedIcons(icons);
}

void DesktopWinMgr::SlotInitDesktop()
{
    const bool masked = GetCmsRole()->IsRecServerMasked();
    UserSettingMgr* s = m_pSettings.get();
    // Client or server time, as the operator chose: every time shown and every zone offset
    // sent in this session follow it.
    GlobalStore::GetTimeInfo()->SetUseClientTime(s->IsDisplayTimeFromClient());
    // A custom wallpaper counts only when an image was chosen.
    const bool customWallpaper = s->IsCustomizeWallpaper() && !s->GetWallpaperPath().isEmpty();
    SlotSetWallpaper(s->IsCustomizeColor(), customWallpaper, s->GetBackgroundColor(), s->GetWallpaperPos(),
                     s->GetCustomWallpaper());
    if (!IsHostStandaloneApp()) {
        m_pDesktop->InitDesktop();
        m_pDesktop->SetShowLogo(!s->IsCustomizeWallpaper());
        m_pMainMenu->ClearApps();
        m_pMainMenu->LoadApps();
        if (m_pTaskBar)
            m_pTaskBar->SlotSetResMonEnabled(IsAdminUser() && s->IsResourceMonitorEnabled());
        LoadPinnedIcons();
        if (!masked) {
            if (m_pSettings->IsRememberWindowState() && !RestoreWindowStates(m_pSettings->IsEnableDefApp()))
                return;
            if (m_pSettings->IsEnableDefApp())
                OpenDefaultApp();
            m_pSettings->InitAutoLogout();
        }
        QTimer::singleShot(0, this, &DesktopWinMgr::SlotCheckUpdate);
    }
    m_blDesktopInited = true;
    m_pDesktop->SetCmsMask(masked);
    SlotUpdateFailoverStatus();
    SlotSetBadgeNum(PW_ARCHIVING, GlobalStore::GetArchivingInfo()->CountAbnormal());
}

void DesktopWinMgr::PrepareClose(bool saveWinState, bool programEnds)
{
    if (saveWinState)
        SaveWindowStates();
    m_blDesktopInited = false;
    m_blShowDesktop = true;
    m_pUpdateTimer->stop();
    CloseAllWindows(!programEnds);
    m_blWallpaperSet = false;
    m_stick.clear();
    disconnect(m_pDesktop, &Desktop::SigInfoMaskHidden, this, &DesktopWinMgr::SlotCreateStandaloneApp);
    emit SigDesktopReset();
    m_pDesktop->ClearShortcuts();
    m_pMainMenu->ClearApps();
    if (m_pTaskBar) {
        // The panel's state goes with the settings written at the end of the session.
        m_pTaskBar->CloseDesktopWidgetPanel(!m_pSettings->IsLoaded());
        m_pTaskBar->ClearPinnedIcons();
        m_pTaskBar->SlotUpdateTaskQueueBadge(0);
        m_pTaskBar->SlotSetResMonEnabled(false);
    }
    m_nextCascade = QPoint(10, 10);
    QMetaObject::invokeMethod(m_pSettings.get(), &UserSettingMgr::SlotApplyBeforeProgramClose, Qt::QueuedConnection);
}
