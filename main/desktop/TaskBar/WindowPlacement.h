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

// The first of candidate, candidate + (30, 30), ... that none of `taken` occupies.
QPoint FirstFreeStep(const QPoint& candidate, const QList<QPoint>& taken);

// A window opened from another one is kept inside the desktop: at least 20 from the left,
// its bottom 60 above the desktop's bottom, never above 0.
QPoint KeepNearStickInside(const QPoint& pos, const QSize& size, const QSize& desktop);

} // namespace WindowPlacement
