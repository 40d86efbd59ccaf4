/*
 * Marks the calendar dates that have recordings and keeps them, and the shown day, up to date.
 * SlotLoadMonth sends one request for the cameras of all cells, starting at the first date the
 * calendar shows; LoadMonthCallback turns the reply into marked dates, restarts the refresh timer
 * and, the first time, begins to follow recording pushes. Such a push leads to ReloadForPush,
 * which loads the month again and asks the day loader for a refresh. m_monthRequest is 0 when no
 * request is in flight.
 */
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "gui/Field/UlvoDatePicker.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebSocket/UlvoPushReload.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"

#include <QDateTime>

namespace {
const TimeInfo* MonthTime()
{
    return GlobalStore::GetTimeInfo();
}
} // namespace

TimelineMonthLoader::TimelineMonthLoader(TimelineHost* host, UlvoDatePicker* calendar, TimelineDayLoader* dayLoader,
                                         QObject* parent)
    : QObject(parent), m_host(host), m_calendar(calendar), m_dayLoader(dayLoader)
{
    m_refreshTimer.setTimerType(Qt::CoarseTimer);
    m_refreshTimer.setInterval(kRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TimelineMonthLoader::SlotRefreshTimer);
    // A reload aborts the one under way: a burst that reloaded at each push would see no
    // reply at all, and lay the day's scale out again a thousand times.
    m_pushReload = new UlvoPushReload(
        this, kPushReloadMs, [this] { ReloadForPush(); },
        [this] { return m_monthRequest > 0 || m_dayLoader->GetPendingRequest() > 0; });
    m_pushReload->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
}

TimelineMonthLoader::~TimelineMonthLoader()
{
    AbortPending();
}

void TimelineMonthLoader::AbortPending()
{
    if (m_monthRequest > 0)
        AbortReq(m_monthRequest);
    m_monthRequest = 0;
}

int TimelineMonthLoader::GetPushReloads() const
{
    return m_pushReload->Runs();
}

void TimelineMonthLoader::Stop()
{
    m_refreshTimer.stop();
    m_pushReload->Cancel();
    AbortPending();
    // Reset so that the next month reply follows the pushes again.
    m_pushSubscribed = false;
    m_pushReload->StopFollowingPushes();
}

qint64 TimelineMonthLoader::PageStart() const
{
    return MonthTime()->ToTimestampInZone(QDateTime(m_calendar->GetFirstShownDate(), QTime(0, 0)), false);
}

Json::Value TimelineMonthLoader::GetMonthDstInfo() const
{
    return MonthDstInfo(m_calendar->GetFirstShownDate(), MonthTime()->GetDisplayZone(), PageStart());
}

void TimelineMonthLoader::SlotLoadMonth()
{
    // LoadMonthCallback gets no id to compare, so an earlier request is aborted here before its
    // successor is sent.
    AbortPending();
    m_refreshTimer.stop();
    QVector<TimelineCellChannel> channels(m_host->GetCellCount());
    QList<int> cells;
    for (int cell = 0; cell < channels.size(); ++cell) {
        channels[cell] = m_host->GetCellChannel(cell);
        cells.append(cell);
    }
    TimelineSourceMap sources;
    GroupTimelineCells(cells, channels, &sources, nullptr);
    // Without a camera there is nothing to ask for, and the timer stays stopped until a later call
    // gets past this point and its reply arrives.
    if (sources.empty()) {
        m_calendar->ClearMarkedDates();
        return;
    }
    const QDate first = m_calendar->GetFirstShownDate();
    const int offset =
        MonthTime()->GetUtcOffsetMinutes(QDateTime(first, QTime(0, 0), MonthTime()->GetDisplayZone()), false);
    // Kept for the callback, as the calendar may show another page by the time the reply is
    // parsed.
    m_sentStart = PageStart();
    const Json::Value params = BuildMonthRequestParams(offset, m_sentStart, sources, GetMonthDstInfo());
    m_monthRequest = SendWebApi(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("SearchAvaiDate"), 1,
                                0, params, MakeCustomCallback(this, &TimelineMonthLoader::LoadMonthCallback));
}

void TimelineMonthLoader::LoadMonthCallback(bool blSuccess, const Json::Value& data)
{
    m_monthRequest = 0;
    MonthReply reply;
    if (!blSuccess) {
        m_host->ShowReplyError(data);
    } else if (ParseMonthReply(data, m_sentStart, &reply)) {
        // Marked cells count days from the date of searchTime: with 28 April as the first, cell 3
        // is 1 May.
        const QDate firstCell = MonthTime()->ToDateTime(uint(reply.searchTime), false).date();
        QList<QDate> marked;
        for (int cell : reply.markedCells)
            marked.append(firstCell.addDays(cell));
        // Repainting the calendar only for a change keeps an hourly refresh invisible.
        if (marked != m_calendar->GetMarkedDates()) {
            m_calendar->ClearMarkedDates();
            for (const QDate& date : marked)
                m_calendar->AddMarkedDate(date);
        }
    }
    // Reached after a failed or unreadable reply too, so the periodic refresh goes on.
    m_refreshTimer.start();
    if (!m_pushSubscribed) {
        m_pushSubscribed = true;
        m_pushReload->FollowPush(WEBSOCKET_MSG_RECORDING_UPDATE, IsRecordingRefreshPush);
    }
}

void TimelineMonthLoader::ReloadForPush()
{
    SlotLoadMonth();
    // As a refresh, the day load leaves the cells' sections in place until the reply is in, and it
    // is parked if a seek is running.
    m_dayLoader->LoadDay(m_dayLoader->AllCells(), TimelineDayLoader::ModeRefresh);
}

void TimelineMonthLoader::SlotRefreshTimer()
{
    if (!m_host->IsBusy())
        SlotLoadMonth();
}
