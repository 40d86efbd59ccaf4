/*
 * Turns mouse and key input into selection, play and context-menu actions, while the attached
 * delegate handles the item buttons. Mouse moves keep the delegate's hover row current, and a left
 * release on that row leads to Play, which emits SigPlay at once or after the double-click time.
 * Selection, expanded states and scroll place each survive a reload through a pair of calls, one
 * before the rows change and one after. The multi-select view adds a flag for the mouse being over
 * the selection, kept in the delegate, and leaves the selection alone when a press is meant to
 * play.
 */
#include "gui/Grid/UlvoListView.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoListDelegate.h"
#include "gui/Grid/UlvoRowKeys.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QCursor>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <utility>

UlvoListView::UlvoListView(QWidget* parent) : QListView(parent)
{
    // Without tracking, moves would arrive only while a button is held, and the hover row would go
    // stale.
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // RestoreRowAnchor adds a pixel distance to the scroll bar's value, which works only while
    // that value counts pixels.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // A click gives the list the keys, so that the arrows, Home and End move its current row.
    setFocusPolicy(Qt::ClickFocus);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    // The menu belongs to the view's parent, not to the view, so it may go away on its own; the
    // guarded pointer then reads null.
    m_pContextMenu = new UlvoContextMenu(parent);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(1, 0), false);
    new UlvoFadingMask(this, verticalScrollBar());
}

// Takes over the delegate: the one it replaces is deleted, so a delegate must not be shared
// between views. Connections made through the Connect methods go with the old delegate and have to
// be made again.
void UlvoListView::SetListDelegate(UlvoListDelegate* delegate)
{
    QAbstractItemDelegate* old = itemDelegate();
    // Installed before the old one is deleted, so the view never points to a deleted delegate. Qt
    // itself does not delete a replaced delegate.
    setItemDelegate(delegate);
    if (old && old != delegate)
        delete old;
    m_pListDelegate = delegate;
    if (!delegate)
        return;
    delegate->SetView(this);
    connect(delegate, &UlvoListDelegate::SigCursorStyle, this, &UlvoListView::SlotCursorStyle);
    connect(delegate, &UlvoListDelegate::SigToggleExpList, this, &UlvoListView::RefreshLayout);
}

// Needs SetListDelegate first, otherwise nothing is connected. A null receiver means the view's
// parent.
void UlvoListView::ConnectToggleExpList(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (!m_pListDelegate || !target)
        return;
    connect(m_pListDelegate, SIGNAL(SigToggleExpList(QModelIndex)), target, slot);
    // ConnectDelItemClicked makes the same connection; the unique flag keeps a state change from
    // updating the item twice.
    connect(m_pListDelegate, &UlvoListDelegate::SigUpdate, this,
            qOverload<const QModelIndex&>(&QAbstractItemView::update), Qt::UniqueConnection);
}

void UlvoListView::ConnectDelItemClicked(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (!m_pListDelegate || !target)
        return;
    connect(m_pListDelegate, SIGNAL(SigDelItemClicked(QModelIndex)), target, slot);
    connect(m_pListDelegate, &UlvoListDelegate::SigUpdate, this,
            qOverload<const QModelIndex&>(&QAbstractItemView::update), Qt::UniqueConnection);
}

// The connection is made by signature text, so the slot's parameter types must be spelled as they
// are here.
void UlvoListView::ConnectPageBarBtnClicked(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (m_pListDelegate && target)
        connect(m_pListDelegate, SIGNAL(SigPageBarBtnClicked(QModelIndex, LIST_DELEGATE_TRACKED_BUTTONS)), target,
                slot);
}

// SigPlay is the view's own signal, so this needs no delegate and outlasts a change of delegate.
void UlvoListView::ConnectPlay(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (target)
        connect(this, SIGNAL(SigPlay(QModelIndex)), target, slot);
}

// The layout is only scheduled, so several calls in a row end in one layout pass.
void UlvoListView::RefreshLayout()
{
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// Entries added earlier go with the old menu, so set the menu before filling it. With null, the
// Add methods and right clicks do nothing.
void UlvoListView::SetContextMenu(UlvoContextMenu* menu)
{
    if (m_pContextMenu && m_pContextMenu != menu)
        m_pContextMenu->deleteLater();
    m_pContextMenu = menu;
}

void UlvoListView::AddContextMenuItem(int textId, QWidget* receiver)
{
    // The entry stands for the receiver's button: it shows only while that button is enabled,
    // since its click reaches the receiver's clicked() whatever the button's state.
    if (m_pContextMenu && receiver)
        m_pContextMenu->AddAction(textId, SIGNAL(clicked()), receiver, receiver);
}

void UlvoListView::AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddAction(textId, member, data, receiver);
}

