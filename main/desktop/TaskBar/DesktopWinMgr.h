#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonValuePtr.h"
#include "main/desktop/TaskBar/DesktopSettingTypes.h"
#include "lib/Tools/PinnableWindow.h"

#include <QImage>

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <functional>
#include <memory>

class AppFactoryBase;
class Desktop;
class DesktopAnimationWidget;
class MainMenu;
class QEvent;
class QTimer;
class TaskBar;
class TaskbarIcon;
class UlvoAppWindow;
class UlvoBaseWindow;
class UserSettingMgr;

// The window manager of the desktop: every app window and every other window shown on
// the desktop goes through it. It opens app windows through the factory of their type
// within the type's limit (reusing a window of the same server where the type allows),
// places them, keeps the visible windows in a stack (bottom to top) and the minimised
// ones in a list, gives each its task-bar button, implements show desktop, and closes
// windows into their factory's pool. Every open window is in exactly one of the stack
// and the minimised list; pooled windows are in neither.
//
// The implementation is split by concern into files that share this header:
// DesktopWinMgr.cpp (construction, factories), DesktopWinMgrOpen.cpp (opening, placement),
// DesktopWinMgrStack.cpp (stacking, task-bar buttons), DesktopWinMgrClose.cpp (closing,
// events, badges), DesktopWinMgrSession.cpp (the session's desktop) and
// DesktopWinMgrWallpaper.cpp (wallpaper, retranslation, the manager's own notices).
//
// One per process, created by the main window with itself as parent; GUI thread only.
// The count and click mutexes are taken for single reads and updates only.
//
// What the main window connects (it owns the help launcher, the message boxes and the
// non-app windows): SigCreateWin, SigHideLoginWindow, SigShowAppCountLimitMsg,
// SigOpenHelp, SigCloseSettingsFlushed (UserSettingMgr::SigSettingsApplied).
class DesktopWinMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxAppType = 30;

    DesktopWinMgr(QWidget* mainWindow, TaskBar* taskBar);
    ~DesktopWinMgr() override;

    // The factory of an app type (taken over). Types whose app is not built have none.
    void RegisterAppFactory(int appType, AppFactoryBase* factory);
    bool HasAppFactory(int appType) const;
    AppFactoryBase* GetAppFactory(int appType) const;
    UserSettingMgr* GetUserSettingMgr() const { return m_pSettings.get(); }
    TaskbarIcon* GetShowDesktopButton() const { return m_pShowDesktopBtn; }
    TaskbarIcon* GetMainMenuButton() const { return m_pMainMenuBtn; }

    // The desktop with the shortcuts, under every window.
    Desktop* GetDesktop() const;
    // A shortcut made inside an app, appended to the desktop and saved.
    void AddShortcut(const Json::Value& record);
    // The start menu; windows brought forward stay under it while it shows.
    MainMenu* GetMainMenu() const { return m_pMainMenu; }
    // The desktop mini-widget panel while it is pinned (null otherwise).
    void SetPinnedPanelQuery(std::function<QWidget*()> query) { m_pinnedPanel = std::move(query); }
    // Texts and pictures of the apps' task-bar buttons.
    void SetAppIconInfo(std::function<QString(int)> toolTip, std::function<QString(int)> iconPath);
    // Whether help can open: windows get their help button only then (unset: never).
    void SetHelpAvailable(std::function<bool()> available) { m_helpAvailable = std::move(available); }

    UlvoAppWindow* CreateApp(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo = nullptr);
    // The shell's opening of an app for another app: as CreateApp, but a window brought up
    // instead of a new one (the type's one window, or the one of the same server) is
    // returned too, and handed non-empty launch parameters through its SetInitParam.
    UlvoAppWindow* OpenAppWin(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo);
    // The open app windows of the type whose launch parameters (those they were opened with)
    // hold every member of `match` with the same value; all of the type for an empty match.
    QList<UlvoAppWindow*> FindAppWindows(int appType, const Json::Value& match) const;
    UlvoBaseWindow* GetTopWindow() const;
    QList<UlvoBaseWindow*> GetAllWindows() const;
    QList<UlvoAppWindow*> GetAppWindows() const;
    template <class T>
    QList<T*> GetWindowsOfType() const
    {
        QList<T*> result;
        for (UlvoBaseWindow* w : GetAllWindows())
            if (T* typed = qobject_cast<T*>(w))
                result.append(typed);
        return result;
    }
    const QList<UlvoBaseWindow*>& GetWindowStack() const { return m_stack; }
    const QList<UlvoBaseWindow*>& GetMinimizedWindows() const { return m_minimized; }
    bool IsShowDesktop() const { return m_blShowDesktop; }
    bool IsDesktopInitialized() const { return m_blDesktopInited; }
    int GetOpenCount(int appType) const;
    TaskbarIcon* GetIcon(UlvoBaseWindow* window) const { return m_icons.value(window); }
    UlvoBaseWindow* GetWindowOfIcon(TaskbarIcon* icon) const;
    bool HasWindowForIcon(TaskbarIcon* icon) const { return GetWindowOfIcon(icon) != nullptr; }

    // A closed app window goes back into its type's pool for the next opening, unless
    // `keepInPool` is false (the program ends: no later opening would take it).
    void CloseWindow(UlvoBaseWindow* window, bool hide, bool keepInPool = true);
    void CloseAllWindows(bool keepInPools = true);
    void HideAllWindows();
    void MinimizeWin(UlvoBaseWindow* window);
    void ShowWin(UlvoBaseWindow* window);
    void BringToFront(UlvoBaseWindow* window);
    void ActivateWindow(UlvoBaseWindow* window);
    void HandleWindowClick(UlvoBaseWindow* window);
    void RestoreAnimated(UlvoBaseWindow* window);
    DesktopAnimationWidget* StartIconAnimation(UlvoBaseWindow* window, int direction);

    bool IsAlive(TaskbarIcon* icon) const { return HasWindowForIcon(icon); }
    bool IsWinMinimized(TaskbarIcon* icon) const;
    bool IsWinMaximized(TaskbarIcon* icon) const;
    bool IsMaximizable(TaskbarIcon* icon) const;
    bool IsPinnable(TaskbarIcon* icon) const;

    // The main window's event filter: clicks on windows behind the top one, then every
    // app window's own event handling. Not while show desktop is on.
    void HandleMainEvent(QObject* target, QEvent* event);
    void HandleWindowMousePress(QObject* target, QEvent* event);

    void InitWinPos(UlvoBaseWindow* window, int mode);
    void PlaceNearStickWin(UlvoBaseWindow* window);
    void UnregisterStickWin(UlvoBaseWindow* window);

    void UpdateCheckedIcon();
    void UpdateWindowFocusLook();
    void PreallocatePlayerWindows();
    void ReinitPreloadedApps();
    void RequestUserSettings();
    void SaveWindowStates();
    // False when this object went while the windows opened (the client closed meanwhile).
    bool RestoreWindowStates(bool skipDefaultApp);
    void OpenDefaultApp();
    // A process started for one app: no task bar, the desktop fills the window and the
    // app opens at once, or when the recording-server mask is lifted.
    void SetupStandaloneLayout(const Json::Value& launchParam);
    UlvoAppWindow* GetStandaloneWin() const;
    void LoadPinnedIcons();
    // The session ends: the windows' states are stored (when asked), every window closes
    // (into its pool unless the program ends) and the personal settings are sent.
    void PrepareClose(bool saveWinState, bool programEnds = false);
    // Drops the pictures painted from the ended session's wallpaper (the desktop's, the task
    // bar's strip and the chosen image), once the main window is hidden after a logout:
    // the login window shows none of them and the next login paints them from its settings.
    void ReleaseWallpaper();
    // The wallpaper behind the task bar and the desktop, painted again for the new size
    // of the desktop area.
    void ResizeDesktop(const QSize& size);
    // The shown widget panel goes back to its corner of the resized desktop.
    void RepositionWidgetPanel();
    void RenderWallpaper();
    // Texts of the buttons, the open app windows and the pooled ones in the new language.
    void Retranslate();
    // After a login through the relay tunnel: the warning with its "don't remind again" box,
    // unless the user asked the server not to remind.
    void ShowHopwireTunnelWarning();
    bool IsWallpaperSet() const { return m_blWallpaperSet; }
    // The daily add-on and firmware update check is scheduled.
    bool IsUpdateCheckScheduled() const;

