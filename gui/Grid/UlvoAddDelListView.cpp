/*
 * Filters, selects and drags rows in a list whose view sits on a sort proxy over an item model, so
 * a row number in the view can differ from the one in the source. Filtering hides rows in the view
 * and leaves both models untouched. Mouse events go first to the delegate, which tracks the icon
 * under the cursor, and then to QListView. Presses, releases and keys run inside
 * RunSelectionEvent, which tells the user's selection changes from those made by code. The free
 * functions at the end reach the same model chain through ViewProxy and accept a null view.
 */
#include "gui/Grid/UlvoAddDelListView.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Grid/UlvoAddDelListViewDelegate.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoDragExec.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {
// Answers null both for a null view and for a model that is not a sort proxy, so one null test in
// the callers covers both cases.
QSortFilterProxyModel* ViewProxy(QAbstractItemView* view)
{
    return view ? qobject_cast<QSortFilterProxyModel*>(view->model()) : nullptr;
}
} // namespace

UlvoAddDelListView::UlvoAddDelListView(QWidget* parent, bool dragEnabled)
    : QListView(parent), m_blDragEnabled(dragEnabled)
{
    setStyleSheet(QStringLiteral("font-size: 12px"));
    // Without tracking, Qt sends moves only while a button is held, and the delegate would get no
    // hover positions.
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, 0), false);
    new UlvoFadingMask(this, verticalScrollBar());
    m_pContextMenu = new UlvoContextMenu(this);
    auto* items = new QStandardItemModel(this);
    auto* proxy = new QSortFilterProxyModel(this);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSourceModel(items);
    setModel(proxy);
    // SetViewDelegate, unlike plain setItemDelegate, also gives the delegate its view and disposes
    // of the default one that Qt installed.
    SetViewDelegate(this, new UlvoAddDelListViewDelegate(this));
    // Must follow setModel, which creates the selection model connected here. SetViewProxyModel
    // has to repeat this connection for the same reason.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &UlvoAddDelListView::SlotSelectionChanged);
}

void UlvoAddDelListView::SetShowTopBorder(bool show)
{
    m_blShowTopBorder = show;
    // Style sheet rules that test the ShowTopBorder property are not evaluated again when it
    // changes, hence the repolish.
    RepolishWidget(this);
}

void UlvoAddDelListView::SetFilterKeyword(const QString& keyword)
{
    m_strFilterKeyword = keyword;
    ApplyFilter();
}

// A negative role switches the id filter off, whatever the set holds. The keyword filter stays in
// force beside it.
void UlvoAddDelListView::SetHiddenIds(const QSet<int>& ids, int role)
{
    m_hiddenIds = ids;
    m_nFilterRole = role;
    ApplyFilter();
}

// Walks the proxy rows once and sets the hidden state of each, so rows hidden earlier reappear
// when they pass both filters. Nothing here listens for new rows: after the model is filled, the
// filter has to be applied again.
void UlvoAddDelListView::ApplyFilter()
{
    QSortFilterProxyModel* proxy = ViewProxy(this);
    if (!proxy)
        return;
    const int rows = proxy->rowCount();
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = proxy->index(row, 0);
        // An item without a number in this role reads as 0, so an id of 0 in the set hides such
        // items too.
        const bool byId = m_nFilterRole >= 0 && m_hiddenIds.contains(index.data(m_nFilterRole).toInt());
        const bool byKeyword =
            !m_strFilterKeyword.isEmpty() &&
            !index.data(Qt::DisplayRole).toString().contains(m_strFilterKeyword, Qt::CaseInsensitive);
        const bool hide = byId || byKeyword;
        setRowHidden(row, hide);
        hidden += hide ? 1 : 0;
    }
    // The hint needs a keyword: a list emptied by ids alone does not raise it. With 3 rows, 2
    // failing the keyword and the third hidden by id, hidden is 3 and the hint shows; an empty
    // list with a keyword gives 0 == 0 and shows it too. A hidden list leaves the host alone, so
    // it does not change the hint for a sibling on display.
    if (auto* host = dynamic_cast<UlvoNoMatchHintHost*>(parentWidget()))
        if (!isHidden())
            host->ShowEmptyPanel(hidden == rows && !m_strFilterKeyword.isEmpty());
}

void UlvoAddDelListView::AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddAction(textId, member, data, receiver);
}

// Each change replaces the stored pair, so after several changes in one event the last one
// remains.
void UlvoAddDelListView::SlotSelectionChanged(QItemSelection Selected, QItemSelection Deselected)
{
    m_lastSelected = Selected;
    m_lastDeselected = Deselected;
    emit SigSelectionChanged();
}

