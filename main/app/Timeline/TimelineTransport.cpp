// The timeline window's transport: play, pause, rates, frame and section steps, sync
// mode and the 500 ms play tick.
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "main/app/Timeline/TimelineRates.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/src/MediaUtils.h"

#include <QTimerEvent>

namespace {
// The media engine reports a stream that ended as status 4.
constexpr int kMediaStatusStopped = 4;
// A recording that starts at most this long after the one before ends follows straight on.
constexpr int kFollowOnSeconds = 1;

// Whether the cell's next recording begins where its current one ends.
bool NextSectionFollowsOn(const TimelineViewController* controller)
{
    // Without a current section there is no end time to measure from, so the answer is false.
    if (!controller || !controller->HasCurrentSection())
        return false;
    const RecordingSectionList& sections = controller->GetSections();
    const int next = controller->GetNextIndex();
    // The next index may be -1 or lie past the list, so it is checked before use. With a stop at
    // 1000, a next start of 1001 follows on and 1002 does not; an overlapping start, such as 998,
    // counts as following on too.
    return next >= 0 && next < sections.size() &&
           sections.at(next).startTime - controller->CurrentSection().stopTime <= kFollowOnSeconds;
}
} // namespace

// A cell without a view or a player reads as 0, the same as a stopped one, so callers need no null
// checks. The other states used here are 1 for playing and 2 for paused.
int TimelineWidget::CellPlayerState(int cell) const
{
    TimelineView* view = GetView(cell);
    CMediaPlayer* player = view ? view->GetPlayer() : nullptr;
    return player ? player->GetState() : 0;
}

bool TimelineWidget::AnyPlayerActive() const
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (CellPlayerState(i) != 0)
            return true;
    }
    return false;
}

// In sync mode focusedOnly has no effect, because all cells share one time and move together.
// Otherwise the map holds either the focused cell alone or an entry for each cell, all with the
// same time.
void TimelineWidget::SeekFocused(int time, bool focusedOnly)
{
    if (m_SeekState.syncMode) {
        SeekAllViews(time, 0);
        return;
    }
    SeekTargetMap targets;
    if (focusedOnly) {
        targets.insert(GetFocusedCell(), SeekTarget{time, true});
    } else {
        for (int i = 0; i < CELL_COUNT; ++i)
            targets.insert(i, SeekTarget{time, true});
    }
    SeekViews(targets, 0);
}

void TimelineWidget::SlotBtnPlayClicked()
{
    if (!CanPlay(m_SeekState, m_SeekState.syncMode ? -1 : GetFocusedCell()))
        return;
    // Only a paused window (state 1) resumes where it stands; from another state, playing begins
    // at dayStart.
    if (m_nPlayState != 1) {
        SeekFocused(m_SeekState.dayStart, false);
        return;
    }
    for (TimelineView* view : m_Views)
        view->ResumeVideo();
    {
        // The anchor pairs a position with the wall time at which it held. Both halves change
        // under one lock, so a reader that takes the lock never sees a new position with an old
        // wall time. Position 3600 s is stored as 3600000 ms.
        QMutexLocker lock(&m_PlayClock.mutex);
        m_PlayClock.anchorPosMs = GetController(GetFocusedCell())->GetCurrentTime() * 1000;
        m_PlayClock.anchorWallMs = GetCurrentMSecs();
    }
    ShowPlayState(0);
}

void TimelineWidget::SlotBtnPauseClicked()
{
    for (TimelineView* view : m_Views)
        view->PauseVideo();
    ShowPlayState(1);
}

void TimelineWidget::SlotBtnSlowRateClicked()
{
    // The level may step outside the valid range here; ApplyRate clamps it before a view sees it,
    // so repeated clicks at the slowest rate do not pile up.
    --m_nRateLevel;
    ApplyRate();
}

void TimelineWidget::SlotBtnFastRateClicked()
{
    ++m_nRateLevel;
    ApplyRate();
}

// Sets the clock's anchor anew at the present position, then hands the clamped rate to the views.
// The position comes from the first cell with an active player and is 0 if there is none.
void TimelineWidget::ApplyRate()
{
    qint64 reference = 0;
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (CellPlayerState(i) != 0) {
            reference = GetPlayTimeMs(m_SeekState, i);
            break;
        }
    }
    {
        QMutexLocker lock(&m_PlayClock.mutex);
        m_PlayClock.anchorWallMs = GetCurrentMSecs();
        m_PlayClock.anchorPosMs = reference;
    }
    m_nRateLevel = ClampTimelineRateIndex(m_nRateLevel);
    // A view without an active player refuses the rate; it gets the level later, from Play or from
    // the play tick.
    for (TimelineView* view : m_Views)
        view->SetPlayRate(m_nRateLevel);
}

