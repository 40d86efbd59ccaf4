#include "main/desktop/TaskBar/WindowPlacement.h"

#include <QtGlobal>

namespace WindowPlacement {

namespace {
constexpr int kStart = 10;
constexpr int kStep = 30;
} // namespace

QPoint Cascade(QPoint& next, const QSize& size, const QSize& desktop)
{
    const int right = next.x() + size.width();
    const int bottom = next.y() + size.height();
    if (right > desktop.width() && bottom > desktop.height()) {
        next = QPoint(kStart, kStart);
    } else if (bottom > desktop.height()) {
        next.setX(next.x() + kStep);
        next.setY(kStart);
    } else if (right > desktop.width()) {
        next.setX(kStart);
    }
    const QPoint pos = next;
    next += QPoint(kStep, kStep);
    return pos;
}

QRect FitRemembered(QRect r, const QSize& windowSize, const QSize& desktop)
{
    if (r.width() == -1)
        r.setWidth(windowSize.width());
    if (r.height() == -1)
        r.setHeight(windowSize.height());
    if (r.left() < 0)
        r.moveLeft(0);
    if (r.x() + r.width() > desktop.width())
        r.moveLeft(desktop.width() - r.width());
    return r;
}

QPoint KeepNearStickInside(const QPoint& pos, const QSize& size, const QSize& desktop)
{
    const int x = qMax(20, qMin(pos.x(), desktop.width() - size.width()));
    const int y = qMax(0, qMin(pos.y(), desktop.height() - size.height() - 60));
    return QPoint(x, y);
}

QPoint FirstFreeInside(const QPoint& candidate, const QList<QPoint>& taken, const QSize& size, const QSize& desktop)
{
    // The steps start from the place the desktop allows: from a candidate far outside it
    // every step would be pulled back onto the same spot.
    const QPoint start = KeepNearStickInside(candidate, size, desktop);
    for (int direction : {1, -1}) {
        for (int i = 0; i <= taken.size(); ++i) {
            const QPoint p = KeepNearStickInside(start + direction * i * QPoint(kStep, kStep), size, desktop);
            if (!taken.contains(p))
                return p;
        }
    }
    return start;
}

} // namespace WindowPlacement
