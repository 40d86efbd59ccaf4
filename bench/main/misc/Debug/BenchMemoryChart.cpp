// The memory chart with a day of samples at the shortest interval (86,400): one paint of
// the chart (scale scan, grid, filled curve) against, as the reference in the same run,
// a plain anti-aliased QPainter polyline of the same points on an image of the same size.
// Prints milliseconds per paint (best of several rounds) and the ratio, chart over polyline.
#include "main/misc/Debug/Window/MemoryMonitor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {
constexpr int kSamples = 86400;
constexpr int kRounds = 5;
constexpr qint64 kMb = 1048576;

double BestMs(const std::function<void()>& paint)
{
    double best = 1e18;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        paint();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}
} // namespace

void RunLogFloodBench();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MemoryMonitor monitor(nullptr);
    const QDateTime start = QDateTime::currentDateTime();
    QVector<float> mb;
    mb.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const float value = 120.0f + 40.0f * std::sin(i / 900.0f) + (i % 97) * 0.05f;
        mb.append(value);
        monitor.AddSample(qint64(double(value) * kMb), start.addSecs(i));
    }
    MemoryUsageChart* chart = monitor.GetChart();
    chart->resize(1000, 300);
    QImage target(chart->size(), QImage::Format_ARGB32_Premultiplied);

    const double chartMs = BestMs([&] { chart->render(&target); });

    const double w = chart->width();
    const double h = chart->height();
    const double step = w / (kSamples - 1);
    const double scale = h / 200.0;
    const double referenceMs = BestMs([&] {
        QPolygonF curve;
        curve.reserve(kSamples);
        for (int i = 0; i < kSamples; ++i)
            curve << QPointF(i * step, h - mb[i] * scale);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(45, 163, 255), 2));
        painter.drawPolyline(curve);
    });

    std::printf("memory chart, %d samples: %.2f ms per paint; plain polyline: %.2f ms; ratio %.2f\n", kSamples, chartMs,
                referenceMs, chartMs / referenceMs);
    RunLogFloodBench();
    return 0;
}