signals:
    void SigMaskView(bool blMask);
    void SigCreateWin(PINNABLE_WINDOW Type);
    void SigSetBadgeAlert(PINNABLE_WINDOW App, bool blShow);
    // Hooks of the main window and of the desktop pieces built around the manager.
    void SigHideLoginWindow();
    void SigShowAppCountLimitMsg();
    void SigShowShortcutNotExistMsg();
    void SigOpenHelp(QString strHelpPage);
    void SigShowIconContextMenu(TaskbarIcon* pIcon);
    void SigBadgeNumChanged(PINNABLE_WINDOW App, int Number);
    void SigBadgeAlertChanged(PINNABLE_WINDOW App, bool blAlert);
    void SigDesktopReset();
    void SigMainMenuVisible(bool blVisible);
    // The main menu asks for a desktop shortcut of an app, or for the app in a process of its own.
    void SigCreateAppShortcut(PINNABLE_WINDOW Type);
    void SigOpenStandaloneApp(PINNABLE_WINDOW Type, QString strParam);
    // The desktop's part of the rendered wallpaper, and whether it shows its logo.
    void SigDesktopWallpaper(QImage imgWallpaper, bool blShowLogo);
    // The apps the user may use changed: the desktop and the main menu rebuild their icons.
    void SigAppListRefreshed();
    // Recording servers taken over by their failover partner, or this server itself: the
    // desktop shows its failover notice.
    void SigFailoverNotice(bool blShow);
    // The desktop's mask offers a logout: for the main window.
    void SigLogoutRequested();
    // An open window went: closed (and recycled or deleted), or deleted with its owner.
    void SigWindowGone();

