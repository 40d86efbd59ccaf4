/*
 * Converts between widget and global coordinates for mouse handling.
 */
#include "gui/Widget/UlvoGlobalPoint.h"

#include <QMouseEvent>
#include <QWidget>

QPoint MapEventPosToGlobal(QObject* target, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || !event)
        return QPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return widget->mapToGlobal(static_cast<QMouseEvent*>(event)->pos());
    default:
        // The null point equals the real position (0, 0), so callers cannot tell them apart.
        return QPoint();
    }
}

bool IsGlobalPointInWidget(const QPoint& globalPos, const QWidget* widget)
{
    if (!widget)
        return false;
    // Hidden or covered widgets count too; only the rectangle is tested.
    return widget->rect().contains(widget->mapFromGlobal(globalPos));
}
