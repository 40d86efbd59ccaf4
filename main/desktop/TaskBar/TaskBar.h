#pragma once
#include "lib/Joystick/JoystickTypes.h"
#include "lib/Json/JsonValue.h"
#include "lib/Tools/PinnableWindow.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <functional>
#include <QWidget>

class DesktopWidgetPanel;
class DesktopWinMgr;
class QEvent;
class QHBoxLayout;
class ResourceMonitor;
class TaskbarIcon;
class UlvoAnimatedButton;
class UlvoBaseButton;
class UlvoFilterTextBar;
class UlvoContextMenu;
class UlvoAppWindow;
class UserSettingMgr;

// The 40-pixel strip at the top of the main window: its left part holds the
// show-desktop and main-menu buttons and one button per open or pinned app window,
// which the window manager puts there; pinned buttons stay as launchers. Its right part,
// the tray, holds the tray buttons (application menu, full screen, non-recording warning,
// desktop widgets, user menu, messages with a count badge, joystick, CMS lock,
// downloads); while the main menu is open the main menu's search box takes its place.
// GUI thread.
class TaskBar : public QWidget
{
    Q_OBJECT
public:
    // The kinds of SetBtnChecked.
    enum TrayButtonKind {
        TRAY_FULL_SCREEN = 0,
        TRAY_USER = 1,
        TRAY_MESSAGE = 2,
        TRAY_JOYSTICK = 3,
        TRAY_APPLICATION = 5,
        TRAY_CMS_LOCK = 6,
        TRAY_DESKTOP_WIDGET = 8
    };

    explicit TaskBar(QWidget* parent = nullptr);

    // The pop-up menus of the "User", "AdvancedSetting" and "Joystick" buttons, built by
    // the options and the application core; a button without its menu only checks.
    void SetTrayMenus(QWidget* userMenu, QWidget* applicationMenu, QWidget* joystickMenu);
    // The joystick setting window of a model (opened or raised) and whether one is open; the
    // main window installs them.
    struct JoystickHooks
    {
        std::function<void(JOYSTICK_TYPE type)> openSetting;
        std::function<bool()> isSettingOpen;
    };
    void SetJoystickHooks(const JoystickHooks& hooks) { m_joystickHooks = hooks; }
    const QSet<int>& GetPluggedJoysticks() const { return m_pluggedJoysticks; }
    // The tray button of a kind (SetBtnChecked's kinds), or by object name for the others.
    UlvoBaseButton* GetTrayButton(int kind) const;
    UlvoBaseButton* GetNonRecButton() const { return m_pNonRecBtn; }
    UlvoAnimatedButton* GetDownloadButton() const { return m_pDownloadBtn; }
    UlvoBaseButton* GetMessageBadge() const { return m_pBadge; }
    UlvoFilterTextBar* GetSearchBox() const { return m_pSearchBox; }
    ResourceMonitor* GetResourceMonitor() const { return m_pResourceMonitor; }
    QWidget* GetTrayArea() const { return m_pTrayArea; }
    QWidget* GetSearchArea() const { return m_pSearchArea; }
    int GetBadgeCount() const { return m_nBadgeCount; }
    void SetTrayVisible(bool blVisible);
    void SetBtnChecked(int kind, bool checked);
    void SetDesktopWidgetBtnChecked(bool checked);
    // Every event the main window's filter sees: the badge's hover, menus closing on a
    // click elsewhere.
    void HandleGlobalEvent(QObject* target, QEvent* event);
    void Retranslate();
    // The desktop's mini-widget panel, created (opened and minimised) on first use.
    DesktopWidgetPanel* GetDesktopWidgetPanel();
    DesktopWidgetPanel* GetExistingWidgetPanel() const;
    // Stores the panel's state in the pending settings unless skipped, then closes it.
    void CloseDesktopWidgetPanel(const bool& blSkipSave);

    void SetWinMgr(DesktopWinMgr* winMgr) { m_pWinMgr = winMgr; }
    void SetUserSettingMgr(UserSettingMgr* mgr);

    void InsertAppButtonAtFront(QWidget* button);
    void AddMainMenuButton(QWidget* button);
    void AddAppButton(QWidget* button);
    // The window buttons in their order, without the show-desktop and main-menu buttons.
    QList<TaskbarIcon*> GetAppButtons() const;

