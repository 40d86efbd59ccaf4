// The memory monitor: its formats, the first sample at once, restarts, statistics and the
// chart's grid and sliding window, read back from painted pixels.
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "main/misc/Debug/Window/MemoryMonitor.h"
#include "main/misc/Debug/Window/DebugOptions.h"

#include <QLabel>
#include <QtTest>

namespace {
// Being qint64, it makes every product such as 500 * kMb a 64-bit byte count.
const qint64 kMb = 1048576;

// A fixed time makes elapsed values depend only on the seconds added, not on the clock.
QDateTime Start()
{
    return QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0));
}

// Grabbing runs the paint code without showing the widget. The grid rows and first visible sample
// are read after a paint, and pixel positions equal widget coordinates only at a device pixel
// ratio of 1.
QImage Paint(MemoryUsageChart* chart)
{
    return chart->grab().toImage();
}
} // namespace

class TestMemoryMonitor : public QObject
{
    Q_OBJECT
private slots:
    void Formats_data();
    void Formats();
    void EnablingSamplesAtOnce();
    void IntervalRestartsOnlyWhileRunning();
    void StatisticsCoverEverySample();
    void GridFollowsTheMaximum_data();
    void GridFollowsTheMaximum();
    void SlidingWindowScalesToItsSamples();
    void HoverMarksTheNearestSample();
};

void TestMemoryMonitor::Formats_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << FormatElapsedTime(0) << "00:00";
    QTest::newRow("under an hour") << FormatElapsedTime(3599) << "59:59";
    QTest::newRow("hours") << FormatElapsedTime(3725) << "01:02:05";
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The hours field appears only from 3600
    // seconds on.
    QTest::newRow("days") << FormatElapsedTime(90061) << "1 Days 01:01:01";
    QTest::newRow("bytes") << FormatMemorySize(1000) << "1000 Bytes";
    QTest::newRow("kilobytes") << FormatMemorySize(1536) << "1.5 KB";
    // 123456789 / 1048576 is 117.7376, rounded to three decimals; 1536 / 1024 shows as 1.5, so
    // trailing zeros are dropped.
    QTest::newRow("megabytes") << FormatMemorySize(123456789) << "117.738 MB";
}

void TestMemoryMonitor::Formats()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void TestMemoryMonitor::EnablingSamplesAtOnce()
{
    MemoryMonitor monitor(nullptr);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(monitor.GetValueLabel(row)->text(), QStringLiteral("--"));
    monitor.GetEnableBox()->setChecked(true);
    QVERIFY(monitor.IsRunning());
    // No events have run since the box was checked, so the sample was taken inside the toggle, not
    // by a later timer tick.
    QCOMPARE(monitor.GetSamples().size(), 1);
    QVERIFY(monitor.GetSamples()[0].mb > 0);
    QCOMPARE(monitor.GetValueLabel(0)->text(), QStringLiteral("00:00"));
    // Zero growth less the store's own memory.
    const QString diff = monitor.GetValueLabel(4)->text();
    // The figure in brackets is the plain growth, exactly zero with a single sample. The one
    // before it also subtracts the store's memory and so is negative.
    QVERIFY2(diff.startsWith(QLatin1Char('-')) && diff.endsWith(QStringLiteral("(Include memory monitor: 0.000000)")),
             qPrintable(diff));
    // Stopping keeps what was collected, so the chart and figures can still be read.
    monitor.GetEnableBox()->setChecked(false);
    QVERIFY(!monitor.IsRunning());
    QCOMPARE(monitor.GetSamples().size(), 1);
}

void TestMemoryMonitor::IntervalRestartsOnlyWhileRunning()
{
    MemoryMonitor monitor(nullptr);
    monitor.AddSample(10 * kMb, Start());
    monitor.AddSample(20 * kMb, Start().addSecs(1));
    // While stopped, a new interval must not discard the two samples.
    monitor.GetIntervalCombo()->setCurrentIndex(2);
    QCOMPARE(monitor.GetSamples().size(), 2);
    QVERIFY(!monitor.IsRunning());

    monitor.GetEnableBox()->setChecked(true);
    monitor.AddSample(30 * kMb);
    // Enabling dropped the two earlier samples and took one at once, and the line above added
    // another. Had the old ones been kept, there would be four.
    QCOMPARE(monitor.GetSamples().size(), 2);
    // The index differs from the 2 set earlier, so the change is signalled. The restart clears the
    // list and samples at once, which leaves one.
    monitor.GetIntervalCombo()->setCurrentIndex(0);
    QCOMPARE(monitor.GetSamples().size(), 1);
    QVERIFY(monitor.IsRunning());
}

void TestMemoryMonitor::StatisticsCoverEverySample()
{
    MemoryMonitor monitor(nullptr);
    monitor.AddSample(40 * kMb, Start());
    monitor.AddSample(70 * kMb, Start().addSecs(3000));
    monitor.AddSample(70 * kMb, Start().addSecs(3600));
    // The last sample is neither the highest nor the first, so current, maximum and growth all
    // differ: 50, 70 and 50 - 40 = 10. The elapsed time is 3725 seconds.
    monitor.AddSample(50 * kMb, Start().addSecs(3725));
    QCOMPARE(monitor.GetValueLabel(0)->text(), QStringLiteral("01:02:05"));
    QCOMPARE(monitor.GetValueLabel(1)->text(), QStringLiteral("50"));
    QCOMPARE(monitor.GetValueLabel(2)->text(), QStringLiteral("70"));
    // (40 + 70 + 70 + 50) / 4: each sample counts once, however uneven the gaps between them.
    QCOMPARE(monitor.GetValueLabel(3)->text(), QStringLiteral("57.5"));
    QVERIFY(monitor.GetValueLabel(4)->text().endsWith(QStringLiteral("(Include memory monitor: 10.000000)")));
}