// Empties the stored change, lets Qt handle the event, then looks whether SlotSelectionChanged has
// filled it again. If so, SigAfterSelectionEvent goes out once, after Qt has finished with the
// event. Otherwise the former pair is put back, so a click that changes nothing does not lose the
// last real change. Selections made by code outside a handler raise SigSelectionChanged alone.
void UlvoAddDelListView::RunSelectionEvent(const std::function<void()>& handler)
{
    const QItemSelection selected = m_lastSelected;
    const QItemSelection deselected = m_lastDeselected;
    m_lastSelected.clear();
    m_lastDeselected.clear();
    handler();
    if (!m_lastSelected.isEmpty() || !m_lastDeselected.isEmpty()) {
        emit SigAfterSelectionEvent();
    } else {
        m_lastSelected = selected;
        m_lastDeselected = deselected;
    }
}

// Narrower than indexAt: an index whose visual rectangle is empty counts as no item.
QModelIndex UlvoAddDelListView::ItemAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    return index.isValid() && !visualRect(index).isEmpty() ? index : QModelIndex();
}

void UlvoAddDelListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex item = ItemAt(event->pos());
    auto* delegate = qobject_cast<UlvoAddDelListViewDelegate*>(itemDelegate());
    if (item.isValid()) {
        if (event->button() == Qt::LeftButton && delegate)
            delegate->OnMousePress(event->pos());
        else if (event->button() == Qt::RightButton && m_pContextMenu)
            m_pContextMenu->PopupOnRightClick(event, this);
    }
    // Arms SigMouseDragged for this press; the second flag limits it to one signal until the next
    // press.
    m_blMousePressed = true;
    m_blDragSignalled = false;
    // A press on empty space leaves the selection as it is.
    if (indexAt(event->pos()).isValid())
        RunSelectionEvent([&] { QListView::mousePressEvent(event); });
}

void UlvoAddDelListView::mouseReleaseEvent(QMouseEvent* event)
{
    auto* delegate = qobject_cast<UlvoAddDelListViewDelegate*>(itemDelegate());
    if (ItemAt(event->pos()).isValid() && delegate)
        delegate->OnMouseRelease(event->pos());
    m_blMousePressed = false;
    RunSelectionEvent([&] { QListView::mouseReleaseEvent(event); });
}

void UlvoAddDelListView::keyPressEvent(QKeyEvent* event)
{
    RunSelectionEvent([&] { QListView::keyPressEvent(event); });
}

void UlvoAddDelListView::mouseMoveEvent(QMouseEvent* event)
{
    const bool left = event->buttons() & Qt::LeftButton;
    // Covers a release this view did not receive, so a later move is not taken for part of the old
    // press.
    if (!left)
        m_blMousePressed = false;
    if (left && m_blMousePressed && !m_blDragSignalled) {
        emit SigMouseDragged();
        m_blDragSignalled = true;
    }
    auto* delegate = qobject_cast<UlvoAddDelListViewDelegate*>(itemDelegate());
    if (ItemAt(event->pos()).isValid() && delegate)
        delegate->OnMouseMove(event->pos());
    // The drag needs the left button alone, while the signal above also accepts it together with
    // others. Moves that start a drag do not reach QListView. With m_blForwardButtonMoves off,
    // other moves with a button held are kept from it too, which stops it from extending the
    // selection; plain hover moves still pass.
    if (m_blDragEnabled && event->buttons() == Qt::LeftButton)
        StartDrag();
    else if (m_blForwardButtonMoves || event->buttons() == Qt::NoButton)
        QListView::mouseMoveEvent(event);
}

void UlvoAddDelListView::leaveEvent(QEvent* event)
{
    if (auto* delegate = qobject_cast<UlvoAddDelListViewDelegate*>(itemDelegate()))
        delegate->OnMouseLeave();
    QListView::leaveEvent(event);
}

void UlvoAddDelListView::StartDrag()
{
    if (!selectionModel())
        return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    QSortFilterProxyModel* proxy = ViewProxy(this);
    QList<int> rows;
    // Translated to source rows before the drag runs, because receivers of SigRemoveItems work on
    // the item model. If sorting shows source row 4 at the top, selecting view row 0 yields 4. The
    // order follows the selection and is not sorted.
    for (const QModelIndex& index : selected)
        rows.append(proxy ? proxy->mapToSource(index).row() : index.row());
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("DragScopeId"), m_dragScopeId);
    mime->setData(QStringLiteral("DragFromSelectedList"), QByteArray());
    mime->setData(QStringLiteral("ItemSelectedCount"), QByteArray::number(selected.size()));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    QPixmap picture(1, 1);
    picture.fill(Qt::transparent);
    drag->setPixmap(picture);
    drag->setDragCursor(GetAppCursor(CURSOR_POINTING_HAND).pixmap(), Qt::MoveAction);
    // The drop target decides the outcome: a move reports the rows for removal by the receiver, a
    // copy keeps the items and drops the selection, and a refused drop changes nothing.
    const Qt::DropAction action = ExecDrag(drag, Qt::CopyAction | Qt::MoveAction);
    if (action == Qt::MoveAction)
        emit SigRemoveItems(rows);
    else if (action == Qt::CopyAction)
        clearSelection();
}

