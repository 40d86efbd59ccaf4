#pragma once
#include <QRect>

class QWidget;

// A rectangle of the given size centred in rect (integer halves toward zero).
QRect CenterSizeInRect(const QRect& rect, const QSize& size);

// Moves w so that its centre lies on the target's centre (both in global coordinates).
void MoveCenteredOn(QWidget* w, QWidget* target);

// Moves w by the least amount that keeps it inside the available screen area, limited
// to its parent's rectangle, inset by margin pixels.
void MoveIntoAvailableArea(QWidget* w, int margin);
