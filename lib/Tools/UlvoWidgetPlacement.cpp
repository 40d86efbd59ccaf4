/*
 * Computes where widgets go and moves or raises them: centring, keeping them inside the screen and
 * parent, anchoring and stacking. Widgets are compared in global coordinates, and a move is
 * applied as a difference added to pos(), which works for child widgets and windows alike. The
 * anchor functions all build on GetAnchorOffset, so they agree on rounding.
 */
#include "lib/Tools/UlvoWidgetPlacement.h"

#include "lib/Tools/UlvoStaticTables.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
QPoint GlobalCentre(QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

QRect GlobalRect(QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QScreen* ScreenOf(QWidget* w)
{
    // The screen under the widget's centre wins; the fallbacks serve a centre that lies outside
    // all screens.
    if (QScreen* screen = QGuiApplication::screenAt(GlobalCentre(w)))
        return screen;
    return w->screen() ? w->screen() : QGuiApplication::primaryScreen();
}
} // namespace

QRect CenterSizeInRect(const QRect& rect, const QSize& size)
{
    // A size larger than the rectangle sticks out on both sides: width 140 in 100 starts 20 to the
    // left.
    return QRect(rect.x() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2,
                 size.width(), size.height());
}

QPoint CenterPosOver(QWidget* w, QWidget* other)
{
    if (!w || !other)
        return QPoint();
    return w->pos() + (GlobalCentre(other) - GlobalCentre(w));
}

void MoveCenteredOn(QWidget* w, QWidget* target)
{
    if (!w || !target)
        return;
    w->move(CenterPosOver(w, target));
}

QRect GetAvailableArea(QWidget* w, int margin)
{
    if (!w)
        return QRect();
    QScreen* screen = ScreenOf(w);
    QRect area = screen ? screen->availableGeometry() : QRect();
    if (QWidget* parent = w->parentWidget())
        area &= GlobalRect(parent);
    return area.adjusted(margin, margin, -margin, -margin);
}

void MoveIntoAvailableArea(QWidget* w, int margin)
{
    if (!w)
        return;
    const QRect r = GlobalRect(w);
    const QRect a = GetAvailableArea(w, margin);
    int dx = 0;
    int dy = 0;
    // A widget that fits needs at most one correction per axis: with an area of 0 to 99 and a
    // widget at 80 to 119, dx is -20.
    if (r.left() < a.left())
        dx += a.left() - r.left();
    if (a.right() < r.right())
        dx += a.right() - r.right();
    if (r.top() < a.top())
        dy += a.top() - r.top();
    if (a.bottom() < r.bottom())
        dy += a.bottom() - r.bottom();
    if (dx != 0 || dy != 0)
        w->move(w->pos() + QPoint(dx, dy));
}

bool ContainsGlobalPos(const QPoint& globalPos, QWidget* w)
{
    // A null point is (0, 0) and counts as no position; MapToGlobalIfWidget returns it for an
    // object that is not a widget.
    if (globalPos.isNull() || !w)
        return false;
    return GlobalRect(w).contains(globalPos);
}

QPoint MapToGlobalIfWidget(QObject* object, const QPoint& pos)
{
    QWidget* widget = qobject_cast<QWidget*>(object);
    return widget ? widget->mapToGlobal(pos) : QPoint();
}

QPoint GetAnchorOffset(const QSize& size, int anchor)
{
    const QPointF fraction = AnchorPositions().value(anchor, QPointF(0, 0));
    // The 1 is subtracted so that the far anchors hit the last pixel inside: for 101 x 51, anchor
    // 8 gives (100, 50) and anchor 4 gives (50, 25).
    return QPoint(int((size.width() - 1) * fraction.x()), int((size.height() - 1) * fraction.y()));
}

QPoint GetAnchorPointInRect(const QRect& rect, int anchor)
{
    return rect.topLeft() + GetAnchorOffset(rect.size(), anchor);
}

QRect RectAtAnchor(const QPoint& point, int anchor, const QSize& size)
{
    return QRect(point - GetAnchorOffset(size, anchor), size);
}

int ScaleByFitCount(int unit, int space, int item, int gap)
{
    const int divisor = item + gap;
    // n items need only n - 1 gaps, so one gap is added to the space: space 320, item 100 and gap
    // 10 give 330 / 110 = 3, and unit 5 returns 15.
    return divisor == 0 ? 0 : unit * ((space + gap) / divisor);
}

void RaiseInOrder(std::initializer_list<QWidget*> widgets)
{
    // The first widget's parent stands for the whole list; the list may be empty, but its widgets
    // must not be null.
    QWidget* parent = widgets.size() ? (*widgets.begin())->parentWidget() : nullptr;
    if (!parent)
        return;
    const QObjectList& children = parent->children();
    const int count = int(widgets.size());
    bool onTop = children.size() >= count;
    int index = children.size() - count;
    // Qt keeps child widgets in stacking order, topmost last, so the list is compared with the
    // tail of the children. Once onTop is false the index is not used again, which keeps it in
    // range when there are too few children.
    for (QWidget* widget : widgets) {
        if (!onTop || widget->parentWidget() != parent || children.at(index++) != widget)
            onTop = false;
    }
    if (onTop)
        return;
    // Each raise() puts its widget above the earlier ones, so the last in the list ends up on top.
    for (QWidget* widget : widgets)
        widget->raise();
}
