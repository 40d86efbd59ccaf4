#pragma once
#include "gui/Grid/Element/ItemViewElement.h"
#include "gui/Grid/Element/TextElement.h"

// One line of text of a fixed height, elided; an optional tool tip with the full text.
class ItemViewText : public ItemViewElement
{
    Q_OBJECT
public:
    ItemViewText(ItemViewElement* parent, TextGetter getter, int height, int alignment);

    void SetShowToolTip(bool show) { m_blShowToolTip = show; }
    void SetTextGetter(TextGetter getter) { m_getter = std::move(getter); }
    TextElementPtr GetText(const QModelIndex& index) const { return m_getter ? m_getter(index) : TextElementPtr(); }
    int GetLineHeight() const { return m_nHeight; }
    int GetAlignment() const { return m_nAlignment; }

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
    void HelpEvent(QHelpEvent* event, const QSize& size, const QPoint& pos, const QModelIndex& index) override;

protected:
    bool m_blShowToolTip = false;
    int m_nHeight;
    TextGetter m_getter;
    int m_nAlignment;
};

// Text wrapped onto lines of the given height, as many as it needs.
class ItemViewWrapText : public ItemViewText
{
    Q_OBJECT
public:
    ItemViewWrapText(ItemViewElement* parent, TextGetter getter, int lineHeight, int alignment);

    int GetHeight(const QModelIndex& index, int width) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
               const QModelIndex& index) override;
};
