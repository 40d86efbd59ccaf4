#pragma once
#include "main/app/Timeline/Scale/RecordingSection.h"
#include "main/app/Timeline/Scale/SeekTarget.h"
#include "main/app/Timeline/Scale/TimelineCellChannel.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// What the time scale, the slider and the day and month loads need of the timeline window:
// its cells, their players and its play control. The window implements it; the pieces
// below it never see the window's class. GUI thread.
class TimelineHost
{
public:
    virtual ~TimelineHost() = default;

    // Cells, 0 .. GetCellCount() - 1.
    virtual int GetCellCount() const = 0;
    virtual TimelineCellChannel GetCellChannel(int cell) const = 0;
    virtual const RecordingSectionList& GetCellSections(int cell) const = 0;
    virtual const EventSlotRunList& GetCellEventRuns(int cell) const = 0;
    // The section the cell plays and the one after it; default records at the list's end.
    virtual RecordingSection GetCellCurrentSection(int cell) const = 0;
    virtual RecordingSection GetCellNextSection(int cell) const = 0;
    virtual void ClearCellSections(int cell) = 0;
    // Replaces both lists and sets the current and next iterators from indices (-1: the end).
    virtual void SetCellSections(int cell, const RecordingSectionList& sections, const EventSlotRunList& runs,
                                 QPair<int, int> iterators) = 0;
    virtual int GetCellCurrentTime(int cell) const = 0;
    virtual void SetCellCurrentTime(int cell, int time) = 0;
    virtual int GetCellSliderTime(int cell) const = 0;
    virtual void SetCellSliderTime(int cell, int time) = 0;

    // The cell's player.
    virtual bool IsCellPlayerStopped(int cell) const = 0;
    virtual qint64 GetCellPlayTimeMs(int cell) const = 0;
    virtual int GetCellPlayerState(int cell) const = 0; // 0 no stream, 1 playing, 2 paused

    // Window state: focused cell, sync mode, play state (0 playing, 1 paused, 2 stopped).
    virtual int GetFocusedCell() const = 0;
    virtual bool IsSyncMode() const = 0;
    virtual int GetPlayState() const = 0;
    // A load or seek is under way: the refresh timers skip their turn.
    virtual bool IsBusy() const = 0;
    // A seek job runs on the worker thread and reads the cells' sections meanwhile.
    virtual bool IsSeekRunning() const = 0;
    // The calendar's chosen date.
    virtual QDate GetSelectedDate() const = 0;

    // Play control.
    virtual void UpdateControlStates() = 0;
    virtual void SeekViews(const SeekTargetMap& targets, int seekBackMode) = 0;
    virtual void SeekAllViews(int time, int seekBackMode) = 0;
    virtual void StopAll(bool resetHover) = 0;
    virtual SeekTargetMap GetRefreshSeekTargets(const QList<int>& cells) = 0;
    // Seeks the operator asked for while a load ran; emptied by the call.
    virtual SeekTargetMap TakePendingSeeks() = 0;

    // Day loading: the tiles' spinners (-1: all); the busy flag set with the side content
    // disabled (the seek that follows the load clears both); a failed reply shown.
    virtual void SetViewLoading(int view, bool on) = 0;
    virtual void MarkLoadBusy() = 0;
    virtual void ShowReplyError(const Json::Value& reply) = 0;
};
