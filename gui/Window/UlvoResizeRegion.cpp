#include "gui/Window/UlvoResizeRegion.h"

#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/UlvoPainterHelpers.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

UlvoResizeRegion::UlvoResizeRegion(QWidget* parent, QWidget* target, int type)
    : QWidget(parent), m_pTarget(target), m_nType(type)
{
    int cursor = CURSOR_ARROW;
    if (type == LEFT || type == RIGHT)
        cursor = CURSOR_SIZE_HOR;
    else if (type == TOP || type == BOTTOM)
        cursor = CURSOR_SIZE_VER;
    else if (type == (LEFT | TOP) || type == (RIGHT | BOTTOM))
        cursor = CURSOR_SIZE_FDIAG;
    else
        cursor = CURSOR_SIZE_BDIAG;
    setCursor(GetAppCursor(cursor));
    setProperty("ResizeRegionType", 0);
    UpdateGeometry();
    raise();
}

UlvoResizeRegion::UlvoResizeRegion(QWidget* window, int type) : UlvoResizeRegion(window, window, type) {}

void UlvoResizeRegion::SetMode(int mode)
{
    m_nMode = mode;
    setProperty("ResizeRegionType", mode);
    style()->unpolish(this);
    style()->polish(this);
    UpdateGeometry();
}

void UlvoResizeRegion::UpdateGeometry()
{
    if (!m_pTarget)
        return;
    const int W = m_pTarget->width();
    const int H = m_pTarget->height();
    QRect r(0, 0, 6, 6);
    if (m_nMode == 0) {
        if (m_nType & LEFT)
            r.moveLeft(0);
        else if (m_nType & RIGHT)
            r.moveLeft(W - 6);
        if (m_nType & TOP)
            r.moveTop(0);
        else if (m_nType & BOTTOM)
            r.moveTop(H - 6);
        if (m_nType == LEFT || m_nType == RIGHT)
            r = QRect(r.x(), 6, 6, H - 12);
        else if (m_nType == TOP || m_nType == BOTTOM)
            r = QRect(6, r.y(), W - 12, 6);
    } else {
        int x = 0, y = 0;
        if (m_nType & LEFT)
            x = -3;
        else if (m_nType & RIGHT)
            x = W - 3;
        if (m_nType & TOP)
            y = -3;
        else if (m_nType & BOTTOM)
            y = H - 3;
        if (m_nType == LEFT || m_nType == RIGHT)
            y = int((H - 12) / 2.0 + 3);
        else if (m_nType == TOP || m_nType == BOTTOM)
            x = int((W - 12) / 2.0 + 3);
        r = QRect(x, y, 6, 6);
    }
    if (m_pTarget != parentWidget() && parentWidget())
        r.moveTopLeft(parentWidget()->mapFromGlobal(m_pTarget->mapToGlobal(r.topLeft())));
    setGeometry(r);
}

QRect UlvoResizeRegion::DragRect(const QRect& start, const QPoint& delta, int type, const QSize& minimum)
{
    QPoint topLeft = start.topLeft();
    QPoint bottomRight = start.bottomRight();
    const int w = start.width();
    const int h = start.height();
    if (type & LEFT)
        topLeft.rx() += qMin(delta.x(), w - minimum.width());
    else if (type & RIGHT)
        bottomRight.rx() += qMax(delta.x(), minimum.width() - w);
    if (type & TOP)
        topLeft.ry() += qMin(delta.y(), h - minimum.height());
    else if (type & BOTTOM)
        bottomRight.ry() += qMax(delta.y(), minimum.height() - h);
    return QRect(topLeft, bottomRight);
}

void UlvoResizeRegion::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->globalPos();
    if (m_pTarget)
        m_startGeometry = m_pTarget->geometry();
}

void UlvoResizeRegion::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton || m_startGeometry.isNull() || !m_pTarget)
        return;
    emit SigDragForResize(
        DragRect(m_startGeometry, event->globalPos() - m_pressPos, m_nType, m_pTarget->minimumSize()));
}

void UlvoResizeRegion::mouseReleaseEvent(QMouseEvent*)
{
    m_startGeometry = QRect();
}

void UlvoResizeRegion::paintEvent(QPaintEvent*)
{
    DrawStyledBackground(this);
}
