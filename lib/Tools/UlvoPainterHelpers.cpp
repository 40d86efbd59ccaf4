/*
 * Scoped save and restore of a QPainter, plus setters that copy its font or pen, change one part
 * and set it back, which keeps the other attributes. Saved states form a stack, so nested guards
 * must end in reverse order and before their painter does.
 */
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

PainterSaveGuard::PainterSaveGuard(QPainter* painter) : m_pPainter(painter)
{
    if (m_pPainter)
        m_pPainter->save();
}

PainterSaveGuard::~PainterSaveGuard()
{
    if (m_pPainter)
        m_pPainter->restore();
}

PainterStyleGuard::PainterStyleGuard(QPainter* painter, int weight, int pixelSize, const QColor& colour)
    : m_pPainter(painter)
{
    // The setters below dereference the painter unchecked, so null must leave here.
    if (!m_pPainter)
        return;
    m_pPainter->save();
    m_pPainter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    SetPainterFont(m_pPainter, weight, pixelSize);
    if (colour.isValid())
        SetPainterPenColor(m_pPainter, colour);
}

PainterStyleGuard::~PainterStyleGuard()
{
    if (m_pPainter)
        m_pPainter->restore();
}

void SetPainterFont(QPainter* painter, int weight, int pixelSize)
{
    QFont font = painter->font();
    font.setWeight(weight);
    // Zero or less keeps the current size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    painter->setFont(font);
}

void SetPainterFontUnderline(QPainter* painter, bool on)
{
    QFont font = painter->font();
    font.setUnderline(on);
    painter->setFont(font);
}

void SetPainterPenColor(QPainter* painter, const QColor& colour)
{
    QPen pen = painter->pen();
    pen.setColor(colour);
    painter->setPen(pen);
}

void DrawStyledBackground(QWidget* widget)
{
    QStyleOption option;
    option.initFrom(widget);
    // A painter on a widget works only during its paintEvent, so call this from there.
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}
