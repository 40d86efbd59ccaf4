// A drag move over a 100-cell layout carrying four doors and six cameras (their placement
// found and the cells marked, as every drag move does), and one step of the custom
// window's rubber band across half of a 100-cell layout (the cells it touches grown to
// whole cells and marked). Each beside a plain loop over the same 100 rectangles that
// tests them against the same area and marks them. Printed: microseconds per move, the
// plain loop's, and the ratio. Nothing is asserted.
#include "BenchTiming.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include <QApplication>
#include <QVector>
#include <cstdio>

namespace {
// The plain reference: every cell tested against the area, the area grown by what it
// touches until it no longer changes, each cell marked or not.
int PlainPass(const QVector<QRect>& cells, QRect area, QVector<bool>& marks)
{
    bool grown = true;
    while (grown) {
        grown = false;
        for (const QRect& cell : cells) {
            if (cell.intersects(area) && !area.contains(cell)) {
                area = area.united(cell);
                grown = true;
            }
        }
    }
    int marked = 0;
    for (int i = 0; i < cells.size(); ++i) {
        marks[i] = cells[i].intersects(area);
        marked += marks[i] ? 1 : 0;
    }
    return marked;
}

void Print(const char* what, double ours, double plain)
{
    std::printf("%-34s %9.2f us   plain %8.2f us   ratio %6.2f\n", what, ours / 1000.0, plain / 1000.0, ours / plain);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LayoutEditStatusInfo status(nullptr, 0);
    status.GetLayout().type = 100;

    DragDropLayoutDisplayWidget grid(nullptr, nullptr, &status);
    grid.resize(1600, 900);
    grid.UpdateLayoutAndText();
    QVector<QRect> cells;
    for (int i = 0; i < grid.GetCellsInUse(); ++i)
        cells.append(grid.GetCell(i)->geometry());
    QVector<bool> marks(cells.size());

    QList<QPair<int, int>> items;
    for (int i = 0; i < 4; ++i)
        items.append(qMakePair(2, 0));
    for (int i = 0; i < 6; ++i)
        items.append(qMakePair(0, 0));
    int target = 0;
    const double move = BestNsPerCall(7, 200, [&] {
        grid.HighlightDropCells(grid.GetDropPlacements(target, items, false));
        target = (target + 7) % 100;
    });
    int sink = 0;
    const QRect quarter(0, 0, 800, 450);
    const double plainMove = BestNsPerCall(7, 200, [&] {
        // The same cells tested once per dragged item, as a placement search at least does.
        for (int i = 0; i < items.size(); ++i)
            sink += PlainPass(cells, quarter.translated((i % 2) * 400, 0), marks);
    });
    Print("drag move, type 100, four doors", move, plainMove);

    CustomizeLayoutDisplayWidget custom(nullptr, nullptr, &status);
    custom.resize(1600, 900);
    custom.show();
    custom.BeginSelection(QPoint(5, 5));
    int x = 400;
    const double band = BestNsPerCall(7, 200, [&] {
        custom.SelectCellsInRect(QPoint(x, 450));
        x = x == 400 ? 800 : 400;
    });
    const double plainBand = BestNsPerCall(7, 200, [&] { sink += PlainPass(cells, QRect(5, 5, 795, 445), marks); });
    Print("custom rubber band, type 100", band, plainBand);
    return sink == -1 ? 1 : 0;
}
