#pragma once
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <vector>

// Grows the component that starts with cells (the seed, already marked) breadth-first,
// with an explicit list rather than recursion: each neighbour up to reach x step cells
// away in either direction (stepping by step), inside width x height, is offered to
// join, which marks and accepts it (1), refuses it (0) or stops the whole fill (-1).
// False when the fill was stopped.
template <typename Join>
bool GrowComponent(std::vector<QPoint>& cells, int width, int height, int reach, int step, Join&& join)
{
    for (size_t i = 0; i < cells.size(); ++i) {
        const QPoint cell = cells[i];
        for (int dy = -reach * step; dy <= reach * step; dy += step) {
            for (int dx = -reach * step; dx <= reach * step; dx += step) {
                const int nx = cell.x() + dx;
                const int ny = cell.y() + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width || ny >= height)
                    continue;
                const int joined = join(nx, ny);
                if (joined < 0)
                    return false;
                if (joined > 0)
                    cells.emplace_back(nx, ny);
            }
        }
    }
    return true;
}

// The box of a component as the detectors report it: from the seed's cell it grows to
// every cell and one cell beyond on the right and at the bottom.
inline QRect BoxReachingBeyond(const std::vector<QPoint>& cells)
{
    QRect box(cells.front(), QSize(1, 1));
    for (const QPoint& c : cells) {
        box.setLeft(std::min(box.left(), c.x()));
        box.setTop(std::min(box.top(), c.y()));
        box.setRight(std::max(box.right(), c.x() + 1));
        box.setBottom(std::max(box.bottom(), c.y() + 1));
    }
    return box;
}
