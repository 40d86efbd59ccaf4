#pragma once
#include "gui/Window/Host/UlvoRelayConnection.h"
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <functional>

class Desktop;
class QLabel;
class QMimeData;
class QScrollArea;
class ShortcutGroupIcon;
class ShortcutIcon;
class UlvoFlowLayout;
class UlvoLineEdit;

// The pop-up of a desktop shortcut group: the editable group name and a scrolled grid of
// the member shortcuts (64 x 128, three to a row) that open their app, reorder by drag,
// take shortcuts merged into the group and give members dragged out back to the desktop.
// One per desktop, reused for every group; hiding it writes changes back to the group
// icon and saves the desktop's shortcuts. GUI thread.
class ShortcutGroupWidget : public QWidget
{
    Q_OBJECT
public:
    ShortcutGroupWidget(QWidget* parent, Desktop* desktop);

    // Shown and hidden with the pop-up: the main window's click-catching mask.
    static void SetBackdropHook(std::function<void(bool show)> hook);

    void ShowGroup(ShortcutGroupIcon* groupIcon, const Json::Value& record, bool fromDrag);
    void SetArrowOffset(int offset);
    void RemoveMember(ShortcutIcon* icon, bool keep);
    void SetMemberBadgeAlert(int appType, bool on);
    void SetMemberBadgeNum(int appType, int count);

    const QList<ShortcutIcon*>& GetMembers() const { return m_members; }
    ShortcutGroupIcon* GetGroupIcon() const;
    Json::Value GetRecord() const { return m_record; }
    UlvoFlowLayout* GetFlowLayout() const { return m_pFlowLayout; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    QScrollArea* GetScrollArea() const { return m_pScrollArea; }
    QLabel* GetArrowLabel() const { return m_pArrow; }
    int GetDragIndex() const { return m_nDragIndex; }
    // The drag steps, also driven by tests: a member index starts a move; a point of the
    // pop-up moves the dragged member (no timer), or scrolls at the edges.
    void BeginDrag(int index) { m_nDragIndex = index; }
    bool AutoScroll(const QPoint& point);
    bool Reorder(const QPoint& point);
    // The drag left the pop-up: a member dragged from inside is on its way out.
    void DragLeft();

public slots:
    void SlotQEvent(QObject* pTarget, QEvent* pEvent);
    void SlotUpdateGroupName(QString strGroupName);
    void SlotClearDragInfo();
    void SlotMoveScrollBar();
    void SlotDeleteUnusedShortcut();

public:
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateGroupRecord();
    void ResetScroll();
    static bool IsAccepted(const QMimeData* mime);

    bool m_blNameChanged = false;
    int m_nDragIndex = -1;
    int m_nSavedDragIndex = -1;
    UlvoRelayConnection m_eventConnection;
    QTimer m_scrollTimer;
    bool m_blScrollUp = true;
    QTimer m_cleanupTimer;
    QPointer<ShortcutIcon> m_pPlaceholder;
    QPointer<ShortcutIcon> m_pDraggedOut;
    QPointer<ShortcutGroupIcon> m_pGroupIcon;
    QSet<ShortcutIcon*> m_retired;
    Json::Value m_record;
    Desktop* m_pDesktop;
    QList<ShortcutIcon*> m_members;
    QLabel* m_pArrow;
    QWidget* m_pFrame;
    UlvoLineEdit* m_pNameEdit;
    QScrollArea* m_pScrollArea;
    QWidget* m_pContent;
    UlvoFlowLayout* m_pFlowLayout;
};
