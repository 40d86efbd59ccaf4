#pragma once
#include <QPoint>

class QEvent;
class QObject;
class QWidget;

// The global position of a mouse event delivered to `target`: the event's position mapped
// through the target widget. The null point when the target is no widget or the event
// carries no mouse position.
QPoint MapEventPosToGlobal(QObject* target, QEvent* event);

// True when the global point lies inside the widget's rectangle; false for a null widget.
bool IsGlobalPointInWidget(const QPoint& globalPos, const QWidget* widget);
