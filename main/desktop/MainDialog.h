#pragma once
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiErrCode.h"
#include "main/desktop/DesktopShellHooks.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QTimer>
#include <QWidget>

#include <memory>

class DesktopWinMgr;
class DragDropManager;
class IdleTaskScheduler;
class LanguageTranslator;
class LoginWindow;
class QEventLoop;
class JoystickController;
class JoystickWorker;
class SessionServices;
class UlvoDialogMsgBox;
class UlvoLoadingMask;
class UlvoMsgWidget;
class TaskBar;
class UlvoDebugWidget;

// The box that says the number of open apps has reached its limit.
void ShowAppCountLimitMsg(QWidget* parent);

// The one top-level window of a desktop run: the desktop area in which the app
// windows live (below the task bar once the shell provides one), the loading mask,
// the login road with its logouts and restarts, and the filter of every event of the
// application. It is the widget library's desktop host, and the apps' shell while its
// desktop is installed. GUI thread only, except the counters named below.
class MainDialog : public QWidget, public UlvoDesktopHost, public UlvoDesktopShell
{
    Q_OBJECT
public:
    explicit MainDialog(bool autoLogin);
    ~MainDialog() override;

    // The desktop shell's part of the road; see DesktopShellHooks. The window fills
    // them with its own task bar and window manager; tests replace them.
    void SetShellHooks(const DesktopShellHooks& hooks) { m_hooks = hooks; }
    const DesktopShellHooks& GetShellHooks() const { return m_hooks; }
    TaskBar* GetTaskBar() const { return m_pTaskBar; }
    DesktopWinMgr* GetWinMgr() const { return m_pWinMgr; }
    DragDropManager* GetDragDropManager() const;
    IdleTaskScheduler* GetIdleTaskScheduler() const { return m_pIdleTaskScheduler; }
    // The mixer, alert sounds and joystick of the program and its logins.
    SessionServices* GetSessionServices() const { return m_pSessionServices; }
    // The joystick polling worker (null before the window is built) and controller, and
    // the worker's published state.
    JoystickWorker* GetJoystickThread() const;
    JoystickController* GetJoystickController() const override;
    bool IsJoystickMouseMode() const;
    bool IsJoystickPlugged() const;

    // Runs as a process of one app alone, of the given type and shortcut parameter.
    void SetupStandalone(int appType, const QString& launchParam);
    bool IsAutoLogin() const { return m_autoLogin; }
    QString GetLaunchParam() const { return m_launchParam; }
    // The launch parameter as JSON; a text that does not parse gives a null value.
    Json::Value GetLaunchParamJson() const;
    // Help opens through the help launcher, other apps in a process of their own.
    void LaunchStandaloneApp(int appType, const QString& launchParam);
    bool IsUserLoggedIn() const;
    bool IsFullScreen() const { return m_taskBarHidden; }
    int GetExitCode() const { return m_exitCode; }
    // The process was asked to end (SIGTERM, SIGINT, SIGHUP): closes the window as the
    // operator would, logging out and keeping the settings, without asking about running
    // downloads, within the time a signalled end is given from the signal's arrival. True
    // when the window closed (the event loop then ends with the exit code).
    bool CloseOnTerminationSignal();

    // Any thread.
    int GetCamNonRecCount();
    void SetCamNonRecCount(int count);
    bool IsNonRecMode();
    void SetNonRecMode(bool mode);
    // The desktop settings manager reports from its own thread that the personal
    // settings are stored; a logout waiting for that ends its wait.
    void NotifyUserSettingSaved();

    // Opens the window on the desktop, optionally modal to and centred on a parent
    // window, owned by an app window, or stuck to a widget.
    void OpenDesktopWin(UlvoBaseWindow* window, UlvoBaseWindow* parentModal, UlvoBaseWindow* parentApp = nullptr,
                        bool center = false, QWidget* stickTo = nullptr);
    void RaiseDesktopWin(UlvoBaseWindow* window) override;
    // Counted per key: the mask shows while the sum of all keys is above zero.
    // Style 1 (transparent) only blocks input and is not counted.
    void ShowMaskLoading(const QString& strKey, bool blShow, int maskStyle = 0);
    QMap<QString, int> GetMaskCounts() const { return m_maskCounts; }
    UlvoLoadingMask* GetLoadingMask() const { return m_pLoadingMask; }
    LoginWindow* GetLoginWindow() const { return m_pLoginWindow; }
    // Hides the task bar and gives the desktop area the whole screen (on), or shows the
    // task bar again with the desktop area below it; the flag is kept in a process of one
    // app too, where there is no task bar to hide.
    void SetAppFullScreen(bool on);
    void CloseAllMessages();
    void ResetDesktop();
    void ShowMainWindow();
    void SaveWindowGeometry();
    void SaveWindowState();
    // Both in one write of the settings file, as the window closes.
    void SaveWindowGeometryAndState();
    void RestartWithMask();

    // UlvoDesktopHost
    QWidget* GetMainWidget() const override { return const_cast<MainDialog*>(this); }
    QWidget* GetDesktopArea() const override { return m_pDesktopArea; }
    bool IsStandaloneApp() const override;
    int GetStandaloneAppType() const override { return m_standaloneAppType; }
    void OpenDesktopWin(UlvoBaseWindow* window) override { OpenDesktopWin(window, nullptr); }
    UlvoAppEventRelay* GetEventRelay() const override { return m_pEventRelay; }
    void ConnectStandaloneButtons(QAbstractButton* messageButton, QAbstractButton* fullScreenButton,
                                  QObject* header) override;
    bool IsAppFullScreen() const override { return IsFullScreen(); }
    void ShowAppFullScreen(bool on) override;

