#pragma once
#include "gui/Grid/Element/ItemViewElement.h"

#include <QList>
#include <QVector>

// Elements stacked top to bottom; a stretch entry (no element) takes a share of the height
// left over by the elements. The stretches always add up to the free height, which can be
// negative when the rectangle is shorter than the elements.
class ItemViewVerticalLayout : public ItemViewElement
{
    Q_OBJECT
public:
    explicit ItemViewVerticalLayout(ItemViewElement* parent);
    void AddElement(ItemViewElement* element);
    void AddStretch(int stretch);
    int Count() const { return m_entries.size(); }

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    // The height of each entry for an area of the given size.
    QVector<int> Heights(const QModelIndex& index, const QSize& size);

private:
    struct Entry
    {
        int stretch;
        ItemViewElement* element;
    };
    template <class Call>
    void Route(const QSize& size, const QPoint& pos, const QModelIndex& index, Call call);
    QList<Entry> m_entries;
};

// Elements side by side: fixed widths and stretch factors sharing the rest; an entry
// without an element is empty space.
class ItemViewHorizontalLayout : public ItemViewElement
{
    Q_OBJECT
public:
    explicit ItemViewHorizontalLayout(ItemViewElement* parent);
    void AddElement(ItemViewElement* element, int value, bool stretch);
    void AddSpacing(int width);
    int Count() const { return m_entries.size(); }

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    QVector<int> Widths(int width) const;

private:
    struct Entry
    {
        bool stretch;
        int value;
        ItemViewElement* element;
    };
    template <class Call>
    void Route(const QSize& size, const QPoint& pos, Call call);
    QList<Entry> m_entries;
};

// Elements on top of one another in the same area, the first added lowest.
class ItemViewStackLayout : public ItemViewElement
{
    Q_OBJECT
public:
    explicit ItemViewStackLayout(ItemViewElement* parent);
    void AddElement(ItemViewElement* element);

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void MouseEvent(QMouseEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

private:
    QList<ItemViewElement*> m_elements;
};

// Shares free among entries in proportion to their factors (rounded), the last taking
// what is left so that the shares add up to free.
QVector<int> ShareByStretch(const QVector<int>& factors, int free);
