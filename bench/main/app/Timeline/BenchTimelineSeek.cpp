#include "BenchTimelineSeek.h"

#include "BenchFramePattern.h"
#include "BenchInputs.h"
#include "BenchTimelineDay.h"
#include "BenchStats.h"
#include "PlainFfmpegSeek.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace BenchTimelineDay;

QVector<int> ExpectedFrames(int time, int part)
{
    QVector<int> frames;
    for (int cell = 0; cell < kCells; ++cell)
        frames.append((time - RecordingStart(cell, part)) * kFps);
    return frames;
}

QVector<double> WaitForNewPictures(TimelineWidget& window, const QVector<int>& expected, const QElapsedTimer& clock,
                                   int timeoutMs, QVector<int>* firstFrames)
{
    QVector<double> shownMs(expected.size(), -1);
    if (firstFrames)
        firstFrames->fill(-1, expected.size());
    int left = expected.size();
    while (left > 0 && clock.elapsed() < timeoutMs) {
        for (int cell = 0; cell < expected.size(); ++cell) {
            if (shownMs[cell] >= 0)
                continue;
            const int frame = BenchFramePattern::ShownFrame(window.GetView(cell)->GetPlayer());
            if (frame >= expected[cell] - kEarlierFrames && frame <= expected[cell] + kLaterFrames) {
                shownMs[cell] = clock.nsecsElapsed() / 1e6;
                if (firstFrames)
                    (*firstFrames)[cell] = frame;
                --left;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(300);
    }
    return shownMs;
}

namespace {
struct Seek
{
    int time = 0;
    int part = 0;
};

struct OurFigures
{
    std::vector<double> allCells;          // per seek: the last cell's picture
    std::vector<std::vector<double>> cell; // per cell: its latencies
    int missed = 0;                        // cells that never showed their picture
    int late = 0; // cells whose first new picture lay more than a second and a half past the target
};

struct PlainFigures
{
    std::vector<double> parallel;   // per seek: 16 threads, until the last is done
    std::vector<double> sequential; // per seek: the 16 streams one after another
    int failed = 0;
};

// One seek of the window through its go-to fields and button: the last cell's picture goes
// into f.allCells when every cell showed one. The cells' addresses are kept in urls for the
// plain side.
void SeekWindowOnce(TimelineWidget& window, const Seek& seek, QVector<QString> urls[2], OurFigures& f)
{
    window.SetGotoTime(seek.time);
    QElapsedTimer clock;
    clock.start();
    window.GetGoButton()->click();
    const QVector<int> expected = ExpectedFrames(seek.time, seek.part);
    QVector<int> first;
    const QVector<double> shown = WaitForNewPictures(window, expected, clock, 15000, &first);
    double last = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (shown[cell] < 0) {
            ++f.missed;
            continue;
        }
        if (first[cell] > expected[cell] + kFps * 3 / 2)
            ++f.late;
        last = std::max(last, shown[cell]);
        f.cell[cell].push_back(shown[cell]);
    }
    if (!shown.contains(-1))
        f.allCells.push_back(last);
    // Playback goes on for a moment, as after an operator's seek.
    Spin(500);
    for (int cell = 0; cell < kCells; ++cell)
        urls[seek.part][cell] = window.GetView(cell)->GetMediaInfo().strCamPath;
}

// Plain FFmpeg on the cells' addresses: either the open streams seek (inPlace; each part's
// streams open at its first seek, once the window has told their addresses), or each seek
// opens its stream afresh, as the cells do when they change recordings.
class PlainSeeker
{
public:
    PlainSeeker(const QVector<QString> urls[2], bool inPlace) : m_urls(urls), m_inPlace(inPlace) {}

    // One seek of the 16 streams, 16 threads and then one after another; false when a
    // stream failed.
    bool SeekOnce(const Seek& seek, PlainFigures& f)
    {
        if (m_inPlace && m_open[seek.part].empty()) {
            for (int cell = 0; cell < kCells; ++cell)
                m_open[seek.part].push_back(m_urls[seek.part][cell].isEmpty()
                                                ? nullptr
                                                : std::make_unique<PlainSeekStream>(m_urls[seek.part][cell]));
        }
        std::vector<double> ms(kCells, -1);
        QElapsedTimer wall;
        wall.start();
        std::vector<std::thread> threads;
        for (int cell = 0; cell < kCells; ++cell)
            threads.emplace_back([&, cell] { ms[size_t(cell)] = One(seek, cell); });
        for (std::thread& thread : threads)
            thread.join();
        const double parallel = wall.nsecsElapsed() / 1e6;
        const bool failed = std::any_of(ms.begin(), ms.end(), [](double v) { return v < 0; });
        double sequential = 0;
        for (int cell = 0; cell < kCells && !failed; ++cell)
            sequential += std::max(0.0, One(seek, cell));
        if (failed) {
            ++f.failed;
            return false;
        }
        f.parallel.push_back(parallel);
        f.sequential.push_back(sequential);
        return true;
    }

private:
    double One(const Seek& seek, int cell)
    {
        const qint64 targetMs = qint64(seek.time - RecordingStart(cell, seek.part)) * 1000;
        if (m_inPlace) {
            PlainSeekStream* stream = m_open[seek.part][size_t(cell)].get();
            return stream ? stream->SeekTo(targetMs) : -1.0;
        }
        QElapsedTimer clock;
        clock.start();
        PlainSeekStream stream(m_urls[seek.part][cell]);
        const double seekMs = stream.SeekTo(targetMs);
        return seekMs < 0 ? -1.0 : clock.nsecsElapsed() / 1e6;
    }

    const QVector<QString>* m_urls;
    bool m_inPlace;
    std::vector<std::unique_ptr<PlainSeekStream>> m_open[2];
};

// The window and plain FFmpeg take each seek in turn, so a load that comes and goes on a
// shared machine falls on both sides of a round; each round's ratio is the window's last
// cell over the 16 plain threads.
void SeekInterleaved(TimelineWidget& window, const std::vector<Seek>& seeks, QVector<QString> urls[2], bool inPlace,
                     OurFigures& ours, PlainFigures& plain, std::vector<double>& ratios)
{
    ours.cell.resize(kCells);
    PlainSeeker seeker(urls, inPlace);
    for (const Seek& seek : seeks) {
        const size_t shownBefore = ours.allCells.size();
        SeekWindowOnce(window, seek, urls, ours);
        if (!seeker.SeekOnce(seek, plain) || ours.allCells.size() == shownBefore)
            continue;
        if (plain.parallel.back() > 0)
            ratios.push_back(ours.allCells.back() / plain.parallel.back());
    }
}

void Report(const char* title, const OurFigures& ours, const PlainFigures& plain, const std::vector<double>& ratios,
            int seeks)
{
    std::printf("%s, %d seeks of the 16 cells\n", title, seeks);
    int slowest = 0;
    int fastest = 0;
    for (int cell = 1; cell < kCells; ++cell) {
        const double median = Median(ours.cell[size_t(cell)]);
        if (median > Median(ours.cell[size_t(slowest)]))
            slowest = cell;
        if (median < Median(ours.cell[size_t(fastest)]))
            fastest = cell;
    }
    std::printf("  timeline (go button to the new picture in every cell): median %.1f ms, worst %.1f ms\n",
                Median(ours.allCells), MaxOf(ours.allCells));
    std::printf("    slowest cell: %d, median %.1f ms, worst %.1f ms%s\n", slowest, Median(ours.cell[size_t(slowest)]),
                MaxOf(ours.cell[size_t(slowest)]),
                ours.missed ? qPrintable(QStringLiteral("; %1 cell pictures never came").arg(ours.missed)) : "");
    std::printf("    fastest cell: %d, median %.1f ms\n", fastest, Median(ours.cell[size_t(fastest)]));
    if (ours.late)
        std::printf("    %d of %d cell pictures came more than 1.5 s of media past the target (the cell opened after "
                    "the shared clock had moved on)\n",
                    ours.late, seeks * kCells);
    std::printf("  plain FFmpeg, 16 threads (one per stream, until the last target picture): median %.1f ms, "
                "worst %.1f ms\n",
                Median(plain.parallel), MaxOf(plain.parallel));
    std::printf("  plain FFmpeg, the 16 streams one after another: median %.1f ms, worst %.1f ms%s\n",
                Median(plain.sequential), MaxOf(plain.sequential),
                plain.failed ? qPrintable(QStringLiteral("; %1 seeks failed").arg(plain.failed)) : "");
    const double reference = Median(plain.parallel);
    std::printf("  ratio to 16 threads %.2f (goal at most 1.5), to one after another %.2f\n",
                reference > 0 ? Median(ours.allCells) / reference : 0.0,
                Median(plain.sequential) > 0 ? Median(ours.allCells) / Median(plain.sequential) : 0.0);
    std::printf("  per-round ratio to 16 threads, median of %d rounds (the window and plain FFmpeg in turn): %.3f "
                "[%.3f-%.3f]\n",
                int(ratios.size()), Median(ratios),
                ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end()), MaxOf(ratios));
}
} // namespace

