/*
 * Maps the shown day onto the rows of the timeline strip and back, and places labels, ticks, bars,
 * slider handle and time tip by that mapping. Day start, zoom level and scroll value define the
 * visible window, which is computed afresh for each conversion. A new day needs SetDayBounds, then
 * UpdateDayLength, then a redraw such as SetZoomLevel, because each step reads what the one before
 * stored. Player positions flow from the host through UpdateSliderTime into the cells' current
 * times and on to the handle; a drag flows back as a seek on release.
 */
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QCursor>
#include <QLabel>
#include <QRegion>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace {
// Ticks per label, chosen so that labels fall on full hours: level 2 has 32 intervals in 8 hours,
// four to the hour, and a step of 4. UpdateHourLabels numbers its labels by the hour and relies on
// this.
constexpr int kLabelSteps[TimelineScale::kZoomLevels] = {1, 2, 4, 6, 6, 12};
// A 25-hour day at level 0 has 25 intervals and so 26 labels, both ends included.
constexpr int kHourLabels = 26;
constexpr int kBarWidth = 10;
constexpr int kEventKinds = 3;
// The scale's rows: labels from 26 and ticks and the slider's groove from 27 down to 63
// (64 for labels) pixels above the strip's bottom; the bars are 65 pixels shorter.
constexpr int kScaleTop = 27;
constexpr int kScaleMargin = 63;
constexpr int kBarMargin = 65;
const char kLabelStyle[] = "QLabel{color:#676C70; font:11px Verdana;}";

// Converts seconds to rows and cuts the fraction towards zero: with 600 rows for 86400 seconds,
// 1000 seconds make 6.94 and so 6. A start less than one row before the window therefore gives 0,
// not a negative row.
int Scale(qint64 seconds, int barHeight, int span)
{
    return int(float(seconds) * float(barHeight) / float(span));
}

const TimeInfo* Time()
{
    return GlobalStore::GetTimeInfo();
}

// The rows a bar fills. Its rectangles all span the bar's width, so a region is a sorted
// list of disjoint row ranges, merged where they touch as QRegion merges them; built this
// way a whole day of 100 cells costs a few passes instead of a region union per section.
class BarRows
{
public:
    // Ranges are half-open, [top, bottom), kept sorted and never touching. The two quick branches
    // serve input in rising order; the search below handles a range that starts before the last
    // one.
    void Add(int top, int bottom)
    {
        if (top >= bottom)
            return;
        if (m_ranges.empty() || top > m_ranges.back().second) {
            m_ranges.push_back({top, bottom});
            return;
        }
        if (top >= m_ranges.back().first) {
            m_ranges.back().second = std::max(m_ranges.back().second, bottom);
            return;
        }
        // Finds the first range that reaches top, then swallows those that begin at or before
        // bottom. With {0,5}, {10,15}, {20,25}, adding 5 to 10 gives {0,15}, {20,25}. If none
        // qualifies, the erase removes nothing and yields the place to insert.
        auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), top,
                                      [](const Range& r, int value) { return r.second < value; });
        auto last = first;
        Range merged{top, bottom};
        for (; last != m_ranges.end() && last->first <= bottom; ++last) {
            merged.first = std::min(merged.first, last->first);
            merged.second = std::max(merged.second, last->second);
        }
        m_ranges.insert(m_ranges.erase(first, last), merged);
    }
    void Add(const BarRows& other)
    {
        for (const Range& r : other.m_ranges)
            Add(r.first, r.second);
    }
    bool Overlaps(int top, int bottom) const
    {
        // Unlike in Add, a shared edge does not count: {10,15} overlaps neither 5 to 10 nor 15 to
        // 20.
        const auto it = std::lower_bound(m_ranges.begin(), m_ranges.end(), top,
                                         [](const Range& r, int value) { return r.second <= value; });
        return it != m_ranges.end() && it->first < bottom && top < bottom;
    }
    QRegion ToRegion(int width) const
    {
        QVector<QRect> rects;
        rects.reserve(int(m_ranges.size()));
        for (const Range& r : m_ranges)
            rects.append(QRect(0, r.first, width, r.second - r.first));
        QRegion region;
        // setRects does no merging of its own and needs sorted, disjoint rectangles, which Add
        // guarantees.
        region.setRects(rects.constData(), rects.size());
        return region;
    }

