#include "main/app/Timeline/TimelineSeek.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "media/src/GlobalInfoBase.h"

#include <QDateTime>
#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>

namespace {
TimelineViewController* ControllerAt(const TimelineSeekState& state, int cell)
{
    return cell >= 0 && cell < state.controllers.size() ? state.controllers.at(cell) : nullptr;
}

int PlayerState(TimelineViewController* controller)
{
    TimelineView* view = controller ? controller->GetView() : nullptr;
    CMediaPlayer* player = view ? view->GetPlayer() : nullptr;
    return player ? player->GetState() : 0;
}

// The cells a question is about: the one given, or every cell for -1. A range rather than a
// list, as a recording's end asks this of all cells at once.
struct CellRange
{
    int first;
    int end;
};

CellRange CellsOf(const TimelineSeekState& state, int cell)
{
    return cell >= 0 ? CellRange{cell, cell + 1} : CellRange{0, int(state.controllers.size())};
}

bool SeeksCell(const CellSeekTimes& times, int cell)
{
    const auto at = std::lower_bound(times.begin(), times.end(), cell,
                                     [](const QPair<int, int>& entry, int c) { return entry.first < c; });
    return at != times.end() && at->first == cell;
}

// A cell outside the seek whose player is playing or paused.
bool OtherCellActive(const TimelineSeekState& state, const CellSeekTimes& times)
{
    for (int i = 0; i < state.controllers.size(); ++i) {
        if (!SeeksCell(times, i) && PlayerState(state.controllers.at(i)) != 0)
            return true;
    }
    return false;
}

// The play position (ms since the epoch) of the first cell outside the seek that plays; 0
// when none does.
qint64 PlayingPositionMs(const TimelineSeekState& state, const CellSeekTimes& times)
{
    for (int i = 0; i < state.controllers.size(); ++i) {
        if (SeeksCell(times, i) || PlayerState(state.controllers.at(i)) == 0)
            continue;
        if (const qint64 ms = GetPlayTimeMs(state, i))
            return ms;
    }
    return 0;
}

qint64 NowMs(const TimelineSeekState& state)
{
    return state.nowMs ? state.nowMs() : QDateTime::currentMSecsSinceEpoch();
}
} // namespace

SectionSpot LocateSection(const RecordingSectionList& sections, int time)
{
    SectionSpot spot;
    const auto it = std::upper_bound(sections.begin(), sections.end(), time,
                                     [](int t, const RecordingSection& s) { return t < s.stopTime; });
    if (it == sections.end())
        return spot;
    spot.index = int(it - sections.begin());
    if (time < it->startTime) {
        spot.kind = SectionSpot::GAP;
        return spot;
    }
    spot.kind = SectionSpot::INSIDE;
    // Offset 0 would open at the stream's own start position; 1 ms lands on the first picture.
    spot.offsetMs = qMax(1, (time - it->startTime) * 1000);
    return spot;
}

namespace {
// Opening a recording waits on the network, not on a core: with the pool sized by the core
// count, 16 cells on a 2-core machine would open in eight waves one after another. The pool
// gets room for every cell of the seek (threads left idle expire on their own).
void MakeRoomForCells(int cells)
{
    constexpr int kMostOpeningThreads = 64;
    QThreadPool* pool = QThreadPool::globalInstance();
    const int wanted = qMin(cells, kMostOpeningThreads);
    if (pool->maxThreadCount() < wanted)
        pool->setMaxThreadCount(wanted);
}
} // namespace

