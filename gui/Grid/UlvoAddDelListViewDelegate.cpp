/*
 * Paints one-line items with elided text and an optional icon at the right, and turns mouse
 * positions into icon states: 0 for normal, 1 for hovered, 2 for pressed. The list view forwards
 * its mouse events here; the handlers store a hover row and one icon state, then ask the view to
 * repaint. Painting reads both back, so they must be stored before the update is requested.
 */
#include "gui/Grid/UlvoAddDelListViewDelegate.h"

#include "gui/Grid/UlvoGridPaint.h"

#include <QAbstractItemView>
#include <QPainter>

UlvoAddDelListViewDelegate::UlvoAddDelListViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_linePen(GridColor::RowLine, 1)
{
}

// Gives the text what the icon, both margins and the spacing leave. For an item at 0 that is 200
// wide, with margins of 8, icon 16 and spacing 4, the text is 164 wide and covers 8 to 171.
QRect UlvoAddDelListViewDelegate::GetTextRect(const QRect& item) const
{
    return QRect(item.left() + m_nLeftMargin, item.top(),
                 item.width() - m_nIconSize - m_nRightMargin - m_nSpacing - m_nLeftMargin, item.height());
}

QRect UlvoAddDelListViewDelegate::GetIconRect(const QRect& item) const
{
    // The last pixel inside the item, hence the -1 here and the +1 below. With the numbers above,
    // right is 199 and the icon starts at 176, covering 176 to 191 with 8 pixels left over.
    const int right = item.left() + item.width() - 1;
    return QRect(right - m_nRightMargin - m_nIconSize + 1, item.top() + (item.height() - m_nIconSize) / 2, m_nIconSize,
                 m_nIconSize);
}

void UlvoAddDelListViewDelegate::DrawSeparatorLine(QPainter* painter, const QRect& item) const
{
    painter->setPen(m_linePen);
    // Starts at x 0 rather than at the item's left edge, so the line also spans any indent.
    painter->drawLine(QPoint(0, item.bottom()), item.bottomRight());
}

void UlvoAddDelListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    painter->save();
    // Selection wins over hover. The hover fill also needs a stored hover row, so it stays away
    // after OnMouseLeave even if the style option still reports the mouse.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, GridColor::Selected);
    else if ((option.state & QStyle::State_MouseOver) && m_nHoverRow != -1)
        painter->fillRect(option.rect, GridColor::Hover);
    painter->restore();

    painter->save();
    QColor pen = GridColor::Text;
    if (m_blUseForegroundRole) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        pen = foreground.canConvert<QColor>() ? foreground.value<QColor>() : QColor();
    }
    painter->setPen(pen);
    const QRect text = GetTextRect(option.rect);
    painter->drawText(
        text, Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, text.width()));
    painter->restore();

    if (!m_icons.isEmpty()) {
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The icon state belongs to the hover row; the others draw state 0. A state without its
        // own icon falls back to the first, so a single icon serves all three.
        const int state = index.row() == m_nHoverRow ? m_nIconState : 0;
        painter->drawPixmap(GetIconRect(option.rect), m_icons.value(state, m_icons.first()));
        painter->restore();
    }
    if (m_blDrawBottomLine) {
        painter->save();
        DrawSeparatorLine(painter, option.rect);
        painter->restore();
    }
}

// Fills the index even when the answer is false, as long as a view is set; OnMouseMove takes its
// hover row from it.
bool UlvoAddDelListViewDelegate::IsOverIcon(const QPoint& pos, QModelIndex* index) const
{
    if (!m_pView)
        return false;
    *index = m_pView->indexAt(pos);
    if (m_icons.isEmpty() || !index->isValid())
        return false;
    return GetIconRect(m_pView->visualRect(*index)).contains(pos);
}

void UlvoAddDelListViewDelegate::OnMouseMove(const QPoint& pos)
{
    QModelIndex index;
    const bool over = IsOverIcon(pos, &index);
    const int row = index.isValid() ? index.row() : -1;
    const int state = over ? 1 : 0;
    // Moving from text to icon within row 3 keeps the row but turns the state from 0 to 1, which
    // is enough for a repaint; moves that alter neither cost none.
    const bool changed = row != m_nHoverRow || state != m_nIconState;
    m_nHoverRow = row;
    m_nIconState = state;
    if (changed && m_pView && index.isValid())
        m_pView->update(index);
}

void UlvoAddDelListViewDelegate::OnMousePress(const QPoint& pos)
{
    QModelIndex index;
    const bool over = IsOverIcon(pos, &index);
    const int state = over ? 2 : 0;
    const bool changed = state != m_nIconState;
    m_nIconState = state;
    // Being over the icon implies a view, so the pointer needs no test here.
    if (over && changed)
        m_pView->update(index);
}

void UlvoAddDelListViewDelegate::OnMouseRelease(const QPoint& pos)
{
    QModelIndex index;
    const bool over = IsOverIcon(pos, &index);
    const int state = over ? 1 : 0;
    const bool changed = state != m_nIconState;
    m_nIconState = state;
    if (over) {
        // The row is that of the view's model, so under a sort proxy it must be mapped before use
        // on the source items.
        emit SigIconClicked(index.row());
        if (changed && m_pView)
            m_pView->update(index);
    }
}

void UlvoAddDelListViewDelegate::OnMouseLeave()
{
    if (m_nHoverRow == -1)
        return;
    const int old = m_nHoverRow;
    // Cleared before the update, so the repaint no longer finds this row hovered.
    m_nHoverRow = -1;
    if (m_pView && m_pView->model() && m_pView->model()->rowCount() > 0)
        m_pView->update(m_pView->model()->index(old, 0));
}
