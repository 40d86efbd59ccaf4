/*
 * Lays out and paints the list of chosen cameras and turns removals and drops into signals. A
 * click on a row's icon, the Delete key and the list view's own remove signal all end in
 * SlotRemoveCamItems, which works on rows of the item model and emits the keys of what it took
 * out. A drop adds no row here: it is accepted and announced with SigItemDrop. The delegate's
 * rectangle methods are shared by painting and tool tips, so what is drawn and what the pointer
 * hits stay in step.
 */
#include "main/app/Camera/Picker/SelectedCamListWidget.h"

#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Widget/UlvoDragLabels.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Utils/CameraUtils.h"

#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Pixel sizes that ColumnWidth and the three rectangle methods combine, so a change to one moves
// the text, the tips and the icon together.
constexpr int kMargin = 10;
constexpr int kSpacing = 18;
constexpr int kIconSize = 8;
constexpr int kOneColumnWidth = 132;
const char* const kScopeFormat = "DragScopeId";
const char* const kFromSrcList = "DragFromSrcList";
const char* const kFromSelectedList = "DragFromSelectedList";

// Either format will do: the source list marks a drag that can be dropped here, the selected list
// one that began in this pane. A null mime object counts as no picker drag.
bool IsPickerDrag(const QMimeData* mime)
{
    return mime && (mime->hasFormat(QLatin1String(kFromSelectedList)) || mime->hasFormat(QLatin1String(kFromSrcList)));
}
} // namespace

SelectedCamListViewDelegate::SelectedCamListViewDelegate(QObject* parent) : UlvoAddDelListViewDelegate(parent)
{
    SetMargins(kMargin, kSpacing, kMargin);
    SetIconSize(kIconSize);
    // The index in m_removeIcons is the state number that paint takes from GetIconState, so the
    // loading order matters.
    for (int state = 0; state < 3; ++state)
        m_removeIcons.append(QPixmap(GetCancelIconPath(state)));
    SetIcons(m_removeIcons);
    // Signal to signal: the base class's click passes straight on with its row.
    connect(this, &UlvoAddDelListViewDelegate::SigIconClicked, this, &SelectedCamListViewDelegate::SigRemoveCamItem);
}

int SelectedCamListViewDelegate::ColumnWidth(const QRect& item) const
{
    // With two columns the rest of the row is halved: for a width of 308 it is (308 - 36 - 8 - 20)
    // / 2 = 122. With the flag off both columns have a fixed 132, whatever the row's width.
    return m_blTwoColumns ? (item.width() - 2 * kSpacing - kIconSize - 2 * kMargin) / 2 : kOneColumnWidth;
}

QRect SelectedCamListViewDelegate::GetTextRect(const QRect& item) const
{
    return QRect(item.left() + kMargin, item.top(), ColumnWidth(item), item.height());
}

QRect SelectedCamListViewDelegate::GetServerRect(const QRect& item) const
{
    const int width = ColumnWidth(item);
    // Starts one gap after the name column: with a width of 122 and a row at x = 0 it covers 150
    // to 271.
    return QRect(item.left() + kMargin + kSpacing + width, item.top(), width, item.height());
}

QRect SelectedCamListViewDelegate::GetIconRect(const QRect& item) const
{
    // A null rectangle contains no point, so a hidden icon gets no tool tip either.
    if (!m_blRemoveIcon)
        return QRect();
    // In the first layout the icon sticks to the right edge: a width of 308 puts it at 308 - 1 - 8
    // - 10 = 289. In the second it follows the fixed columns at 36 + 264 + 10 = 310.
    const int left = m_blTwoColumns ? item.left() + item.width() - 1 - kIconSize - kMargin
                                    : item.left() + 2 * kSpacing + 2 * kOneColumnWidth + kMargin;
    return QRect(left, item.top() + (item.height() - kIconSize) / 2, kIconSize, kIconSize);
}

void SelectedCamListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const QRect& row = option.rect;
    painter->save();
    // Selection wins over hover, so a selected row keeps its colour under the pointer.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(row, QColor(QStringLiteral("#D5E5EE")));
    else if ((option.state & QStyle::State_MouseOver) && GetHoverRow() >= 0)
        painter->fillRect(row, QColor(QStringLiteral("#DFEBF2")));
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect name = GetTextRect(row);
    const QRect server = GetServerRect(row);
    // Each text is cut to its own column's width, so a long camera name cannot run into the server
    // column.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, name.width()));
    painter->drawText(server, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(SelectedCamListWidget::ROLE_SERVER_NAME).toString(), Qt::ElideRight,
                                         server.width()));
    painter->restore();

    // If one of the three pictures failed to load, no icon is drawn in any state.
    const bool loaded =
        std::none_of(m_removeIcons.begin(), m_removeIcons.end(), [](const QPixmap& icon) { return icon.isNull(); });
    if (loaded && m_blRemoveIcon) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Hover and pressed pictures belong to the row under the pointer; the other rows show
        // picture 0. A state outside the list falls back to the first picture.
        const int state = index.row() == GetHoverRow() ? GetIconState() : 0;
        painter->drawPixmap(GetIconRect(row), m_removeIcons.value(state, m_removeIcons.first()));
        painter->restore();
    }
    painter->save();
    painter->setPen(QColor(QStringLiteral("#D4D4D4")));
    // The separator starts at x = 0 rather than at the row's left edge, and bottom() is the last
    // pixel line inside the row.
    painter->drawLine(QPoint(0, row.bottom()), row.bottomRight());
    painter->restore();
}

bool SelectedCamListViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                            const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        // The old tip goes first, so that moving into the gap between two areas does not leave it
        // standing.
        QToolTip::hideText();
        QString tip;
        if (GetTextRect(option.rect).contains(event->pos()))
            tip = index.data(Qt::DisplayRole).toString();
        else if (GetServerRect(option.rect).contains(event->pos()))
            tip = index.data(SelectedCamListWidget::ROLE_SERVER_NAME).toString();
        else if (GetIconRect(option.rect).contains(event->pos()))
            tip = GetTextByKey(QStringLiteral("tq_common_common_delete"));
        // A point outside the three areas, or an empty text, leaves the event to the base class.
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view);
            return true;
        }
    }
    return UlvoAddDelListViewDelegate::helpEvent(event, view, option, index);
}

SelectedCamListWidget::SelectedCamListWidget(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("SelectedCamListWidget"));
    // Lets the style sheet paint this plain widget; the selector by object name keeps the border
    // off its children.
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("QWidget#SelectedCamListWidget{border: 1px solid #222528;}"));
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    m_pTitleLabel = new QLabel(frame);
    m_pTitleLabel->setFixedHeight(28);
    m_pTitleLabel->setStyleSheet(QStringLiteral(
        "QLabel{font-size: 12px; color: #36434D; padding-left: 4px;}QWidget{background-color: #D9DBDB;}"));
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_pTitleLabel);

    m_pEmptyLabel = new QLabel(frame);
    const QPixmap empty(ScalePath(QStringLiteral(":/Camera/images/%x/Common/icon_default_camera_group_xl.png")));
    // Without the picture the label stays blank, as a null pixmap cannot be scaled.
    if (!empty.isNull())
        m_pEmptyLabel->setPixmap(empty.scaled(200, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_pEmptyLabel->setAlignment(Qt::AlignCenter);
    m_pEmptyLabel->setStyleSheet(QStringLiteral("QLabel{background-color: #F2F4F5;}"));
    m_pEmptyLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pEmptyLabel);

    m_pListView = new UlvoAddDelListView(frame, true);
    m_pListView->setObjectName(QStringLiteral("IncludedCameras"));
    m_pListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pDelegate = new SelectedCamListViewDelegate(m_pListView);
    m_pDelegate->SetTwoColumns(true);
    SetViewDelegate(m_pListView, m_pDelegate);
    // Lets eventFilter see the Delete key before the list does.
    m_pListView->installEventFilter(this);
    layout->addWidget(m_pListView);
    // A new pane has no rows, so it starts in the state UpdateEmptyState would give it.
    m_pListView->hide();

    connect(m_pDelegate, &SelectedCamListViewDelegate::SigRemoveCamItem, this,
            &SelectedCamListWidget::SlotRemoveCamItem);
    connect(m_pListView, &UlvoAddDelListView::SigRemoveItems, this, &SelectedCamListWidget::SlotRemoveCamItems);
    SetTitleTextId(m_nTitleTextId);
}

