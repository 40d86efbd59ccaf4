#include "lib/Tools/UlvoWidgetPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect CenterSizeInRect(const QRect& rect, const QSize& size)
{
    return QRect(rect.x() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2,
                 size.width(), size.height());
}

void MoveCenteredOn(QWidget* w, QWidget* target)
{
    if (!w || !target)
        return;
    const QPoint targetCentre = target->mapToGlobal(target->rect().center());
    QPoint topLeft = targetCentre - QPoint(w->width() / 2, w->height() / 2);
    if (w->parentWidget())
        topLeft = w->parentWidget()->mapFromGlobal(topLeft);
    w->move(topLeft);
}

void MoveIntoAvailableArea(QWidget* w, int margin)
{
    if (!w)
        return;
    // The area in the coordinates w is placed in: its parent's rectangle, cut to the screen.
    QRect area;
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect screenArea = screen ? screen->availableGeometry() : QRect();
    if (QWidget* parent = w->parentWidget()) {
        area = parent->rect();
        if (screenArea.isValid())
            area &= QRect(parent->mapFromGlobal(screenArea.topLeft()), screenArea.size());
    } else {
        area = screenArea;
    }
    area.adjust(margin, margin, -margin, -margin);
    if (!area.isValid())
        return;
    QRect geom = w->geometry();
    if (geom.right() > area.right())
        geom.moveRight(area.right());
    if (geom.bottom() > area.bottom())
        geom.moveBottom(area.bottom());
    if (geom.left() < area.left())
        geom.moveLeft(area.left());
    if (geom.top() < area.top())
        geom.moveTop(area.top());
    if (geom.topLeft() != w->pos())
        w->move(geom.topLeft());
}
