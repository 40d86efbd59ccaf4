/*
 * Supplies the default schedule and evaluates the settings that narrow a search. The interval and
 * the record modes count only while their flag is set; the end instant is computed regardless, so
 * its caller has to check blSpecifyEndTime.
 */
#include "main/app/SmartSearch/Day/TqAdvSettings.h"

#include <QDateTime>

QList<QList<int>> TqAdvSettings::DefaultSchedule()
{
    QList<int> day;
    for (int i = 0; i < 48; ++i)
        day.append(1);
    QList<QList<int>> week;
    for (int d = 0; d < 7; ++d)
        week.append(day);
    return week;
}

qint64 AdvEndInstant(const TqAdvSettings& settings, const QTimeZone& zone)
{
    return QDateTime(settings.EndDate, QTime(0, 0), zone).toSecsSinceEpoch() + settings.EndTime;
}

bool RecordModeAllowed(const TqAdvSettings& settings, int recordType)
{
    // With the flag set, an empty mode list lets nothing through.
    return !settings.blSpecifyRecMode || settings.RecModes.contains(recordType);
}

int AnalysisInterval(const TqAdvSettings& settings)
{
    return settings.blSpecifyInterval ? settings.Interval : 1;
}

ScheduleSkip ComputeScheduleSkip(const QList<QList<int>>& schedule, qint64 position, const QTimeZone& zone)
{
    ScheduleSkip skip;
    // Looks one second ahead, so 09:59:59 already counts as the half hour from 10:00.
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(position + 1, zone);
    // Qt numbers Monday 1 to Sunday 7; the remainder moves Sunday to row 0.
    const int weekday = wall.date().dayOfWeek() % 7;
    if (weekday >= schedule.size())
        return skip;
    const QList<int>& row = schedule[weekday];
    const int slot = (wall.time().hour() * 60 + wall.time().minute()) / 30;
    int skipped = 0;
    for (int s = slot; s < 48; ++s) {
        // A row that ends before a searched cell is found gives no advice.
        if (s >= row.size())
            return skip;
        if (row[s] != 0)
            break;
        ++skipped;
    }
    if (skipped == 0) {
        skip.kind = ScheduleSkip::Searched;
        return skip;
    }
    skip.kind = ScheduleSkip::Seek;
    // From slot 20 (10:00) with three skipped cells, next is 23, which is 11:30.
    const int next = slot + skipped;
    const QDateTime target = next >= 48 ? QDateTime(wall.date().addDays(1), QTime(0, 0), zone)
                                        : QDateTime(wall.date(), QTime(next / 2, (next % 2) * 30), zone);
    skip.target = target.toSecsSinceEpoch();
    return skip;
}
