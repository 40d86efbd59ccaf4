#include "gui/Grid/Element/ItemViewLayouts.h"

#include <QHelpEvent>
#include <QMouseEvent>

QVector<int> ShareByStretch(const QVector<int>& factors, int free)
{
    QVector<int> shares(factors.size(), 0);
    double sum = 0;
    for (int factor : factors)
        sum += factor;
    int remaining = free;
    for (int i = 0; i < factors.size(); ++i) {
        if (i == factors.size() - 1) {
            shares[i] = remaining;
        } else {
            shares[i] = sum != 0 ? qRound(factors.at(i) * double(free) / sum) : 0;
            remaining -= shares.at(i);
        }
    }
    return shares;
}

ItemViewVerticalLayout::ItemViewVerticalLayout(ItemViewElement* parent) : ItemViewElement(parent) {}

void ItemViewVerticalLayout::AddElement(ItemViewElement* element)
{
    if (!element)
        return;
    element->SetParentElement(this);
    m_entries.append({0, element});
}

void ItemViewVerticalLayout::AddStretch(int stretch)
{
    m_entries.append({stretch, nullptr});
}

QVector<int> ItemViewVerticalLayout::Heights(const QModelIndex& index, const QSize& size)
{
    int free = size.height();
    QVector<int> factors;
    for (const Entry& entry : qAsConst(m_entries)) {
        if (entry.element)
            free -= entry.element->GetHeight(index, size.width());
        else
            factors.append(entry.stretch);
    }
    const QVector<int> shares = ShareByStretch(factors, free);
    QVector<int> heights;
    int stretch = 0;
    for (const Entry& entry : qAsConst(m_entries))
        heights.append(entry.element ? entry.element->GetHeight(index, size.width()) : shares.at(stretch++));
    return heights;
}

int ItemViewVerticalLayout::GetHeight(const QModelIndex& index, int width)
{
    int height = 0;
    for (const Entry& entry : qAsConst(m_entries))
        if (entry.element)
            height += entry.element->GetHeight(index, width);
    return height;
}

void ItemViewVerticalLayout::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                   const QModelIndex& index)
{
    const QVector<int> heights = Heights(index, rect.size());
    int y = rect.top();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (ItemViewElement* element = m_entries.at(i).element)
            element->Paint(painter, option, QRect(rect.left(), y, rect.width(), heights.at(i)), index);
        y += heights.at(i);
    }
}

template <class Call>
void ItemViewVerticalLayout::Route(const QSize& size, const QPoint& pos, const QModelIndex& index, Call call)
{
    const QVector<int> heights = Heights(index, size);
    QPoint local = pos;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (local.y() < heights.at(i)) {
            if (ItemViewElement* element = m_entries.at(i).element)
                call(element, QSize(size.width(), heights.at(i)), local);
            return;
        }
        local.ry() -= heights.at(i);
    }
}

void ItemViewVerticalLayout::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                        const QModelIndex& index)
{
    Route(size, pos, index,
          [&](ItemViewElement* element, const QSize& s, const QPoint& p) { element->MouseEvent(event, s, p, index); });
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewVerticalLayout::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos,
                                       const QModelIndex& index)
{
    Route(size, pos, index,
          [&](ItemViewElement* element, const QSize& s, const QPoint& p) { element->HelpEvent(event, s, p, index); });
}

ItemViewHorizontalLayout::ItemViewHorizontalLayout(ItemViewElement* parent) : ItemViewElement(parent) {}

void ItemViewHorizontalLayout::AddElement(ItemViewElement* element, int value, bool stretch)
{
    if (!element)
        return;
    element->SetParentElement(this);
    m_entries.append({stretch, value, element});
}

void ItemViewHorizontalLayout::AddSpacing(int width)
{
    m_entries.append({false, width, nullptr});
}

QVector<int> ItemViewHorizontalLayout::Widths(int width) const
{
    int free = width;
    QVector<int> factors;
    for (const Entry& entry : m_entries) {
        if (entry.stretch)
            factors.append(entry.value);
        else
            free -= entry.value;
    }
    const QVector<int> shares = ShareByStretch(factors, free);
    QVector<int> widths;
    int stretch = 0;
    for (const Entry& entry : m_entries)
        widths.append(entry.stretch ? shares.at(stretch++) : entry.value);
    return widths;
}

int ItemViewHorizontalLayout::GetHeight(const QModelIndex& index, int width)
{
    const QVector<int> widths = Widths(width);
    int height = 0;
    for (int i = 0; i < m_entries.size(); ++i)
        if (ItemViewElement* element = m_entries.at(i).element)
            height = qMax(height, element->GetHeight(index, widths.at(i)));
    return height;
}

void ItemViewHorizontalLayout::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QModelIndex& index)
{
    const QVector<int> widths = Widths(rect.width());
    int x = rect.left();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (ItemViewElement* element = m_entries.at(i).element)
            element->Paint(painter, option, QRect(x, rect.top(), widths.at(i), rect.height()), index);
        x += widths.at(i);
    }
}

template <class Call>
void ItemViewHorizontalLayout::Route(const QSize& size, const QPoint& pos, Call call)
{
    const QVector<int> widths = Widths(size.width());
    QPoint local = pos;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (local.x() < widths.at(i)) {
            if (ItemViewElement* element = m_entries.at(i).element)
                call(element, QSize(widths.at(i), size.height()), local);
            return;
        }
        local.rx() -= widths.at(i);
    }
}

void ItemViewHorizontalLayout::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos,
                                          const QModelIndex& index)
{
    Route(size, pos,
          [&](ItemViewElement* element, const QSize& s, const QPoint& p) { element->MouseEvent(event, s, p, index); });
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewHorizontalLayout::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos,
                                         const QModelIndex& index)
{
    Route(size, pos,
          [&](ItemViewElement* element, const QSize& s, const QPoint& p) { element->HelpEvent(event, s, p, index); });
}

ItemViewStackLayout::ItemViewStackLayout(ItemViewElement* parent) : ItemViewElement(parent) {}

void ItemViewStackLayout::AddElement(ItemViewElement* element)
{
    if (!element)
        return;
    element->SetParentElement(this);
    m_elements.append(element);
}

int ItemViewStackLayout::GetHeight(const QModelIndex& index, int width)
{
    int height = 0;
    for (ItemViewElement* element : qAsConst(m_elements))
        height = qMax(height, element->GetHeight(index, width));
    return height;
}

void ItemViewStackLayout::Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                const QModelIndex& index)
{
    for (ItemViewElement* element : qAsConst(m_elements))
        element->Paint(painter, option, rect, index);
}

void ItemViewStackLayout::MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    for (ItemViewElement* element : qAsConst(m_elements))
        element->MouseEvent(event, size, pos, index);
    ItemViewElement::MouseEvent(event, size, pos, index);
}

void ItemViewStackLayout::HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index)
{
    for (ItemViewElement* element : qAsConst(m_elements))
        element->HelpEvent(event, size, pos, index);
}
