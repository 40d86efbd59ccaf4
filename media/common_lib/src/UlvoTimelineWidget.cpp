/*
 * Gathers rectangles into four regions and paints them in a fixed order, which decides the colour
 * shown where they meet. Painting also adds the overlap of regions 1 and 2 to region 3, which
 * keeps it until ClearRegions.
 */
#include "media/common_lib/src/UlvoTimelineWidget.h"
#include <QPainter>

UlvoTimelineWidget::UlvoTimelineWidget(QWidget* parent) : QWidget(parent) {}

void UlvoTimelineWidget::ClearRegions()
{
    for (QRegion& r : m_Regions)
        r = QRegion();
}

// An index outside 0 to 3 is ignored, and adding the same area twice changes nothing.
void UlvoTimelineWidget::AddRegion(int index, const QRegion& region)
{
    if (index >= 0 && index < 4)
        m_Regions[index] = m_Regions[index].united(region);
}

QRegion UlvoTimelineWidget::GetRegion(int index) const
{
    return index >= 0 && index < 4 ? m_Regions[index] : QRegion();
}

void UlvoTimelineWidget::PaintRegion(QPainter* painter, const QRegion& region, const QColor& colour)
{
    painter->setPen(QPen(colour, 1));
    painter->setBrush(QBrush(colour));
    for (const QRect& r : region)
        painter->drawRect(r);
}

void UlvoTimelineWidget::paintEvent(QPaintEvent*)
{
    m_Regions[3] = m_Regions[3].united(m_Regions[1].intersected(m_Regions[2]));
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), m_Background);
    PaintRegion(&painter, m_Regions[0], m_Colours[0]);
    PaintRegion(&painter, m_Regions[2], m_Colours[2]);
    PaintRegion(&painter, m_Regions[1], m_Colours[1]);
    const int half = width() / 2;
    // Painted last, over both colours. The right half takes the odd pixel: a width of 101 splits
    // into 50 and 51.
    PaintRegion(&painter, m_Regions[3].intersected(QRect(0, 0, half, height())), m_Colours[1]);
    PaintRegion(&painter, m_Regions[3].intersected(QRect(half, 0, width() - half, height())), m_Colours[2]);
}
