// The weekly schedule picker's costs, each beside a reference measured in the same run:
//  1. 10,000 pointer moves over the cells (hover feedback: one overlay moved, no cell
//     repaint) beside a plain widget whose move handler only stores the position;
//  2. 1,000 paints of the picker beside UlvoScheduleDelegate::Paint of the same schedule
//     into an image of the same size.
// Goal: each ratio at most 1.5.
#include "BenchGuiRun.h"
#include "BenchStats.h"
#include "gui/Grid/UlvoScheduleDelegate.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "resources/Camera/UlvoCameraResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <vector>

namespace {
class PlainWidget : public QWidget
{
public:
    QPoint last;

protected:
    void mouseMoveEvent(QMouseEvent* event) override { last = event->pos(); }
};

// A route over every cell and label, day by day.
std::vector<QPoint> Route(int count)
{
    std::vector<QPoint> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int column = i % 50;
        const int row = (i / 50) % 8;
        points.emplace_back(column == 0 ? 20 : 47 + 12 * (column - 1), row == 0 ? 12 : 37 + 25 * (row - 1));
    }
    return points;
}

double TimeMoves(QWidget* widget, const std::vector<QPoint>& route)
{
    QElapsedTimer timer;
    timer.start();
    for (const QPoint& p : route) {
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    return timer.nsecsElapsed() / 1e6;
}

QString Schedule()
{
    QString text;
    for (int i = 0; i < SchedulePicker::CELLS; ++i)
        text += QString::number((i / 7) % 5);
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    PrepareGuiBenchRun(scratch);
    QApplication app(argc, argv);
    InitCameraResources();
    const int moves = 10000;
    const int paints = 1000;
    const int rounds = 5;
    const QString schedule = Schedule();

    SchedulePicker picker(nullptr);
    picker.SetScheduleString(schedule);
    picker.SlotSelectorChange(2);
    picker.resize(618, 201);
    picker.show();
    PlainWidget plain;
    plain.setMouseTracking(true);
    plain.resize(618, 201);
    plain.show();
    QApplication::processEvents();
    const std::vector<QPoint> route = Route(moves);

    std::vector<double> oursMoves, plainMoves, oursPaints, plainPaints;
    QImage image(618, 201, QImage::Format_ARGB32_Premultiplied);
    UlvoScheduleDelegate delegate;
    for (int round = 0; round < rounds; ++round) {
        oursMoves.push_back(TimeMoves(&picker, route));
        plainMoves.push_back(TimeMoves(&plain, route));
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < paints; ++i)
            picker.render(&image);
        oursPaints.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        for (int i = 0; i < paints; ++i) {
            QPainter painter(&image);
            delegate.Paint(&painter, QPoint(0, 0), schedule);
        }
        plainPaints.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double moveOurs = Median(oursMoves), movePlain = Median(plainMoves);
    const double paintOurs = Median(oursPaints), paintPlain = Median(plainPaints);
    std::printf("%-36s %10.2f ms   reference %10.2f ms   ratio %.2f\n", "10,000 pointer moves (plain widget)", moveOurs,
                movePlain, moveOurs / movePlain);
    std::printf("%-36s %10.2f ms   reference %10.2f ms   ratio %.2f\n", "1,000 paints (schedule delegate)", paintOurs,
                paintPlain, paintOurs / paintPlain);
    std::printf("median of %d rounds; ratio = our time / reference time; goal 1.5\n", rounds);
    return 0;
}
