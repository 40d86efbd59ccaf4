#include "gui/Grid/Element/TextElement.h"

#include "lib/Tools/UlvoPainterHelpers.h"
#include "lib/Utils/DisplayText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

TextElement::TextElement(const QString& text, int pixelSize, const QColor& color, int weight, bool underline)
    // An element only shows its text; one of megabytes would be measured, wrapped and elided
    // whole on every layout and paint.
    : m_blUnderline(underline), m_strText(CutDisplayText(text, kDisplayDescriptionChars, nullptr)),
      m_nPixelSize(pixelSize), m_color(color), m_nWeight(weight)
{
}

QFont TextElement::Font() const
{
    QFont font;
    font.setWeight(m_nWeight);
    // A pixel size below 1 is refused by QFont; keep its default then.
    if (m_nPixelSize > 0)
        font.setPixelSize(m_nPixelSize);
    return font;
}

int TextElement::Width() const
{
    return int(std::ceil(QFontMetricsF(Font()).horizontalAdvance(m_strText)));
}

int TextElement::Height() const
{
    return int(std::ceil(QFontMetricsF(Font()).boundingRect(m_strText).height()));
}

void TextElement::Paint(QPainter* painter, const QRect& rect, int alignment) const
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font = painter->font();
    font.setWeight(m_nWeight);
    if (m_nPixelSize > 0)
        font.setPixelSize(m_nPixelSize);
    painter->setFont(font);
    if (m_color.isValid())
        SetPainterPenColor(painter, m_color);
    const QString shown = painter->fontMetrics().elidedText(m_strText, Qt::ElideRight, rect.width());
    SetPainterFontUnderline(painter, m_blUnderline);
    painter->drawText(rect, alignment, shown);
    painter->restore();
}

QList<TextPiece> TextElement::Layout(const QRect& rect, QPoint start, int lineHeight) const
{
    QList<TextPiece> pieces;
    const QFont font = Font();
    // Fractional advances, rounded up: a piece laid out a fraction narrower than its text
    // is elided by the painter ("Expir…" where "Expired" fits).
    const QFontMetricsF metrics(font);
    QTextLayout layout(m_strText, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // A width below zero would be taken as "no limit"; the line still gets one char.
        line.setLineWidth(qreal(qMax<qint64>(0, qint64(rect.right()) - start.x() + 1)));
        const QString text = m_strText.mid(line.textStart(), line.textLength());
        pieces.append({QRect(start.x(), start.y(), int(std::ceil(metrics.horizontalAdvance(text))), lineHeight),
                       TextElementPtr::create(text, m_nPixelSize, m_color, m_nWeight, m_blUnderline)});
        start = QPoint(rect.x(), start.y() + lineHeight);
    }
    layout.endLayout();
    if (pieces.isEmpty())
        pieces.append({QRect(start.x(), start.y(), 0, lineHeight),
                       TextElementPtr::create(QString(), m_nPixelSize, m_color, m_nWeight, m_blUnderline)});
    return pieces;
}

QList<TextPiece> TextElement::LayoutRuns(const QList<TextElementPtr>& runs, const QRect& rect, int lineHeight,
                                         QPoint* pos)
{
    QList<TextPiece> pieces;
    QPoint at = (pos ? *pos : QPoint()) + rect.topLeft();
    for (const TextElementPtr& run : runs) {
        if (!run)
            continue;
        pieces.append(run->Layout(rect, at, lineHeight));
        if (!pieces.isEmpty())
            at = pieces.last().rect.topRight() + QPoint(1, 0);
    }
    if (pos)
        *pos = at;
    return pieces;
}
