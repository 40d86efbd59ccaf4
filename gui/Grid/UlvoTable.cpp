#include "gui/Grid/UlvoTable.h"

#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoHeaderView.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "gui/Grid/UlvoRowKeys.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/Paint/UlvoFadingMask.h"
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoListener.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMovie>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QToolTip>

namespace {
const int kRowHeight = 29;
const int kHeaderHeight = 26;
const char* const kSpinnerSmall = ":/gui/images/%x/Loading/loading_spinner_s.gif";
} // namespace

UlvoTable::UlvoTable(QWidget* parent) : QTableView(parent)
{
    m_pContextMenu = new UlvoContextMenu(parent);
    // Column widths are shares of the widget's own width, so no frame takes any of it.
    setFrameShape(QFrame::NoFrame);
    setHorizontalHeader(new UlvoHeaderView(Qt::Horizontal, this));
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->hide();
    setMouseTracking(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->hide();
    verticalScrollBar()->hide();
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    new UlvoFloatScrollBar(verticalScrollBar(), this, viewport(), QPoint(0, kHeaderHeight), false);
    auto* fading = new UlvoFadingMask(this, verticalScrollBar());
    fading->SetOffset(0, QPoint(0, kHeaderHeight));
}

UlvoTable::~UlvoTable()
{
    // The view lets go of the proxy before the proxy (and the caller's model in it) goes.
    if (m_pProxyModel) {
        UlvoProxyModel* proxy = m_pProxyModel;
        m_pProxyModel = nullptr;
        setModel(nullptr);
        delete proxy;
    }
}

void UlvoTable::CreateProxyModel()
{
    m_pProxyModel = new UlvoProxyModel(this);
}

void UlvoTable::SetItemDelegate(UlvoTableDelegate* delegate)
{
    if (!delegate) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "pDelegate is null");
        return;
    }
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    if (old && old != delegate)
        old->deleteLater();
    delegate->SetTableView(this);
    m_pTableDelegate = delegate;
}

UlvoTableDelegate* UlvoTable::GetTableDelegate() const
{
    return m_pTableDelegate.data();
}

void UlvoTable::SetSortingEnabled(bool enable, int sortRole)
{
    QTableView::setSortingEnabled(enable);
    QAbstractItemModel* current = model();
    if (!current) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Model is null, please asssign model first");
        return;
    }
    if (enable) {
        if (!m_pProxyModel) {
            CreateProxyModel();
            current->setParent(m_pProxyModel);
            m_pProxyModel->setSourceModel(current);
            QTableView::setModel(m_pProxyModel);
        }
        m_pProxyModel->setSortRole(sortRole);
    }
    m_blSortingRequested = enable;
}

void UlvoTable::SetDynamicSortFilter(bool on)
{
    if (m_pProxyModel)
        m_pProxyModel->setDynamicSortFilter(on);
}

void UlvoTable::ResortByIndicator()
{
    QHeaderView* header = horizontalHeader();
    if (header->isSortIndicatorShown())
        sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void UlvoTable::SetUnsortableColumns(const QSet<int>& columns)
{
    if (auto* header = qobject_cast<UlvoHeaderView*>(horizontalHeader()))
        header->SetUnsortableSections(columns);
}

void UlvoTable::SetFilterTextBar(QObject* bar)
{
    if (!bar) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Filter text bar is null");
        return;
    }
    if (m_pFilterTextBar) {
        disconnect(m_pFilterTextBar, nullptr, this, nullptr);
        if (m_pFilterListener) {
            disconnect(m_pFilterListener, nullptr, this, nullptr);
            m_pFilterListener->deleteLater();
        }
        m_pFilterTextBar = nullptr;
    }
    m_pFilterTextBar = bar;
    m_pFilterListener = new UlvoListener(bar);
    bar->installEventFilter(m_pFilterListener);
    connect(m_pFilterListener, &UlvoListener::SigFocusInListened, this, &UlvoTable::SlotFilterFocusIn);
    connect(m_pFilterListener, &UlvoListener::SigFocusOutListened, this, &UlvoTable::SlotFilterFocusOut);
    // Any object with a textChanged(QString) signal may serve as the bar.
    const int signal = bar->metaObject()->indexOfSignal("textChanged(QString)");
    const int slot = metaObject()->indexOfSlot("SlotUpdateFilter(QString)");
    if (signal >= 0 && slot >= 0)
        connect(bar, bar->metaObject()->method(signal), this, metaObject()->method(slot));
}

void UlvoTable::SlotFilterFocusIn(QWidget*, QFocusEvent*) {}

void UlvoTable::SlotFilterFocusOut(QWidget*, QFocusEvent*) {}

void UlvoTable::SlotUpdateFilter(const QString& strFilterText)
{
    if (m_pProxyModel)
        m_pProxyModel->SetFilterText(strFilterText);
}

void UlvoTable::SetSelectionKey(int role, int column)
{
    m_nSelectionKeyRole = role;
    m_nSelectionKeyColumn = column;
}

