#pragma once
#include "lib/BehaviorInterface/UlvoAbortable.h"
#include "lib/Tools/PinnableWindow.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class AppIconBase;
class AppViewIcon;
class QLabel;
class TaskbarIcon;
class UlvoContextMenu;
class UlvoFlowLayout;
class UserSettingMgr;

// The start menu of the desktop: a full-size dark overlay with the user's apps as large
// icons in a centred grid of at most 8 columns, filtered by the task bar's search box.
// A click opens the app, a drag inside reorders the menu (the order is the user's, kept
// on the server), a drag out and drop makes a desktop shortcut. GUI thread.
class MainMenu : public QWidget, public UlvoAbortable
{
    Q_OBJECT
public:
    static constexpr int kCellWidth = 152;
    static constexpr int kCellHeight = 136;
    static constexpr int kMaxColumns = 8;

    MainMenu(QWidget* parent, UserSettingMgr* settings);

    void SetMainMenuButton(TaskbarIcon* button) { m_pMainMenuButton = button; }
    void LoadApps();
    void ClearApps();
    void ApplyFilter(const QString& text);
    void SetBadgeNum(int appType, int count);
    void SetBadgeAlert(int appType, bool on);
    void Retranslate();
    void Abort() override;

    QList<AppViewIcon*> GetIcons() const;
    QWidget* GetGridContainer() const { return m_pGrid; }
    UlvoFlowLayout* GetGridLayout() const { return m_pGridLayout; }
    UlvoContextMenu* GetContextMenu() const { return m_pContextMenu; }
    int GetDragIndex() const { return m_nDragIndex; }

    // The side margins that centre at most 8 columns in a menu `width` wide.
    static int SideMargin(int width);
    int IndexAt(const QPoint& pos) const;
    int VisibleToLayoutIndex(int n) const;
    bool IsOutsideIcons(const QPoint& pos) const;
    // Moves the dragged icon to where `pos` rests; true when it moved.
    bool MoveDraggedIcon(const QPoint& pos);
    // Starts an in-menu drag of the icon at a layout index (what entering with its drag does).
    void BeginDrag(int layoutIndex);

signals:
    void SigCreateApp(PINNABLE_WINDOW Type);
    void SigCreateAppShortcut(PINNABLE_WINDOW Type);
    void SigOpenStandaloneApp(PINNABLE_WINDOW Type);
    void SigVisible(bool blVisible);
    void SigFilter(QString strFilterText);

public slots:
    void SlotCreateApp(PINNABLE_WINDOW Type);
    void SlotCreateAppShortCut();
    void SlotOpenStandaloneApp();
    void SlotAppIconRightClicked(AppIconBase* pAppIcon, QPoint Pos);
    void SlotStartDragMove();
    void SlotClearDragInfo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateMargins();
    void SetIconsDimmed(bool dimmed);
    void SaveOrderIfChanged();
    void SetDragBadge(int badge);

    int m_nDragIndex = -1;
    int m_nSavedDragIndex = -1;
    QPoint m_dragPos;
    QString m_strFilter;
    QPointer<AppViewIcon> m_pDragged;
    QTimer m_hideTimer;
    QTimer m_reorderTimer;
    QWidget* m_pHeader = nullptr;
    QLabel* m_pSearchIcon = nullptr;
    QLabel* m_pResultLabel = nullptr;
    QWidget* m_pBackground = nullptr;
    QWidget* m_pGrid = nullptr;
    TaskbarIcon* m_pMainMenuButton = nullptr;
    UlvoContextMenu* m_pContextMenu = nullptr;
    QPointer<AppIconBase> m_pRightClicked;
    UlvoFlowLayout* m_pGridLayout = nullptr;
    UserSettingMgr* m_pSettings;
    QMap<int, bool> m_badgeAlerts;
};
