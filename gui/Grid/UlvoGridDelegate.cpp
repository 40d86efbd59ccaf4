/*
 * Sorts each cell into a group bar, a blank cell beside a bar or a normal cell, and paints it
 * through DrawGroupRow, a plain fill or the subclass's PaintItem. The hover row set through
 * SetHoverRow and ResetHoverRow switches the hover band on and off. A press on a bar emits the
 * opposite of the expanded state in the model without storing it, so the bar keeps its arrow until
 * the model's data changes.
 */
#include "gui/Grid/UlvoGridDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace {
const char* const kExpandUp = ":/gui/images/%x/FieldSet/fieldset_expand_up_normal.png";
const char* const kExpandDown = ":/gui/images/%x/FieldSet/fieldset_expand_down_normal.png";

// Draws the line under the row when painting ends, whichever way it ends.
class RowLineGuard
{
public:
    RowLineGuard(QPainter* painter, const QRect& rect) : m_pPainter(painter), m_rect(rect), m_pen(painter->pen()) {}
    ~RowLineGuard()
    {
        m_pPainter->setPen(QPen(GridColor::RowLine, 1));
        // Starts at x 0, not at the cell's left edge, because the hover band may just have covered
        // the line under the cells to the left.
        m_pPainter->drawLine(QPoint(0, m_rect.bottom()), m_rect.bottomRight());
        m_pPainter->setPen(m_pen);
    }

private:
    QPainter* m_pPainter;
    QRect m_rect;
    QPen m_pen;
};
} // namespace

UlvoGridDelegate::UlvoGridDelegate(QTableView* view, QObject* parent)
    : QStyledItemDelegate(parent), m_pView(view), m_expandIconSize(LoadGridImage(QString::fromLatin1(kExpandUp)).size())
{
}

bool UlvoGridDelegate::MatchesGroup(const QModelIndex& index, const QString& group)
{
    if (IsGroupRow(index))
        return index.data(ROLE_GROUP_NAME) == QVariant(group);
    return index.data(ROLE_ITEM_GROUP) == QVariant(group);
}

void UlvoGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!m_pView) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Table view/model is null: {'m_pTableView': %p}",
                 static_cast<void*>(m_pView.data()));
        return;
    }
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    // Locals are destroyed in reverse order, so the row line is drawn and its pen put back before
    // the style guard ends.
    RowLineGuard line(painter, option.rect);
    if (IsGroupRow(index)) {
        DrawGroupRow(painter, option, index);
        return;
    }
    // The cell is not marked as a group itself, but column 0 of its row is: it gets only the
    // background, and PaintItem is not called for it.
    if (IsGroupRow(index.sibling(index.row(), 0))) {
        painter->fillRect(option.rect, GridColor::Card);
        return;
    }
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(option.rect, GridColor::Selected);
        PaintItem(painter, option.rect, index);
    } else if ((option.state & QStyle::State_MouseOver) && m_nHoverRow != -1) {
        // Every cell of the hovered row repaints the band and the cells to its left, so
        // the band lies under the whole row whichever cell Qt repaints.
        painter->fillRect(QRect(0, option.rect.top(), m_pView->width(), option.rect.height()), GridColor::Hover);
        // Left edges are summed from the column widths: with widths 100, 50 and 80, the cell in
        // column 2 repaints its row at 0, 100 and 150.
        int x = 0;
        for (int column = 0; column <= index.column(); ++column) {
            const int width = m_pView->columnWidth(column);
            PaintItem(painter, QRect(x, option.rect.top(), width, option.rect.height()),
                      index.sibling(index.row(), column));
            x += width;
        }
    } else {
        PaintItem(painter, option.rect, index);
    }
}

QSize UlvoGridDelegate::DrawGroupExpandIcon(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const QPixmap image =
        LoadGridImage(QString::fromLatin1(index.data(ROLE_GROUP_EXPANDED).toBool() ? kExpandUp : kExpandDown));
    const QSize size = GridImageSize(image);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Centred in height at the left edge: an icon 16 high in a row of 40 starts 12 below the row's
    // top.
    painter->drawPixmap(QRect(QPoint(0, option.rect.top() + (option.rect.height() - size.height()) / 2), size), image);
    painter->restore();
    return size;
}

void UlvoGridDelegate::DrawGroupRow(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QRect titleRect = option.rect;
    const QSize iconSize = DrawGroupExpandIcon(painter, option, index);
    titleRect.setLeft(titleRect.x() + iconSize.width());
    const QPen pen = painter->pen();
    const QFont font = painter->font();
    QFont bold = font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(GridColor::Text);
    const QString full = index.data(Qt::DisplayRole).toString();
    const int available = option.rect.width() - titleRect.x();
    // Bounds the text before it is measured, so a very long name does not cost its full length at
    // every paint.
    QString title = TextForWidth(full, available);
    const QFontMetrics metrics(bold);
    // A differing length means the text was already cut, so it is elided even if the remainder
    // would fit.
    if (title.size() != full.size() || available < metrics.horizontalAdvance(title)) {
        title = metrics.elidedText(title, Qt::ElideRight, available - 10);
        // Written only while the tooltip is empty: setData from within a paint can trigger another
        // repaint, and a stored tooltip stops it from being written again.
        if (index.data(Qt::ToolTipRole).toString().isEmpty() && m_pView && m_pView->model())
            m_pView->model()->setData(index, CutDisplayText(full, kDisplayDescriptionChars, nullptr), Qt::ToolTipRole);
    }
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->setPen(pen);
    painter->setFont(font);
}

int UlvoGridDelegate::GroupTitleWidth(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QFont bold = painter->font();
    bold.setBold(true);
    // The icon size is held in image pixels, so it is divided by the scale: 24 pixels at scale 2
    // add 12 to the title's width.
    return QFontMetrics(bold).boundingRect(index.data(Qt::DisplayRole).toString()).width() +
           m_expandIconSize.width() / GetImageScale();
}

bool UlvoGridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse) {
        // Column 0 carries the group mark, so a press on whichever cell of the row counts as one
        // on the bar.
        const QModelIndex group = index.sibling(index.row(), 0);
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && IsGroupRow(group)) {
            const bool expanded = model->data(group, ROLE_GROUP_EXPANDED).toBool();
            emit SigGroupClicked(model->data(group, ROLE_GROUP_NAME).toString(), !expanded);
        } else if (event->type() == QEvent::MouseMove && m_pView) {
            m_pView->setCursor(GetAppCursor(IsGroupRow(group) ? CURSOR_POINTING_HAND : CURSOR_ARROW));
        }
    }
    // The event goes on to the base class even after a group click, so its own handling still
    // runs.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
