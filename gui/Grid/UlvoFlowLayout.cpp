/*
 * One walk over the items, DoLayout, serves both measuring and placing: heightForWidth runs it
 * without placing and setGeometry with it, so both wrap by the same rules. Each item is paired
 * with a geometry animation in a hash keyed by the item, which addItem fills and takeAt and the
 * destructor empty. Apply then decides for each placed item whether it jumps or glides.
 */
#include "gui/Grid/UlvoFlowLayout.h"

#include <QPropertyAnimation>
#include <QWidget>

UlvoFlowLayout::UlvoFlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing, bool rows)
    : QLayout(parent), m_nHorizontalSpacing(horizontalSpacing), m_nVerticalSpacing(verticalSpacing), m_blRows(rows)
{
}

UlvoFlowLayout::~UlvoFlowLayout()
{
    while (!m_items.isEmpty()) {
        QLayoutItem* item = m_items.takeFirst();
        if (QPropertyAnimation* animation = m_animations.take(item)) {
            animation->stop();
            delete animation;
        }
        delete item;
    }
}

void UlvoFlowLayout::addItem(QLayoutItem* item)
{
    // The animation gets no QObject parent, so takeAt and the destructor have to delete it.
    auto* animation = new QPropertyAnimation(item->widget(), "geometry");
    animation->setDuration(300);
    m_items.append(item);
    m_animations.insert(item, animation);
    m_blDirty = true;
}

int UlvoFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* UlvoFlowLayout::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* UlvoFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    // The item now belongs to the caller. Its animation must go with the hash entry, or it could
    // still move a widget that has left the layout.
    if (QPropertyAnimation* animation = m_animations.take(item)) {
        animation->stop();
        delete animation;
    }
    m_blDirty = true;
    return item;
}

QSize UlvoFlowLayout::sizeHint() const
{
    return contentsRect().size();
}

QSize UlvoFlowLayout::minimumSize() const
{
    return contentsRect().size();
}

Qt::Orientations UlvoFlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool UlvoFlowLayout::hasHeightForWidth() const
{
    return true;
}

int UlvoFlowLayout::heightForWidth(int width) const
{
    // Rows wrap by width alone, so the height of 0 has no effect on them.
    return DoLayoutConst(QRect(0, 0, width, 0));
}

void UlvoFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

bool UlvoFlowLayout::MoveItem(int from, int to)
{
    if (from < 0 || from >= m_items.size() || to < 0 || to >= m_items.size() || from == to)
        return false;
    // The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D, with A at
    // index 2.
    m_items.insert(to, m_items.takeAt(from));
    m_blDirty = true;
    update();
    return true;
}

int UlvoFlowLayout::VisibleItemCount() const
{
    int visible = 0;
    for (QLayoutItem* item : m_items)
        if (item->widget() && !item->widget()->isHidden())
            ++visible;
    return visible;
}

int UlvoFlowLayout::DoLayoutConst(const QRect& rect) const
{
    return const_cast<UlvoFlowLayout*>(this)->DoLayout(rect, false);
}

int UlvoFlowLayout::DoLayout(const QRect& r, bool place)
{
    ++m_nPasses;
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = r.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    if (m_blRows) {
        int lineHeight = 0;
        for (QLayoutItem* item : qAsConst(m_items)) {
            if (item->widget() && item->widget()->isHidden())
                continue;
            const QSize hint = item->sizeHint();
            int nextX = x + hint.width() + m_nHorizontalSpacing;
            // The lineHeight test keeps an item wider than the whole area on the row it starts.
            // With a width of 100, spacing 10 and three items 40 wide, they start at 0 and 50, and
            // the third would end at 140, so it wraps.
            if (lineHeight > 0 && x + hint.width() > area.left() + area.width()) {
                x = area.x();
                y = y + lineHeight + m_nVerticalSpacing;
                nextX = x + hint.width() + m_nHorizontalSpacing;
                lineHeight = 0;
            }
            if (place)
                Apply(item, QRect(QPoint(x, y), hint));
            x = nextX;
            lineHeight = qMax(lineHeight, hint.height());
        }
        // y already includes the top margin; taking off r.y() turns the bottom edge into a height.
        return y + bottom + lineHeight - r.y();
    }
    // Columns: the height of the flow is the bottom of its tallest column, not of the last.
    int columnWidth = 0;
    int columnHeight = 0;
    int tallest = area.y();
    for (QLayoutItem* item : qAsConst(m_items)) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        const QSize hint = item->sizeHint();
        int nextY = y + hint.height() + m_nVerticalSpacing;
        if (columnWidth > 0 && y + hint.height() > area.top() + area.height()) {
            x = x + m_nHorizontalSpacing + columnWidth;
            y = area.y();
            nextY = y + hint.height() + m_nVerticalSpacing;
            columnWidth = 0;
            columnHeight = 0;
        }
        if (place)
            Apply(item, QRect(QPoint(x, y), hint));
        // In an area 100 high with spacing 10, heights 60, 30 and 20 put the first two in one
        // column ending at 100; the third wraps and ends at 20, and the result stays 100.
        tallest = qMax(tallest, y + hint.height());
        y = nextY;
        columnHeight = qMax(columnHeight, hint.height());
        columnWidth = qMax(columnWidth, hint.width());
    }
    return tallest + bottom - r.y();
}

void UlvoFlowLayout::Apply(QLayoutItem* item, const QRect& target)
{
    QPropertyAnimation* animation = m_animations.value(item);
    const QRect current = item->geometry();
    // A widget never placed still sits at (0, 0): it appears in place at once.
    if (current.topLeft() == QPoint(0, 0) || m_blNoAnimation || !animation) {
        // A glide still running would overwrite the geometry set here.
        if (animation)
            animation->stop();
        item->setGeometry(target);
        return;
    }
    // Starting from the current geometry lets a new layout in mid-glide carry on from where the
    // widget is.
    animation->stop();
    animation->setStartValue(current);
    animation->setEndValue(target);
    animation->start();
}