void TestMemoryMonitor::GridFollowsTheMaximum_data()
{
    QTest::addColumn<int>("maximumMb");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("darkLine");
    // The row counts fit the maximum divided by 10, rounded down, plus 2. 75 gives 9 rows up to 90
    // MB, below the dark line at 100; 95 gives 11 rows up to 110 MB, which includes it.
    QTest::newRow("75 MB") << 75 << 9 << false;
    QTest::newRow("95 MB") << 95 << 11 << true;
}

void TestMemoryMonitor::GridFollowsTheMaximum()
{
    QFETCH(int, maximumMb);
    QFETCH(int, rows);
    QFETCH(bool, darkLine);
    MemoryMonitor monitor(nullptr);
    MemoryUsageChart* chart = monitor.GetChart();
    monitor.AddSample(maximumMb * kMb, Start());
    monitor.AddSample(20 * kMb, Start().addSecs(1));
    const QImage image = Paint(chart);
    QCOMPARE(chart->GetGridRows(), rows);
    const QColor light(QStringLiteral("#D4D4D4"));
    const QColor dark(QStringLiteral("#A0A0A0"));
    // The lines above the curve's peak, sampled away from the vertical lines and the labels.
    const int x = chart->width() * 3 / 4 + 7;
    int darkLines = 0;
    for (int i = 0; i < rows; ++i) {
        // Row 0 is the top edge of the 300 pixel chart. For 95 MB, row 1 is at y = 27 and stands
        // for 100 MB; row 2 stands for 90 MB, below the peak, and ends the loop.
        const int y = i * 300 / rows;
        const int mb = (rows - i) * 10;
        if (mb <= maximumMb)
            break;
        const QColor pixel = image.pixelColor(x, y);
        QVERIFY2(pixel == light || pixel == dark, qPrintable(QStringLiteral("%1 MB: %2").arg(mb).arg(pixel.name())));
        if (pixel == dark) {
            QCOMPARE(mb, 100);
            ++darkLines;
        }
    }
    // The loop only rejects a dark line in the wrong place; this count also catches one that is
    // missing.
    QCOMPARE(darkLines, darkLine ? 1 : 0);
    // Between two lines the background shows.
    QCOMPARE(image.pixelColor(x, 300 / rows / 2), QColor(QStringLiteral("#EEEEEE")));
}

void TestMemoryMonitor::SlidingWindowScalesToItsSamples()
{
    MemoryMonitor monitor(nullptr);
    MemoryUsageChart* chart = monitor.GetChart();
    // The peak comes first, so it sets the scale of the full view but falls outside the sliding
    // window.
    monitor.AddSample(500 * kMb, Start());
    for (int s = 1; s < 60; ++s)
        monitor.AddSample(50 * kMb, Start().addSecs(s));
    Paint(chart);
    QCOMPARE(chart->GetGridRows(), 52);
    monitor.GetSlidingWindow()->setChecked(true);
    QCOMPARE(monitor.GetWindowCombo()->currentData(Qt::UserRole).toInt(), 30);
    Paint(chart);
    // The last sample is at second 59 and the window spans 30 seconds with both ends included:
    // seconds 29 to 59, 31 samples.
    QCOMPARE(monitor.GetSamples().size() - chart->GetFirstVisible(), 31);
    // Only the 50 MB samples are in view now, so the grid shrinks from 52 rows to 7.
    QCOMPARE(chart->GetGridRows(), 7);
}

void TestMemoryMonitor::HoverMarksTheNearestSample()
{
    MemoryMonitor monitor(nullptr);
    MemoryUsageChart* chart = monitor.GetChart();
    monitor.AddSample(10 * kMb, Start());
    monitor.AddSample(60 * kMb, Start().addSecs(1));
    monitor.AddSample(10 * kMb, Start().addSecs(2));
    Paint(chart);
    // The middle sample sits at half the width, 60 of the grid's 80 MB up.
    const QPoint peak(chart->width() / 2, chart->height() - 60 * chart->height() / 80);
    QVERIFY(Paint(chart).pixelColor(peak) != QColor(Qt::black));
    // The pointer is 10 pixels beside the sample and well above it, so the mark has to snap to the
    // sample nearest in x.
    QMouseEvent move(QEvent::MouseMove, QPointF(peak.x() - 10, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    QCOMPARE(Paint(chart).pixelColor(peak), QColor(Qt::black));
    // Leaving the chart must clear the mark, or the last hovered sample would stay black.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(chart, &leave);
    QVERIFY(Paint(chart).pixelColor(peak) != QColor(Qt::black));
}

QObject* NewTestMemoryMonitor()
{
    return new TestMemoryMonitor;
}

#include "TestMemoryMonitor.moc"
