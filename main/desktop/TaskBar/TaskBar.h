#pragma once
#include "main/desktop/TaskBar/PinnableWindow.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class DesktopWinMgr;
class QHBoxLayout;
class TaskbarIcon;
class UlvoContextMenu;
class UserSettingMgr;

// The 40-pixel strip at the top of the main window: its left part holds the
// show-desktop and main-menu buttons and one button per open or pinned app window,
// which the window manager puts there; pinned buttons stay as launchers. GUI thread.
class TaskBar : public QWidget
{
    Q_OBJECT
public:
    explicit TaskBar(QWidget* parent = nullptr);

    void SetWinMgr(DesktopWinMgr* winMgr) { m_pWinMgr = winMgr; }
    void SetUserSettingMgr(UserSettingMgr* mgr) { m_pUserSettingMgr = mgr; }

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
    void SigCreateApp(PINNABLE_WINDOW Type);
    void SigAppMaximize(TaskbarIcon* pIcon);
    void SigAppMinimize(TaskbarIcon* pIcon);
    void SigAppRestore(TaskbarIcon* pIcon);
    void SigAppClose(TaskbarIcon* pIcon);

public slots:
    void SlotAppPin();
    void SlotAppUnpin();
    void SlotAppMaximize();
    void SlotAppMinimize();
    void SlotAppRestore();
    void SlotAppClose();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateContextMenuContent(TaskbarIcon* icon);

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
};