void TimelineWidget::SlotBtnNextFrameClicked()
{
    // Frames are stepped only while the window is paused; the sync mode then decides whether one
    // cell moves or all of them.
    if (m_nPlayState != 1)
        return;
    if (m_SeekState.syncMode)
        StepFrameSync(true);
    else
        StepFrameSingle(GetFocusedCell(), true);
}

void TimelineWidget::SlotBtnPrevFrameClicked()
{
    if (m_nPlayState != 1)
        return;
    if (m_SeekState.syncMode)
        StepFrameSync(false);
    else
        StepFrameSingle(GetFocusedCell(), false);
}

// Tries a frame step inside the current recording first, and on failure moves to the neighbouring
// recording. A target of 0 means there is nowhere to go: the cell is then stopped without a seek.
// Positions and targets are in whole seconds.
void TimelineWidget::StepFrameSingle(int cell, bool forward)
{
    TimelineViewController* controller = GetController(cell);
    if (!controller)
        return;
    const qint64 pos = GetPlayTimeMs(m_SeekState, cell) / 1000;
    int target = 0;
    if (pos > m_SeekState.dayStart && pos < m_SeekState.dayEnd && controller->HasCurrentSection()) {
        const RecordingSection& current = controller->CurrentSection();
        TimelineView* view = GetView(cell);
        if (forward) {
            // NextFrame is called only while more than a second of the recording is left. With a
            // stop at 1000, position 998 steps a frame, while 999, or a step the player refuses,
            // goes on to target 1001 if there is a next section.
            if (pos < current.stopTime - 1 && view->NextFrame()) {
                RefreshPlayState();
                return;
            }
            if (controller->HasNextSection())
                target = current.stopTime + 1;
        } else {
            if (current.startTime < pos && view->PreviousFrame()) {
                RefreshPlayState();
                return;
            }
            // An index above 0 guarantees an earlier section. The target lies six seconds before
            // that section's end: a stop at 600 gives 594.
            if (controller->GetCurrentIndex() > 0)
                target = controller->GetSections().at(controller->GetCurrentIndex() - 1).stopTime - 6;
        }
    }
    StopView(cell);
    if (target > 0)
        SeekViews({{cell, SeekTarget{target, forward}}}, 0);
    // Stopping the cell may have left no active player, in which case this stops the whole window.
    RefreshPlayState();
}

// Steps the paused cells as one clock. Forward, the cell furthest behind moves; backward, the one
// furthest ahead. With cells at 100 and 103, a forward step moves only the cell at 100 and a
// backward step only the one at 103. Where a step crosses a recording's edge, the whole window
// seeks instead.
void TimelineWidget::StepFrameSync(bool forward)
{
    QVector<qint64> pos(CELL_COUNT, 0);
    qint64 best = 0;
    bool found = false;
    for (int i = 0; i < CELL_COUNT; ++i) {
        // Cells that are not paused keep position 0, which is how the second loop tells them
        // apart.
        if (CellPlayerState(i) != 2)
            continue;
        pos[i] = GetPlayTimeMs(m_SeekState, i) / 1000;
        if (!found || (forward ? pos[i] < best : pos[i] > best))
            best = pos[i];
        found = true;
    }
    if (!found || best <= m_SeekState.dayStart || best >= m_SeekState.dayEnd) {
        StopAll(true);
        return;
    }
    qint64 target = 0;
    qint64 latestStop = 0;
    bool allFailed = true;
    // The first positive target ends the loop, since a seek of all views makes further single
    // steps pointless.
    for (int i = 0; i < CELL_COUNT && target <= 0; ++i) {
        TimelineViewController* controller = GetController(i);
        for (const RecordingSection& section : controller->GetSections()) {
            // An idle cell has a recording at this moment, so the window must seek to bring it in.
            // With best at 500 and a section from 400 to 600, the target is 501 forward or 494
            // backward.
            if (pos[i] <= 0 && section.startTime <= best && best < section.stopTime)
                target = forward ? best + 1 : best - 6;
            else if (!forward && section.startTime < best)
                latestStop = qMax<qint64>(latestStop, section.stopTime);
        }
        // Paused cells at another second wait for their turn.
        if (pos[i] != best || !controller->HasCurrentSection())
            continue;
        const RecordingSection& current = controller->CurrentSection();
        TimelineView* view = GetView(i);
        if (forward) {
            if (!(pos[i] < current.stopTime - 1 && view->NextFrame()))
                target = current.stopTime + 1;
        } else if (current.startTime < pos[i] && view->PreviousFrame()) {
            // One successful backward step is enough to rule out the fallback seek below.
            allFailed = false;
        } else {
            StopView(i);
        }
    }
    // No cell could step back, so the window goes to six seconds before the latest recording end,
    // or before best if that is earlier. With best at 500, a latestStop of 300 gives 294 and one
    // of 900 gives 494. With no earlier section the result is -6 and no seek follows.
    if (!forward && allFailed && target <= 0)
        target = qMin(latestStop, best) - 6;
    if (target > 0) {
        if (target > m_SeekState.dayStart && target < m_SeekState.dayEnd) {
            SeekAllViews(int(target), 1);
        } else {
            StopAll(true);
            return;
        }
    }
    RefreshPlayState();
}