    // UlvoDesktopShell
    void RestartClient(bool withMask) override;
    void LogoutClient() override;
    void ResetClientDesktop() override { ResetDesktop(); }
    QWidget* GetTopDesktopWin() const override;
    void ShowLoadingMask(const QString& key, bool show) override { ShowMaskLoading(key, show); }
    UlvoAppWindow* OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow* opener) override;
    QList<UlvoAppWindow*> FindAppWins(int appType, const Json::Value& params) const override;
    bool CanOpenAppWin(int appType) const override;
    void SetAppBadgeAlert(int appType, bool alert) override;

signals:
    void SigQEvent(QObject* pTarget, QEvent* pEvent);
    void SigOpenDesktopWin(UlvoBaseWindow* pWin);
    void SigRaiseDesktopWin(UlvoBaseWindow* pWin);
    void SigCreateOptionWidget();
    // The blocking message of a logout with a reason; the idle logout holds back while
    // it is open.
    void SigLogoutMsgDialog(UlvoDialogMsgBox* pMsgBox);
    // Masked state of the desktop for the window manager.
    void SigMaskView(bool blMask);

public slots:
    void SlotRecServerMaskChanged();
    void SlotPasswordChanged(int User, qlonglong ActionTime);
    void SlotAppShowFullScreen(bool blFullScreen);
    void SlotShowMainApp();
    // Ends the run with 2 when a user is logged in, else 1; the start-up then starts a
    // new instance. A close that the operator refuses arms no code.
    void SlotRestart();
    // Ends the session and returns to the login window (or, from closeEvent, lets the
    // program end). False when the operator chose to keep the running downloads.
    bool SlotUserLogout(bool blCheckDownload = false, bool blShowLoginWindow = true,
                        const QString& strMessage = QString(), bool blSaveWinState = true);
    void SlotShowFullScreen(bool blFullScreen);
    // The desktop settings have arrived (or there are none to wait for).
    void SlotHideLoginWindow();
    void SlotCheckLoginStatus();
    void SlotShowOfflineStandalone();
    // The login succeeded.
    void SlotUserLogin();
    // Forced logouts: the login server's certificate changed, or the task-queue poll
    // found the session gone. One message at a time; its OK logs out.
    void SlotLogoutForSslError();
    void SlotLogoutForTaskqueueError(TQ_WEBAPI_ERR_CODE ErrorCode);
    void SlotCheckUserPriv(QString strUidList);
    void SlotHandleServiceComplete(int Service, bool blEnabled, int HbId);
    // The options window (type 28) is the option menu's; other types open nothing here.
    void SlotCreateWin(PINNABLE_WINDOW Type);

private slots:
    void SlotLogoutForPasswordChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void InitLanguage();
    void InitUi();
    void InitLoginWindow();
    void InitDesktop();
    void InitTrayIcon();
    void InitTrayMenus();
    void ConnectJoystickToTaskBar();
    void InitDebugWidget();
    void InstallShellHooks();
    void InitIdleTasks();
    void InstallProcessHooks();
    void RemoveProcessHooks();
    int LoginScreenNumber() const;
    void UpdateWindowTitle();
    void ShowForcedLogoutMessage(const QString& text);
    // Maximised windows fill the desktop area again, also when only the area changed (the
    // task bar hidden for a standalone app gives its 40 px to the area, not to the window).
    void FitWindowsToDesktop();
    void KeepWindowsInDesktop();
    void WaitForUserSettingSaved();
    void ShowStandaloneApp();

    QWidget* m_pDesktopArea = nullptr;
    int m_standaloneAppType = 0;
    QString m_launchParam;
    int m_exitCode = 0;
    int m_settingsSavedCount = 0;
    bool m_autoLogin = false;
    bool m_taskBarHidden = false;
    bool m_maskHiding = false;
    bool m_loggedIn = false;
    bool m_closingOnSignal = false;
    // A close asked for by a signal waits for the settings' store until the first and for the
    // logout to leave until the second (within its bounds), both counted from the signal.
    QDeadlineTimer m_signalCloseDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    QDeadlineTimer m_signalLogoutDeadline = QDeadlineTimer(QDeadlineTimer::Forever);
    // The logout request of the last logout (0: none sent).
    int m_logoutRequest = 0;
    bool m_appFullScreenKept = false;
    bool m_restoringMaximized = false;
    Qt::WindowStates m_stateBeforeFullScreen = Qt::WindowNoState;
    UlvoLoadingMask* m_pLoadingMask = nullptr;
    LanguageTranslator* m_pTranslator = nullptr;
    LoginWindow* m_pLoginWindow = nullptr;
    TaskBar* m_pTaskBar = nullptr;
    DesktopWinMgr* m_pWinMgr = nullptr;
    IdleTaskScheduler* m_pIdleTaskScheduler = nullptr;
    SessionServices* m_pSessionServices = nullptr;
    // Written by the task-queue poll, read from any thread; the recording-state lock
    // keeps a read-and-set of one value from losing the other.
    NonRecordingState m_nonRecState;
    QMutex m_recStateLock;
    QRecursiveMutex m_maskLock;
    QMutex m_settingsSavedLock;
    QMap<QString, int> m_maskCounts;
    QHash<int, qint64> m_lastEventTimes;
    QPointer<UlvoMsgWidget> m_passwordChangeMessage;
    QPointer<UlvoMsgWidget> m_forcedLogoutMessage;
    UlvoLoadingMask* m_pRestartMask = nullptr;
    // The hidden diagnostic window this main window created (none when one existed already).
    QPointer<UlvoDebugWidget> m_pDebugWidget;
    UlvoAppEventRelay* m_pEventRelay = nullptr;
    QPointer<QEventLoop> m_pSettingsWait;
    QTimer m_geometryTimer;
    DesktopShellHooks m_hooks;
    // The help process's manager; none in a standalone process.
};
