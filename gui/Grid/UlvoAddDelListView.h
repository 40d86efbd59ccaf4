#pragma once
#include <QItemSelection>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <functional>

class QAbstractItemDelegate;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class UlvoContextMenu;

// A panel that shows a "no match" hint for the lists it holds (the source list panel);
// a filtered add/delete list asks its parent widget through this interface.
class UlvoNoMatchHintHost
{
public:
    virtual ~UlvoNoMatchHintHost() = default;
    virtual void ShowEmptyPanel(bool show) = 0;
};

// A list of one-line items over a QStandardItemModel behind a case-insensitive sort proxy:
// keyword and id filters, a drag of the selected items (MIME keys "DragScopeId",
// "DragFromSelectedList", "ItemSelectedCount"), a context menu and a report of selection
// changes made by the user. Owns its models, delegate and context menu. GUI thread.
class UlvoAddDelListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(bool ShowTopBorder READ GetShowTopBorder WRITE SetShowTopBorder)
public:
    UlvoAddDelListView(QWidget* parent, bool dragEnabled);

    void SetShowTopBorder(bool show);
    bool GetShowTopBorder() const { return m_blShowTopBorder; }
    void SetForwardButtonMoves(bool on) { m_blForwardButtonMoves = on; }
    void SetDragScopeId(const QByteArray& id) { m_dragScopeId = id; }
    QByteArray GetDragScopeId() const { return m_dragScopeId; }
    void SetFilterKeyword(const QString& keyword);
    void SetHiddenIds(const QSet<int>& ids, int role);
    void ApplyFilter();
    void AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver);
    UlvoContextMenu* GetContextMenu() const;
    QItemSelection GetLastSelected() const { return m_lastSelected; }
    QItemSelection GetLastDeselected() const { return m_lastDeselected; }

signals:
    // Rows of the item model (not of the sort proxy) that a move drag took away.
    void SigRemoveItems(QList<int> rows);
    void SigAfterSelectionEvent();
    void SigMouseDragged();
    void SigSelectionChanged();

public slots:
    void SlotSelectionChanged(QItemSelection Selected, QItemSelection Deselected);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QModelIndex ItemAt(const QPoint& pos) const;
    void RunSelectionEvent(const std::function<void()>& handler);
    void StartDrag();

    bool m_blDragEnabled;
    bool m_blForwardButtonMoves = true;
    bool m_blShowTopBorder = true;
    bool m_blMousePressed = false;
    bool m_blDragSignalled = false;
    int m_nFilterRole = -1;
    QSet<int> m_hiddenIds;
    QString m_strFilterKeyword;
    QByteArray m_dragScopeId;
    QItemSelection m_lastSelected;
    QItemSelection m_lastDeselected;
    QPointer<UlvoContextMenu> m_pContextMenu;
};

// Operations on a list view whose model is a sort proxy over a QStandardItemModel; they do
// nothing (or answer empty) for any other view.
void ClearViewSourceModel(QAbstractItemView* view);
int GetViewRowCount(QAbstractItemView* view);
QStandardItemModel* GetViewSourceModel(QAbstractItemView* view);
void SetViewSourceItem(QAbstractItemView* view, int row, QStandardItem* item);
// Installs the delegate, tells an add/delete delegate its view, deletes the old one later.
void SetViewDelegate(QAbstractItemView* view, QAbstractItemDelegate* delegate);
// The new proxy takes the old proxy's source model and replaces it on the view.
void SetViewProxyModel(QAbstractItemView* view, QSortFilterProxyModel* proxy);
void SelectViewRow(QAbstractItemView* view, int row);
void SetViewSelectionMode(QAbstractItemView* view, int mode);
void SetViewSortRole(QAbstractItemView* view, int role);
void SortView(QAbstractItemView* view, int column, Qt::SortOrder order);
void SetViewKeyword(QAbstractItemView* view, const QString& keyword);
void SetViewHiddenIds(QAbstractItemView* view, const QSet<int>& ids, int role);
void ApplyViewFilter(QAbstractItemView* view);
