#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

// The calendar page's request for the days that hold recordings, and its reply.

// A calendar page shows six weeks.
constexpr int kMonthPageDays = 42;

// The page's daylight-saving record: {"isDst": false}, or, when the zone's UTC offset
// changes within the page, "start" (pageStart moved by the change), "timezone" (the offset
// in minutes after it) and "dstIndex" (the page cell of the last day before it).
// pageStart is the time_t of 00:00 of firstDate in the zone.
Json::Value MonthDstInfo(const QDate& firstDate, const QTimeZone& zone, qint64 pageStart);

// "day_count", "timezoneOffset", "start", "content" (compact JSON text, "camlist" key) and "dstInfo".
Json::Value BuildMonthRequestParams(int timezoneOffset, qint64 pageStart, const TimelineSourceMap& sources,
                                    const Json::Value& dstInfo);

// A SearchAvaiDate reply: the page cells (0..41) marked 1 and the page's first cell as the
// server understood it (sentStart when it does not say).
struct MonthReply
{
    qint64 searchTime = 0;
    QList<int> markedCells;
};

// False (logged) when "available_day" holds fewer than 42 entries or is malformed.
bool ParseMonthReply(const Json::Value& data, qint64 sentStart, MonthReply* out);