bool SeekViewsInThread(TimelineSeekState& state, const CellSeekTimes& times)
{
    MakeRoomForCells(times.size());
    // Cells that join in sync mode while others play on open where the playing cells are,
    // to the millisecond, rather than at the start of the whole second asked for, which
    // would leave them behind until they caught up.
    const qint64 joinMs = state.syncMode ? PlayingPositionMs(state, times) : 0;
    std::atomic<bool> sought{false};
    QList<QFuture<void>> tasks;
    QList<int> soughtCells;
    for (const QPair<int, int>& entry : times) {
        const int cell = entry.first;
        TimelineViewController* controller = ControllerAt(state, cell);
        if (!controller)
            continue;
        TimelineView* view = controller->GetView();
        const SectionSpot spot = LocateSection(controller->GetSections(), entry.second);
        if (spot.kind != SectionSpot::INSIDE) {
            controller->SetCurrentIndex(-1);
            controller->SetNextIndex(spot.kind == SectionSpot::GAP ? spot.index : -1);
            if (state.stopView)
                tasks.append(QtConcurrent::run([&state, cell] { state.stopView(cell); }));
            continue;
        }
        soughtCells.append(cell);
        // A seek in place needs a player that still has the section open; a stopped cell
        // (a section step stops it first) opens the section again.
        if (controller->GetCurrentIndex() == spot.index && PlayerState(controller) != 0) {
            controller->SetNextIndex(spot.index + 1);
            if (view)
                view->SeekTimeMS(spot.offsetMs);
            sought.exchange(true);
            continue;
        }
        controller->SetCurrentIndex(spot.index);
        controller->SetNextIndex(spot.index + 1);
        int offset = spot.offsetMs;
        const RecordingSection& section = controller->GetSections().at(spot.index);
        if (joinMs >= qint64(entry.second) * 1000 && joinMs < qint64(entry.second + 2) * 1000 &&
            joinMs < qint64(section.stopTime) * 1000)
            offset = int(qMax<qint64>(1, joinMs - qint64(section.startTime) * 1000));
        tasks.append(QtConcurrent::run([&state, &sought, cell, offset] {
            if (state.stopView)
                state.stopView(cell);
            if (state.openSection && state.openSection(cell, offset))
                sought.exchange(true);
        }));
    }
    for (QFuture<void>& task : tasks)
        task.waitForFinished();

    if (state.syncMode) {
        for (int cell : soughtCells) {
            TimelineView* dewarped = ControllerAt(state, cell)->GetView();
            if (!dewarped || !dewarped->IsFisheyeDewarpView())
                continue;
            const int camId = dewarped->GetMediaInfo().CamId;
            TimelineView* match = nullptr;
            for (TimelineViewController* other : state.controllers) {
                TimelineView* tile = other ? other->GetView() : nullptr;
                if (tile && tile != dewarped && tile->GetMediaInfo().CamId == camId && tile->IsFisheyeOriginalView())
                    match = tile;
            }
            if (!match)
                continue;
            auto pair =
                std::find_if(state.fisheyePairs.begin(), state.fisheyePairs.end(),
                             [dewarped](const QPair<TimelineView*, TimelineView*>& p) { return p.first == dewarped; });
            if (pair != state.fisheyePairs.end())
                pair->second = match;
            else
                state.fisheyePairs.append(qMakePair(dewarped, match));
        }
    }

    if (!sought)
        return false;
    // Cells that join in sync mode while others play on (a recording that begins after a
    // gap) follow the clock the playing cells keep: anchoring it at the joining cells' whole
    // second would hold every playing cell until that second came round again.
    const bool joining = state.syncMode && OtherCellActive(state, times);
    if (!times.isEmpty() && state.clock && !joining) {
        QMutexLocker lock(&state.clock->mutex);
        state.clock->anchorWallMs = NowMs(state);
        state.clock->anchorPosMs = qint64(times.first().second) * 1000;
    }
    return true;
}

namespace {
// The time a cell can play from (0: none): the first start after the target with
// nextStartOnly, else the target inside a section or, with snap, the next start.
int PlayableTimeOf(const TimelineViewController& controller, const SeekTarget& target, bool nextStartOnly)
{
    const RecordingSectionList& sections = controller.GetSections();
    if (controller.AreSectionsInSequence()) {
        // Starts and ends both rise: the first section ending after the target is the only
        // one that can hold it, or the first to start after it. A crossing asks this of
        // every cell over a day's recordings.
        if (nextStartOnly) {
            const auto next = std::upper_bound(sections.begin(), sections.end(), target.time,
                                               [](int t, const RecordingSection& s) { return t < s.startTime; });
            return next == sections.end() ? 0 : next->startTime;
        }
        const SectionSpot spot = LocateSection(sections, target.time);
        if (spot.kind == SectionSpot::INSIDE)
            return target.time;
        return spot.kind == SectionSpot::GAP && target.snap ? sections.at(spot.index).startTime : 0;
    }
    for (const RecordingSection& section : sections) {
        if (nextStartOnly) {
            if (section.startTime > target.time)
                return section.startTime;
            continue;
        }
        if (section.stopTime > target.time && (section.startTime <= target.time || target.snap))
            return qMax(target.time, section.startTime);
    }
    return 0;
}
} // namespace

int FindPlayableTime(const TimelineSeekState& state, const SeekTarget& target, int cell, bool nextStartOnly)
{
    int result = state.dayEnd;
    const CellRange cells = CellsOf(state, cell);
    for (int i = cells.first; i < cells.end; ++i) {
        TimelineViewController* controller = ControllerAt(state, i);
        if (!controller)
            continue;
        const int candidate = PlayableTimeOf(*controller, target, nextStartOnly);
        if (candidate > 0 && (candidate < result || result == state.dayEnd))
            result = candidate;
    }
    return result;
}