    TaskbarIcon* GetPinnedIcon(int type) const;
    void SetPinnedIcons(const QList<TaskbarIcon*>& icons);
    void ClearPinnedIcons();
    void UnpinAppType(int type);
    void PinIcon(TaskbarIcon* icon);
    void UnpinIcon(TaskbarIcon* icon);
    bool HasOtherPinnedIcon(TaskbarIcon* icon) const;
    // The context menu of a window button: pin, unpin, maximise, minimise, restore, close.
    void ShowAppContextMenu(TaskbarIcon* icon);
    UlvoContextMenu* GetContextMenu() const { return m_pContextMenu; }
    // The task bar's part of the wallpaper, painted behind its buttons.
    void SetBackgroundImage(const QImage& image);
    QImage GetBackgroundImage() const { return m_background; }

signals:
    void SigClickFullScreen(bool blToogled);
    void SigFilterMainMenuApp(QString strText);
    void SigCreateApp(PINNABLE_WINDOW Type);
    void SigAppMaximize(TaskbarIcon* pIcon);
    void SigAppMinimize(TaskbarIcon* pIcon);
    void SigAppRestore(TaskbarIcon* pIcon);
    void SigAppClose(TaskbarIcon* pIcon);
    void SigUpdateJoystickTaskQueueDone();

public slots:
    void SlotUpdateTaskQueueBadge(int NewNotifyCnt);
    void SlotBtnOptionUncheck();
    void SlotBtnAdvanceUncheck();
    void SlotBtnDesktopWidgetUncheck();
    void SlotAppPin();
    void SlotAppUnpin();
    void SlotAppMaximize();
    void SlotAppMinimize();
    void SlotAppRestore();
    void SlotAppClose();
    void SlotSetFullScreen(bool blFullScreen);
    void SlotUpdateNonRecMode(bool blNonRecMode, int CamNonRecCnt);
    void SlotCreateCamApp();
    void SlotCreateCmsApp();
    void SlotSetAdvanceMenuHasUpdate(bool blHasUpdate);
    void SlotUpdateLockBtn();
    void SlotUpdateJoystickBtn(bool blPlugged);
    void SlotUpdateJoystickList(bool blPlugged, JOYSTICK_TYPE Type);
    void SlotJoystickBtnClicked(bool blChecked);
    void SlotSetResMonEnabled(bool blEnabled);
    void SlotSetDesktopWidgetVisible(bool blVisible);
    void SlotUserSettingLoaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateContextMenuContent(TaskbarIcon* icon);
    void BuildTray();
    UlvoBaseButton* MakeTrayButton(const char* name, bool checkable);
    // Shows or hides a tray button and lays the tray out again (the badge follows).
    void RelayoutTray(QWidget* button, bool visible);
    void PlaceBadge();
    void OnDownloadStarted();
    void OnDownloadsFinished();
    void ShowDownloadList();
    void ReportJoystickPlug(bool plugged, JOYSTICK_TYPE type);
    void JoystickLogCallback(bool ok, const Json::Value& data);
    // The widget panel is shown but another window lies over it.
    bool IsWidgetPanelCovered() const;

private:
    QImage m_background;
    QWidget* m_pBar = nullptr;
    QWidget* m_pShadow = nullptr;
    QWidget* m_pAppArea = nullptr;
    QHBoxLayout* m_pAppLayout = nullptr;
    DesktopWinMgr* m_pWinMgr = nullptr;
    UserSettingMgr* m_pUserSettingMgr = nullptr;
    QHash<int, QPointer<TaskbarIcon>> m_pinned;
    UlvoContextMenu* m_pContextMenu = nullptr;
    QPointer<TaskbarIcon> m_pRightClicked;
    QWidget* m_pSearchArea = nullptr;
    UlvoFilterTextBar* m_pSearchBox = nullptr;
    QWidget* m_pTrayArea = nullptr;
    QWidget* m_pTrayRow = nullptr;
    ResourceMonitor* m_pResourceMonitor = nullptr;
    UlvoBaseButton* m_pFullScreenBtn = nullptr;
    UlvoBaseButton* m_pJoystickBtn = nullptr;
    UlvoBaseButton* m_pUserBtn = nullptr;
    UlvoBaseButton* m_pMessageBtn = nullptr;
    UlvoAnimatedButton* m_pDownloadBtn = nullptr;
    UlvoBaseButton* m_pAdvancedBtn = nullptr;
    UlvoBaseButton* m_pCmsLockBtn = nullptr;
    UlvoBaseButton* m_pDesktopWidgetBtn = nullptr;
    UlvoBaseButton* m_pNonRecBtn = nullptr;
    UlvoBaseButton* m_pBadge = nullptr;
    int m_nBadgeCount = 0;
    QPointer<DesktopWidgetPanel> m_pWidgetPanel;
    // Set by a press on the checked widget button while a window covers the panel: that
    // click brings the panel up instead of putting it away.
    bool m_blRaiseCoveredPanel = false;
    QPointer<QWidget> m_pUserMenu;
    QPointer<QWidget> m_pApplicationMenu;
    QPointer<QWidget> m_pJoystickMenu;
    QSet<int> m_pluggedJoysticks;
    JoystickHooks m_joystickHooks;
};
