#include "gui/Grid/UlvoThumbnailView.h"

#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoRowKeys.h"
#include "gui/Grid/UlvoThumbnailDelegate.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>

UlvoThumbnailView::UlvoThumbnailView(QWidget* parent) : QAbstractItemView(parent)
{
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click gives the view the keys, so that the arrows, Home and End move its current item.
    setFocusPolicy(Qt::ClickFocus);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pContextMenu = new UlvoContextMenu(parent);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(1, 0), false);
    new UlvoFadingMask(this, verticalScrollBar());
}

void UlvoThumbnailView::SetSourceModel(QStandardItemModel* model)
{
    if (m_pSourceModel)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = model;
    m_blExpandedStale = true;
    if (model) {
        const auto stale = [this] { m_blExpandedStale = true; };
        // A change that names its roles opens or closes a row only through the open flag.
        // Delegates keep their icons' places in the rows as they paint, and each such change
        // sent the next paint through every row of the model for the open one.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    if (roles.isEmpty() || roles.contains(ROLE_THUMB_EXPANDED))
                        m_blExpandedStale = true;
                });
        connect(model, &QAbstractItemModel::rowsInserted, this, stale);
        connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
        connect(model, &QAbstractItemModel::rowsMoved, this, stale);
        connect(model, &QAbstractItemModel::modelReset, this, stale);
        connect(model, &QAbstractItemModel::layoutChanged, this, stale);
    }
    setModel(model);
    UpdateScrollRange();
}

void UlvoThumbnailView::SetThumbnailDelegate(UlvoThumbnailDelegate* delegate)
{
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    if (old && old != delegate)
        delete old;
    m_pDelegate = delegate;
    if (!delegate)
        return;
    // The delegate draws an opened cell's band across the viewport and repaints on hover
    // through its view.
    delegate->SetView(this);
    connect(delegate, &UlvoThumbnailDelegate::SigCursorStyle, this, &UlvoThumbnailView::SlotCursorStyle);
    connect(delegate, &UlvoThumbnailDelegate::SigToggleExpList, this, &UlvoThumbnailView::SlotToggleExpList);
}

UlvoThumbnailDelegate* UlvoThumbnailView::GetThumbnailDelegate() const
{
    return m_pDelegate.data();
}

UlvoContextMenu* UlvoThumbnailView::GetContextMenu() const
{
    return m_pContextMenu.data();
}

void UlvoThumbnailView::ConnectPlay(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (m_pDelegate && target)
        connect(m_pDelegate, SIGNAL(SigPlay(QModelIndex)), target, slot);
}

void ConnectDoubleClicked(QAbstractItemView* view, const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : (view ? view->parent() : nullptr);
    if (view && target)
        QObject::connect(view, SIGNAL(doubleClicked(QModelIndex)), target, slot);
}

void UlvoThumbnailView::AddContextMenuAction(int textId, const char* slot, QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddAction(textId, slot, nullptr, receiver);
}

void UlvoThumbnailView::AddContextMenuCallback(int textId, std::function<void()> callback)
{
    if (m_pContextMenu)
        m_pContextMenu->AddActionCallback(textId, nullptr, std::move(callback), nullptr);
}

void UlvoThumbnailView::AddContextMenuSeparator()
{
    if (m_pContextMenu)
        m_pContextMenu->AddSeparator();
}

void UlvoThumbnailView::RetranslateContextMenu()
{
    if (m_pContextMenu)
        m_pContextMenu->Retranslate();
}

void UlvoThumbnailView::SlotCursorStyle(CURSOR_TYPE CursorType)
{
    setCursor(GetAppCursor(CursorType));
}

bool UlvoThumbnailView::IsExpandedItem(int row) const
{
    const QStandardItem* item = m_pSourceModel ? m_pSourceModel->item(row, 0) : nullptr;
    return item && item->data(ROLE_THUMB_EXPANDED).toBool();
}