void UlvoListView::AddContextMenuCallback(int textId, const char* member, std::function<void()> callback,
                                          QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddActionCallback(textId, member, std::move(callback), receiver);
}

void UlvoListView::AddContextMenuSeparator()
{
    if (m_pContextMenu)
        m_pContextMenu->AddSeparator();
}

void UlvoListView::RetranslateContextMenu()
{
    if (m_pContextMenu)
        m_pContextMenu->Retranslate();
}

void UlvoListView::SlotCursorStyle(CURSOR_TYPE CursorType)
{
    setCursor(GetAppCursor(CursorType));
}

UlvoListView::RowAnchor UlvoListView::TakeRowAnchor(int keyRole) const
{
    RowAnchor anchor;
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    // Over the list but below its last row, the pointer yields no row and so no key, even when the
    // list is scrolled.
    QModelIndex row;
    if (viewport()->isVisible() && viewport()->rect().contains(pointer))
        row = indexAt(pointer);
    else if (verticalScrollBar()->value() > 0)
        row = indexAt(QPoint(1, 1));
    if (row.isValid()) {
        anchor.key = row.data(keyRole);
        // Negative for a row partly scrolled out: with rows 60 high and a scroll value of 150, the
        // first visible row starts at 120 and its top is -30.
        anchor.top = visualRect(row).top();
    }
    anchor.fromListTop = verticalScrollBar()->value() == 0;
    return anchor;
}

void UlvoListView::RestoreRowAnchor(const RowAnchor& anchor, int keyRole)
{
    m_nHeldScroll = -1;
    if (!model())
        return;
    // The new rows are laid out before any row's place is read.
    executeDelayedItemsLayout();
    const QModelIndexList found = anchor.key.isValid()
                                      ? model()->match(model()->index(0, 0), keyRole, anchor.key, 1, Qt::MatchExactly)
                                      : QModelIndexList();
    // The anchored row is gone or there was none: a list that stood at its top returns there,
    // another keeps its scroll value.
    if (found.isEmpty()) {
        if (anchor.fromListTop)
            verticalScrollBar()->setValue(0);
        return;
    }
    // With the row's top at 40 before and two rows of 60 inserted above, it now lies at 160; the
    // shift of 120 takes the scroll value from 0 to 120. The scroll bar limits the result to its
    // range.
    const int shift = visualRect(found.first()).top() - anchor.top;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + shift);
    // Only a list actually moved off its top is held; leaveEvent compares this value to see
    // whether it was scrolled since.
    if (anchor.fromListTop && verticalScrollBar()->value() > 0)
        m_nHeldScroll = verticalScrollBar()->value();
}

bool UlvoListView::IsOnThumbnail(const QMouseEvent* event) const
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return false;
    // For an item at x 0 and top 120 this covers x 10 to 72 and y 130 to 176.
    return QRect(visualRect(index).topLeft() + QPoint(10, 10), QSize(63, 47)).contains(event->pos());
}

void UlvoListView::mousePressEvent(QMouseEvent* event)
{
    m_blDoubleClickRelease = false;
    QAbstractItemView::mousePressEvent(event);
    // Sent after the base handling, so receivers see the selection the press produced. It is sent
    // for presses on empty space too.
    emit SigSelected();
    m_nLastPressButton = event->button();
    // The item is looked up after the signal, since a receiver may have changed the rows.
    if (indexAt(event->pos()).isValid() && m_pContextMenu)
        m_pContextMenu->PopupOnRightClick(event, this);
}

// The base class moves the current row first. SigSelected follows a row-move key even if the row
// could not move, as with Down on the last one.
void UlvoListView::keyPressEvent(QKeyEvent* event)
{
    QListView::keyPressEvent(event);
    if (!IsRowMoveKey(event))
        return;
    // Auto-scrolling is off (it would scroll under a drag): the row moved to is brought into view here.
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    emit SigSelected();
}