private:
    using Range = std::pair<int, int>;
    std::vector<Range> m_ranges;
};
} // namespace

// Keeps a copy of the widget struct, so later changes to the caller's struct do not arrive here.
// The scroll bar and the slider must already exist, since their signals are connected at once.
TimelineScale::TimelineScale(TimelineHost* host, const TimelineStripWidgets& widgets, QObject* parent)
    : QObject(parent), m_host(host), m_w(widgets)
{
    connect(m_w.scrollBar, &QScrollBar::valueChanged, this, &TimelineScale::SlotScrollBarChanged);
    connect(m_w.slider, &QSlider::sliderPressed, this, &TimelineScale::SlotSliderPressed);
    connect(m_w.slider, &QSlider::sliderReleased, this, &TimelineScale::SlotSliderReleased);
    connect(m_w.slider, &UlvoTlSlider::SigSliderHitAtPoint, this, &TimelineScale::SlotSliderHitAtPoint);
    connect(m_w.slider, &UlvoTlSlider::SigSliderLeaveHit, this, &TimelineScale::SlotSliderLeaveHit);
}

void TimelineScale::SetDayBounds(int dayStart, int dayEnd)
{
    m_dayStart = dayStart;
    m_dayEnd = dayEnd;
}

int TimelineScale::GetVisibleHours(int level) const
{
    return m_visibleHours[qBound(0, level, kZoomLevels - 1)];
}

int TimelineScale::GetTickIntervals(int level) const
{
    return m_tickIntervals[qBound(0, level, kZoomLevels - 1)];
}

int TimelineScale::GetLabelStep(int level)
{
    return kLabelSteps[qBound(0, level, kZoomLevels - 1)];
}

int TimelineScale::StripHeight() const
{
    return m_w.strip->height();
}

int TimelineScale::ScrollValue() const
{
    return m_w.scrollBar->value();
}

// Scroll value 1 stands for the day's first hour, so value 3 starts the window at dayStart + 7200.
// These are elapsed hours, not clock hours, which differ after a clock change.
qint64 TimelineScale::GetWindowStart() const
{
    return qint64(m_dayStart) + qint64(ScrollValue() - 1) * 3600;
}

// At least one hour, because the conversions divide by the span and m_visibleHours[0] is 0 for a
// day shorter than an hour.
int TimelineScale::GetWindowSpan() const
{
    return std::max(1, GetVisibleHours(m_zoomLevel)) * 3600;
}

void TimelineScale::SetZoomLevel(int level)
{
    m_zoomLevel = qBound(0, level, kZoomLevels - 1);
    // The range must shrink to 1 before the redraws below: they place the window by the scroll
    // value, and the whole day begins at 1.
    if (m_zoomLevel == 0) {
        m_w.scrollBar->setRange(1, 1);
        m_w.scrollBar->setValue(1);
    }
    UpdateHourLabels();
    UpdateScaleBars();
    UpdateSegments();
    if (m_zoomLevel == 0) {
        m_w.scrollBar->hide();
        UpdateSliderTime();
        return;
    }
    const int visible = GetVisibleHours(m_zoomLevel);
    m_w.scrollBar->show();
    m_w.scrollBar->setPageStep(visible);
    // The highest value puts the window's end on the day's end: a 24-hour day with 12 hours
    // visible allows 1 to 13, and 13 shows hours 12 to 24.
    m_w.scrollBar->setRange(1, std::max(1, m_dayHours - visible + 1));
    ScrollToFocusedTime();
}

