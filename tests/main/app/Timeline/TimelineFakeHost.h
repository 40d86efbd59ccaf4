/*
 * Lets timeline code run on plain data, with no window or player behind it. What the setters write
 * into a cell the getters read back, so a test can fill the public cells itself or leave that to
 * the code it runs. Seeks, stops, control updates and errors are recorded or counted and have no
 * further effect: after a seek the cell's times are unchanged. Cell numbers index the vector
 * directly, so they must lie between 0 and 99.
 */
#pragma once
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/Scale/TimelineScale.h"

#include <QVector>
#include <QWidget>
#include <memory>

// A timeline window stand-in: 100 cells with plain values for their channels, lists,
// times and players, and a record of every play-control call.
class TimelineFakeHost : public TimelineHost
{
public:
    struct Cell
    {
        TimelineCellChannel channel;
        RecordingSectionList sections;
        EventSlotRunList runs;
        // Indexes into sections of the current and the next section, in that order; -1 stands for
        // no section.
        QPair<int, int> iterators{-1, -1};
        int currentTime = 0;
        int sliderTime = 0;
        bool playerStopped = true;
        qint64 playTimeMs = 0;
        int playerState = 0;
        bool loading = false;
    };

    TimelineFakeHost() : cells(100) {}

    int GetCellCount() const override { return cells.size(); }
    TimelineCellChannel GetCellChannel(int cell) const override { return cells[cell].channel; }
    // Refers into the cell itself, so a later SetCellSections or ClearCellSections changes what
    // the caller sees.
    const RecordingSectionList& GetCellSections(int cell) const override { return cells[cell].sections; }
    const EventSlotRunList& GetCellEventRuns(int cell) const override { return cells[cell].runs; }
    RecordingSection GetCellCurrentSection(int cell) const override
    {
        return SectionAt(cell, cells[cell].iterators.first);
    }
    RecordingSection GetCellNextSection(int cell) const override
    {
        return SectionAt(cell, cells[cell].iterators.second);
    }
    // The indexes are reset along with the lists, so they can't point into a list filled later.
    // Times and player state stay as they were.
    void ClearCellSections(int cell) override
    {
        cells[cell].sections.clear();
        cells[cell].runs.clear();
        cells[cell].iterators = {-1, -1};
    }
    // The indexes are stored unchecked; SectionAt does the range check when they are read.
    void SetCellSections(int cell, const RecordingSectionList& sections, const EventSlotRunList& runs,
                         QPair<int, int> iterators) override
    {
        cells[cell].sections = sections;
        cells[cell].runs = runs;
        cells[cell].iterators = iterators;
    }
    int GetCellCurrentTime(int cell) const override { return cells[cell].currentTime; }
    void SetCellCurrentTime(int cell, int time) override { cells[cell].currentTime = time; }
    int GetCellSliderTime(int cell) const override { return cells[cell].sliderTime; }
    void SetCellSliderTime(int cell, int time) override { cells[cell].sliderTime = time; }
    bool IsCellPlayerStopped(int cell) const override { return cells[cell].playerStopped; }
    qint64 GetCellPlayTimeMs(int cell) const override { return cells[cell].playTimeMs; }
    int GetCellPlayerState(int cell) const override { return cells[cell].playerState; }
    int GetFocusedCell() const override { return focused; }
    bool IsSyncMode() const override { return sync; }
    int GetPlayState() const override { return playState; }
    bool IsBusy() const override { return busy; }
    bool IsSeekRunning() const override { return seekRunning; }
    QDate GetSelectedDate() const override { return selectedDate; }
    void UpdateControlStates() override { ++controlUpdates; }
    void SeekViews(const SeekTargetMap& targets, int seekBackMode) override { seeks.append({targets, seekBackMode}); }
    void SeekAllViews(int time, int seekBackMode) override { seekAll.append({time, seekBackMode}); }
    void StopAll(bool resetHover) override
    {
        ++stops;
        // The argument is not recorded, so a test can see how often StopAll ran but not with which
        // value.
        Q_UNUSED(resetHover);
    }
    // The targets come from the cells' current times, not from pendingSeeks. For cells 2 and 5 at
    // times 100 and 200 the map is 2 to 100 and 5 to 200; a cell listed twice still gives one
    // entry.
    SeekTargetMap GetRefreshSeekTargets(const QList<int>& cellList) override
    {
        SeekTargetMap targets;
        for (int cell : cellList)
            targets[cell] = SeekTarget{cells[cell].currentTime, false};
        return targets;
    }
    // Hands the pending seeks over once: a second call returns an empty map unless a test has
    // filled pendingSeeks again.
    SeekTargetMap TakePendingSeeks() override
    {
        SeekTargetMap taken = pendingSeeks;
        pendingSeeks.clear();
        return taken;
    }
    void SetViewLoading(int view, bool on) override
    {
        // View -1 addresses all cells; another value is used as an index without a check.
        if (view == -1) {
            for (Cell& cell : cells)
                cell.loading = on;
        } else {
            cells[view].loading = on;
        }
    }
    // No method here sets busy back to false, so a test that loads twice has to clear it itself.
    void MarkLoadBusy() override { busy = true; }
    void ShowReplyError(const Json::Value&) override { ++errorsShown; }

    QVector<Cell> cells;
    int focused = 0;
    bool sync = false;
    int playState = 2;
    QDate selectedDate;
    int controlUpdates = 0;
    QList<QPair<SeekTargetMap, int>> seeks;
    QList<QPair<int, int>> seekAll;
    int stops = 0;
    SeekTargetMap pendingSeeks;
    bool busy = false;
    bool seekRunning = false;
    int errorsShown = 0;

private:
    // An index outside the list gives a default-constructed section instead of failing. With two
    // sections, 0 and 1 return an entry, while -1 and 2 return the empty one.
    RecordingSection SectionAt(int cell, int index) const
    {
        const RecordingSectionList& list = cells[cell].sections;
        return index >= 0 && index < list.size() ? list[index] : RecordingSection();
    }
};

// The strip's widgets as the window builds them: a content area with a 100-pixel strip
// (of the given height) holding the bars, ticks, labels, slider and scroll bar.
struct TimelineFakeStrip
{
    // Creates widgets, so a QApplication must exist before this runs.
    explicit TimelineFakeStrip(int stripHeight);

    // Owns the widget tree: destroying it deletes the children too, and the raw pointers in
    // widgets are dangling from then on.
    std::unique_ptr<QWidget> content;
    TimelineStripWidgets widgets;
};
