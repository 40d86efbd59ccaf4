#pragma once
#include <QSize>
#include <memory>

class BenchTestServer;
class TimelineWidget;

// The day the timeline benchmarks play: a 4 x 4 layout of 16 cameras, each with two
// recordings of kLength seconds (the second 10 minutes after the first), camera k's
// starting k seconds after camera 0's, all served by the local test server from one
// frame-numbered recording (EnumInterval for the day, EventStream with byte ranges).
namespace BenchTimelineDay {
constexpr int kCells = 16;
constexpr int kFps = 30;
constexpr int kLength = 120;
constexpr int kLayoutId = 5;
// 2024-06-12 00:00 in Berlin, the display zone.
constexpr int kDay = 1718143200;
constexpr int kPartStart[2] = {kDay + 3600, kDay + 3600 + 600};
// Where in the first recordings the window starts: away from every place the seeks go to.
constexpr int kStartOffset = 105;

inline int RecordingStart(int cell, int part)
{
    return kPartStart[part] + cell;
}

// Writes the frame-numbered recording into the folder the server serves
// (TARN_TEST_MEDIA_DIR) and installs the day's answers; false, with a line saying what
// failed, when either does not work.
bool PrepareServer(BenchTestServer& server, const QString& mediaDir, const QSize& videoSize);

// A shown, active window of the given size on the layout, with the day picked and loaded
// and every cell playing its first recording kStartOffset seconds after camera 0's
// start; null, with a line saying why, when that does not happen in time.
std::unique_ptr<TimelineWidget> OpenPlayingDay(const QSize& windowSize);
} // namespace BenchTimelineDay