void UlvoThumbnailView::SaveItemStates()
{
    if (!m_pSourceModel)
        return;
    m_savedFlags.clear();
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row)
        if (const QStandardItem* item = m_pSourceModel->item(row, 0))
            m_savedFlags.insert(item->data(m_nKeyRole).toInt(), item->data(ROLE_THUMB_EXPANDED).toBool());
}

void UlvoThumbnailView::RestoreItemStates()
{
    if (!m_pSourceModel)
        return;
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row)
        if (QStandardItem* item = m_pSourceModel->item(row, 0))
            item->setData(m_savedFlags.value(item->data(m_nKeyRole).toInt(), false), ROLE_THUMB_EXPANDED);
}

int UlvoThumbnailView::GetCellWidth() const
{
    return (width() - UNUSED_WIDTH) / qMax(1, m_nColumns);
}

int UlvoThumbnailView::ExpansionHeight(const QModelIndex& index) const
{
    int height = m_nBaseExpansionHeight;
    for (auto it = m_extraHeights.cbegin(); it != m_extraHeights.cend(); ++it)
        if (index.data(it.key()).toBool())
            height += it.value();
    return height;
}

QRect UlvoThumbnailView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || !m_pSourceModel)
        return QRect();
    const int line = index.row() / m_nColumns;
    const int column = index.row() % m_nColumns;
    int top = line * CELL_HEIGHT - verticalScrollBar()->value();
    if (m_nExpandedRow >= 0 && m_nExpandedRow / m_nColumns < line)
        top += ExpansionHeight(m_pSourceModel->index(m_nExpandedRow, 0));
    return QRect(column * GetCellWidth(), top, GetCellWidth(), CELL_HEIGHT);
}

void UlvoThumbnailView::UpdateScrollRange()
{
    const int rows = m_pSourceModel ? m_pSourceModel->rowCount() : 0;
    const int lines = (rows + m_nColumns - 1) / m_nColumns;
    int content = lines * CELL_HEIGHT;
    if (m_nExpandedRow >= 0 && m_pSourceModel)
        content += ExpansionHeight(m_pSourceModel->index(m_nExpandedRow, 0));
    verticalScrollBar()->setSingleStep(CELL_HEIGHT / 8);
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, content - viewport()->height()));
}

void UlvoThumbnailView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    m_nColumns = qMax(3, (width() - UNUSED_WIDTH) / CELL_PITCH);
    UpdateScrollRange();
}

QModelIndex UlvoThumbnailView::ItemHit(const QPoint& point) const
{
    if (!m_pSourceModel)
        return QModelIndex();
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        const QModelIndex index = m_pSourceModel->index(row, 0);
        const QRect cell = visualRect(index);
        if (QRect(cell.left() + (cell.width() - 160) / 2, cell.top() + 16, 160, 160).contains(point))
            return index;
        if (row == m_nExpandedRow &&
            QRect(0, cell.bottom(), viewport()->width(), ExpansionHeight(index)).contains(point))
            return index;
    }
    return QModelIndex();
}

bool UlvoThumbnailView::IsBelowLastItem(const QPoint& point) const
{
    const int rows = m_pSourceModel ? m_pSourceModel->rowCount() : 0;
    if (rows == 0)
        return false;
    const QModelIndex last = m_pSourceModel->index(rows - 1, 0);
    const int bottom = visualRect(last).bottom();
    if (m_nExpandedRow < 0 || m_nExpandedRow / m_nColumns < (rows - 1) / m_nColumns)
        return point.y() > bottom;
    return point.y() > bottom + ExpansionHeight(m_pSourceModel->index(m_nExpandedRow, 0));
}