void UlvoTable::SaveSelection()
{
    m_savedSelectionKeys.clear();
    if (!selectionModel())
        return;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (index.column() == m_nSelectionKeyColumn)
            m_savedSelectionKeys.append(index.data(m_nSelectionKeyRole));
}

void UlvoTable::RestoreSelection()
{
    if (!selectionModel() || !model())
        return;
    selectionModel()->clearSelection();
    QItemSelection selection;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QModelIndex index = model()->index(row, m_nSelectionKeyColumn);
        const QVariant key = index.data(m_nSelectionKeyRole);
        for (const QVariant& saved : m_savedSelectionKeys) {
            if (key == saved) {
                selection.select(index, index);
                break;
            }
        }
    }
    if (!selection.isEmpty())
        selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int UlvoTable::GetSelectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int UlvoTable::SelectedRowCount() const
{
    return selectionModel() ? selectionModel()->selectedRows(0).count() : 0;
}

int UlvoTable::SelectedIndexCount() const
{
    return selectionModel() ? selectionModel()->selectedIndexes().count() : 0;
}

void UlvoTable::ConnectSelected(const char* slot, QObject* receiver)
{
    QObject* target = receiver ? receiver : parent();
    if (target && slot)
        connect(this, SIGNAL(SigSelected()), target, slot);
}

void UlvoTable::AddContextMenuAction(int textId, const char* member, QWidget* data, QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddAction(textId, member, data, receiver);
}

void UlvoTable::AddContextMenuCallback(int textId, const char* member, std::function<void()> callback,
                                       QObject* receiver)
{
    if (m_pContextMenu)
        m_pContextMenu->AddActionCallback(textId, member, std::move(callback), receiver);
}

void UlvoTable::AddContextMenuSeparator()
{
    if (m_pContextMenu)
        m_pContextMenu->AddSeparator();
}

void UlvoTable::SetContextMenuParent(QWidget* parent)
{
    if (m_pContextMenu)
        m_pContextMenu->setParent(parent);
}

UlvoContextMenu* UlvoTable::GetContextMenu() const
{
    return m_pContextMenu.data();
}

void UlvoTable::SetRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

void UlvoTable::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        if (m_pContextMenu)
            m_pContextMenu->PopupOnRightClick(event, this);
        const QVariant link = index.data(ROLE_HYPERLINK_RECT);
        if (link.canConvert<QRect>() && link.toRect().contains(event->pos()))
            emit SigHyperTextClicked(index);
    } else {
        clearSelection();
    }
    QTableView::mousePressEvent(event);
    emit SigSelected();
}

void UlvoTable::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    emit SigSelected();
}

void UlvoTable::keyPressEvent(QKeyEvent* event)
{
    QTableView::keyPressEvent(event);
    // Home and End move the current row as the arrows do; the owner's buttons follow it.
    if (IsRowMoveKey(event))
        emit SigSelected();
}

void UlvoTable::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    QAbstractItemView::mouseMoveEvent(event);
    if (index.isValid()) {
        UpdateHyperlinkCursor(index, event->pos());
        if (auto* grid = qobject_cast<UlvoGridDelegate*>(itemDelegate()))
            grid->SetHoverRow(index);
        else if (auto* cells = qobject_cast<UlvoTableDelegate*>(itemDelegate()))
            cells->SetHoverRow(index);
    } else {
        if (m_blAutoUnsetCursor)
            unsetCursor();
        ClearHoverRow();
    }
    viewport()->update();
}

void UlvoTable::ClearHoverRow()
{
    if (auto* grid = qobject_cast<UlvoGridDelegate*>(itemDelegate()))
        grid->ResetHoverRow();
    else if (auto* cells = qobject_cast<UlvoTableDelegate*>(itemDelegate()))
        cells->ClearHoverRow();
}

void UlvoTable::UpdateHyperlinkCursor(const QModelIndex& index, const QPoint& pos)
{
    const QVariant link = index.data(ROLE_HYPERLINK_RECT);
    if (!link.canConvert<QRect>())
        return;
    QRect rect = link.toRect();
    const int alignment = index.data(Qt::TextAlignmentRole).toInt();
    const QRect cell = visualRect(index);
    if (alignment & Qt::AlignHCenter) {
        rect.moveCenter(cell.center());
    } else if (alignment & Qt::AlignLeft) {
        rect.moveCenter(cell.center());
        rect.moveLeft(0);
    }
    if (rect.contains(pos))
        setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    else
        unsetCursor();
}

void UlvoTable::enterEvent(QEvent* event)
{
    QTableView::enterEvent(event);
    viewport()->update();
}

void UlvoTable::leaveEvent(QEvent* event)
{
    ClearHoverRow();
    viewport()->update();
    QTableView::leaveEvent(event);
}

void UlvoTable::dataChanged(const QModelIndex& TopLeft, const QModelIndex& BottomRight, const QVector<int>& Roles)
{
    QTableView::dataChanged(TopLeft, BottomRight, Roles);
    QAbstractItemModel* current = model();
    if (!current || !TopLeft.isValid() || !BottomRight.isValid())
        return;
    const int columns = current->columnCount();
    const int last = qMin(BottomRight.row(), current->rowCount() - 1);
    for (int row = TopLeft.row(); row <= last; ++row)
        if (IsGroupRow(current->index(row, 0)) && columnSpan(row, 0) != columns)
            setSpan(row, 0, 1, columns);
}

