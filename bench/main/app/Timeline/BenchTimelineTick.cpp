/*
 * Times one play tick of a full window of fake players against a hand-written loop that makes the
 * same decisions on plain structs. Both sides are filled from the same generated day and put back
 * to the same positions before each timed call, so a tick that stops cells does not change what
 * the next one measures. Two cases are run: cells in the middle of a recording, and cells exactly
 * at its end. Wall time and the calling thread's CPU are reported for both sides with their
 * ratios. Work that a tick hands to another thread is outside the figures.
 */
#include "BenchTimelineTick.h"

#include "BenchStats.h"
#include "bench/support/BenchTiming.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "tests/main/app/Timeline/FakeTimelinePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The window's full cell count, not the 16 of BenchTimelineDay.
constexpr int kCells = TimelineWidget::CELL_COUNT;
constexpr int kDay = 1718143200;
constexpr int kDayEnd = kDay + 86400;
// 86400 / 300 gives 288 recordings a day; the heading printed by RunTickBench spells that number
// out, so the two have to change together.
constexpr int kSectionLength = 300;
// The cells play the 101st recording of the day: 08:20 to 08:25.
constexpr int kCurrent = 100;
constexpr int kCalls = 60;

// Recordings lie back to back: each stop is the next one's start and the last stop is kDayEnd. A
// cell that reaches an end therefore has a recording to go on with, except after the last.
RecordingSectionList DayOfRecordings()
{
    RecordingSectionList sections;
    for (int start = kDay; start < kDayEnd; start += kSectionLength) {
        RecordingSection section;
        section.startTime = start;
        section.stopTime = start + kSectionLength;
        sections.append(section);
    }
    return sections;
}