QModelIndex UlvoThumbnailView::indexAt(const QPoint& point) const
{
    if (!m_pSourceModel)
        return QModelIndex();
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        const QModelIndex index = m_pSourceModel->index(row, 0);
        const QRect cell = visualRect(index);
        if (cell.contains(point))
            return index;
        if (row == m_nExpandedRow &&
            QRect(0, cell.bottom(), viewport()->width(), ExpansionHeight(index)).contains(point))
            return index;
    }
    // Empty space names no item; presses there are handled in mousePressEvent.
    return QModelIndex();
}

void UlvoThumbnailView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (hint == QAbstractItemView::PositionAtTop)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + visualRect(index).top());
}

QModelIndex UlvoThumbnailView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return model()->index(0, 0);
    // The items fill the lines left to right; up and down keep the column, and stay on the
    // first or last line.
    const int columns = qMax(1, m_nColumns);
    const int pageItems = columns * qMax(1, viewport()->height() / CELL_HEIGHT);
    const int lastLine = (rows - 1) / columns;
    int row = current.row();
    switch (cursorAction) {
    case MoveLeft:
    case MovePrevious:
        row -= 1;
        break;
    case MoveRight:
    case MoveNext:
        row += 1;
        break;
    case MoveUp:
        if (row >= columns)
            row -= columns;
        break;
    case MoveDown:
        if (row / columns < lastLine)
            row = qMin(row + columns, rows - 1);
        break;
    case MovePageUp:
        row = row >= pageItems ? row - pageItems : row % columns;
        break;
    case MovePageDown:
        row = qMin(row + pageItems, rows - 1);
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    }
    return model()->index(qBound(0, row, rows - 1), 0);
}

void UlvoThumbnailView::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    if (!IsRowMoveKey(event))
        return;
    // The item moved to comes into view (the view's own scrolling answers only the scroll to the top).
    const QRect cell = visualRect(currentIndex());
    if (cell.isValid()) {
        if (cell.top() < 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.top());
        else if (cell.bottom() > viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() - viewport()->height());
        viewport()->update();
    }
    emit SigSelected();
}

int UlvoThumbnailView::horizontalOffset() const
{
    return GetCellWidth();
}

int UlvoThumbnailView::verticalOffset() const
{
    return CELL_HEIGHT;
}

bool UlvoThumbnailView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

QRegion UlvoThumbnailView::visualRegionForSelection(const QItemSelection&) const
{
    return QRegion();
}

void UlvoThumbnailView::CollapseAll()
{
    m_nExpandedRow = -1;
    if (m_pSourceModel)
        for (int row = 0; row < m_pSourceModel->rowCount(); ++row)
            if (QStandardItem* item = m_pSourceModel->item(row, 0))
                item->setData(false, ROLE_THUMB_EXPANDED);
    UpdateScrollRange();
}

void UlvoThumbnailView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    const QPoint point(rect.left() + rect.width(), rect.top() + rect.height());
    if (IsBelowLastItem(point) || !selectionModel())
        return;
    const QModelIndex hit = ItemHit(point);
    if (hit.isValid()) {
        QItemSelection selection;
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (command == (QItemSelectionModel::Select | QItemSelectionModel::Current) && !selected.isEmpty()) {
            const int first = selected.first().row();
            selection.select(model()->index(qMin(first, hit.row()), 0), model()->index(qMax(first, hit.row()), 0));
        } else {
            if (selected.isEmpty())
                selectionModel()->clearSelection();
            selection.select(hit, hit);
        }
        selectionModel()->select(selection, command);
    } else {
        clearSelection();
        CollapseAll();
    }
    viewport()->update();
}

void UlvoThumbnailView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    const QModelIndex hit = ItemHit(event->pos());
    const bool below = IsBelowLastItem(event->pos());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && hit.isValid() &&
        selectionModel()) {
        selectionModel()->clearSelection();
        selectionModel()->select(hit, QItemSelectionModel::Select);
    }
    // A press in a gap between the items clears the selection and closes the expansion.
    if (!hit.isValid() && !below && !indexAt(event->pos()).isValid()) {
        clearSelection();
        CollapseAll();
        viewport()->update();
    }
    emit SigSelected();
    if (!below && m_pContextMenu)
        m_pContextMenu->PopupOnRightClick(event, this);
}