void UlvoListView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pListDelegate) {
        const QModelIndex index = indexAt(event->pos());
        const int old = m_pListDelegate->GetHoverRow();
        // The hover row is set only over the thumbnail; elsewhere on the item it is -1, which
        // matches no row at the release.
        const int row = IsOnThumbnail(event) ? index.row() : -1;
        m_pListDelegate->SetHoverRow(row);
        if (old != row)
            update(index);
    }
    // Once a drag selection has begun, further moves are kept from the base class, so dragging
    // does not extend it.
    if (state() != QAbstractItemView::DragSelectingState)
        QListView::mouseMoveEvent(event);
}

void UlvoListView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        // Empty space: the base handling still ends a drag selection.
        QListView::mouseReleaseEvent(event);
    } else if (m_nLastPressButton == Qt::LeftButton && event->modifiers() == Qt::NoModifier && m_pListDelegate &&
               m_pListDelegate->GetHoverRow() == index.row() && m_pListDelegate->IsPlayButtonShown(index)) {
        // Qt sends press, release, double click, release: the flag set by the double click is used
        // up here, and the last release plays nothing.
        if (!std::exchange(m_blDoubleClickRelease, false))
            Play(index);
    } else {
        QListView::mouseReleaseEvent(event);
    }
    if (m_pListDelegate) {
        // Done after the base call, which lets the delegate's editorEvent handle the release
        // first.
        m_pListDelegate->ClearPressedFlags();
        update(m_pListDelegate->GetExpandPressedIndex());
    }
}

void UlvoListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The item is being opened: the first click of the pair plays nothing. Cancelled before
    // the double click is handed on, as what it opens may run an event loop of its own.
    CancelPlay();
    m_blDoubleClickRelease = true;
    QListView::mouseDoubleClickEvent(event);
}

void UlvoListView::Play(const QModelIndex& index)
{
    static const QMetaMethod doubleClickedSignal = QMetaMethod::fromSignal(&QAbstractItemView::doubleClicked);
    // With nobody listening for double clicks there is nothing to wait for, so the item plays at
    // once.
    if (!isSignalConnected(doubleClickedSignal)) {
        emit SigPlay(index);
        return;
    }
    if (!m_pPlayTimer) {
        m_pPlayTimer = new QTimer(this);
        m_pPlayTimer->setSingleShot(true);
        connect(m_pPlayTimer, &QTimer::timeout, this, [this]() {
            // Emptied before the signal, so a receiver that leads to another Play does not lose
            // its new pending item. The persistent index turns invalid if the row is removed
            // during the wait, and then nothing plays.
            const QModelIndex pending = std::exchange(m_pendingPlay, QPersistentModelIndex());
            if (pending.isValid())
                emit SigPlay(pending);
        });
    }
    // A click on another item before the time ran out was a click of its own.
    const QModelIndex earlier = std::exchange(m_pendingPlay, QPersistentModelIndex(index));
    m_pPlayTimer->start(QApplication::doubleClickInterval());
    if (earlier.isValid() && earlier != index)
        emit SigPlay(earlier);
}

void UlvoListView::CancelPlay()
{
    m_pendingPlay = QPersistentModelIndex();
    if (m_pPlayTimer)
        m_pPlayTimer->stop();
}

void UlvoListView::leaveEvent(QEvent* event)
{
    // Rows held under the pointer while new ones came in above: with the pointer gone, the
    // newest show again, unless the operator has scrolled elsewhere meanwhile.
    if (m_nHeldScroll >= 0 && verticalScrollBar()->value() == m_nHeldScroll)
        verticalScrollBar()->setValue(0);
    m_nHeldScroll = -1;
    if (m_pListDelegate) {
        // Reset before the updates, so the items are repainted without hover or pressed buttons. A
        // hidden view skips the repaint.
        m_pListDelegate->ResetButtonStates();
        if (isVisible()) {
            update(m_pListDelegate->GetLastEventIndex());
            update(m_pListDelegate->GetExpandPressedIndex());
        }
    }
    QWidget::leaveEvent(event);
}

void UlvoListView::resizeEvent(QResizeEvent* event)
{
    scheduleDelayedItemsLayout();
    viewport()->update();
    QListView::resizeEvent(event);
}

// Keeps key values instead of indexes, which a reload would invalidate. Call it before the model
// changes.
void UlvoListView::SaveSelection()
{
    m_savedSelectionKeys.clear();
    if (!selectionModel())
        return;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        m_savedSelectionKeys.append(index.data(m_nSelectionKeyRole));
}