// The window with a player without a stream in every cell, all cells playing the same
// recording at the same offset.
struct TickWindow
{
    TickWindow() : window(new TimelineWidget(Json::Value()))
    {
        window->SetDay(kDay, kDayEnd);
        const RecordingSectionList sections = DayOfRecordings();
        for (int cell = 0; cell < kCells; ++cell) {
            players.emplace_back(std::make_unique<FakeTimelinePlayer>());
            // The view gets a raw pointer; the fake stays owned by players and must outlive its
            // use by the window.
            window->GetView(cell)->SetPlayer(players.back().get());
            window->GetView(cell)->SetItemType(0);
            SrcItemInfo camera;
            camera.id = cell + 1;
            window->GetController(cell)->SetChannel(camera, ChannelInfo());
            window->GetController(cell)->SetSections(sections);
        }
        window->resize(1920, 1080);
        window->show();
        // The play button starts every cell (and the window's playing state).
        window->SlotBtnPlayClicked();
        WaitIdle();
    }
    ~TickWindow()
    {
        // The tiles go back to their own players before the window frees those.
        for (int cell = 0; cell < kCells; ++cell)
            window->GetView(cell)->SetPlayer(window->GetPlayer(cell));
        // Members are destroyed in reverse order, which would free players ahead of window, so the
        // window is released by hand here while the fakes still exist.
        window.reset();
    }
    // Keeps the event loop running while the window is busy. It gives up after 10 seconds without
    // telling the caller.
    void WaitIdle()
    {
        QElapsedTimer waited;
        waited.start();
        while (window->IsBusy() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // Every cell playing its current recording, offsetSec into it.
    void PlaceCells(int offsetSec)
    {
        for (int cell = 0; cell < kCells; ++cell) {
            TimelineViewController* controller = window->GetController(cell);
            controller->SetCurrentIndex(kCurrent);
            controller->SetNextIndex(kCurrent + 1);
            controller->SetCurrentTime(controller->CurrentSection().startTime + offsetSec);
            players[size_t(cell)]->SetState(1);
            // The fake's play time has to agree with the current time set above: 150 s into the
            // recording is 150000 ms.
            players[size_t(cell)]->PlayTimeMs = qint64(offsetSec) * 1000;
        }
    }

    std::unique_ptr<TimelineWidget> window;
    std::vector<std::unique_ptr<FakeTimelinePlayer>> players;
};

// The reference: the same decisions on plain records.
struct PlainSection
{
    int start;
    int stop;
};

// An index of -1 means no recording; state 0 is stopped and 1 is playing.
struct PlainCell
{
    int state = 1;
    int rate = 3;
    int currentTime = 0;
    int current = -1;
    int next = -1;
    qint64 playMs = 0;
    std::vector<PlainSection> sections;
    char text[16] = {};
};

struct PlainTimeline
{
    PlainTimeline() : cells(kCells)
    {
        // Every cell holds its own copy of the 288 sections, so the loop walks separate memory for
        // each cell.
        for (const RecordingSection& s : DayOfRecordings()) {
            for (PlainCell& cell : cells)
                cell.sections.push_back({s.startTime, s.stopTime});
        }
    }
    void PlaceCells(int offsetSec)
    {
        for (PlainCell& cell : cells) {
            cell.state = 1;
            cell.current = kCurrent;
            cell.next = kCurrent + 1;
            cell.currentTime = cell.sections[kCurrent].start + offsetSec;
            cell.playMs = qint64(offsetSec) * 1000;
        }
    }
    // Where a cell goes on after its current recording.
    int NextPlayTime(const PlainCell& cell) const
    {
        // A negative next index starts the search past the last section, so the result is kDayEnd.
        size_t i = cell.next < 0 ? cell.sections.size() : size_t(cell.next);
        while (i < cell.sections.size() && cell.sections[i].stop <= cell.currentTime)
            ++i;
        // kDayEnd stands for nowhere to go, also when the next section starts after a gap; Tick
        // drops such cells with its range check.
        if (i == cell.sections.size() || cell.sections[i].start > cell.currentTime)
            return kDayEnd;
        return std::max(cell.currentTime, cell.sections[i].start);
    }
    // The first recording ending after t, for the seek of a cell.
    int Resolve(const PlainCell& cell, int t) const
    {
        // The binary search needs ascending stops. A section that stops exactly at t is passed
        // over: for t at 08:25:00 recording 100 (08:20 to 08:25) is skipped and 101 is found, so t
        // itself comes back.
        auto it = std::upper_bound(cell.sections.begin(), cell.sections.end(), t,
                                   [](int time, const PlainSection& s) { return time < s.stop; });
        return it == cell.sections.end() ? kDayEnd : std::max(t, it->start);
    }
    void Tick()
    {
        // Positions from the players, as the slider's update does.
        for (PlainCell& cell : cells) {
            // Whole seconds only. With playMs at 300000 the time becomes start + 300, equal to the
            // section's stop, which the next loop takes as the end.
            if (cell.state != 0 && cell.current >= 0)
                cell.currentTime = int(cell.sections[size_t(cell.current)].start + cell.playMs / 1000);
        }
        for (PlainCell& cell : cells) {
            if (cell.state == 1 && cell.current >= 0 && cell.currentTime >= cell.sections[size_t(cell.current)].stop)
                cell.state = 0;
            else if (cell.currentTime < kDayEnd)
                cell.rate = level;
        }
        // Clearing keeps the vector's capacity, so later ticks with as many targets do not
        // allocate.
        targets.clear();
        for (int i = 0; i < kCells; ++i) {
            if (cells[size_t(i)].state != 0)
                continue;
            const int next = NextPlayTime(cells[size_t(i)]);
            if (next >= kDay && next < kDayEnd)
                targets.push_back({i, next});
        }
        // Resolved in a pass of its own once all targets are collected, like the window's one seek
        // for all cells.
        for (auto& target : targets)
            target.second = Resolve(cells[size_t(target.first)], target.second);
        for (PlainCell& cell : cells) {
            // Seconds since midnight: 150 s into recording 100 is 30150, written as 08:22:30.
            const int s = cell.currentTime - kDay;
            std::snprintf(cell.text, sizeof cell.text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        }
    }
    std::vector<PlainCell> cells;
    std::vector<std::pair<int, int>> targets;
    int level = 3;
};

struct CallTimes
{
    double median = 0;
    double best = 0;
    // The calling thread's CPU, which the other work of a shared machine disturbs less.
    double cpuMedian = 0;
};

// Per call of tick() with place() before each call, untimed: microseconds.
template <typename Place, typename Tick>
CallTimes TimeCalls(Place place, Tick tick)
{
    std::vector<double> us;
    std::vector<double> cpu;
    // kCalls must be at least 1, since the minimum taken below is read from a non-empty vector.
    for (int i = 0; i < kCalls; ++i) {
        place();
        QElapsedTimer clock;
        // Read before the wall clock starts and again after it is read, so the cost of the CPU
        // query stays out of the wall time.
        const double cpu0 = ThreadCpuSeconds() * 1e6;
        clock.start();
        tick();
        us.push_back(clock.nsecsElapsed() / 1e3);
        cpu.push_back(ThreadCpuSeconds() * 1e6 - cpu0);
    }
    return {Median(us), *std::min_element(us.begin(), us.end()), Median(cpu)};
}

void ReportTick(const char* title, const CallTimes& ours, const CallTimes& plain)
{
    // A plain median of 0 prints a ratio of 0 instead of dividing by it.
    std::printf("  %s: window %.1f us per tick (best %.1f), plain loop %.2f us (best %.2f), ratio %.0f\n", title,
                ours.median, ours.best, plain.median, plain.best, plain.median > 0 ? ours.median / plain.median : 0.0);
    std::printf("    GUI-thread CPU per tick: window %.1f us, plain loop %.2f us, ratio %.0f\n", ours.cpuMedian,
                plain.cpuMedian, plain.cpuMedian > 0 ? ours.cpuMedian / plain.cpuMedian : 0.0);
}
} // namespace

void RunTickBench(bool crossingOnly)
{
    std::printf("the 500 ms play tick over 100 cells (players without a stream, 288 recordings a cell), "
                "%d calls each\n",
                kCalls);
    TickWindow tick;
    PlainTimeline plain;
    // The window's play state counts 0 as playing, the reverse of the cell states above.
    if (tick.window->GetPlayState() != 0) {
        std::printf("  the window did not start playing\n");
        return;
    }
    if (!crossingOnly) {
        // At 150 of 300 seconds no cell stops, so the plain side collects no targets and only
        // positions, rates and texts are worked on.
        const auto oursInside = TimeCalls([&] { tick.PlaceCells(150); }, [&] { tick.window->OnPlayTick(); });
        const auto plainInside = TimeCalls([&] { plain.PlaceCells(150); }, [&] { plain.Tick(); });
        ReportTick("every cell inside its recording", oursInside, plainInside);
    }
    // At the end every cell is stopped and sent on: the tick posts one seek of all cells,
    // which runs on the worker thread after the timed call.
    const auto oursCrossing = TimeCalls(
        [&] {
            // The seek posted by the previous tick has to finish before the cells are placed
            // again, or it could still be running during the next timed call.
            tick.WaitIdle();
            tick.PlaceCells(kSectionLength);
        },
        [&] { tick.window->OnPlayTick(); });
    // Lets the last seek finish, so that it does not compete with the plain loop for the
    // processor.
    tick.WaitIdle();
    const auto plainCrossing = TimeCalls([&] { plain.PlaceCells(kSectionLength); }, [&] { plain.Tick(); });
    ReportTick("every cell at the end of its recording", oursCrossing, plainCrossing);
}
