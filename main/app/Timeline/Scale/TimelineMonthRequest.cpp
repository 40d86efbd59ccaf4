/*
 * Turns a calendar page into the parameters of its recording-days request and the reply back into
 * marked cells. MonthDstInfo makes the record that BuildMonthRequestParams passes on as dstInfo,
 * so both should get the same pageStart. ParseMonthReply then reads one entry per page cell, cell
 * 0 being the page's first day.
 */
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>

namespace {
int OffsetMinutesAt(const QDate& date, const QTimeZone& zone)
{
    return zone.offsetFromUtc(QDateTime(date, QTime(0, 0), zone)) / 60;
}
} // namespace

Json::Value MonthDstInfo(const QDate& firstDate, const QTimeZone& zone, qint64 pageStart)
{
    Json::Value info(Json::objectValue);
    info["isDst"] = false;
    const int first = OffsetMinutesAt(firstDate, zone);
    if (first == OffsetMinutesAt(firstDate.addDays(kMonthPageDays - 1), zone))
        return info;
    // Compares the offsets of successive midnights, so i is the cell during which the clocks
    // change.
    for (int i = 0; i < kMonthPageDays; ++i) {
        const int d = OffsetMinutesAt(firstDate.addDays(i), zone);
        const int f = OffsetMinutesAt(firstDate.addDays(i + 1), zone);
        if (d != f) {
            // For a page that begins at UTC+1 (first 60) and changes to UTC+2 (f 120), start is
            // pageStart - 3600; the opposite change gives pageStart + 3600.
            info["start"] = Json::Int64((first - f) * 60 + pageStart);
            info["timezone"] = f;
            info["dstIndex"] = i;
            info["isDst"] = true;
            break;
        }
    }
    return info;
}

Json::Value BuildMonthRequestParams(int timezoneOffset, qint64 pageStart, const TimelineSourceMap& sources,
                                    const Json::Value& dstInfo)
{
    Json::Value params(Json::objectValue);
    params["day_count"] = kMonthPageDays;
    params["timezoneOffset"] = timezoneOffset;
    params["start"] = Json::Int64(pageStart);
    params["content"] = JsonToString(BuildSourceContent(sources, "camlist"), true);
    params["dstInfo"] = dstInfo;
    return params;
}

bool ParseMonthReply(const Json::Value& data, qint64 sentStart, MonthReply* out)
{
    *out = MonthReply();
    const Json::Value& avail = data["available_day"];
    if (avail.type() != Json::arrayValue || avail.size() < Json::ArrayIndex(kMonthPageDays)) {
        ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_ERROR, "Month reply without %d available days",
                 kMonthPageDays);
        return false;
    }
    // Filled apart from out, so a conversion that fails halfway leaves out empty instead of
    // holding the cells read before it.
    MonthReply reply;
    const bool ok = JsonTryConvert(DebugLogger::TIMELINE, "month reply", [&] {
        reply.searchTime = data.isMember("search_time") ? data["search_time"].asInt64() : sentStart;
        for (int i = 0; i < kMonthPageDays; ++i) {
            if (avail[Json::ArrayIndex(i)].asInt() == 1)
                reply.markedCells.append(i);
        }
    });
    if (ok)
        *out = reply;
    return ok;
}
