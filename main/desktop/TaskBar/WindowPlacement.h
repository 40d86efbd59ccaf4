#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the desktop puts a window it opens; plain geometry, in the coordinates of the
// desktop area (the windows' parent).
namespace WindowPlacement {

// The cascade: the position for a window of `size` at the next cascade position `next`
// on a desktop of `desktop`; `next` moves on for the following window.
QPoint Cascade(QPoint& next, const QSize& size, const QSize& desktop);

// A remembered geometry made fit: -1 width or height becomes the window's own, and the
// rectangle is moved right of 0 and left of the desktop's right edge (its top is kept).
QRect FitRemembered(QRect remembered, const QSize& windowSize, const QSize& desktop);

// A window opened from another one is kept inside the desktop: at least 20 from the left,
// its bottom 60 above the desktop's bottom, never above 0.
QPoint KeepNearStickInside(const QPoint& pos, const QSize& size, const QSize& desktop);

// Where a window of `size` opened from another one goes: the candidate kept inside the
// desktop, or the first step of (30, 30) from there (kept inside too) that none of `taken`
// occupies; when the desktop's edge folds every step forward back onto a taken place, the
// steps go up and left instead.
QPoint FirstFreeInside(const QPoint& candidate, const QList<QPoint>& taken, const QSize& size, const QSize& desktop);

} // namespace WindowPlacement
