/*
 * Draws a coloured frame over a tile as four nested one-pixel rectangles. SetFocusStyle picks the
 * two colours and asks for a repaint, AttachTo places the widget around the tile, and paintEvent
 * draws from the outside inwards.
 */
#include "main/misc/View/ViewFocusWidget.h"
#include <QPainter>

namespace {
void DrawEdges(QPainter& painter, const QRectF& r)
{
    // The half-pixel inset puts each line on pixel centres: a 100 by 50 rectangle is drawn from
    // 0.5 to 99.5 and from 0.5 to 49.5.
    const QRectF in = r.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawLine(in.topLeft(), in.topRight());
    painter.drawLine(in.topRight(), in.bottomRight());
    painter.drawLine(in.bottomRight(), in.bottomLeft());
    painter.drawLine(in.bottomLeft(), in.topLeft());
}
} // namespace

ViewFocusWidget::ViewFocusWidget(QWidget* parent, int style) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    SetFocusStyle(style);
}

void ViewFocusWidget::SetFocusStyle(int style)
{
    m_nStyle = style;
    switch (style) {
    case 0:
        m_MainColor = QColor(QRgb(0xE6C52A));
        m_EdgeColor = QColor(QRgb(0x000000));
        break;
    case 1:
        m_MainColor = QColor(QRgb(0xE53C30));
        m_EdgeColor = QColor(QRgb(0x89241D));
        break;
    case 2:
        m_MainColor = QColor(QRgb(0x1CA600));
        m_EdgeColor = QColor(QRgb(0x000000));
        break;
    // An unknown style is stored but keeps the colours already set.
    default:
        break;
    }
    update();
}

void ViewFocusWidget::AttachTo(QWidget* target)
{
    m_Target = target;
    // The geometry is copied once, so a tile that moves or resizes needs another call.
    if (target)
        setGeometry(target->geometry().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN));
}

void ViewFocusWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QRectF r(0, 0, width(), height());
    painter.setPen(m_EdgeColor);
    DrawEdges(painter, r);
    painter.setPen(m_MainColor);
    for (int i = 0; i < 3; ++i) {
        r.adjust(1, 1, -1, -1);
        DrawEdges(painter, r);
    }
}
