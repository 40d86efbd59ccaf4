/*
 * Fetches one day of recordings for the timeline cells and turns the reply into sections and
 * starting positions. LoadDay groups the cells by camera and sends one request; LoadDayCallback
 * parses the reply, hands the cells their sections, picks the seek targets and ends in
 * ApplyDayLoad, which seeks, clears the spinners and restarts the refresh timer. Failed loads and
 * loads without a camera end in ApplyDayLoad too. m_dayRequest holds the id of the request in
 * flight, 0 for none, and a load asked for during a seek is parked until RunParkedLoad.
 */
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>

namespace {
const char kPickerApi[] = "ULVO.Tarnwatch.RecordingPicker";
constexpr int kLayoutLookBackSeconds = 3600;
} // namespace

TimelineDayLoader::TimelineDayLoader(TimelineHost* host, TimelineScale* scale, QObject* parent)
    : QObject(parent), m_host(host), m_scale(scale)
{
    m_refreshTimer.setTimerType(Qt::CoarseTimer);
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TimelineDayLoader::SlotRefreshTimer);
}

TimelineDayLoader::~TimelineDayLoader()
{
    AbortPending();
}

int TimelineDayLoader::DayStartOf(const QDate& date)
{
    return int(GlobalStore::GetTimeInfo()->ToTimestampInZone(QDateTime(date, QTime(0, 0)), true));
}

QList<int> TimelineDayLoader::AllCells() const
{
    QList<int> cells;
    for (int cell = 0; cell < m_host->GetCellCount(); ++cell)
        cells.append(cell);
    return cells;
}

void TimelineDayLoader::AbortPending()
{
    if (m_dayRequest > 0)
        AbortReq(m_dayRequest);
    // With the id back at 0, a reply that still comes in fails the id check in LoadDayCallback.
    m_dayRequest = 0;
}

void TimelineDayLoader::Stop()
{
    m_refreshTimer.stop();
    AbortPending();
    DropParkedLoad();
}

void TimelineDayLoader::DropParkedLoad()
{
    m_parkedViews.clear();
    m_parkedMode = -1;
}

void TimelineDayLoader::RunParkedLoad()
{
    if (m_parkedMode < 0)
        return;
    const QList<int> views = m_parkedViews;
    const int mode = m_parkedMode;
    // Cleared before the call, with copies passed on, because LoadDay parks the load again if a
    // seek is running; clearing afterwards would lose it.
    DropParkedLoad();
    LoadDay(views, mode);
}

void TimelineDayLoader::LoadDay(const QList<int>& views, int mode)
{
    if (m_host->IsSeekRunning()) {
        // A date or layout load clears the sections anyway: a refresh never downgrades it.
        if (m_parkedMode < 0 || mode != ModeRefresh)
            m_parkedMode = mode;
        // Cells of successive calls are united under one mode: a date load of cells 0 and 1
        // followed by a refresh of 1 and 2 runs as a date load of 0, 1 and 2.
        for (int cell : views) {
            if (!m_parkedViews.contains(cell))
                m_parkedViews.append(cell);
        }
        return;
    }
    if (m_dayRequest > 0) {
        // The replaced request never reaches ApplyDayLoad, which would have cleared its spinners,
        // and the new load may cover other cells.
        m_host->SetViewLoading(-1, false);
        AbortPending();
    }
    m_refreshTimer.stop();

    // Sized for all cells so that the index is the cell number; cells outside views keep the
    // default id -1.
    QVector<TimelineCellChannel> channels(m_host->GetCellCount());
    for (int cell : views) {
        if (cell < 0 || cell >= channels.size())
            continue;
        channels[cell] = m_host->GetCellChannel(cell);
    }
    TimelineSourceMap sources;
    auto info = QSharedPointer<LoadDayInfo>::create();
    info->mode = mode;
    GroupTimelineCells(views, channels, &sources, &info->dayMap);
    if (mode != ModeRefresh) {
        for (int cell : views) {
            if (cell >= 0 && cell < channels.size())
                m_host->ClearCellSections(cell);
        }
        m_scale->UpdateSegments();
    }
    if (info->dayMap.empty()) {
        ApplyDayLoad(*info, {});
        return;
    }

    const QDate date = m_host->GetSelectedDate();
    // The end is the next date's own midnight rather than start + 86400, so a day with a clock
    // change gets its 23 or 25 hours.
    m_scale->SetDayBounds(DayStartOf(date), DayStartOf(date.addDays(1)));
    m_scale->UpdateDayLength();
    m_scale->SetZoomLevel(m_scale->GetZoomLevel());

    const Json::Value params = BuildDayRequestParams(m_scale->GetDayStart(), m_scale->GetDayEnd(), sources);
    info->content = params["content"];
    if (mode != ModeRefresh) {
        m_host->MarkLoadBusy();
        for (const auto& entry : info->dayMap) {
            for (int cell : entry.second)
                m_host->SetViewLoading(cell, true);
        }
    }
    // The id is known only once the send returns; the callback sees it because info is shared with
    // the request, not copied.
    info->requestId = SendWebApi(kPickerApi, QStringLiteral("EnumInterval"), 1, 0, params, info,
                                 MakeCustomCallback(this, &TimelineDayLoader::LoadDayCallback));
    m_dayRequest = info->requestId;
}

