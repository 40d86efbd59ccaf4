#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// The desktop's shortcut grid: column-major, 136 x 116 cells from (10, 9) of the
// shortcut area, and where a shortcut dragged over it goes. Plain geometry.
namespace ShortcutGrid {

constexpr int kCellWidth = 136;
constexpr int kCellHeight = 116;
constexpr int kLeft = 10;
constexpr int kTop = 9;

// The layout index under a point of the desktop; not limited to the icons that exist.
int IndexAt(const QPoint& point, int areaHeight);

// The icons a shortcut area of that size shows whole: its full columns of full cells.
int CellsIn(const QSize& area);

// The part of an icon a drop over it merges into (a new group or the group it is).
QRect MergeZone(const QRect& item);

// What a drag of the icon at `dragged` does when it rests over `point` (item `over` =
// IndexAt(point), whose geometry is `overRect`) among `count` icons.
struct DropAction
{
    enum Kind { None, Move, Merge } kind = None;
    int target = -1; // Move: the new index; Merge: the icon merged into
};
DropAction ActionAt(int dragged, int over, int count, const QRect& overRect, const QPoint& point);

} // namespace ShortcutGrid
