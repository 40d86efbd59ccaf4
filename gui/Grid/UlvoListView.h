#pragma once
#include "lib/Tools/UlvoAppCursor.h"

#include <QHash>
#include <QList>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVariant>
#include <functional>

class QTimer;
class UlvoContextMenu;
class UlvoListDelegate;

// The list view of the widget library, painted by a list delegate whose hover row it keeps
// current. A clean left click on the play button of the hovered item becomes SigPlay; the
// view offers a context menu, keeps the selection and the expanded state of items across a
// reload by key values, and shows a floating scroll bar and fading edges. A click gives it
// the keys: the arrows, Page Up and Down, Home and End move its current row. GUI thread.
class UlvoListView : public QListView
{
    Q_OBJECT
public:
    explicit UlvoListView(QWidget* parent);

    void SetListDelegate(UlvoListDelegate* delegate);
    UlvoListDelegate* GetListDelegate() const;
    void ConnectToggleExpList(const char* slot, QObject* receiver);
    void ConnectDelItemClicked(const char* slot, QObject* receiver);
    void ConnectPageBarBtnClicked(const char* slot, QObject* receiver);
    void ConnectPlay(const char* slot, QObject* receiver);
    void RefreshLayout();

    void SetContextMenu(UlvoContextMenu* menu);
    UlvoContextMenu* GetContextMenu() const;
    // The item's click is re-emitted as the receiver's clicked() signal; the item shows only
    // while the receiver is enabled.
    void AddContextMenuItem(int textId, QWidget* receiver);
    void AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver);
    void AddContextMenuCallback(int textId, const char* member, std::function<void()> callback, QObject* receiver);
    void AddContextMenuSeparator();
    void RetranslateContextMenu();

    void SetSelectionKeyRole(int role) { m_nSelectionKeyRole = role; }
    void SaveSelection();
    // Selects the rows whose keys were saved; with none of them left, row 0. The saved keys
    // are used up.
    void RestoreSelection();
    void SetExpandKeyRole(int role) { m_nExpandKeyRole = role; }
    void SaveExpandStates();
    void RestoreExpandStates();
    // A row to hold in place across a reload that inserts rows above it: the row under the
    // pointer while the pointer is over the list, else, once the list is scrolled, its first
    // visible row. None at the top of the list with the pointer away, where new rows show.
    struct RowAnchor
    {
        QVariant key;
        int top = 0;
        // The list stood at its top: the rows that come in above are news, and the top is
        // where they show.
        bool fromListTop = false;
    };
    RowAnchor TakeRowAnchor(int keyRole) const;
    // Scrolls so that the anchored row, found again by its key, lies where it was. A list
    // that stood at its top stays there (making a row current does not scroll it away); one
    // held under the pointer goes back to its top when the pointer leaves it, unless the
    // operator scrolled it meanwhile.
    void RestoreRowAnchor(const RowAnchor& anchor, int keyRole);
    // Whether the event lies on the thumbnail (10, 10, 63 x 47) of the item under it.
    bool IsOnThumbnail(const QMouseEvent* event) const;

signals:
    void SigPlay(QModelIndex index);
    void SigSelected();

public slots:
    void SlotCursorStyle(CURSOR_TYPE CursorType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // In a list whose double click opens the item, a click on the play button plays once the
    // double-click time has passed without a second click; the release that ends a double
    // click plays nothing in any list.
    void Play(const QModelIndex& index);
    void CancelPlay();
    QTimer* m_pPlayTimer = nullptr;
    QPersistentModelIndex m_pendingPlay;
    bool m_blDoubleClickRelease = false; // a double click came since the last press

    QPointer<UlvoListDelegate> m_pListDelegate;
    int m_nLastPressButton = 0;
    QPointer<UlvoContextMenu> m_pContextMenu;
    int m_nExpandKeyRole = Qt::UserRole;
    QHash<int, bool> m_expandStates;
    int m_nSelectionKeyRole = Qt::UserRole;
    QList<QVariant> m_savedSelectionKeys;
    // Where a list held under the pointer was scrolled to; -1 when it is not held.
    int m_nHeldScroll = -1;
};

// A list view with extended selection in which the selected items play together: while
// the mouse is over one of them, the delegate shows the play button on all of them.
class UlvoMultiSelectListView : public UlvoListView
{
    Q_OBJECT
public:
    explicit UlvoMultiSelectListView(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // A press that plays the selected items leaves the selection as it is.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    bool IsPlayPress(const QMouseEvent* event) const;
    void UpdateMouseOverSelection();
};