void TimelineWidget::SlotBtnNextEventClicked()
{
    StepSection(GetFocusedCell(), 1);
    UpdateControlStates();
}

void TimelineWidget::SlotBtnPrevEventClicked()
{
    StepSection(GetFocusedCell(), -1);
    UpdateControlStates();
}

// Moves one cell to the start of a neighbouring section. It does nothing in sync mode, where a
// cell may not leave the common time, or without a current section to count from.
void TimelineWidget::StepSection(int cell, int direction)
{
    TimelineViewController* controller = GetController(cell);
    if (m_SeekState.syncMode || !controller || !controller->HasCurrentSection())
        return;
    int index = controller->GetCurrentIndex();
    // The first section steps back onto itself: it is replayed from its start.
    if (!(index == 0 && direction < 0))
        index += direction;
    StopView(cell);
    // Stepping past the last section, for example from index 2 of 3, leaves the cell stopped with
    // no place in its list.
    if (index >= controller->GetSections().size()) {
        controller->SetCurrentIndex(-1);
        controller->SetNextIndex(-1);
        return;
    }
    SeekViews({{cell, SeekTarget{controller->GetSections().at(index).startTime, true}}}, 0);
}

// Brings the scale and texts up to date after a frame step, or stops the window once no cell has
// an active player.
void TimelineWidget::RefreshPlayState()
{
    if (!AnyPlayerActive()) {
        StopAll(true);
        return;
    }
    m_pScale->ScrollToFocusedTime();
    m_pScale->UpdateSliderTime();
    UpdateTimeTexts();
}

void TimelineWidget::SlotBtnSyncChecked(bool blChecked)
{
    m_SeekState.syncMode = blChecked;
    if (!blChecked) {
        UnpairFisheyeViews(m_SeekState);
        for (TimelineView* view : m_Views) {
            // A tile that was never shown has no panel yet.
            if (UlvoOsdPanel* osd = view->GetOsdPanel())
                osd->HideFisheyePanel();
        }
    }
    {
        QMutexLocker lock(&m_PlayClock.mutex);
        m_PlayClock.active = blChecked;
    }
    // StepSection refuses to work in sync mode, so its two buttons are switched off with it.
    if (m_nPlayState == 0 || m_nPlayState == 1) {
        m_pPlayControls->GetButton(PlaybackWidget::PrevEvent)->setEnabled(!blChecked);
        m_pPlayControls->GetButton(PlaybackWidget::NextEvent)->setEnabled(!blChecked);
    }
    UpdateToggleTips();
    // In state 2 the switch changes only the mode; no cell is moved.
    if (m_nPlayState == 2)
        return;
    TimelineViewController* focused = GetController(GetFocusedCell());
    // Both directions line the cells up on the focused cell's time. Going into sync, an idle
    // focused cell has no such time and dayStart is used.
    if (blChecked) {
        const int t = CellPlayerState(GetFocusedCell()) != 0 ? int(focused->GetCurrentTime()) : m_SeekState.dayStart;
        SeekAllViews(t, 0);
    } else {
        SeekTargetMap targets;
        for (int i = 0; i < CELL_COUNT; ++i)
            targets.insert(i, SeekTarget{int(focused->GetCurrentTime()), true});
        SeekViews(targets, 0);
    }
}

void TimelineWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nUiTimer) {
        UlvoAppWindow::timerEvent(event);
        return;
    }
    OnPlayTick();
}

void TimelineWidget::StopWindow()
{
    for (int i = 0; i < CELL_COUNT; ++i) {
        // Such a cell's player is already stopped, but its last picture is still on show and has
        // to go as well.
        if (GetView(i)->IsHoldingPicture())
            StopView(i);
    }
    ShowStopped();
    for (auto& controller : m_Controllers) {
        controller->SetCurrentIndex(-1);
        controller->SetNextIndex(-1);
    }
}

// Works in passes: end the recordings that ran out, collect the idle cells' next start times,
// release held pictures, then seek. Only when nothing plays and nothing is due does it look for a
// later recording or stop the window.
void TimelineWidget::OnPlayTick()
{
    // A seek or a day load is under way: the cells are not to be touched.
    if (m_blBusy)
        return;
    m_pScale->UpdateSliderTime();
    if (m_nPlayState != 0) {
        UpdateTimeTexts();
        m_pScale->UpdateHoverLabel();
        if (m_nPlayState == 2)
            m_pSlider->hide();
        return;
    }
    bool stoppedOne = false;
    for (int i = 0; i < CELL_COUNT; ++i) {
        TimelineViewController* controller = GetController(i);
        TimelineView* view = GetView(i);
        const auto engineEnded = [view] {
            // The cast of a null player gives null, so a cell without one never counts as ended.
            auto* engine = dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer());
            return engine && engine->GetMediaStatus() == kMediaStatusStopped;
        };
        // The time is tested before the engine: at a recording's end it settles every cell
        // without the cast, which costs more than the rest of the test.
        if (CellPlayerState(i) == 1 && ((controller->HasCurrentSection() &&
                                         controller->GetCurrentTime() >= controller->CurrentSection().stopTime) ||
                                        engineEnded())) {
            // Its last picture stays while the next recording opens; a cell that does not
            // go on at once is stopped and masked below.
            view->StopHoldingPicture();
            stoppedOne = true;
        } else if (controller->GetCurrentTime() < m_SeekState.dayEnd) {
            // Repeated each tick at little cost: a view already at this rate returns at once, and
            // one that refused it earlier is asked again.
            view->SetPlayRate(m_nRateLevel);
        } else {
            controller->SetCurrentIndex(-1);
            controller->SetNextIndex(-1);
            StopView(i);
        }
    }
    SeekTargetMap targets;
    bool allIdle = true;
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (CellPlayerState(i) != 0) {
            allIdle = false;
            continue;
        }
        const int next = GetNextPlayTime(m_SeekState, i);
        if (next >= m_SeekState.dayStart && next < m_SeekState.dayEnd) {
            // The cells come in order: each goes at the map's end without a search.
            targets.insert(targets.cend(), i, SeekTarget{next, false});
            allIdle = false;
        }
    }
    // A cell holding its last picture that does not go on now is stopped and masked, unless
    // its next recording follows straight on (the whole window goes on to it together).
    for (int i = 0; i < CELL_COUNT; ++i) {
        if (GetView(i)->IsHoldingPicture() && !targets.contains(i) && !NextSectionFollowsOn(GetController(i)))
            StopView(i);
    }
    // The seek ends this tick; the texts follow on a later one.
    if (!targets.isEmpty()) {
        SeekViews(targets, 0);
        return;
    }
    if (allIdle) {
        const qint64 focusTime = GetController(GetFocusedCell())->GetCurrentTime();
        // dayEnd stands for "nothing found". The break relies on each list being sorted by start
        // time: the first start after focusTime is that cell's earliest. With first later starts
        // of 7000 and 6400 in two cells, the result is 6400.
        int earliest = m_SeekState.dayEnd;
        for (auto& controller : m_Controllers) {
            for (const RecordingSection& section : controller->GetSections()) {
                if (section.startTime > focusTime) {
                    earliest = qMin(earliest, section.startTime);
                    break;
                }
            }
        }
        // Only sync mode jumps a gap that all cells share; otherwise the window stops here.
        if (m_SeekState.syncMode && earliest < m_SeekState.dayEnd)
            SeekAllViews(earliest, 0);
        else
            StopWindow();
        return;
    }
    if (stoppedOne)
        UpdateControlStates();
    UpdateTimeTexts();
    m_pScale->UpdateHoverLabel();
}