// Level 0 shows the whole day, so its entries follow the day's length. m_dstHour becomes the hour
// after which the label numbers shift.
void TimelineScale::UpdateDayLength()
{
    m_dayHours = (m_dayEnd - m_dayStart) / 3600;
    m_visibleHours[0] = m_dayHours;
    m_tickIntervals[0] = m_dayHours;
    if (m_dayHours != 24) {
        int previous = Time()->ToDateTime(uint(m_dayStart), false).time().hour();
        // -1 lies below each label's hour, so UpdateHourLabels shifts them all: a 23-hour day that
        // begins at 01:00 is labelled 1 to 24.
        if (previous != 0) {
            m_dstHour = -1;
        } else {
            // Walks the day in elapsed hours. The hours 0, 1, 3 stop it with m_dstHour 1, the
            // hours 0, 1, 2, 2 with 2. The step from 23 to 0 at the day's end meets neither
            // condition.
            for (qint64 t = m_dayStart; t < m_dayEnd;) {
                t += 3600;
                const int hour = Time()->ToDateTime(uint(t), false).time().hour();
                // Clocks turned back repeat an hour; turned forward they skip one.
                if (hour == previous || hour > previous + 1) {
                    m_dstHour = previous;
                    break;
                }
                previous = hour;
            }
        }
    }
    if (m_w.hourField)
        m_w.hourField->SetTimeRange(m_dayHours, m_dstHour);
}

void TimelineScale::UpdateHourLabels()
{
    const int count = std::min({kHourLabels, int(m_w.tensLabels.size()), int(m_w.unitsLabels.size())});
    for (int k = 0; k < count; ++k) {
        // Elapsed hours, corrected past the change. On a 23-hour day with m_dstHour 1, index 2 is
        // labelled 3 and index 23 is 24; on a 25-hour day with m_dstHour 2, index 3 is labelled 2
        // and index 25 is 24.
        int hour = ScrollValue() - 1 + k;
        if (m_dayHours == 23 && m_dstHour < hour)
            hour += 1; // the skipped hour has no label
        else if (m_dayHours == 25 && m_dstHour < hour)
            hour -= 1; // the repeated hour is labelled twice
        QLabel* tens = m_w.tensLabels[k];
        QLabel* units = m_w.unitsLabels[k];
        tens->setStyleSheet(QLatin1String(kLabelStyle));
        units->setStyleSheet(QLatin1String(kLabelStyle));
        tens->setText(QString::number(hour / 10));
        units->setText(QString::number(hour % 10));
        tens->hide();
        units->hide();
    }
    const int intervals = std::max(1, GetTickIntervals(m_zoomLevel));
    const int step = GetLabelStep(m_zoomLevel);
    const float usable = float(StripHeight() - 64);
    // next counts labels while i counts ticks; labels not reached stay hidden. On a strip 664
    // pixels high showing 24 hours, tick 12 gives y = 326, and its 16-pixel label starts at 318 to
    // be centred there.
    int next = 0;
    for (int i = 0; i <= intervals && next < count; ++i) {
        if (i % step != 0)
            continue;
        const int y = int(float(i) * usable / float(intervals) + 26.0f + 0.5f);
        m_w.tensLabels[next]->setGeometry(16, y - 8, 7, 16);
        m_w.unitsLabels[next]->setGeometry(23, y - 8, 7, 16);
        m_w.tensLabels[next]->show();
        m_w.unitsLabels[next]->show();
        ++next;
    }
}

void TimelineScale::UpdateScaleBars()
{
    for (UlvoTlBarWidget* tick : m_w.largeTicks)
        tick->hide();
    for (UlvoTlBarWidget* tick : m_w.smallTicks)
        tick->hide();
    const int intervals = std::max(1, GetTickIntervals(m_zoomLevel));
    const int step = GetLabelStep(m_zoomLevel);
    const double usable = StripHeight() - kScaleMargin;
    for (int i = 0; i <= intervals; ++i) {
        const bool large = i % step == 0;
        // Both lists are indexed by the tick's number, not by a count of their own, so each needs
        // 33 widgets for the 32 intervals of level 2.
        const QList<UlvoTlBarWidget*>& ticks = large ? m_w.largeTicks : m_w.smallTicks;
        if (i >= ticks.size())
            break;
        const int y = int(i * usable / intervals + kScaleTop + 0.5);
        ticks[i]->move(large ? 33 : 34, y);
        ticks[i]->show();
    }
}

