#pragma once
#include "lib/Network/FunctionBase.h"
#include "main/app/Timeline/Scale/RecordingSection.h"
#include "main/app/Timeline/Scale/SeekTarget.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <atomic>
#include <functional>

class TimelineView;
class TimelineViewController;
struct TimeSourceRecord;

// What the seek and the position functions read and write of the timeline window: its
// cells, sync mode, day, focus, fisheye pairs and shared play clock, and the two cell
// operations of the play logic. The window owns one and fills it before the first seek;
// the worker thread writes the cells' sections only while the GUI side holds its input
// back (the window is busy until the seek's result is handled).
struct TimelineSeekState
{
    static constexpr int CELL_COUNT = 100;

    QVector<TimelineViewController*> controllers; // CELL_COUNT entries
    bool syncMode = false;
    int dayStart = 0; // seconds since the epoch
    int dayEnd = 0;
    int focusedCell = 0;
    // (dewarped tile, undewarped tile of the same camera), made in sync mode.
    QList<QPair<TimelineView*, TimelineView*>> fisheyePairs;
    TimeSourceRecord* clock = nullptr;
    // Stops a cell; opens the cell's current section at an offset in ms (true on success).
    // Both may run on pool threads, each touching only its own cell.
    std::function<void(int cell)> stopView;
    std::function<bool(int cell, int offsetMs)> openSection;
    // Wall-clock now in ms since the epoch; replaceable for tests.
    std::function<qint64()> nowMs;
};

// Where a time falls in a cell's sections (sorted by start).
struct SectionSpot
{
    enum Kind { NONE, GAP, INSIDE };
    Kind kind = NONE;
    int index = -1;   // the first section ending after the time
    int offsetMs = 0; // inside: offset from the section's start, at least 1 ms
};
SectionSpot LocateSection(const RecordingSectionList& sections, int time);

// Seeks the cells to their times (cell -> seconds since the epoch) on the worker thread;
// true when at least one cell was sought in place or opened.
// The time each cell of a seek goes to, in cell order, each cell once: a list rather than
// a map, as a recording's end seeks every cell and a map allocates for each.
using CellSeekTimes = QVector<QPair<int, int>>;

bool SeekViewsInThread(TimelineSeekState& state, const CellSeekTimes& times);
// The earliest time at or after the target where the given cell (-1: any) can play; the
// day end when none.
int FindPlayableTime(const TimelineSeekState& state, const SeekTarget& target, int cell, bool nextStartOnly);
SeekTargetMap GetRefreshSeekTargets(const TimelineSeekState& state, const QList<int>& cells);
int GetNextPlayTime(const TimelineSeekState& state, int cell);
qint64 GetPlayTimeMs(const TimelineSeekState& state, int cell);
bool NoViewActive(const TimelineSeekState& state);
bool CanPlay(const TimelineSeekState& state, int cell);
bool CanSmartSearch(const TimelineSeekState& state);
TimelineView* GetPairedOsd(const TimelineSeekState& state, TimelineView* view);
void UnpairFisheyeViews(TimelineSeekState& state);

// The seek as a task of the window's worker thread: result 1 when a cell was sought.
class FuncSeekVideo : public FunctionBase
{
public:
    FuncSeekVideo(TimelineSeekState* state, const CellSeekTimes& times) : m_pState(state), m_Times(times) {}
    void Execute() override { m_nResult = SeekViewsInThread(*m_pState, m_Times) ? 1 : 0; }
    int GetResult() override { return m_nResult; }

private:
    TimelineSeekState* m_pState;
    CellSeekTimes m_Times;
    int m_nResult = 0;
};
