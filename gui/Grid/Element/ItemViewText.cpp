#include "gui/Grid/Element/ItemViewText.h"

#include <QHelpEvent>
#include <QToolTip>

ItemViewText::ItemViewText(ItemViewElement* parent, TextGetter getter, int height, int alignment)
    : ItemViewElement(parent), m_nHeight(height), m_getter(std::move(getter)), m_nAlignment(alignment)
{
}

int ItemViewText::GetHeight(const QModelIndex&, int)
{
    return m_nHeight;
}

void ItemViewText::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect, const QModelIndex& index)
{
    if (const TextElementPtr text = GetText(index))
        text->Paint(painter, rect, m_nAlignment);
}

void ItemViewText::HelpEvent(QHelpEvent* event, const QSize&, const QPoint& pos, const QModelIndex& index)
{
    if (!m_blShowToolTip || !event)
        return;
    const TextElementPtr text = GetText(index);
    // Against the natural width: the tip shows over the text whether or not it was elided.
    if (text && pos.x() < text->Width())
        QToolTip::showText(event->globalPos(), text->GetText());
}

ItemViewWrapText::ItemViewWrapText(ItemViewElement* parent, TextGetter getter, int lineHeight, int alignment)
    : ItemViewText(parent, std::move(getter), lineHeight, alignment)
{
}

int ItemViewWrapText::GetHeight(const QModelIndex& index, int width)
{
    const TextElementPtr text = GetText(index);
    if (!text)
        return 0;
    QPoint pos;
    const QList<TextPiece> pieces = TextElement::LayoutRuns({text}, QRect(0, 0, width, 2147483647), m_nHeight, &pos);
    return pieces.isEmpty() ? 0 : pieces.last().rect.bottom() + 1;
}

void ItemViewWrapText::Paint(QPainter* painter, const QStyleOptionViewItem&, const QRect& rect,
                             const QModelIndex& index)
{
    const TextElementPtr text = GetText(index);
    if (!text)
        return;
    QPoint pos;
    for (const TextPiece& piece : TextElement::LayoutRuns({text}, rect, m_nHeight, &pos))
        piece.element->Paint(painter, piece.rect, m_nAlignment);
}