// Sections carry epoch times and are compared with w0 and w1; event runs count from the start of
// the day and are compared with r0 and r1.
void TimelineScale::UpdateSegments()
{
    m_w.overallBar->ClearRegions();
    for (UlvoTimelineWidget* bar : m_w.viewBars)
        bar->ClearRegions();
    BarRows recordings;
    BarRows events[kEventKinds];

    const int barHeight = StripHeight() - kBarMargin;
    const qint64 w0 = GetWindowStart();
    const int span = GetWindowSpan();
    const qint64 w1 = w0 + span;
    const qint64 r0 = w0 - m_dayStart;
    const qint64 r1 = r0 + span;
    const int cells = std::min(m_host->GetCellCount(), int(m_w.viewBars.size()));
    for (int cell = 0; cell < cells; ++cell) {
        // Such a cell's bar stays empty from the clearing above.
        if (!m_host->GetCellChannel(cell).HasCamera())
            continue;
        BarRows cellRecordings;
        BarRows cellEvents[kEventKinds];
        for (const RecordingSection& section : m_host->GetCellSections(cell)) {
            if (section.stopTime <= w0)
                continue;
            // Leaving the loop here relies on sections sorted by start time.
            if (section.startTime > w1)
                break;
            int y = Scale(section.startTime - w0, barHeight, span);
            qint64 length = qint64(section.stopTime) - section.startTime;
            // The section began before the window, so only the part that reaches into it is drawn.
            if (y < 0) {
                y = 0;
                length = section.stopTime - w0;
            }
            if (length <= 0)
                continue;
            const int h = std::max(1, Scale(length, barHeight, span));
            // Start and length are cut to whole rows separately, which can leave a gap: a start at
            // 10.6 with length 5.6 ends at row 15, while the next section starts at 16. The extra
            // row closes it.
            cellRecordings.Add(y, y + h > barHeight ? barHeight : y + h + 1);
        }
        // Has to precede the event loop, which shows an event only where this union of the cells
        // handled so far has rows.
        recordings.Add(cellRecordings);
        qint64 g = 0;
        for (const EventSlotRun& run : m_host->GetCellEventRuns(cell)) {
            const qint64 runStart = g;
            const qint64 runLength = qint64(run.count) * kEventSlotSeconds;
            // Runs follow one another without gaps, so g must advance for skipped runs too: after
            // a run of 10 slots the next begins at 10 * kEventSlotSeconds.
            g += runLength;
            if (run.kind == 0 || runStart + runLength < r0)
                continue;
            if (runStart > r1)
                break;
            // The bars hold three event kinds; others are not shown.
            if (run.kind < 1 || run.kind > kEventKinds)
                continue;
            int y = Scale(runStart - r0, barHeight, span);
            qint64 length = runLength;
            if (y < 0) {
                y = 0;
                length = runStart + runLength - r0;
            }
            if (length <= 0)
                continue;
            // At least one row, so that a short event stays visible, but no further than the bar's
            // end. If no rows are left there, h is 0 and Overlaps rejects it.
            const int h = std::min(std::max(1, Scale(length, barHeight, span)), barHeight - y);
            if (!recordings.Overlaps(y, y + h))
                continue;
            cellEvents[run.kind - 1].Add(y, y + h);
            events[run.kind - 1].Add(y, y + h);
        }
        UlvoTimelineWidget* bar = m_w.viewBars[cell];
        // Region 0 holds the recordings, regions 1 to 3 the event kinds.
        bar->AddRegion(0, cellRecordings.ToRegion(kBarWidth));
        for (int kind = 0; kind < kEventKinds; ++kind)
            bar->AddRegion(kind + 1, cellEvents[kind].ToRegion(kBarWidth));
    }
    m_w.overallBar->AddRegion(0, recordings.ToRegion(kBarWidth));
    for (int kind = 0; kind < kEventKinds; ++kind)
        m_w.overallBar->AddRegion(kind + 1, events[kind].ToRegion(kBarWidth));
    m_w.overallBar->update();
    for (UlvoTimelineWidget* bar : m_w.viewBars)
        bar->update();
}

