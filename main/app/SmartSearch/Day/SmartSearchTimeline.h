#pragma once
#include "main/app/SmartSearch/Day/DayRecording.h"
#include "main/app/SmartSearch/Day/TqAdvSettings.h"

#include <QList>
#include <QTimeZone>

// The arithmetic of the smart search's day column: zoom levels, hour labels of days with
// 23, 24 or 25 hours, slider values, rows and seek targets. Plain functions over values;
// the window keeps the widgets. Times are seconds since the epoch.

constexpr int kSmartSearchZoomLevels = 6;
constexpr int kSmartSearchSliderMax = 86400;
constexpr int kSmartSearchHourLabels = 26;

// Hours a zoom level shows, its tick count and every how many ticks an hour label sits.
// Level 0 shows the whole day: its hours and one tick per hour.
int ZoomSpanHours(int level, int dayHours);
int ZoomTicks(int level, int dayHours);
int ZoomLabelStep(int level);

// The length of a day in hours and the last hour label before the clocks change (0 on a
// 24-hour day), walking the wall clock of the zone hour by hour from dayStart.
struct DayHours
{
    int hours = 24;
    int changeHour = 0;
};
DayHours ComputeDayHours(qint64 dayStart, qint64 dayEnd, const QTimeZone& zone);

// The numbers the 26 hour labels show from the scroll value on: a 25-hour day repeats the
// hour before the change, a 23-hour day skips the hour after it.
QList<int> HourLabelNumbers(int scrollValue, int dayHours, int changeHour);

// The slider (0 .. 86,400 over the visible window) and the column's rows. columnHeight is
// the timeline column's height.
int TimeToSliderValue(qint64 time, qint64 windowStart, int spanHours);
qint64 PosYToTime(int y, int columnHeight, int spanHours, qint64 windowStart);
qint64 VisibleWindowStart(qint64 dayStart, int scrollValue);

// Where a time falls among the day's recordings (oldest first, as the day load keeps
// them): past them all, in a gap before `index`, or inside `index` at offsetMs (1 ms at
// the least, so that the player never reads 0 as "from the start of the file").
struct RecordingSpot
{
    enum Kind { None, Gap, Inside };
    Kind kind = None;
    int index = -1;
    int offsetMs = 0;
};
RecordingSpot LocateRecording(const DayRecordingList& recordings, qint64 time);

// nextStart: the start of the next recording after `time` that the record-mode filter
// lets through. Otherwise where a seek to `time` plays: inside a recording the time itself,
// in a gap the next start when snapping. The day end when there is nothing.
qint64 FindSeekTarget(const DayRecordingList& recordings, qint64 time, bool snap, bool nextStart, qint64 dayEnd,
                      const TqAdvSettings& settings);

// The first marked date after `after`, in the order given; invalid when none.
QDate NextMarkedDate(const QList<QDate>& marked, const QDate& after);
