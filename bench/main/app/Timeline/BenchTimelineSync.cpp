#include "BenchTimelineSync.h"

#include "BenchFramePattern.h"
#include "BenchInputs.h"
#include "BenchTimelineDay.h"
#include "BenchTimelineSeek.h"
#include "BenchStats.h"
#include "gui/Button/UlvoBaseButton.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace BenchTimelineDay;

namespace {
constexpr int kSampleMs = 50;

struct Spread
{
    std::vector<double> cells;  // per sample: max - min over the 16 cells, ms
    std::vector<double> self;   // per sample: max - min over 16 reads of cell 0, ms
    std::vector<double> behind; // per sample: how far the last cell is behind the shared clock, ms
    int skipped = 0;            // samples with a cell showing nothing readable
    // Media advanced per wall time over the sampling, as a share of the asked speed, of the
    // slowest cell: below 1 when a cell's decoding does not keep up.
    double slowestPace = 0;
    int slowestCell = 0;
};

// Media time of a cell's shown picture in ms from the start of cell 0's recording; the
// recordings of cell i start i seconds later.
double MediaMs(int cell, int frame)
{
    return (RecordingStart(cell, 0) - RecordingStart(0, 0)) * 1000.0 + frame * 1000.0 / kFps;
}

// Where the shared play clock says the cells should be now, in ms from the start of cell
// 0's recording, at the given speed.
double ClockMs(TimelineWidget& window, int speed)
{
    TimeSourceRecord& clock = window.GetPlayClock();
    QMutexLocker lock(&clock.mutex);
    return double(clock.anchorPosMs - qint64(RecordingStart(0, 0)) * 1000) +
           double(GetCurrentMSecs() - clock.anchorWallMs) * speed;
}

Spread Sample(TimelineWidget& window, int seconds, int speed)
{
    Spread s;
    QElapsedTimer run;
    run.start();
    std::vector<double> media(kCells, 0), firstMedia;
    double firstWall = 0, lastWall = 0;
    std::vector<double> lastMedia;
    while (run.elapsed() < seconds * 1000) {
        QElapsedTimer tick;
        tick.start();
        double low = 1e18, high = -1e18;
        bool readable = !window.IsBusy();
        const double wall = run.nsecsElapsed() / 1e6;
        for (int cell = 0; cell < kCells && readable; ++cell) {
            const int frame = BenchFramePattern::ShownFrame(window.GetView(cell)->GetPlayer());
            readable = frame >= 0;
            media[size_t(cell)] = MediaMs(cell, frame);
            low = std::min(low, media[size_t(cell)]);
            high = std::max(high, media[size_t(cell)]);
        }
        double selfLow = 1e18, selfHigh = -1e18;
        for (int read = 0; read < kCells && readable; ++read) {
            const int frame = BenchFramePattern::ShownFrame(window.GetView(0)->GetPlayer());
            readable = frame >= 0;
            selfLow = std::min(selfLow, MediaMs(0, frame));
            selfHigh = std::max(selfHigh, MediaMs(0, frame));
        }
        if (readable) {
            if (firstMedia.empty()) {
                firstMedia = media;
                firstWall = wall;
            }
            lastMedia = media;
            lastWall = wall;
            s.behind.push_back(ClockMs(window, speed) - low);
            s.cells.push_back(high - low);
            s.self.push_back(selfHigh - selfLow);
        } else {
            ++s.skipped;
        }
        while (tick.elapsed() < kSampleMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, kSampleMs - int(tick.elapsed()));
    }
    if (!firstMedia.empty() && lastWall > firstWall) {
        s.slowestPace = 1e18;
        for (int cell = 0; cell < kCells; ++cell) {
            const double pace = (lastMedia[size_t(cell)] - firstMedia[size_t(cell)]) / ((lastWall - firstWall) * speed);
            if (pace < s.slowestPace) {
                s.slowestPace = pace;
                s.slowestCell = cell;
            }
        }
    }
    return s;
}

void ReportSync(const char* rate, const Spread& s, double frameMs)
{
    const double worst = MaxOf(s.cells);
    std::printf("  %s: spread of the 16 cells median %.1f ms, max %.1f ms over %d samples%s\n", rate, Median(s.cells),
                worst, int(s.cells.size()),
                s.skipped ? qPrintable(QStringLiteral(" (%1 skipped: a cell showed nothing)").arg(s.skipped)) : "");
    std::printf("    the last cell behind the shared clock: median %.1f ms, max %.1f ms; the slowest cell (%d) "
                "played at %.2f of the asked speed\n",
                Median(s.behind), MaxOf(s.behind), s.slowestCell, s.slowestPace);
    std::printf("    reference: cell 0 read 16 times median %.1f ms, max %.1f ms; frame interval %.1f ms\n",
                Median(s.self), MaxOf(s.self), frameMs);
    std::printf("    ratio of the median spread to the frame interval %.2f, of the max %.2f (goal: spread at most "
                "40 ms)\n",
                Median(s.cells) / frameMs, worst / frameMs);
}
} // namespace

void RunSyncBench(TimelineWidget& window, int seconds)
{
    // Start from a common place well inside every cell's recording; at 4x the samples
    // must still end inside the last cell's recording.
    seconds = std::max(1, std::min(seconds, (kLength - 40) / 5 - 2));
    const int time = RecordingStart(0, 0) + 20;
    window.SetGotoTime(time);
    QElapsedTimer clock;
    clock.start();
    window.GetGoButton()->click();
    if (WaitForNewPictures(window, ExpectedFrames(time, 0), clock, 15000).contains(-1)) {
        std::printf("sync spread: not every cell showed the place the window went to\n");
        return;
    }
    std::printf("sync spread in sync mode, 16 cells, sampled every %d ms for %d s\n", kSampleMs, seconds);
    Spin(1000);
    const Spread normal = Sample(window, seconds, 1);
    ReportSync("1x", normal, 1000.0 / kFps);

    PlaybackWidget* controls = window.GetPlayControls();
    controls->GetButton(PlaybackWidget::FastRate)->click();
    controls->GetButton(PlaybackWidget::FastRate)->click();
    Spin(1000);
    const Spread fast = Sample(window, seconds, 4);
    ReportSync(qPrintable(QStringLiteral("4x (rate level %1)").arg(window.GetRateLevel())), fast, 1000.0 / kFps);
    controls->GetButton(PlaybackWidget::SlowRate)->click();
    controls->GetButton(PlaybackWidget::SlowRate)->click();
}
