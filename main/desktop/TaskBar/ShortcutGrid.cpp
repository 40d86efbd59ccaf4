/*
 * Works out, in plain integer arithmetic, which cell a point falls in, how many cells an area
 * holds and what a drop on an icon does.
 */
#include "main/desktop/TaskBar/ShortcutGrid.h"

namespace ShortcutGrid {

int IndexAt(const QPoint& point, int areaHeight)
{
    const int column = (point.x() - kLeft) / kCellWidth;
    const int row = (point.y() - kTop) / kCellHeight;
    // With a height of 1000 a column has 991 / 116 = 8 rows, so the point (300, 250), in column 2
    // and row 2, gives 8 * 2 + 2 = 18.
    return ((areaHeight - kTop) / kCellHeight) * column + row;
}

int CellsIn(const QSize& area)
{
    // The grid's margins: kLeft and kTop, and as much on the right.
    const int columns = (area.width() - 2 * kLeft) / kCellWidth;
    const int rows = (area.height() - kTop) / kCellHeight;
    // Both are tested, as two negative counts would multiply to a positive one.
    return columns > 0 && rows > 0 ? columns * rows : 0;
}

QRect MergeZone(const QRect& item)
{
    return QRect(item.left(), item.top() + 16, item.width(), item.height() - 48);
}

DropAction ActionAt(int dragged, int over, int count, const QRect& r, const QPoint& point)
{
    DropAction action;
    if (over == dragged || over < 0 || over > count)
        return action;
    if (over == count) {
        action.kind = DropAction::Move;
        action.target = count - 1;
        return action;
    }
    const QRect top(r.left(), r.top(), r.width(), 16);
    const QRect bottom(r.left(), r.bottom() - 32, r.width(), 32);
    if (top.contains(point)) {
        action.kind = DropAction::Move;
        // Targets count with the dragged icon taken out: from 2 over 5, the top strip gives 4 and
        // the bottom strip 5; from 5 over 2 they give 2 and 3.
        action.target = dragged < over ? over - 1 : over;
    } else if (bottom.contains(point)) {
        action.kind = DropAction::Move;
        action.target = dragged < over ? over : over + 1;
    } else if (MergeZone(r).contains(point)) {
        action.kind = DropAction::Merge;
        action.target = over;
    }
    return action;
}

} // namespace ShortcutGrid