void UlvoTable::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (QAbstractItemModel* current = model()) {
        const int rows = current->rowCount();
        if (rows > 0)
            dataChanged(current->index(0, 0), current->index(rows - 1, 0), QVector<int>());
    }
}

bool UlvoTable::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_blCellToolTipEnabled && ShowCellToolTip(static_cast<QHelpEvent*>(event)))
        return true;
    return QTableView::viewportEvent(event);
}

bool UlvoTable::ShowCellToolTip(QHelpEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return false;
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    const QPixmap arrow(ScalePath(QStringLiteral(":/gui/images/%x/FieldSet/fieldset_expand_down_normal.png")));
    const QStringList tips = index.data(ROLE_CELL_TOOLTIPS).toStringList();
    if (picture.isNull() || arrow.isNull() || tips.size() != 2)
        return false;
    const QPoint pos = event->pos() - QPoint(arrow.width(), 0);
    const QRect cell = visualRect(index);
    QRect zone1 = cell;
    zone1.setRight(cell.left() + picture.width());
    QRect zone2 = cell;
    zone2.setLeft(cell.left() + picture.width());
    QString text;
    if (zone1.contains(pos))
        text = tips.at(0);
    else if (zone2.contains(pos))
        text = tips.at(1);
    QToolTip::hideText();
    if (!text.isEmpty())
        QToolTip::showText(event->globalPos(), text, this);
    return true;
}

void UlvoTable::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    QTableView::scrollContentsBy(0, dy);
}

QAbstractItemModel* UlvoTable::AnimationModel(const QModelIndex& index) const
{
    if (index.model() == model())
        return model();
    if (m_pProxyModel && index.model() == m_pProxyModel->sourceModel())
        return m_pProxyModel->sourceModel();
    return nullptr;
}

void UlvoTable::StartAnimate(const QModelIndex& index, int kind)
{
    if (kind != 0)
        return;
    QMovie* movie = m_animationMovies.value(kind);
    if (!movie) {
        movie = new QMovie(ScalePath(QString::fromLatin1(kSpinnerSmall)), QByteArray(), this);
        m_animationMovies.insert(kind, movie);
        connect(movie, &QMovie::updated, this, &UlvoTable::SlotMovieUpdated);
    }
    m_cellAnimations.insert(movie, QPersistentModelIndex(index));
    movie->start();
    QAbstractItemModel* target = AnimationModel(index);
    if (!target) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "could map Index to source index");
        return;
    }
    target->setData(index, QVariant::fromValue(movie), ROLE_ANIMATION);
    connect(target, &QAbstractItemModel::rowsAboutToBeRemoved, this, &UlvoTable::SlotRowAboutToBeRemoved,
            Qt::UniqueConnection);
}

void UlvoTable::StopAnimate(const QModelIndex& index)
{
    QMovie* movie = nullptr;
    for (auto it = m_cellAnimations.cbegin(); it != m_cellAnimations.cend(); ++it) {
        if (it.value() == index) {
            movie = it.key();
            break;
        }
    }
    if (!movie)
        return;
    for (auto it = m_cellAnimations.find(movie); it != m_cellAnimations.end() && it.key() == movie;) {
        if (it.value() == index)
            it = m_cellAnimations.erase(it);
        else
            ++it;
    }
    if (QAbstractItemModel* target = AnimationModel(index))
        target->setData(index, QVariant(), ROLE_ANIMATION);
    else
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "could map Index to source index");
    if (!m_cellAnimations.contains(movie))
        movie->setPaused(true);
}

void UlvoTable::SlotMovieUpdated()
{
    auto* movie = qobject_cast<QMovie*>(sender());
    if (!movie)
        return;
    const QList<QPersistentModelIndex> cells = m_cellAnimations.values(movie);
    for (const QPersistentModelIndex& cell : cells) {
        QModelIndex shown = cell;
        if (shown.model() != model() && m_pProxyModel && shown.model() == m_pProxyModel->sourceModel())
            shown = m_pProxyModel->mapFromSource(shown);
        if (shown.isValid())
            update(shown);
    }
}

void UlvoTable::SlotRowAboutToBeRemoved(const QModelIndex& parent, int StartRow, int EndRow)
{
    auto* source = qobject_cast<QAbstractItemModel*>(sender());
    if (!source)
        return;
    if (EndRow - StartRow + 1 == source->rowCount(QModelIndex())) {
        m_cellAnimations.clear();
        for (QMovie* movie : qAsConst(m_animationMovies))
            movie->setPaused(true);
        return;
    }
    const int columns = source->columnCount(parent);
    for (int row = StartRow; row <= EndRow; ++row)
        for (int column = 0; column < columns; ++column)
            StopAnimate(source->index(row, column, parent));
}