void RunSeekBench(TimelineWidget& window, int seeks)
{
    // Targets inside every cell's recording, each at least half a minute from the last
    // one, so that no picture of the old place passes for the new one.
    auto offset = [](int k) { return 20 + (k * 37) % 80; };
    std::vector<Seek> inPlace;
    std::vector<Seek> reopen;
    for (int k = 0; k < seeks; ++k) {
        inPlace.push_back({RecordingStart(0, 0) + offset(k), 0});
        const int part = (k + 1) % 2;
        reopen.push_back({RecordingStart(0, part) + offset(seeks + k), part});
    }
    QVector<QString> urls[2] = {QVector<QString>(kCells), QVector<QString>(kCells)};
    OurFigures oursInPlace, oursReopen;
    PlainFigures plainInPlace, plainReopen;
    std::vector<double> ratiosInPlace, ratiosReopen;
    SeekInterleaved(window, inPlace, urls, true, oursInPlace, plainInPlace, ratiosInPlace);
    SeekInterleaved(window, reopen, urls, false, oursReopen, plainReopen, ratiosReopen);
    Report("seek latency inside the cells' current recordings (the streams stay open)", oursInPlace, plainInPlace,
           ratiosInPlace, seeks);
    Report("seek latency between two recordings (every cell opens its stream again)", oursReopen, plainReopen,
           ratiosReopen, seeks);
    std::printf("  (the window opens its cells on Qt's global thread pool of %d threads)\n",
                QThreadPool::globalInstance()->maxThreadCount());
}