void TimelineDayLoader::LoadDayCallback(bool blApiSuccess, const Json::Value& data, DestructiblePtr custom)
{
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG3, "LoadDayCallback: blApiSuccess = %d", int(blApiSuccess));
    const auto info = custom.dynamicCast<LoadDayInfo>();
    if (!info || info->requestId != m_dayRequest)
        return; // a newer load replaced this one
    m_dayRequest = 0;

    SeekTargetMap targets;
    if (!blApiSuccess) {
        m_host->ShowReplyError(data);
        ApplyDayLoad(*info, targets);
        return;
    }
    QVector<TimelineCellChannel> channels(m_host->GetCellCount());
    for (int cell = 0; cell < channels.size(); ++cell)
        channels[cell] = m_host->GetCellChannel(cell);
    QList<DayCameraRecords> records;
    if (!ParseDayReply(info->content, data, info->dayMap, channels, m_scale->GetDayEnd(), &records)) {
        // Nothing of a reply that cannot be read: the cells keep what they have.
        m_host->ShowReplyError(data);
        ApplyDayLoad(*info, targets);
        return;
    }
    // Sections go in first: StartTargets asks the host which cells have any.
    ApplyRecords(records, info->mode == ModeRefresh);
    targets = StartTargets(*info);
    if (info->mode != ModeRefresh && !targets.isEmpty())
        m_scale->ScrollToFocusedTime();
    ApplyDayLoad(*info, targets);
}

void TimelineDayLoader::ApplyRecords(const QList<DayCameraRecords>& records, bool refresh)
{
    for (const DayCameraRecords& camera : records) {
        for (int cell : camera.cells) {
            // The current and next sections are read before SetCellSections replaces the lists.
            // Loads other than a refresh have no position to keep and pass -1 for both.
            const QPair<int, int> iterators = refresh
                                                  ? LocateSections(m_host->GetCellCurrentSection(cell),
                                                                   m_host->GetCellNextSection(cell), camera.sections)
                                                  : qMakePair(-1, -1);
            m_host->SetCellSections(cell, camera.sections, camera.runs, iterators);
        }
    }
    m_scale->UpdateSegments();
}

SeekTargetMap TimelineDayLoader::StartTargets(const LoadDayInfo& info) const
{
    SeekTargetMap targets;
    if (info.mode == ModeRefresh) {
        if (m_host->GetPlayState() == 2)
            return targets;
        QList<int> cells;
        for (const auto& entry : info.dayMap)
            cells += entry.second;
        return m_host->GetRefreshSeekTargets(cells);
    }
    // The target is midnight, except that a layout load on the server's current date goes an hour
    // back from now: at 14:20 it asks for 13:20.
    int t = m_scale->GetDayStart();
    if (info.mode == ModeLayout) {
        const QDateTime now = GlobalStore::GetTimeInfo()->GetServerNow();
        if (now.date() == m_host->GetSelectedDate())
            t = int(now.toSecsSinceEpoch() - kLayoutLookBackSeconds);
    }
    for (const auto& entry : info.dayMap) {
        for (int cell : entry.second) {
            if (!m_host->GetCellSections(cell).isEmpty())
                targets[cell] = SeekTarget{t, true};
        }
    }
    return targets;
}

void TimelineDayLoader::ApplyDayLoad(const LoadDayInfo& info, SeekTargetMap targets)
{
    const int playState = m_host->GetPlayState();
    m_host->UpdateControlStates();
    const SeekTargetMap pending = m_host->TakePendingSeeks();
    // Seeks asked for during the load win over the computed ones. With targets {0: t, 1: t} and
    // pending {1: p}, sync mode leaves {1: p}; otherwise the result is {0: t, 1: p}.
    if (!pending.isEmpty()) {
        if (m_host->IsSyncMode()) {
            targets = pending;
        } else {
            for (auto it = pending.begin(); it != pending.end(); ++it)
                targets[it.key()] = it.value();
        }
    }
    // Called even with no targets, since the seek is what clears the busy flag set by
    // MarkLoadBusy.
    m_host->SeekViews(targets, playState == 1 && info.mode != ModeLayout ? 1 : 0);
    if (info.mode != ModeRefresh) {
        for (const auto& entry : info.dayMap) {
            for (int cell : entry.second)
                m_host->SetViewLoading(cell, false);
        }
    }
    m_refreshTimer.start();
}

void TimelineDayLoader::SlotDateSelected(QDate SelectDate)
{
    if (DayStartOf(SelectDate) == m_scale->GetDayStart())
        return;
    m_host->StopAll(false);
    LoadDay(AllCells(), ModeDate);
}

void TimelineDayLoader::SlotRefreshTimer()
{
    // The timer repeats, so a turn skipped while busy comes round again a minute later.
    if (!m_host->IsBusy())
        LoadDay(AllCells(), ModeRefresh);
}
