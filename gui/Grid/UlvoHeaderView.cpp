/*
 * Draws the titles, divider lines and sort arrow of a table header and turns mouse input on it
 * into sorting or column resizing. A press on a divider picks the section to its right and records
 * the section widths, and moves with the left button down then emit these through
 * SigResizeSections; the sections themselves are fixed. A release decides whether the click may
 * sort, before QHeaderView handles it. Painting and the cut-title tool tip share the same margins,
 * which SectionTitleWidth repeats as plain numbers.
 */
#include "gui/Grid/UlvoHeaderView.h"

#include "gui/Grid/UlvoGridDelegate.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Grid/UlvoTableDelegate.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>
#include <QtMath>

// m_pTable is null when the parent is not a QTableView; the release handler then leaves the
// table's sorting alone.
UlvoHeaderView::UlvoHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_pTable(qobject_cast<QTableView*>(parent)), m_linePen(GridColor::HeaderLine, 1)
{
    setSectionsClickable(false);
    setStretchLastSection(true);
    // Fixed mode keeps QHeaderView from resizing sections by itself, so a divider drag takes
    // effect only through whoever handles SigResizeSections.
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedHeight(26);
    setHighlightSections(false);
    setTextElideMode(Qt::ElideRight);
    m_sortArrows.insert(Qt::AscendingOrder,
                        LoadGridImage(QStringLiteral(":/gui/images/%x/List/table_header_up_arrow.png")));
    m_sortArrows.insert(Qt::DescendingOrder,
                        LoadGridImage(QStringLiteral(":/gui/images/%x/List/table_header_down_arrow.png")));
}

bool UlvoHeaderView::IsSectionSortable(int logicalIndex) const
{
    // The set holds logical indexes, so a section keeps its setting when it is moved to another
    // visual place.
    return !m_unsortableSections.contains(logicalIndex);
}

int UlvoHeaderView::SectionTitleWidth(int logicalIndex) const
{
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    if (title.isEmpty())
        return 0;
    // As paintSection draws it: 12 px, 9 px in from the left and 8 from the right.
    QFont titleFont = font();
    titleFont.setWeight(QFont::Normal);
    titleFont.setPixelSize(12);
    // Room for the arrow is counted for each sortable section while the indicator is shown, not
    // just the sorted one, so the result holds wherever the sort moves. A title 40.3 px wide needs
    // 41 + 9 + 8 = 58 px, or 74 with the arrow.
    const int arrow = isSortIndicatorShown() && IsSectionSortable(logicalIndex) ? 16 : 0;
    // Rounded up: the title is elided once its width with fractions is past the room.
    return qCeil(QFontMetricsF(titleFont).horizontalAdvance(title)) + 9 + 8 + arrow;
}

void UlvoHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    PainterStyleGuard guard(painter, QFont::Normal, 12, QColor());
    const QVariant alignValue =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    int alignment = alignValue.isValid() ? alignValue.toInt() : int(Qt::AlignCenter);
    const bool sorted = isSortIndicatorShown() && sortIndicatorSection() == logicalIndex;
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    // The margins must match the 9 and 8 in SectionTitleWidth. A section 100 px wide leaves 83 px
    // for the title, and 67 when it is the sorted one.
    const QRect textRect = rect.adjusted(9, 1, -8, -1);
    const QString shown =
        painter->fontMetrics().elidedText(title, Qt::ElideRight, textRect.width() - (sorted ? 16 : 0));

    painter->setPen(m_linePen);
    painter->drawLine(rect.topLeft(), rect.topRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The first visible section gets no left line; the test uses the visual index because sections
    // can be reordered.
    if (visualIndex(logicalIndex) != 0)
        painter->drawLine(rect.topLeft(), rect.bottomLeft());

    // A centred title that does not fit reads better from its start.
    if ((alignment & Qt::AlignHCenter) && shown != title)
        alignment = (alignment & ~Qt::AlignHCenter) | Qt::AlignLeft;
    painter->setPen(GridColor::Text);
    painter->drawText(textRect, alignment, shown);
    // More than 16 px of room keeps the text width computed in DrawSortIndicator above zero.
    if (sorted && textRect.width() > 16)
        DrawSortIndicator(painter, textRect, logicalIndex);
}