public slots:
    void SlotAppForceClosed();
    void SlotOpenWin(UlvoBaseWindow* pWin);
    void SlotRaiseWin(UlvoBaseWindow* pWin);
    void SlotUpdateWinGeom(UlvoBaseWindow* pWin, QRect Geom);
    void SlotSetBadgeNum(PINNABLE_WINDOW App, int Number);
    void SlotSetBadgeAlert(PINNABLE_WINDOW App, bool blAlert);
    void SlotCreateApp(PINNABLE_WINDOW Type, const Json::Value& jsonShortcutParam);
    void SlotCreateApp(PINNABLE_WINDOW Type);
    void SlotShowWin(UlvoBaseWindow* pWin);
    void SlotCloseWin();
    void SlotCloseWin(UlvoBaseWindow* pWin);
    void SlotCloseWin(TaskbarIcon* pIcon);
    void SlotCheckDirtyAndClose(TaskbarIcon* pIcon);
    void SlotWinClick();
    void SlotWinIconClicked();
    void SlotWinIconRightClicked(TaskbarIcon* pIcon);
    void SlotToggleDesktop();
    void SlotToggleMainMenu();
    void SlotMainMenuVisible(bool blVisible);
    void SlotMinimizeWin();
    void SlotMinimizeWin(TaskbarIcon* pIcon);
    void SlotMaximizeWin(TaskbarIcon* pIcon);
    void SlotRestoreWin(TaskbarIcon* pIcon);
    void SlotInitDesktop();
    void SlotCreateStandaloneApp();
    void SlotUpdateTaskbarIconToolTip(QString strToolTip);
    void SlotOpenHelp();
    void SlotRefreshAppList();
    void SlotUpdateArchAbnormalCnt(int Cnt);
    void SlotUpdateCamNonRecCnt(bool blNonRecMode, int Cnt);
    void SlotUpdateFailoverStatus();
    void SlotCheckUpdate();
    void SlotSetShortcutTextColor(QString strColor);
    void SlotSetWallpaper(bool blCustomColor, bool blCustomWallpaper, QString strBgColor,
                          DESKTOP_WALLPAPER_POS WallpaperPos, QImage ImgWallpaper);