// Scales the offset into the window to the slider's range: with a maximum of 8640 and a 24-hour
// window, 21600 seconds give 2160. Times outside the window give values outside the range.
int TimelineScale::TimeToSliderValue(qint64 time) const
{
    const qint64 product = qint64(m_w.slider->maximum()) * (time - GetWindowStart());
    // A cell without a time (0) lies far before the window: out of range, not wrapped.
    const double value = double(product) / double(GetWindowSpan());
    return int(std::max<double>(INT_MIN, std::min<double>(INT_MAX, value)));
}

// Inverse of the tick placement: on a strip 663 pixels high showing 24 hours, row 327 is (327 -
// 27) * 86400 / 600 = 43200 seconds into the window. Rows below the scale give times past its end,
// so callers compare with the day's end themselves.
int TimelineScale::PosToTime(int y) const
{
    const int usable = StripHeight() - kScaleMargin;
    if (usable <= 0)
        return int(GetWindowStart());
    return int(qint64(std::max(y - kScaleTop, 0)) * GetWindowSpan() / usable + GetWindowStart());
}

// The position in whole seconds, or 0 for a stopped player. A 0 is not raised to the current time,
// so InDay rejects it for a day that starts after the epoch.
int TimelineScale::CellPosition(int cell) const
{
    // A player may report a moment before the cell's time while it is still opening: the
    // position never moves back here.
    qint64 p = m_host->IsCellPlayerStopped(cell) ? 0 : m_host->GetCellPlayTimeMs(cell) / 1000;
    const int current = m_host->GetCellCurrentTime(cell);
    if (p > 0 && p < current)
        p = current;
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, p)));
}

// Leaves the handle to the user during a drag. It reads the focused cell's current time, so that
// has to be stored before the call.
void TimelineScale::PlaceSlider(bool inDay)
{
    if (m_dragging)
        return;
    m_w.slider->setVisible(inDay);
    m_w.slider->PlaceHandle(TimeToSliderValue(m_host->GetCellCurrentTime(m_host->GetFocusedCell())));
}

void TimelineScale::UpdateSliderTime()
{
    const bool sync = m_host->IsSyncMode();
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG3, "m_blSyncStatus = %d", int(sync));
    const int cells = m_host->GetCellCount();
    if (sync) {
        // The first cell that has a position speaks for the others. If none has one, p stays 0,
        // and on a day that starts after the epoch the cells keep their times and the slider is
        // hidden.
        int p = 0;
        for (int cell = 0; cell < cells; ++cell) {
            // A cell whose recording has ended, or that is still opening one, has no position
            // until the tick stops or starts it; taking its 0 would hold every cell's time,
            // and with it the cells waiting to join after a gap, for a tick or two.
            if (!m_host->IsCellPlayerStopped(cell) && m_host->GetCellPlayTimeMs(cell) > 0) {
                p = CellPosition(cell);
                break;
            }
        }
        const bool inDay = InDay(p);
        if (inDay) {
            for (int cell = 0; cell < cells; ++cell)
                m_host->SetCellCurrentTime(cell, p);
        }
        PlaceSlider(inDay);
    } else {
        // Without sync each cell follows its own player, and the handle follows the focused cell
        // alone.
        const int focused = m_host->GetFocusedCell();
        for (int cell = 0; cell < cells; ++cell) {
            const int p = CellPosition(cell);
            const bool inDay = InDay(p);
            if (inDay)
                m_host->SetCellCurrentTime(cell, p);
            if (cell == focused)
                PlaceSlider(inDay);
        }
    }
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG3, "Timeline slider value = %d", m_w.slider->value());
}