bool UlvoHeaderView::viewportEvent(QEvent* event)
{
    // A section narrowed until its title is cut shows the whole title as its tool tip,
    // unless the model gives the section a tool tip of its own.
    if (event->type() == QEvent::ToolTip && model()) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int section = logicalIndexAt(orientation() == Qt::Horizontal ? help->pos().x() : help->pos().y());
        // The index is tested first because logicalIndexAt gives -1 where there is no section.
        if (section >= 0 && model()->headerData(section, orientation(), Qt::ToolTipRole).toString().isEmpty() &&
            sectionSize(section) < SectionTitleWidth(section)) {
            QToolTip::showText(help->globalPos(),
                               model()->headerData(section, orientation(), Qt::DisplayRole).toString(), this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

void UlvoHeaderView::DrawSortIndicator(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const QString title =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    const int textWidth = painter->fontMetrics().horizontalAdvance(title);
    // A cut title counts as the room left beside the arrow, so the arrow lands behind the visible
    // text rather than behind the full title.
    const int w = qMin(textWidth, rect.width() - 16);
    const QVariant alignValue =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    const int alignment = alignValue.isValid() ? alignValue.toInt() : int(Qt::AlignCenter);
    // The arrow starts 5 px after the text ends. With a rect 100 px wide and a centred title of
    // 40, the text ends at 40 + 30 = 70 and the arrow starts at 75; left-aligned, it starts at 45.
    const int x = (alignment & Qt::AlignLeft) ? w + 5 : w + (rect.width() - w) / 2 + 5;
    const int y = (rect.height() - 6) / 2;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(QRect(rect.topLeft() + QPoint(x, y), QSize(6, 6)), m_sortArrows.value(sortIndicatorOrder()));
    painter->restore();
}

void UlvoHeaderView::mousePressEvent(QMouseEvent* event)
{
    // The split cursor marks the pointer as being at a divider; without it no drag is prepared.
    if (testAttribute(Qt::WA_SetCursor) && cursor().shape() == Qt::SplitHCursor) {
        m_blResizing = false;
        int best = width();
        int sum = 0;
        // Finds the divider nearest to the press. With widths 100, 80 and 120 and a press at x =
        // 183, the distances are 83, 3 and 117, so the divider after section 1 wins and
        // m_nResizeSection becomes 2.
        for (int i = 0; i < count(); ++i) {
            sum += sectionSize(i);
            const int d = qAbs(sum - event->pos().x());
            if (d < best) {
                best = d;
                m_blResizing = true;
                m_nResizeSection = i + 1;
            }
        }
        // The divider right of the last section moves nothing of ours.
        if (m_nResizeSection < 0 || m_nResizeSection > count() - 1)
            m_blResizing = false;
        // The widths as they were at the press go out with every move, so the receiver can compute
        // from a fixed start instead of adding up small steps.
        m_originalSizes.clear();
        for (int j = 0; j < count(); ++j)
            m_originalSizes.insert(j, sectionSize(j));
    }
    m_blPressed = true;
    m_nPressedSection = logicalIndexAt(event->pos());
    QHeaderView::mousePressEvent(event);
}

void UlvoHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    QHeaderView::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && m_blResizing)
        emit SigResizeSections(m_nResizeSection, event->pos(), m_originalSizes);
}

void UlvoHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    // The height is tested separately because a horizontal header finds the section from x alone:
    // a release below the header would still match the pressed section.
    const bool outside = event->pos().y() < 0 || event->pos().y() > height();
    const bool moved = m_blPressed && section != m_nPressedSection;
    if (outside || moved) {
        // Released away from the pressed section: no section counts as clicked.
        QMouseEvent away(event->type(), QPointF(-1, -1), event->button(), event->buttons(), event->modifiers());
        QHeaderView::mouseReleaseEvent(&away);
        return;
    }
    const bool sortable = IsSectionSortable(section);
    // The indicator is read before anything changes, since QTableView::setSortingEnabled(false)
    // also hides it and the base handler may move it.
    const bool indicatorShown = isSortIndicatorShown();
    const int indicatorSection = sortIndicatorSection();
    const Qt::SortOrder indicatorOrder = sortIndicatorOrder();
    // Sorting must be switched before the base handler runs, because that handler sends out the
    // click. Sorting turned off by an unsortable section comes back at the next click on a
    // sortable one; the comparison avoids a needless call, as enabling sorting sorts at once.
    if (auto* table = qobject_cast<UlvoTable*>(m_pTable.data())) {
        if (!sortable)
            table->QTableView::setSortingEnabled(false);
        else if (table->IsSortingRequested() != table->isSortingEnabled())
            table->QTableView::setSortingEnabled(table->IsSortingRequested());
    }
    QHeaderView::mouseReleaseEvent(event);
    // Puts the arrow back on the column it marked before, so a click on an unsortable section
    // leaves the display as it was.
    if (!sortable && indicatorShown) {
        setSortIndicator(indicatorSection, indicatorOrder);
        setSortIndicatorShown(true);
    }
    m_blResizing = false;
    m_blPressed = false;
}

void UlvoHeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Swallowed: a double click is two single clicks and nothing more.
    event->accept();
}

void UlvoHeaderView::enterEvent(QEvent* event)
{
    // Entering the header means the pointer has left the cells, so the delegate's hover row is
    // cleared and the viewport repainted to remove its highlight.
    QWidget::enterEvent(event);
    auto* table = qobject_cast<UlvoTable*>(parentWidget());
    if (!table)
        return;
    if (auto* grid = qobject_cast<UlvoGridDelegate*>(table->itemDelegate()))
        grid->ResetHoverRow();
    else if (auto* cells = qobject_cast<UlvoTableDelegate*>(table->itemDelegate()))
        cells->ClearHoverRow();
    table->viewport()->update();
}