private:
    void DeactivateHidden(UlvoBaseWindow* window);
    UlvoAppWindow* OpenApp(int appType, const Json::Value& request);
    // The window the failed check brought up instead goes to `broughtUp` when given.
    bool CheckAppLimit(int appType, UlvoAppWindow** broughtUp = nullptr);
    UlvoAppWindow* OpenOrBringUp(int appType, const Json::Value& launchParam, UlvoBaseWindow* stickTo,
                                 UlvoAppWindow** broughtUp);
    TaskbarIcon* CreateTaskbarIcon(int appType, UlvoBaseWindow* window, const Json::Value& launchParam);
    UlvoAppWindow* CreateAppInst(int appType, TaskbarIcon* icon, const Json::Value& launchParam,
                                 UlvoBaseWindow* stickTo);
    void AddHelpButton(UlvoBaseWindow* window);
    void LeaveShowDesktop();
    void RaiseChildWindows(UlvoBaseWindow* window);
    void RaiseSiblingWindows(UlvoBaseWindow* window);
    void RaiseModalChain(UlvoBaseWindow* window);
    // The window alone to the top of the stack, without the windows modal to it.
    void RaiseOne(UlvoBaseWindow* window);
    void RaiseModalChildren(UlvoBaseWindow* owner, const QSet<UlvoBaseWindow*>& path, QSet<UlvoBaseWindow*>& raised,
                            UlvoBaseWindow*& last);
    bool IsMainMenuVisible() const;
    void HideMainMenu();
    void ForgetWindow(QObject* window);
    void AddOpenCount(int appType, int delta);
    QSize DesktopSize() const;
    void OpenCmsOverMask();
    void GetUpdateInfoBack(bool ok, const Json::Value& data);
    void GetFirmwareInfoBack(bool ok, const Json::Value& data);

    bool m_blDesktopInited = false;
    bool m_blShowDesktop = true;
    bool m_blWallpaperSet = false;
    bool m_blCustomColor = false;
    bool m_blCustomWallpaper = false;
    QString m_strBgColor;
    DESKTOP_WALLPAPER_POS m_wallpaperPos = DESKTOP_WALLPAPER_CENTER;
    QImage m_wallpaper;
    TaskBar* m_pTaskBar;
    QWidget* m_pMainWindow;
    QPointer<Desktop> m_pDesktop;
    MainMenu* m_pMainMenu = nullptr;
    std::function<QWidget*()> m_pinnedPanel;
    std::function<QString(int)> m_iconToolTip;
    std::function<QString(int)> m_iconPath;
    std::function<bool()> m_helpAvailable;
    QPointer<TaskbarIcon> m_pPendingClick;
    bool m_blClickScheduled = false;
    TaskbarIcon* m_pShowDesktopBtn = nullptr;
    TaskbarIcon* m_pMainMenuBtn = nullptr;
    QPointer<UlvoAppWindow> m_pStandaloneWin;
    Json::Value m_standaloneParam;
    std::unique_ptr<UserSettingMgr> m_pSettings;
    QPoint m_nextCascade{10, 10};
    QList<UlvoBaseWindow*> m_stack;
    QList<UlvoBaseWindow*> m_minimized;
    QHash<int, AppFactoryBase*> m_factories;
    QHash<UlvoBaseWindow*, TaskbarIcon*> m_icons;
    // The launch parameters each open app window was opened with.
    QHash<UlvoBaseWindow*, Json::Value> m_launchParams;
    QHash<QWidget*, QHash<QString, QSet<UlvoBaseWindow*>>> m_stick;
    QHash<UlvoBaseWindow*, QPointer<DesktopAnimationWidget>> m_animations;
    mutable QMutex m_countMutex;
    QMutex m_clickMutex;
    int m_openCounts[kMaxAppType + 1] = {};
    QTimer* m_pUpdateTimer = nullptr;
};