// Takes a strip row. The tip is placed in the coordinates of the strip's parent, hence the added
// strip offset, and centred on the row.
void TimelineScale::ShowHoverTime(int y)
{
    QRect tip = m_w.timeTip->geometry();
    tip.moveTop(y + m_w.strip->y() - tip.height() / 2);
    if (tip != m_w.timeTip->geometry())
        m_w.timeTip->setGeometry(tip);
    m_w.timeTip->show();
    m_w.timeTip->raise();

    if (m_w.hoverLine->y() != y)
        m_w.hoverLine->move(m_w.hoverLine->x(), y);
    m_w.hoverLine->setVisible(!m_handleHit);
    m_w.hoverLine->raise();

    const int t = PosToTime(y);
    // Resting on the handle shows the handle's own time; a drag shows the time of the pointer's
    // row. At the day's end or beyond, the fixed text stands in for the next day's 00:00:00.
    if (m_handleHit && !m_dragging)
        UpdateHoverLabel();
    else if (t < m_dayEnd)
        SetLabelTime(t, m_w.timeTip);
    else
        m_w.timeTip->setText(QStringLiteral("24:00:00"));

    // SlotSliderReleased reads the focused cell's slider time back as its seek target.
    if (m_host->IsSyncMode()) {
        for (int cell = 0; cell < m_host->GetCellCount(); ++cell)
            m_host->SetCellSliderTime(cell, t);
    } else {
        m_host->SetCellSliderTime(m_host->GetFocusedCell(), t);
    }
    m_w.strip->update();
}

void TimelineScale::UpdateHoverLabel()
{
    if (!m_handleHit || m_dragging)
        return;
    const int current = m_host->GetCellCurrentTime(m_host->GetFocusedCell());
    // A row is coarse: 600 rows for 24 hours make 144 seconds each. While the handle stands at the
    // current time, that exact time is shown instead of one derived from the row.
    if (m_w.slider->IsHandleAt(TimeToSliderValue(current)))
        SetLabelTime(current, m_w.timeTip);
    else
        SetLabelTime(PosToTime(m_w.slider->HandleCentre()), m_w.timeTip);
}

void TimelineScale::SetLabelTime(int time, QLabel* label) const
{
    if (label)
        label->setText(Time()->FormatTime(uint(time), QStringLiteral("hh:mm:ss")));
}

void TimelineScale::ScrollToFocusedTime()
{
    if (m_zoomLevel == 0 || m_host->GetPlayState() == 2)
        return;
    const int focused = m_host->GetFocusedCell();
    if (!m_host->IsSyncMode() && m_host->GetCellPlayerState(focused) == 0)
        return;
    // Scroll values start at 1, so a position at 14:20 asks for 15, which on a day without a clock
    // change starts the window at 14:00.
    const int value = Time()->ToDateTime(uint(m_host->GetCellCurrentTime(focused)), true).time().hour() + 1;
    // setValue emits nothing when the value stays the same, so the slot is called directly to get
    // its redraw.
    if (m_w.scrollBar->value() == value)
        SlotScrollBarChanged(value);
    else
        m_w.scrollBar->setValue(value);
}

int TimelineScale::StripRowOf(const QPoint& windowPos) const
{
    return windowPos.y() - m_w.strip->y();
}

void TimelineScale::HideHover()
{
    m_w.timeTip->hide();
    m_w.hoverLine->hide();
}

bool TimelineScale::IsOverBars(const QPoint& stripPos) const
{
    QRect bars = m_w.overallBar->geometry();
    if (!m_w.viewBars.isEmpty())
        bars = bars.united(m_w.viewBars.first()->geometry());
    // One row of tolerance above and below the bars.
    bars.adjust(0, -1, 0, 1);
    return bars.contains(stripPos);
}

