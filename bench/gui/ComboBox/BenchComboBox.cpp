// Filling the time field with every second of a day ("H:I:S", 86,400 items) and the
// quarter-hour pair rebuilding its end list, beside plain QComboBox::addItem of the same
// texts and values in the same run. Prints items per second (best of several rounds) and
// the ratio, our time over plain.
#include "gui/ComboBox/UlvoTimeField.h"
#include "resources/gui/UlvoGuiResources.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRounds = 3;

double BestSeconds(const std::function<void()>& run)
{
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

void Report(const char* what, int items, double ours, double plain)
{
    std::printf("%-36s %12.0f items/s   plain QComboBox %12.0f items/s   ratio %.2f\n", what, items / ours,
                items / plain, ours / plain);
}

void PlainDay(QComboBox* box, int step)
{
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; m += step)
            for (int s = 0; s < 60; ++s)
                box->addItem(QStringLiteral("%1:%2:%3")
                                 .arg(h, 2, 10, QLatin1Char('0'))
                                 .arg(m, 2, 10, QLatin1Char('0'))
                                 .arg(s, 2, 10, QLatin1Char('0')),
                             h * 3600 + m * 60 + s);
}
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitGuiResources();
    std::printf("ratio = our time / plain Qt time (below 1 is faster)\n");
    long long sink = 0;

    const double ours = BestSeconds([&] {
        UlvoTimeField field(nullptr);
        field.SetTimeFormat("H:I:S");
        sink += field.count();
    });
    const double plain = BestSeconds([&] {
        QComboBox box;
        PlainDay(&box, 1);
        sink += box.count();
    });
    Report("time field H:I:S (86,400 items)", 86400, ours, plain);

    // The end field of a pair rebuilds on every change of the start field.
    UlvoPairTimeField from(nullptr);
    UlvoPairTimeField to(nullptr);
    UlvoPairTimeField::MakeTimePair(&from, &to);
    const double pair = BestSeconds([&] {
        for (int i = 0; i < 96; ++i)
            from.setCurrentIndex(i);
        sink += to.count();
    });
    const double plainPair = BestSeconds([&] {
        QComboBox box;
        for (int i = 0; i < 96; ++i) {
            box.clear();
            for (int q = i + 1; q < 96; ++q)
                box.addItem(QStringLiteral("%1:%2")
                                .arg(q / 4, 2, 10, QLatin1Char('0'))
                                .arg(q % 4 * 15, 2, 10, QLatin1Char('0')),
                            q * 900);
        }
        sink += box.count();
    });
    Report("pair end list rebuilt 96 times", 96 * 96 / 2, pair, plainPair);
    return sink == 42 ? 1 : 0;
}
