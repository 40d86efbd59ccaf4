#pragma once
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QTimeZone>

// What narrows a smart search: an end instant, the interval between analysed frames, the
// record modes searched and a weekly schedule of half hours (row 0 Sunday to 6 Saturday,
// 48 cells from 00:00, 1 search, 0 skip). A plain value.
struct TqAdvSettings
{
    bool blSpecifyEndTime = false;
    bool blSpecifyInterval = false;
    bool blSpecifyRecMode = false;
    QDate EndDate = QDate::currentDate();
    int EndTime = 0; // seconds since midnight
    int Interval = 1;
    QList<int> RecModes;
    QList<QList<int>> Schedule = DefaultSchedule();

    static QList<QList<int>> DefaultSchedule();
};
Q_DECLARE_METATYPE(TqAdvSettings)

// The start of EndDate in the zone plus EndTime, in seconds since 1970.
qint64 AdvEndInstant(const TqAdvSettings& settings, const QTimeZone& zone);
// Whether recordings of the record type are searched.
bool RecordModeAllowed(const TqAdvSettings& settings, int recordType);
// The analysis interval the analytics gets: Interval when it applies, else 1.
int AnalysisInterval(const TqAdvSettings& settings);

// What the schedule asks of the search at a playback position: nothing (no row for the
// day), go on here (the half hour is searched), or seek to the start of the next searched
// half hour of the same day (the next midnight when none is left). Half hours are those
// of the wall clock in the zone, so days of 23 and 25 hours keep their slots.
struct ScheduleSkip
{
    enum Kind { None, Searched, Seek };
    Kind kind = None;
    qint64 target = 0;
};
ScheduleSkip ComputeScheduleSkip(const QList<QList<int>>& schedule, qint64 position, const QTimeZone& zone);