void TimelineScale::HandleStripMouseMove(const QPoint& windowPos)
{
    const QPoint q = windowPos - m_w.strip->geometry().topLeft();
    // On the handle, the slider's own hit and leave signals drive the tip.
    if (m_handleHit)
        return;
    if (IsOverBars(q)) {
        ShowHoverTime(q.y());
        m_hover = true;
    } else {
        m_hover = false;
        HideHover();
        m_w.strip->update();
    }
}

int TimelineScale::WheelStep(int delta)
{
    // A wheel notch is 120. A larger delta still scrolls one hour, and a smaller one does not
    // scroll.
    if (delta >= 120)
        return -1;
    if (delta <= -120)
        return 1;
    return 0;
}

void TimelineScale::HandleWheel(const QPoint& windowPos, int delta)
{
    if (!m_w.strip->geometry().contains(windowPos))
        return;
    // At level 0 the range is 1 to 1, so the wheel has no effect there.
    const int value = m_w.scrollBar->value() + WheelStep(delta);
    if (value >= m_w.scrollBar->minimum() && value <= m_w.scrollBar->maximum())
        m_w.scrollBar->setValue(value);
}

void TimelineScale::SlotSliderPressed()
{
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG, "Slider start dragging");
    m_dragging = true;
}

void TimelineScale::SlotSliderReleased()
{
    const bool sync = m_host->IsSyncMode();
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG, "Slider stop dragging");
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG, "m_blSyncStatus = %d", int(sync));
    const int focused = m_host->GetFocusedCell();
    const int t = m_host->GetCellSliderTime(focused);
    if (sync)
        m_host->SeekAllViews(t, 0);
    else
        m_host->SeekViews({{focused, SeekTarget{t, true}}}, 0);
    // Cleared only after the seek, so that a slider update made during the seek does not move the
    // handle.
    m_dragging = false;
}

void TimelineScale::SlotSliderHitAtPoint(int PosY)
{
    ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_DEBUG, "PosY = %d", PosY);
    // Must be set before ShowHoverTime, which hides the hover line and picks the tip's text by it.
    m_handleHit = !m_w.slider->isHidden();
    ShowHoverTime(PosY);
}

void TimelineScale::SlotSliderLeaveHit()
{
    // Cleared first, so that HandleStripMouseMove takes the tip over again when the pointer is
    // still on the bars.
    m_handleHit = false;
    // Leaving the handle for a place outside the bars (a video cell takes the pointer's
    // moves from there) would otherwise leave the tip standing with its last time.
    if (m_w.strip->isVisible() && IsOverBars(m_w.strip->mapFromGlobal(QCursor::pos())))
        return;
    m_hover = false;
    HideHover();
    m_w.strip->update();
}

// Redraws what depends on the window's start. The ticks depend on zoom and day length only and
// stay in place.
void TimelineScale::SlotScrollBarChanged(int)
{
    UpdateHourLabels();
    UpdateSegments();
    UpdateSliderTime();
    // The pointer may stand still while the window moves beneath it, so the tip needs a new time
    // without any mouse move.
    QWidget* content = m_w.content ? m_w.content : m_w.strip->parentWidget();
    if (content)
        SetLabelTime(PosToTime(content->mapFromGlobal(QCursor::pos()).y()), m_w.timeTip);
}

void TimelineScale::SlotBtnTimespanMinusClicked()
{
    if (m_zoomLevel <= 0)
        return;
    // The host refreshes its controls after the level has changed; at the last level in either
    // direction nothing is redrawn.
    SetZoomLevel(m_zoomLevel - 1);
    m_host->UpdateControlStates();
}

void TimelineScale::SlotBtnTimespanPlusClicked()
{
    if (m_zoomLevel >= kZoomLevels - 1)
        return;
    SetZoomLevel(m_zoomLevel + 1);
    m_host->UpdateControlStates();
}