// QStandardItemModel deletes its items on clear, so item pointers kept elsewhere become invalid.
void ClearViewSourceModel(QAbstractItemView* view)
{
    if (QStandardItemModel* items = GetViewSourceModel(view))
        items->clear();
}

// Counts rows of whatever model the view has, including those the filters hide.
int GetViewRowCount(QAbstractItemView* view)
{
    return view && view->model() ? view->model()->rowCount() : 0;
}

QStandardItemModel* GetViewSourceModel(QAbstractItemView* view)
{
    QSortFilterProxyModel* proxy = ViewProxy(view);
    return proxy ? qobject_cast<QStandardItemModel*>(proxy->sourceModel()) : nullptr;
}

// The model takes ownership of the item, deletes one already at that row, and grows if the row
// lies past the end. Without a source model the item stays with the caller.
void SetViewSourceItem(QAbstractItemView* view, int row, QStandardItem* item)
{
    if (QStandardItemModel* items = GetViewSourceModel(view))
        items->setItem(row, item);
}

void SetViewDelegate(QAbstractItemView* view, QAbstractItemDelegate* delegate)
{
    if (!view || !delegate)
        return;
    QAbstractItemDelegate* old = view->itemDelegate();
    view->setItemDelegate(delegate);
    if (auto* own = qobject_cast<UlvoAddDelListViewDelegate*>(delegate))
        own->SetView(view);
    if (old && old != delegate)
        old->deleteLater();
}

void SetViewProxyModel(QAbstractItemView* view, QSortFilterProxyModel* proxy)
{
    QSortFilterProxyModel* old = ViewProxy(view);
    if (!view || !proxy || proxy == old)
        return;
    // Fetched before setModel, which installs a new selection model and does not delete the former
    // one.
    QItemSelectionModel* oldSelection = view->selectionModel();
    // Set before the view sees the proxy, so it starts with its rows in place. The source model is
    // a child of the view or otherwise outside the old proxy's ownership here, and only the proxy
    // is replaced. Sort role and case sensitivity are those of the new proxy.
    proxy->setSourceModel(old ? old->sourceModel() : nullptr);
    proxy->setParent(view);
    view->setModel(proxy);
    if (auto* list = qobject_cast<UlvoAddDelListView*>(view))
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                         &UlvoAddDelListView::SlotSelectionChanged);
    if (old)
        old->deleteLater();
    if (oldSelection)
        oldSelection->deleteLater();
}

// The row is a proxy row, in sorted order, not a row of the item model.
void SelectViewRow(QAbstractItemView* view, int row)
{
    if (view && view->model())
        view->setCurrentIndex(view->model()->index(row, 0));
}

void SetViewSelectionMode(QAbstractItemView* view, int mode)
{
    if (view)
        view->setSelectionMode(QAbstractItemView::SelectionMode(mode));
}

void SetViewSortRole(QAbstractItemView* view, int role)
{
    if (QSortFilterProxyModel* proxy = ViewProxy(view))
        proxy->setSortRole(role);
}

// Column -1 returns the proxy to the order of the source model.
void SortView(QAbstractItemView* view, int column, Qt::SortOrder order)
{
    if (QSortFilterProxyModel* proxy = ViewProxy(view))
        proxy->sort(column, order);
}

void SetViewKeyword(QAbstractItemView* view, const QString& keyword)
{
    if (auto* list = qobject_cast<UlvoAddDelListView*>(view))
        list->SetFilterKeyword(keyword);
}

void SetViewHiddenIds(QAbstractItemView* view, const QSet<int>& ids, int role)
{
    if (auto* list = qobject_cast<UlvoAddDelListView*>(view))
        list->SetHiddenIds(ids, role);
}

void ApplyViewFilter(QAbstractItemView* view)
{
    if (auto* list = qobject_cast<UlvoAddDelListView*>(view))
        list->ApplyFilter();
}

// Null once the menu has been destroyed, since the QPointer clears itself.
UlvoContextMenu* UlvoAddDelListView::GetContextMenu() const
{
    return m_pContextMenu.data();
}
