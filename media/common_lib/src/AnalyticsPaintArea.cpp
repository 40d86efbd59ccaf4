/*
 * Draws either a stored pixmap or an overlay of boxes and a four-cornered zone, from state left by
 * the setters. Nothing is drawn until SetHandles has supplied two non-null pointers, even in
 * pixmap mode.
 */
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/UlvoOSDButton.h"
#include <QPainter>
#include <QPolygon>

AnalyticsPaintArea::AnalyticsPaintArea(QWidget* parent) : QWidget(parent) {}

// Only the pointers are kept: the handle array must stay alive while paintEvent can use it, and
// the result is only tested for null.
void AnalyticsPaintArea::SetHandles(UlvoOSDButton* handles, const void* result)
{
    m_pHandles = handles;
    m_pResult = result;
}

void AnalyticsPaintArea::SetPolygonLook(bool highlight, QSize handleSize)
{
    m_Highlight = highlight;
    m_HandleSize = handleSize;
}

void AnalyticsPaintArea::SetScale(double sx, double sy)
{
    m_ScaleX = sx;
    m_ScaleY = sy;
}

void AnalyticsPaintArea::ShowBoxes(bool on, QList<QRect> boxes)
{
    m_BoxesShown = on;
    m_Boxes = std::move(boxes);
    show();
}

void AnalyticsPaintArea::ShowPolygon(bool on)
{
    m_PolygonShown = on;
    show();
}

// Clears the two overlay flags only; pixmap mode, if on, continues.
void AnalyticsPaintArea::HideAll()
{
    m_BoxesShown = false;
    m_PolygonShown = false;
}

void AnalyticsPaintArea::SetPixmap(const QPixmap& pixmap)
{
    m_PixmapMode = true;
    m_Pixmap = pixmap;
}

void AnalyticsPaintArea::ClearPixmap()
{
    m_PixmapMode = false;
}

// Scales first, then insets by 3 so the 3-wide outline stays inside the scaled box: at scale 0.5,
// a box at 10,20 sized 100x50 becomes 5,10 sized 50x25, then 8,13 sized 44x19.
QRect AnalyticsPaintArea::BoxToWidget(const QRect& box) const
{
    return QRect(int(box.left() * m_ScaleX), int(box.top() * m_ScaleY), int(box.width() * m_ScaleX),
                 int(box.height() * m_ScaleY))
        .adjusted(3, 3, -3, -3);
}

void AnalyticsPaintArea::paintEvent(QPaintEvent*)
{
    if (!m_pHandles || !m_pResult)
        return;
    QPainter painter(this);
    if (m_PixmapMode) {
        painter.drawPixmap(rect(), m_Pixmap);
        return;
    }
    if (m_BoxesShown) {
        // Boxes come first, while the painter still has no brush; after the polygon's fill brush
        // is set they would be filled too.
        painter.setPen(QPen(QColor(0, 255, 255, 255), 3));
        for (const QRect& box : qAsConst(m_Boxes))
            painter.drawRect(BoxToWidget(box));
    }
    if (m_PolygonShown) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygon corners;
        for (int j = 0; j < 4; ++j)
            corners << m_pHandles[j].GetCenter();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 109, 188, m_Highlight ? 50 : 115));
        painter.drawPolygon(corners, Qt::WindingFill);
        const QColor edge = m_Highlight ? QColor(255, 255, 255, 180) : QColor(255, 252, 0, 180);
        painter.setPen(QPen(QBrush(edge), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        for (int j = 0; j < 4; ++j)
            painter.drawLine(corners[j], corners[(j + 1) % 4]);
        for (int j = 0; j < 4; ++j)
            m_pHandles[j].Draw(&painter, m_HandleSize.width(), m_HandleSize.height());
    }
}
