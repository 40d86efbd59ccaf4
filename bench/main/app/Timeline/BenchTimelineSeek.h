#pragma once
#include <QVector>

class QElapsedTimer;
class TimelineWidget;

// The expected frame of each cell when the window goes to `time` in the given recording.
QVector<int> ExpectedFrames(int time, int part);

// A picture of the new place: from a second before the target (the key picture before it)
// to 10 s after it (a cell that comes late shows where the shared clock is by then). The
// old place is always more than half a minute away.
constexpr int kEarlierFrames = 30;
constexpr int kLaterFrames = 300;

// Waits (at most timeoutMs on the clock) until every cell shows a picture of the place the
// window was just sent to (cell i: around frame expected[i]). Milliseconds on the clock
// per cell, -1 for a cell that never showed one; the first such frame of each cell in
// *firstFrames when given.
QVector<double> WaitForNewPictures(TimelineWidget& window, const QVector<int>& expected, const QElapsedTimer& clock,
                                   int timeoutMs, QVector<int>* firstFrames = nullptr);

// The seek latency of the 16 cells in sync mode through the go-to fields and button:
// `seeks` seeks inside the cells' current recordings and `seeks` seeks that alternate
// between the two recordings (every cell opens its stream again), each seek followed by the
// same seek of plain FFmpeg on the same addresses (16 threads, and one stream after
// another); the ratio is the median of the per-seek ratios, with their spread.
void RunSeekBench(TimelineWidget& window, int seeks);