SeekTargetMap GetRefreshSeekTargets(const TimelineSeekState& state, const QList<int>& cells)
{
    SeekTargetMap targets;
    if (state.syncMode) {
        bool playingProperly = false;
        QList<int> pending;
        for (int cell : cells) {
            TimelineViewController* controller = ControllerAt(state, cell);
            if (!controller)
                continue;
            const bool active = PlayerState(controller) != 0;
            if (active && controller->HasCurrentSection() &&
                controller->GetCurrentTime() >= controller->CurrentSection().startTime) {
                playingProperly = true;
                continue;
            }
            if (active || FindPlayableTime(state, SeekTarget{int(controller->GetCurrentTime()), false}, cell, false) <
                              state.dayEnd)
                pending.append(cell);
        }
        TimelineViewController* focused = ControllerAt(state, state.focusedCell);
        const int focusTime = focused ? int(focused->GetCurrentTime()) : state.dayStart;
        if (playingProperly) {
            for (int cell : pending)
                targets.insert(cell, SeekTarget{focusTime, false});
        } else {
            for (int cell : cells)
                targets.insert(cell, SeekTarget{focusTime, true});
        }
        return targets;
    }
    for (int cell : cells) {
        TimelineViewController* controller = ControllerAt(state, cell);
        if (!controller || PlayerState(controller) == 0)
            continue;
        if (!controller->HasCurrentSection())
            targets.insert(cell, SeekTarget{state.dayEnd, false});
        else if (controller->CurrentSection().startTime > controller->GetCurrentTime())
            targets.insert(cell, SeekTarget{controller->CurrentSection().startTime, true});
    }
    return targets;
}

int GetNextPlayTime(const TimelineSeekState& state, int cell)
{
    TimelineViewController* controller = ControllerAt(state, cell);
    if (!controller)
        return state.dayEnd;
    const RecordingSectionList& sections = controller->GetSections();
    const qint64 now = controller->GetCurrentTime();
    int index = controller->GetNextIndex();
    if (index < 0)
        return state.dayEnd;
    while (index < sections.size() && sections.at(index).stopTime <= now)
        ++index;
    if (index >= sections.size())
        return state.dayEnd;
    const RecordingSection& reached = sections.at(index);
    if (state.syncMode && reached.startTime > now)
        return state.dayEnd;
    if (controller->HasCurrentSection() && controller->CurrentSection().stopTime > now)
        return controller->CurrentSection().stopTime;
    return int(qMax<qint64>(now, reached.startTime));
}

qint64 GetPlayTimeMs(const TimelineSeekState& state, int cell)
{
    TimelineViewController* controller = ControllerAt(state, cell);
    if (!controller || !controller->HasCurrentSection())
        return 0;
    TimelineView* view = controller->GetView();
    CMediaPlayer* player = view ? view->GetPlayer() : nullptr;
    if (!player || player->GetState() == 0 || !player->IsActive())
        return 0;
    const qint64 position = player->GetPlayTime(1) + qint64(controller->CurrentSection().startTime) * 1000;
    return qMax(position, qint64(state.dayStart) * 1000);
}

bool NoViewActive(const TimelineSeekState& state)
{
    for (TimelineViewController* controller : state.controllers) {
        if (PlayerState(controller) != 0)
            return false;
    }
    return true;
}

bool CanPlay(const TimelineSeekState& state, int cell)
{
    bool hasSection = false;
    const CellRange cells = CellsOf(state, cell);
    for (int i = cells.first; i < cells.end; ++i) {
        TimelineViewController* controller = ControllerAt(state, i);
        if (controller && !controller->GetSections().isEmpty())
            hasSection = true;
    }
    if (!hasSection)
        return false;
    return std::any_of(state.controllers.begin(), state.controllers.end(),
                       [](TimelineViewController* c) { return c && c->HasCamera(); });
}

bool CanSmartSearch(const TimelineSeekState& state)
{
    if (state.focusedCell < 0 || state.focusedCell >= TimelineSeekState::CELL_COUNT)
        return false;
    TimelineViewController* controller = ControllerAt(state, state.focusedCell);
    return controller && controller->HasCamera() && controller->GetLayoutChannel().ArchId == 0;
}

TimelineView* GetPairedOsd(const TimelineSeekState& state, TimelineView* view)
{
    if (!view || !view->IsFisheyeDewarpView())
        return nullptr;
    for (const auto& pair : state.fisheyePairs) {
        if (pair.first == view)
            return pair.second;
    }
    return nullptr;
}

void UnpairFisheyeViews(TimelineSeekState& state)
{
    for (const auto& pair : state.fisheyePairs) {
        UlvoOsdPanel* osd = pair.second ? pair.second->GetOsdPanel() : nullptr;
        if (!osd)
            continue;
        QObject::disconnect(osd, &UlvoOsdPanel::SigRegionOsdDragged, nullptr, nullptr);
        if (pair.first)
            QObject::disconnect(pair.first, nullptr, osd, nullptr);
    }
    state.fisheyePairs.clear();
}