void SelectedCamListWidget::SetTitleTextId(int textId)
{
    m_nTitleTextId = textId;
    m_pTitleLabel->setText(GetText(textId));
}

void SelectedCamListWidget::SetDragScopeId(const QByteArray& id)
{
    // The list and this widget must hold the same id, because dragEnterEvent compares the id in
    // the drag with the copy kept here.
    m_dragScopeId = id;
    m_pListView->SetDragScopeId(id);
}

void SelectedCamListWidget::UpdateEmptyState()
{
    const bool empty = GetViewRowCount(m_pListView) == 0;
    m_pEmptyLabel->setVisible(empty);
    m_pListView->setVisible(!empty);
}

UlvoSrcKey SelectedCamListWidget::KeyOfRow(int row) const
{
    QStandardItemModel* model = GetViewSourceModel(m_pListView);
    const QModelIndex index = model ? model->index(row, 0) : QModelIndex();
    // A missing model or a row out of range gives a default key.
    if (!index.isValid())
        return UlvoSrcKey();
    return UlvoSrcKey(0, index.data(ROLE_HB_ID).toInt(), index.data(ROLE_CAM_ID).toInt(), 0, 0);
}

void SelectedCamListWidget::SlotRemoveCamItem(int Row)
{
    SlotRemoveCamItems({Row});
}

void SelectedCamListWidget::SlotRemoveCamItems(QList<int> Rows)
{
    if (Rows.isEmpty())
        return;
    QStandardItemModel* model = GetViewSourceModel(m_pListView);
    if (!model)
        return;
    // Bottom-up, so that the rows still to go keep their numbers.
    std::sort(Rows.begin(), Rows.end(), std::greater<int>());
    // Works because equal rows are adjacent after sorting: 2, 5, 2 becomes 5, 2, 2 and then 5, 2.
    // A row left in twice would also take out the row that moved into its place.
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    QList<UlvoSrcKey> removed;
    for (int row : qAsConst(Rows)) {
        if (row < 0 || row >= model->rowCount())
            continue;
        // The key must be read before the row goes; afterwards the same number means another row
        // or none. The keys therefore come out from the bottom row upwards.
        removed.append(KeyOfRow(row));
        model->removeRow(row);
        if (model->rowCount() == 0)
            UpdateEmptyState();
    }
    m_pListView->clearSelection();
    // Sent once for the whole batch, and with an empty list if every given row was out of range.
    emit SigRemoveCamItems(removed);
}

void SelectedCamListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Entry needs both a matching scope and a picker format, so a drag from another picker is
    // turned away here.
    if (mime && mime->data(QLatin1String(kScopeFormat)) == m_dragScopeId && IsPickerDrag(mime)) {
        event->accept();
        if (UlvoDragLabels* labels = GetDragLabels())
            labels->SetDragItemState(1);
    } else {
        event->ignore();
    }
}

void SelectedCamListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    // The scope is not compared again, since Qt sends moves to a widget that has accepted the
    // drag's entry.
    if (IsPickerDrag(event->mimeData())) {
        event->accept();
        if (UlvoDragLabels* labels = GetDragLabels())
            labels->MoveDragItem(this, event->pos());
    } else {
        event->ignore();
    }
}

void SelectedCamListWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    // Rows dragged within the pane stay where they are.
    if (mime && mime->hasFormat(QLatin1String(kFromSrcList))) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        // The signal carries no data; the receiver has to know what was being dragged.
        emit SigItemDrop();
    } else {
        event->ignore();
    }
}

bool SelectedCamListWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pListView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(m_pListView->model());
        QList<int> rows;
        // Selected indexes belong to the view's model, while removal counts in rows of the item
        // model, so a proxy's rows are mapped back first.
        for (const QModelIndex& index : m_pListView->selectionModel()->selectedIndexes())
            rows.append(proxy ? proxy->mapToSource(index).row() : index.row());
        SlotRemoveCamItems(rows);
        // The key is used up even with nothing selected.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
