/*
 * Paints a two-column table of names and ticks and turns mouse input on it into tick reports.
 * CreateNotifyBatchGrid puts a group filter between the source model and the view, so the delegate
 * works on filter rows while callers fill source rows. A tick set in the view goes through the
 * filter into the source model, where the pages read it. The delegate remembers the pressed cell
 * between mouse events so that it can tell a click from a drag.
 */
#include "main/app/Notification/NotifyBatchGrid.h"

#include "gui/Grid/UlvoCheckBoxDelegateHelper.h"
#include "gui/Grid/UlvoCheckBoxHeaderView.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoGridTable.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace {
constexpr int kBatchTextInset = 30;
// Measured from the cell's left edge, not from the icon: the icon starts at 30, so a 16 px wide
// one ends at 46 and the text starts at 16 + 35 = 51, leaving 5 px between them.
constexpr int kBatchIconGap = 35;
} // namespace

NotifySettingsBatchDelegate::NotifySettingsBatchDelegate(QTableView* view, QObject* parent, bool blIcons)
    : NotifySettingsDelegate(view, parent, true), m_pBatchCheckBox(new UlvoCheckBoxDelegateHelper), m_blIcons(blIcons)
{
    m_pBatchCheckBox->setParent(this);
}

void NotifySettingsBatchDelegate::DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const
{
    // Calls the base grid's drawing by name, which passes over whatever NotifySettingsDelegate
    // would draw for a group row.
    UlvoGridDelegate::DrawGroupRow(painter, option, index);
}

void NotifySettingsBatchDelegate::PaintItem(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    if (!painter || !index.isValid())
        return;
    if (IsNotifyTickCell(index)) {
        m_pBatchCheckBox->Paint(painter, rect, index);
        return;
    }
    int textLeft = kBatchTextInset;
    if (m_blIcons) {
        const QPixmap icon = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!icon.isNull()) {
            // The pixmap's size is divided by the window scale, so a 32 px icon at scale 2.0 takes
            // 16 px. A scale of zero or less counts as 1.0, which keeps the division valid.
            const double scale = GetScaleFactor() > 0 ? GetScaleFactor() : 1.0;
            const QSize size(qRound(icon.width() / scale), qRound(icon.height() / scale));
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter->drawPixmap(
                QRect(QPoint(rect.left() + kBatchTextInset, rect.center().y() - size.width() / 2), size), icon);
            painter->restore();
            textLeft = size.width() + kBatchIconGap;
        }
    }
    const QRect area = rect.adjusted(textLeft, 0, 0, 0);
    painter->save();
    painter->setPen(GridColor::Text);
    painter->drawText(
        area, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
    painter->restore();
}

bool NotifySettingsBatchDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                              const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !model || !index.isValid())
        return UlvoGridDelegate::editorEvent(event, model, option, index);
    // The group mark is looked up in column 0, since a group row has an item only there.
    const bool groupRow = IsGroupRow(index.sibling(index.row(), 0));
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonDblClick && !groupRow) {
        const QModelIndex tick = index.sibling(index.row(), 1);
        if (tick.isValid() && tick.data(ROLE_TICK_CELL).toBool() && !tick.data(ROLE_CHECK_DISABLED).toBool()) {
            model->setData(tick, !tick.data(Qt::DisplayRole).toBool(), Qt::DisplayRole);
            emit SigCheckBoxClicked(tick);
        }
    }
    // A double click is already a tick of its own: the helper must not see it as one.
    if (event->type() != QEvent::MouseButtonDblClick)
        m_pBatchCheckBox->EditorEvent(event, model, option, index);
    if (mouse && !groupRow && mouse->button() == Qt::LeftButton) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_nPressedRow = index.row();
            m_nPressedColumn = index.column();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The helper has handled the event by now, so the receiver reads the state after the
            // click. Press and release must hit the same cell. The release resets the pair to -1,
            // so in the sequence press, release, double click, release the last one matches
            // nothing and the double click is reported once.
            if (index.row() == m_nPressedRow && index.column() == m_nPressedColumn && IsNotifyTickCell(index))
                emit SigCheckBoxClicked(index);
            m_nPressedRow = -1;
            m_nPressedColumn = -1;
        }
    }
    return UlvoGridDelegate::editorEvent(event, model, option, index);
}

NotifyBatchGrid CreateNotifyBatchGrid(QWidget* parent, bool icons, const QString& title)
{
    NotifyBatchGrid grid;
    grid.table = CreateGridTable(parent, false);
    grid.header = new UlvoCheckBoxHeaderView(Qt::Horizontal, grid.table);
    grid.table->setHorizontalHeader(grid.header);
    grid.delegate = new NotifySettingsBatchDelegate(grid.table, grid.table, icons);
    // A view does not own its model or delegate, so the table is also given as their parent and
    // deletes them with itself.
    grid.model = new QStandardItemModel(0, 2, grid.table);
    grid.proxy = new UlvoGroupFilterModel(grid.table);
    grid.proxy->setSourceModel(grid.model);
    grid.model->setHeaderData(0, Qt::Horizontal, title, Qt::EditRole);
    UlvoCheckBoxHeaderView::SetCheckBoxColumn(1, grid.model, Qt::DisplayRole, false);
    grid.table->setModel(grid.proxy);
    grid.table->setItemDelegate(grid.delegate);
    grid.table->SetAutoUnsetCursor(true);
    grid.table->SetupHeaderResize(false, {0});
    grid.table->SetColumnStretch(0, 540);
    grid.table->SetColumnStretch(1, 80);
    // Queued, so folding changes the filter's rows only after the delegate's event handler has
    // returned and no longer uses its index.
    QObject::connect(grid.delegate, &UlvoGridDelegate::SigGroupClicked, grid.proxy,
                     &UlvoGroupFilterModel::SlotSetGroupExpand, Qt::QueuedConnection);
    return grid;
}

QModelIndex NotifyTickCell(const QModelIndex& anyCell)
{
    // The result stays in the model of the index passed in: a filter index gives a filter cell, a
    // source index a source cell. An invalid index gives an invalid one.
    return anyCell.sibling(anyCell.row(), 1);
}
