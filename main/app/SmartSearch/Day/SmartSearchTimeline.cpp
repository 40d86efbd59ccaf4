/*
 * Converts between times, pixels, slider values and hour labels of a day column, and finds
 * recordings and seek targets in it. The functions keep no state: a scroll value gives the window
 * start, which the slider and row conversions then take together with the zoom span. The searches
 * expect the recordings sorted by time.
 */
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"

#include <QDateTime>
#include <algorithm>

namespace {
// The three tables belong together: ticks equal span times label step, so a label falls on each
// full hour. Level 2 shows 8 hours with 32 ticks of 15 minutes and a label every 4. Level 0 takes
// its span and ticks from the day's real length instead.
constexpr int kSpans[kSmartSearchZoomLevels] = {24, 12, 8, 4, 2, 1};
constexpr int kTicks[kSmartSearchZoomLevels] = {24, 24, 32, 24, 12, 12};
constexpr int kSteps[kSmartSearchZoomLevels] = {1, 2, 4, 6, 6, 12};
// The scale's rows start 12 pixels down the column and end 48 above its bottom.
constexpr int kScaleTop = 12;
constexpr int kScaleMargin = 48;

int Level(int level)
{
    return std::max(0, std::min(kSmartSearchZoomLevels - 1, level));
}
} // namespace

int ZoomSpanHours(int level, int dayHours)
{
    return Level(level) == 0 ? dayHours : kSpans[Level(level)];
}

int ZoomTicks(int level, int dayHours)
{
    return Level(level) == 0 ? dayHours : kTicks[Level(level)];
}

int ZoomLabelStep(int level)
{
    return kSteps[Level(level)];
}

DayHours ComputeDayHours(qint64 dayStart, qint64 dayEnd, const QTimeZone& zone)
{
    DayHours out;
    out.hours = int((dayEnd - dayStart) / 3600);
    if (out.hours == 24)
        return out;
    QDateTime at = QDateTime::fromSecsSinceEpoch(dayStart, zone);
    int previous = at.time().hour();
    for (int step = 0; step < out.hours; ++step) {
        at = at.addSecs(3600);
        const int hour = at.time().hour();
        // An hour that repeats means the clocks went back, a jump of more than one that they went
        // forward. Hours 0, 1, 2, 2 give 2; hours 0, 1, 3 give 1.
        if (hour == previous || hour > previous + 1) {
            out.changeHour = previous;
            break;
        }
        previous = hour;
    }
    return out;
}

QList<int> HourLabelNumbers(int scrollValue, int dayHours, int changeHour)
{
    QList<int> numbers;
    // Scroll value 1 is the start of the day, so its first label is 0.
    int value = scrollValue - 1;
    for (int i = 0; i < kSmartSearchHourLabels; ++i, ++value) {
        int shown = value;
        // With a change after hour 2, a 25-hour day shows 0, 1, 2, 2, 3; with one after hour 1, a
        // 23-hour day shows 0, 1, 3, 4.
        if (changeHour < value) {
            if (dayHours == 25)
                shown = value - 1;
            else if (dayHours == 23)
                shown = value + 1;
        }
        numbers.append(shown);
    }
    return numbers;
}

qint64 VisibleWindowStart(qint64 dayStart, int scrollValue)
{
    return dayStart + qint64(std::max(1, scrollValue) - 1) * 3600;
}

int TimeToSliderValue(qint64 time, qint64 windowStart, int spanHours)
{
    const double span = double(std::max(1, spanHours)) * 3600.0;
    // Not limited to the slider's range: times before the window give negative values. Six hours
    // into a 24-hour window give 21,600.
    return int(double(kSmartSearchSliderMax) * double(time - windowStart) / span);
}

qint64 PosYToTime(int y, int columnHeight, int spanHours, qint64 windowStart)
{
    const qint64 rows = std::max(1, columnHeight - kScaleMargin);
    // Positions above the scale count as its first row. A height of 528 leaves 480 rows, 180 s
    // each at 24 hours, so y 252 lies 12 hours into the window.
    return qint64(std::max(y - kScaleTop, 0)) * spanHours * 3600 / rows + windowStart;
}

RecordingSpot LocateRecording(const DayRecordingList& recordings, qint64 time)
{
    RecordingSpot spot;
    // Finds the first recording that stops after the time, so a stop time itself no longer belongs
    // to its recording. The binary search needs stop times that ascend with the start times.
    const auto it = std::upper_bound(recordings.begin(), recordings.end(), time,
                                     [](qint64 t, const DayRecording& r) { return t < r.stopTime; });
    if (it == recordings.end())
        return spot;
    spot.index = int(it - recordings.begin());
    if (it->startTime > time) {
        spot.kind = RecordingSpot::Gap;
        return spot;
    }
    spot.kind = RecordingSpot::Inside;
    spot.offsetMs = int(std::max<qint64>(1, (time - it->startTime) * 1000));
    return spot;
}

qint64 FindSeekTarget(const DayRecordingList& recordings, qint64 time, bool snap, bool nextStart, qint64 dayEnd,
                      const TqAdvSettings& settings)
{
    // 0 marks that nothing was found and becomes the day end below.
    qint64 result = 0;
    for (const DayRecording& r : recordings) {
        if (nextStart) {
            if (r.startTime > time && RecordModeAllowed(settings, r.recordType)) {
                result = r.startTime;
                break;
            }
            continue;
        }
        // With recordings 100 to 200 and 300 to 400, time 250 gives 300 when snapping and the day
        // end otherwise; time 150 stays 150.
        if (r.stopTime <= time || (!snap && r.startTime > time))
            continue;
        result = std::max<qint64>(time, r.startTime);
        break;
    }
    return result > 0 ? result : dayEnd;
}

QDate NextMarkedDate(const QList<QDate>& marked, const QDate& after)
{
    for (const QDate& date : marked) {
        if (date > after)
            return date;
    }
    return QDate();
}
