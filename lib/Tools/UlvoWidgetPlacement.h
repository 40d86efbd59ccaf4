#pragma once
#include <QPoint>
#include <QRect>

#include <initializer_list>

class QObject;
class QWidget;

// A rectangle of the given size centred in rect (integer halves toward zero).
QRect CenterSizeInRect(const QRect& rect, const QSize& size);

// The position w must move to so that its centre lies on other's centre.
QPoint CenterPosOver(QWidget* w, QWidget* other);

// Moves w so that its centre lies on the target's centre (both in global coordinates,
// so the two may have different parents).
void MoveCenteredOn(QWidget* w, QWidget* target);

// The available area of the screen showing w, limited to its parent's rectangle (global
// coordinates) when it has one, inset by margin on all four sides.
QRect GetAvailableArea(QWidget* w, int margin);

// Moves w by the corrections that bring each of its edges inside GetAvailableArea; a
// widget sticking out on both sides moves by the sum of both corrections.
void MoveIntoAvailableArea(QWidget* w, int margin);

// Whether the widget's rectangle at its global position holds the point; false for a
// null point.
bool ContainsGlobalPos(const QPoint& globalPos, QWidget* w);

// The point in global coordinates when object is a widget, else a null point.
QPoint MapToGlobalIfWidget(QObject* object, const QPoint& pos);

// The offset of an anchor position (0..8, row by row from the top left) inside a size:
// (trunc((w - 1) * fx), trunc((h - 1) * fy)); an unknown position is the top left.
QPoint GetAnchorOffset(const QSize& size, int anchor);
QPoint GetAnchorPointInRect(const QRect& rect, int anchor);
// The rectangle of the size whose anchor point lies on point.
QRect RectAtAnchor(const QPoint& point, int anchor, const QSize& size);

// unit * ((space + gap) / (item + gap)), integer division: a unit for each item of size
// `item` with gap `gap` that fits into `space`.
int ScaleByFitCount(int unit, int space, int item, int gap);

// Raises the widgets one after the other, as raise() on each would, unless they already lie
// in that order above all their siblings. Raising a widget that is not the topmost one
// invalidates its area, and even a topmost one is restacked and told so, so raising on
// every relayout or stop would repaint and restack although the order never changes.
void RaiseInOrder(std::initializer_list<QWidget*> widgets);