void UlvoThumbnailView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    // Over no item the delegate hears nothing; without this a hovered button would stay lit.
    if (m_pDelegate && !indexAt(event->pos()).isValid())
        m_pDelegate->ClearHover();
}

QItemSelectionModel::SelectionFlags UlvoThumbnailView::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const
{
    // Empty space names no item; what a press there does is decided in mousePressEvent,
    // and the release after it must not clear the selection either.
    if (!index.isValid() && event &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        return QItemSelectionModel::NoUpdate;
    return QAbstractItemView::selectionCommand(index, event);
}

void UlvoThumbnailView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!IsBelowLastItem(event->pos()))
        QAbstractItemView::mouseDoubleClickEvent(event);
}

void UlvoThumbnailView::SlotToggleExpList(QModelIndex index)
{
    if (!m_pSourceModel)
        return;
    m_nExpandedRow = index.row() == m_nExpandedRow ? -1 : index.row();
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        QStandardItem* item = m_pSourceModel->item(row, 0);
        if (!item)
            continue;
        item->setData(row == index.row() ? !item->data(ROLE_THUMB_EXPANDED).toBool() : false, ROLE_THUMB_EXPANDED);
    }
    UpdateScrollRange();
    viewport()->update();
}

void UlvoThumbnailView::SyncExpandedRow()
{
    // Without a change of the model since the last look, no other row can have opened.
    const bool known = m_nExpandedRow >= 0 ? IsExpandedItem(m_nExpandedRow) : !m_blExpandedStale;
    m_blExpandedStale = false;
    if (!known) {
        m_nExpandedRow = -1;
        const int rows = m_pSourceModel ? m_pSourceModel->rowCount() : 0;
        for (int row = 0; row < rows; ++row) {
            if (IsExpandedItem(row)) {
                m_nExpandedRow = row;
                break;
            }
        }
    }
    UpdateScrollRange();
}

void UlvoThumbnailView::paintEvent(QPaintEvent* event)
{
    if (!isVisible() || !model() || !itemDelegate())
        return;
    SyncExpandedRow();
    QPainter painter(viewport());
    // Only the cells the repaint touches: a long list would otherwise be drawn whole on
    // every repaint.
    const QRect dirty = event ? event->rect() : viewport()->rect();
    const std::pair<int, int> rows = CandidateRows(dirty);
    const QStyleOptionViewItem base = viewOptions();
    for (int row = rows.first; row < rows.second; ++row) {
        const QModelIndex index = model()->index(row, 0);
        const QRect cell = visualRect(index);
        if (!cell.intersects(dirty))
            continue;
        QStyleOptionViewItem option = base;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        option.rect = cell;
        itemDelegate()->paint(&painter, option, index);
    }
}

std::pair<int, int> UlvoThumbnailView::CandidateRows(const QRect& area) const
{
    const int rows = model() ? model()->rowCount() : 0;
    if (rows == 0 || area.isEmpty())
        return {0, 0};
    // Lines below an open panel move down by its height, never up: a line meets the area
    // only between these bounds, in content coordinates.
    const int scroll = verticalScrollBar()->value();
    const int panel =
        m_nExpandedRow >= 0 && m_pSourceModel ? ExpansionHeight(m_pSourceModel->index(m_nExpandedRow, 0)) : 0;
    const int top = area.top() + scroll - panel;
    const int bottom = area.bottom() + scroll;
    const int firstLine = qMax(0, top / CELL_HEIGHT - 1);
    const int lastLine = qMax(0, bottom / CELL_HEIGHT + 1);
    const qint64 first = qint64(firstLine) * m_nColumns;
    const qint64 end = (qint64(lastLine) + 1) * m_nColumns;
    return {int(qMin<qint64>(first, rows)), int(qMin<qint64>(end, rows))};
}