// With keys 7 and 9 saved and rows 9, 4, 7 after the reload, rows 0 and 2 are selected. The rows
// are added to whatever is already selected.
void UlvoListView::RestoreSelection()
{
    QAbstractItemModel* current = model();
    if (!current || !selectionModel())
        return;
    const int rows = current->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = current->index(row, 0);
        if (m_savedSelectionKeys.contains(index.data(m_nSelectionKeyRole)))
            selectionModel()->select(index, QItemSelectionModel::Select);
    }
    // Making row 0 current also selects it; an empty model is left without a selection.
    if (!selectionModel()->hasSelection() && rows > 0)
        setCurrentIndex(current->index(0, 0));
    m_savedSelectionKeys.clear();
}

// Works only with a QStandardItemModel and otherwise leaves the earlier states as they are. Keys
// are read as int, so rows with equal keys share one state, the last row's.
void UlvoListView::SaveExpandStates()
{
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (!items)
        return;
    m_expandStates.clear();
    for (int row = 0; row < items->rowCount(); ++row)
        if (const QStandardItem* item = items->item(row, 0))
            m_expandStates.insert(item->data(m_nExpandKeyRole).toInt(), item->data(ROLE_LIST_EXPANDED).toBool());
}

void UlvoListView::RestoreExpandStates()
{
    auto* items = qobject_cast<QStandardItemModel*>(model());
    if (!items)
        return;
    // An item whose key was not saved is collapsed. The states are kept afterwards, unlike the
    // selection keys, so they can be restored again.
    for (int row = 0; row < items->rowCount(); ++row)
        if (QStandardItem* item = items->item(row, 0))
            item->setData(m_expandStates.value(item->data(m_nExpandKeyRole).toInt(), false), ROLE_LIST_EXPANDED);
}

UlvoMultiSelectListView::UlvoMultiSelectListView(QWidget* parent) : UlvoListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

// Reads the over-selection flag as the last move, press or leave left it. mousePressEvent and
// selectionCommand both ask during one press, so the flag must not change until the base handling
// is done.
bool UlvoMultiSelectListView::IsPlayPress(const QMouseEvent* event) const
{
    UlvoListDelegate* delegate = GetListDelegate();
    return delegate && delegate->IsPlayOnSelection() && delegate->IsMouseOverSelection() && IsOnThumbnail(event);
}

void UlvoMultiSelectListView::UpdateMouseOverSelection()
{
    UlvoListDelegate* delegate = GetListDelegate();
    if (!delegate || !delegate->IsPlayOnSelection() || !selectionModel())
        return;
    const QModelIndex under = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const bool over = under.isValid() && selected.contains(under);
    // Only a change goes further, so ordinary moves cause no repaint; a change repaints all
    // selected items, not just the one under the mouse.
    if (over == delegate->IsMouseOverSelection())
        return;
    delegate->SetMouseOverSelection(over);
    for (const QModelIndex& index : selected)
        update(index);
}

void UlvoMultiSelectListView::mousePressEvent(QMouseEvent* event)
{
    // A plain left press reduces the selection to the pressed row, unless it is a press that
    // plays, which must keep the whole selection.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && !IsPlayPress(event)) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid())
            setCurrentIndex(index);
    }
    UlvoListView::mousePressEvent(event);
    // The selection may have changed with the press, so the flag is worked out anew afterwards.
    UpdateMouseOverSelection();
}

QItemSelectionModel::SelectionFlags UlvoMultiSelectListView::selectionCommand(const QModelIndex& index,
                                                                              const QEvent* event) const
{
    // The event is null when the request comes from setCurrentIndex rather than from the mouse.
    if (event && event->type() == QEvent::MouseButtonPress && IsPlayPress(static_cast<const QMouseEvent*>(event)))
        return QItemSelectionModel::NoUpdate;
    return UlvoListView::selectionCommand(index, event);
}

void UlvoMultiSelectListView::mouseMoveEvent(QMouseEvent* event)
{
    UlvoListView::mouseMoveEvent(event);
    UpdateMouseOverSelection();
}

void UlvoMultiSelectListView::leaveEvent(QEvent* event)
{
    UlvoListView::leaveEvent(event);
    UpdateMouseOverSelection();
}

UlvoContextMenu* UlvoListView::GetContextMenu() const
{
    return m_pContextMenu.data();
}

// Null before SetListDelegate and after the delegate has been destroyed, so callers check it.
UlvoListDelegate* UlvoListView::GetListDelegate() const
{
    return m_pListDelegate.data();
}
