// The time scale: day lengths, labels, ticks, bars, conversions, zoom, the slider and the
// hover time, against a fake window.
#include "TimelineFakeHost.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QCursor>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <memory>

namespace {
// Bars of 864 pixels: 100 s a pixel over a whole day.
constexpr int kStripHeight = 864 + 65;

// Gives local midnight in Berlin as epoch seconds. The zone must match the display zone set in
// initTestCase(). Two neighbouring dates lie 82800, 86400 or 90000 seconds apart, depending on
// whether the clocks change.
int DayStartOf(const QDate& date)
{
    return int(QDateTime(date, QTime(0, 0), QTimeZone("Europe/Berlin")).toSecsSinceEpoch());
}

// Reads the hour labels from top to bottom. Each hour is split over a tens and a units label at
// the same index, and toInt() drops a leading zero, so "0" and "9" become 9.
QString VisibleLabels(const TimelineStripWidgets& w)
{
    QList<QPair<int, QString>> shown;
    for (int k = 0; k < w.tensLabels.size(); ++k) {
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for all
        // labels here while the strip's window is not shown.
        if (!w.tensLabels[k]->isHidden())
            shown.append({w.tensLabels[k]->y(), w.tensLabels[k]->text() + w.unitsLabels[k]->text()});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    for (const auto& label : shown)
        texts.append(QString::number(label.second.toInt()));
    return texts.join(QLatin1Char(' '));
}

// Both ends are included: Range(3, 5) gives "3 4 5", in the form VisibleLabels() returns.
QString Range(int from, int to)
{
    QStringList texts;
    for (int i = from; i <= to; ++i)
        texts.append(QString::number(i));
    return texts.join(QLatin1Char(' '));
}

RecordingSection ScaleSection(int start, int stop, int recordingId = 1)
{
    RecordingSection section;
    section.startTime = start;
    section.stopTime = stop;
    section.recordingId = recordingId;
    return section;
}
} // namespace

// Each test starts from what init() builds: a fake host with default cells, a strip of real
// widgets, and the scale under test between them. A test changes the host's cells, the zoom or the
// scroll bar, calls the scale or emits a widget signal, and then reads the widgets and what the
// host recorded. Unless a test picks another day, it works on 12 June 2024, an ordinary 24-hour
// day at zoom level 0.
class TestTimelineScale : public QObject
{
    Q_OBJECT

private:
    TimelineFakeHost m_host;
    std::unique_ptr<TimelineFakeStrip> m_strip;
    std::unique_ptr<TimelineScale> m_scale;

    // Valid only between init() and cleanup(), while the strip exists.
    const TimelineStripWidgets& W() const { return m_strip->widgets; }
    // Takes the end from the next date's midnight instead of adding 86400 seconds, so that a day
    // with a clock change gets its real length. The bounds have to be set before the length is
    // worked out from them, and the zoom level then lays out the scale for that length.
    void ShowDay(const QDate& date)
    {
        m_scale->SetDayBounds(DayStartOf(date), DayStartOf(date.addDays(1)));
        m_scale->UpdateDayLength();
        m_scale->SetZoomLevel(0);
    }

private slots:
    void initTestCase()
    {
        // The time settings are global and shared by all tests here, so they are set once. Without
        // a fixed zone the labels and day lengths would depend on the machine running the test.
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetUseClientTime(false);
        time->ParseHbTimeZone(QStringLiteral("Berlin"));
        QCOMPARE(time->GetDisplayZone().id(), QByteArray("Europe/Berlin"));
    }

    void init()
    {
        // Assigning a new value clears what the last test left but keeps the host at the same
        // address, which the scale is given below.
        m_host = TimelineFakeHost();
        m_strip = std::make_unique<TimelineFakeStrip>(kStripHeight);
        m_scale = std::make_unique<TimelineScale>(&m_host, m_strip->widgets);
        ShowDay(QDate(2024, 6, 12));
    }

    void cleanup()
    {
        // The scale goes first because it works on widgets that belong to the strip.
        m_scale.reset();
        m_strip.reset();
    }

    void DayLengthAndLabels_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayHours");
        QTest::addColumn<int>("dstHour");
        QTest::addColumn<QString>("labels");
        QTest::newRow("ordinary day") << QDate(2024, 3, 30) << 24 << -1 << Range(0, 24);
        // 23 hours need 24 labels: 0, 1 and then 3 to 24. The hour before the gap, 1, is the one
        // reported.
        QTest::newRow("clocks forward skip 2 o'clock")
            << QDate(2024, 3, 31) << 23 << 1 << QStringLiteral("0 1 ") + Range(3, 24);
        // 25 hours need 26 labels, with 2 shown twice.
        QTest::newRow("clocks back repeat 2 o'clock")
            << QDate(2024, 10, 27) << 25 << 2 << QStringLiteral("0 1 2 ") + Range(2, 24);
    }

    void DayLengthAndLabels()
    {
        QFETCH(QDate, date);
        QFETCH(int, dayHours);
        QFETCH(int, dstHour);
        QFETCH(QString, labels);
        ShowDay(date);
        QCOMPARE(m_scale->GetDayHours(), dayHours);
        QCOMPARE(m_scale->GetTickIntervals(0), dayHours);
        QCOMPARE(m_scale->GetVisibleHours(0), dayHours);
        // GetDstHour() is compared only for days with a clock change; the -1 in the ordinary row
        // is a filler.
        if (dayHours != 24)
            QCOMPARE(m_scale->GetDstHour(), dstHour);
        QCOMPARE(VisibleLabels(W()), labels);
        QCOMPARE(W().tensLabels.first()->styleSheet(), QStringLiteral("QLabel{color:#676C70; font:11px Verdana;}"));
    }

    void ShortDayNotFromMidnightHasNoDstHour()
    {
        // Starts at 01:00 and runs 23 hours. The length alone looks like a spring clock change,
        // but an hour counted from a start that is not midnight would be wrong, so -1 is expected.
        const int start = DayStartOf(QDate(2024, 3, 31)) + 3600;
        m_scale->SetDayBounds(start, start + 23 * 3600);
        m_scale->UpdateDayLength();
        QCOMPARE(m_scale->GetDayHours(), 23);
        QCOMPARE(m_scale->GetDstHour(), -1);
    }

    void Ticks_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("large");
        QTest::addColumn<int>("small");
        QTest::addColumn<int>("labels");
        QTest::newRow("whole day: a large tick every hour") << 0 << 25 << 0 << 25;
        QTest::newRow("12 hours: every half hour") << 1 << 13 << 12 << 13;
        QTest::newRow("8 hours: every quarter") << 2 << 9 << 24 << 9;
        QTest::newRow("4 hours: every 10 minutes") << 3 << 5 << 20 << 5;
        QTest::newRow("2 hours: every 10 minutes") << 4 << 3 << 10 << 3;
        QTest::newRow("1 hour: every 5 minutes") << 5 << 2 << 11 << 2;
    }

    // Hour marks number one more than the hours shown. Small ticks fill the gaps between them: at
    // level 3 a 10-minute step leaves 5 in each of 4 hours, so 20, and at level 5 a 5-minute step
    // leaves 11 in the single hour.
    void Ticks()
    {
        QFETCH(int, level);
        QFETCH(int, large);
        QFETCH(int, small);
        QFETCH(int, labels);
        m_scale->SetZoomLevel(level);
        auto shown = [](const QList<UlvoTlBarWidget*>& ticks) {
            return int(std::count_if(ticks.begin(), ticks.end(), [](QWidget* w) { return !w->isHidden(); }));
        };
        QCOMPARE(shown(W().largeTicks), large);
        QCOMPARE(shown(W().smallTicks), small);
        QCOMPARE(VisibleLabels(W()).split(QLatin1Char(' ')).size(), labels);
        // First and last ticks sit at the ends of the scale.
        QCOMPARE(W().largeTicks.first()->pos(), QPoint(33, 27));
        // With n intervals the closing tick has index n, since the first is 0. Its y is 929 - 63 +
        // 27 = 893, which is 866 pixels below the first tick.
        const int intervals = m_scale->GetTickIntervals(level);
        QCOMPARE(W().largeTicks[intervals]->pos(), QPoint(33, kStripHeight - 63 + 27));
        // A small tick starts one pixel further right and is one pixel narrower, so both kinds end
        // at the same x: 33 + 3 and 34 + 2.
        if (small > 0)
            QCOMPARE(W().smallTicks[1]->x(), 34);
        QCOMPARE(W().largeTicks.first()->size(), QSize(3, 1));
        QCOMPARE(W().smallTicks.first()->size(), QSize(2, 1));
    }

    // Recordings end up in region 0 of a cell's bar and the runs in the region of their kind. A
    // run is a length and a kind, and one unit is 5 seconds here: 2 + 8638 units make 43200 s,
    // which is noon, and the next 720 units make the hour up to 13:00.
    void Segments()
    {
        const int day = m_scale->GetDayStart();
        TimelineFakeHost::Cell& a = m_host.cells[0];
        a.channel.id = 5;
        // Started the day before, one second long, at noon for an hour.
        a.sections = {ScaleSection(day - 600, day + 1000), ScaleSection(day + 20000, day + 20001),
                      ScaleSection(day + 43200, day + 46800)};
        // Kind 1 over the noon recording; kind 2 in no recording; kind 3 across the start.
        a.runs = {{2, 3}, {8638, 0}, {720, 1}, {100, 0}, {100, 2}};
        TimelineFakeHost::Cell& empty = m_host.cells[1];
        empty.sections = {ScaleSection(day, day + 86400)}; // stale: no camera any more
        m_scale->UpdateSegments();

        const QRegion bar = W().viewBars[0]->GetRegion(0);
        // 1000 s from the top: 10 px, plus one; one second still shows two rows; an hour
        // is 36 px, plus one.
        QCOMPARE(bar, QRegion(0, 0, 10, 11) + QRegion(0, 200, 10, 2) + QRegion(0, 432, 10, 37));
        // A run gets no extra row, unlike a recording: 3600 s at 100 s a pixel is exactly 36.
        QCOMPARE(W().viewBars[0]->GetRegion(1).boundingRect(), QRect(0, 432, 10, 36));
        QVERIFY(W().viewBars[0]->GetRegion(2).isEmpty()); // overlaps no recording
        // Two units are 10 s, a tenth of a pixel, but still fill one row.
        QCOMPARE(W().viewBars[0]->GetRegion(3).boundingRect(), QRect(0, 0, 10, 1));
        QVERIFY(W().viewBars[1]->GetRegion(0).isEmpty());
        // Cell 0 is the only one with a channel, so the overall bar must equal its bar.
        QCOMPARE(W().overallBar->GetRegion(0), bar);
        QCOMPARE(W().overallBar->GetRegion(1), W().viewBars[0]->GetRegion(1));
    }

    void OverlappingSectionsMergeInAnyOrder()
    {
        const int day = m_scale->GetDayStart();
        TimelineFakeHost::Cell& a = m_host.cells[2];
        a.channel.id = 8;
        // The list is deliberately out of order, and its first two sections share just one second.
        // An hour-long or short section is drawn from its start row, so the three that overlap
        // must join into rows 5 to 29, which is 25 rows.
        a.sections = {ScaleSection(day + 1999, day + 3000), ScaleSection(day + 1000, day + 2000),
                      ScaleSection(day + 5000, day + 5100), ScaleSection(day + 500, day + 1500)};
        m_scale->UpdateSegments();
        // Rows 19-30, 10-21 and 5-16 run together; 50-52 stands alone.
        const QRegion expected = QRegion(0, 5, 10, 25) + QRegion(0, 50, 10, 2);
        QCOMPARE(W().viewBars[2]->GetRegion(0), expected);
        QCOMPARE(W().overallBar->GetRegion(0), expected);
    }

    void SegmentsOfAZoomedWindow()
    {
        const int day = m_scale->GetDayStart();
        TimelineFakeHost::Cell& a = m_host.cells[3];
        a.channel.id = 9;
        a.sections = {ScaleSection(day, day + 7000), ScaleSection(day + 9000, day + 30000),
                      ScaleSection(day + 30000, day + 31000)};
        m_scale->SetZoomLevel(3);   // 4 hours: 864 px over 14400 s
        // Scroll values count hours from 1, so 3 means the window starts two hours into the day.
        // No UpdateSegments() call follows: the bar has to follow zoom and scroll without it.
        W().scrollBar->setValue(3); // 02:00 to 06:00
        const QRegion bar = W().viewBars[3]->GetRegion(0);
        QCOMPARE(bar.rectCount(), 1);
        // The first section ends before the window, the third starts after it; the second
        // starts 1800 s (108 px) into it and is cut at the bar's bottom.
        QCOMPARE(bar.boundingRect(), QRect(0, 108, 10, 864 - 108));
    }

    void Conversions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("offset"); // seconds from the day start
        QTest::addColumn<int>("sliderValue");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowTime"); // seconds from the day start
        // The scale is 866 rows long.
        QTest::newRow("whole day, noon") << 0 << 1 << 43200 << 43200 << 27 + 433 << 43200;
        // Row 3 lies above the first tick at row 27, and the time is held at the start of the day.
        QTest::newRow("whole day, row above the scale") << 0 << 1 << 0 << 0 << 3 << 0;
        // The slider's 86400 steps always span the visible window. 900 s into a 3600 s window is a
        // quarter, so 21600; the middle row, 433 of 866, gives 10:30, which is 37800 s.
        QTest::newRow("one hour from 10:00") << 5 << 11 << 36000 + 900 << 21600 << 27 + 433 << 37800;
        // Slider values are not held to the range: the day start is 36000 s before the window, and
        // stretched by 24 that makes -864000. Callers can tell from this that a time is out of
        // view.
        QTest::newRow("before the window") << 5 << 11 << 0 << -86400 * 10 << 27 << 36000;
    }

    void Conversions()
    {
        QFETCH(int, level);
        QFETCH(int, scroll);
        QFETCH(int, offset);
        QFETCH(int, sliderValue);
        QFETCH(int, row);
        QFETCH(int, rowTime);
        m_scale->SetZoomLevel(level);
        W().scrollBar->setValue(scroll);
        const int day = m_scale->GetDayStart();
        QCOMPARE(m_scale->TimeToSliderValue(day + offset), sliderValue);
        QCOMPARE(m_scale->PosToTime(row), day + rowTime);
    }

    void ZoomLevelSetsTheScrollBar()
    {
        m_host.playState = 0;
        m_host.cells[0].playerState = 1;
        // At 10:30 the window starts at the full hour, 10, which is scroll value 11.
        m_host.cells[0].currentTime = m_scale->GetDayStart() + 10 * 3600 + 1800;
        m_scale->SetZoomLevel(3);
        QVERIFY(!W().scrollBar->isHidden());
        QCOMPARE(W().scrollBar->minimum(), 1);
        // The last window has to end at midnight: 24 hours less 4 visible, plus 1 because values
        // start at 1, gives 21. At level 0 the same sum gives 1, so there is nothing to scroll.
        QCOMPARE(W().scrollBar->maximum(), 21);
        QCOMPARE(W().scrollBar->pageStep(), 4);
        QCOMPARE(W().scrollBar->value(), 11); // scrolled to the focused cell's hour
        QCOMPARE(VisibleLabels(W()), QStringLiteral("10 11 12 13 14"));
        m_scale->SetZoomLevel(0);
        QVERIFY(W().scrollBar->isHidden());
        QCOMPARE(W().scrollBar->maximum(), 1);
    }

    void StoppedPlaybackDoesNotScroll()
    {
        // The cell has a time at 10:00, but in play state 2 the zoom ignores it and the window
        // stays at the start of the day.
        m_host.playState = 2;
        m_host.cells[0].currentTime = m_scale->GetDayStart() + 10 * 3600;
        m_scale->SetZoomLevel(2);
        QCOMPARE(W().scrollBar->value(), 1);
    }

    void ZoomButtonsStopAtTheEnds()
    {
        m_scale->SlotBtnTimespanMinusClicked();
        QCOMPARE(m_scale->GetZoomLevel(), 0);
        QCOMPARE(m_host.controlUpdates, 0);
        // Seven clicks meet only five free levels. The last two must neither change the level nor
        // ask the host to update its controls.
        for (int i = 0; i < 7; ++i)
            m_scale->SlotBtnTimespanPlusClicked();
        QCOMPARE(m_scale->GetZoomLevel(), 5);
        QCOMPARE(m_host.controlUpdates, 5);
        m_scale->SlotBtnTimespanMinusClicked();
        QCOMPARE(m_scale->GetZoomLevel(), 4);
    }

    void WheelSteps_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("value");
        QTest::newRow("half a notch does not scroll") << 60 << 5;
        QTest::newRow("a notch up goes an hour earlier") << 120 << 4;
        QTest::newRow("a notch down goes an hour later") << -120 << 6;
        QTest::newRow("two notches are still one hour") << 240 << 4;
    }

    void WheelSteps()
    {
        QFETCH(int, delta);
        QFETCH(int, value);
        m_scale->SetZoomLevel(3);
        // Starting at 5 leaves room both ways, so the limits of the scroll bar cannot hide a wrong
        // step.
        W().scrollBar->setValue(5);
        m_scale->HandleWheel(QPoint(250, 300), delta);
        QCOMPARE(W().scrollBar->value(), value);
        // A downward notch would add an hour if it were taken, so an unchanged value shows that it
        // was ignored.
        m_scale->HandleWheel(QPoint(700, 300), -120); // outside the strip
        QCOMPARE(W().scrollBar->value(), value);
    }

    void WheelStaysInsideTheDay()
    {
        m_scale->SetZoomLevel(3);
        W().scrollBar->setValue(1);
        m_scale->HandleWheel(QPoint(250, 300), 120);
        QCOMPARE(W().scrollBar->value(), 1);
    }

    void HoverShowsTheTimeUnderThePointer()
    {
        const int row = 27 + 433;
        const QString text = QStringLiteral("12:00:00");
        // isVisible() is true only when the parents are shown too, so the content has to be shown
        // before the tip is checked.
        m_strip->content->show();
        m_host.focused = 4;
        // The time is read three pixels above the pointer: the pointer at row + 3 puts the line on
        // row, which is noon. The tip itself is centred on the pointer.
        m_scale->HandleStripMouseMove(QPoint(240, row + 3));
        QVERIFY(m_scale->IsHover());
        QCOMPARE(W().timeTip->text(), text);
        QVERIFY(W().timeTip->isVisible());
        QCOMPARE(W().timeTip->geometry().center().y(), row + 3);
        QCOMPARE(W().hoverLine->y(), row);
        QCOMPARE(m_host.cells[4].sliderTime, m_scale->PosToTime(row));
        QCOMPARE(m_host.cells[0].sliderTime, 0); // not in sync mode

        m_scale->HandleStripMouseMove(QPoint(210, row + 3)); // left of the bars
        QVERIFY(!m_scale->IsHover());
        QVERIFY(W().timeTip->isHidden());
        QVERIFY(W().hoverLine->isHidden());
    }

    void LeavingTheHandleClearsAStaleTip_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("tipKept");
        // Content coordinates; the strip starts at x 200, the bars at 237 to 273.
        QTest::newRow("onto a video cell") << QPoint(700, 300) << false;
        QTest::newRow("left of the bars") << QPoint(205, 300) << false;
        QTest::newRow("still over the bars") << QPoint(240, 300) << true;
    }

    void LeavingTheHandleClearsAStaleTip()
    {
        QFETCH(QPoint, pointer);
        QFETCH(bool, tipKept);
        m_strip->content->show();
        W().slider->show();
        W().slider->PlaceHandle(43200);
        // Brings the tip up the way a handle hit does, with the handle's centre given in the
        // strip's coordinates rather than the slider's.
        m_scale->SlotSliderHitAtPoint(W().slider->y() + W().slider->PixelPosOf(43200) + 6);
        QVERIFY(W().timeTip->isVisible());
        // Moves the real pointer, because the leave signal carries no position and the outcome
        // depends on where the pointer is.
        QCursor::setPos(m_strip->content->mapToGlobal(pointer));
        emit W().slider->SigSliderLeaveHit();
        QVERIFY(!m_scale->IsHandleHit());
        QCOMPARE(W().timeTip->isVisible(), tipKept);
    }

    void HoverBelowTheLastHourShowsMidnight()
    {
        // Row 899 is 6 pixels below the closing tick at 893. The time stops at the day's end,
        // which has to read 24:00:00 and not 00:00:00 of the next day.
        m_scale->ShowHoverTime(kStripHeight - 30);
        QCOMPARE(W().timeTip->text(), QStringLiteral("24:00:00"));
    }

    void HoverInSyncModeMovesEveryCell()
    {
        m_host.sync = true;
        // Takes a row on the scale directly, so the three-pixel offset of the mouse handler does
        // not apply. The time goes to all cells, not just to the focused one.
        m_scale->ShowHoverTime(27 + 433);
        for (const TimelineFakeHost::Cell& cell : m_host.cells)
            QCOMPARE(cell.sliderTime, m_scale->GetDayStart() + 43200);
    }

    void SliderReleaseSeeks_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("sync mode: every cell") << true;
        QTest::newRow("one cell: the focused one, snapped") << false;
    }

    void SliderReleaseSeeks()
    {
        QFETCH(bool, sync);
        m_host.sync = sync;
        m_host.focused = 7;
        // The seek uses the cell's stored slider time, not the slider's value, so an arbitrary
        // number is enough to trace it through to the host.
        m_host.cells[7].sliderTime = 1234;
        emit W().slider->sliderPressed();
        QVERIFY(m_scale->IsDragging());
        emit W().slider->sliderReleased();
        QVERIFY(!m_scale->IsDragging());
        if (sync) {
            QCOMPARE(m_host.seekAll, (QList<QPair<int, int>>{{1234, 0}}));
            QVERIFY(m_host.seeks.isEmpty());
        } else {
            QCOMPARE(m_host.seeks.size(), 1);
            QCOMPARE(m_host.seeks[0].first, (SeekTargetMap{{7, SeekTarget{1234, true}}}));
            QCOMPARE(m_host.seeks[0].second, 0);
        }
    }

    void SliderTimeFollowsThePlayers()
    {
        const int day = m_scale->GetDayStart();
        m_host.focused = 1;
        TimelineFakeHost::Cell& a = m_host.cells[0];
        a.playerStopped = false;
        // The product needs 64 bits, as epoch milliseconds do not fit in an int.
        a.playTimeMs = (day + 100) * 1000LL;
        a.currentTime = day + 200; // the player lags: the position never moves back
        TimelineFakeHost::Cell& b = m_host.cells[1];
        b.playerStopped = false;
        b.playTimeMs = (day + 43200) * 1000LL;
        b.currentTime = day;

        m_scale->UpdateSliderTime();
        QCOMPARE(a.currentTime, day + 200);
        QCOMPARE(b.currentTime, day + 43200);
        QVERIFY(!W().slider->isHidden());
        // Without sync the slider shows the focused cell, 1, and not the first one.
        QCOMPARE(W().slider->value(), 43200);

        // In sync mode the first cell leads although cell 1 has the focus. Its time, held at day +
        // 200, goes to all cells, so cell 1 does move back from noon.
        m_host.sync = true;
        m_scale->UpdateSliderTime();
        for (const TimelineFakeHost::Cell& cell : m_host.cells)
            QCOMPARE(cell.currentTime, day + 200);

        // A position outside the day hides the slider and leaves the cells alone.
        a.playTimeMs = qint64(day + 90000) * 1000;
        a.currentTime = day + 300;
        m_scale->UpdateSliderTime();
        QVERIFY(W().slider->isHidden());
        QCOMPARE(b.currentTime, day + 200);

        // A first cell whose recording ended before the tick stopped it has no position: the
        // next cell that plays gives every cell's time.
        a.playTimeMs = 0;
        m_scale->UpdateSliderTime();
        for (const TimelineFakeHost::Cell& cell : m_host.cells)
            QCOMPARE(cell.currentTime, day + 43200);
        QVERIFY(!W().slider->isHidden());
    }

    void DraggedSliderIsLeftAlone()
    {
        const int day = m_scale->GetDayStart();
        m_host.cells[0].playerStopped = false;
        m_host.cells[0].playTimeMs = qint64(day + 43200) * 1000;
        // Set before the press, so the value does not count as a drag movement.
        W().slider->setValue(100);
        emit W().slider->sliderPressed();
        m_scale->UpdateSliderTime();
        QCOMPARE(W().slider->value(), 100);
        // Only the handle is spared during a drag; the cell's time still follows its player.
        QCOMPARE(m_host.cells[0].currentTime, day + 43200);
    }

    void PlaceHandle()
    {
        UlvoTlSlider* slider = W().slider;
        m_strip->content->show();
        slider->show();
        QSignalSpy hits(slider, &UlvoTlSlider::SigSliderHitAtPoint);
        QSignalSpy leaves(slider, &UlvoTlSlider::SigSliderLeaveHit);
        slider->PlaceHandle(43200);
        QCOMPARE(slider->value(), 43200);
        QCOMPARE(slider->GetHandleRect(), QRect(0, slider->PixelPosOf(43200), slider->width(), 14));
        // Placing the handle reports once whether it is now under the pointer. Where the pointer
        // stands is left open, so either signal will do, but not both.
        QCOMPARE(hits.size() + leaves.size(), 1);

        // A value on the same pixel row changes nothing and says nothing.
        hits.clear();
        leaves.clear();
        // Ten seconds are less than a pixel here. Keeping the old value avoids needless signals
        // while playback moves on in small steps.
        slider->PlaceHandle(43210);
        QCOMPARE(slider->value(), 43200);
        QCOMPARE(hits.size() + leaves.size(), 0);

        // 300 s is a few pixels and still on the 14-pixel handle; a tenth of the range is far
        // beyond it.
        QVERIFY(slider->IsHandleAt(43200 + 300));
        QVERIFY(!slider->IsHandleAt(43200 + 86400 / 10));
        // One past the end of the range. The slider hides instead of stopping at the end, and a
        // hidden slider has no handle to hit, even at its last value.
        slider->PlaceHandle(86401);
        QVERIFY(slider->isHidden());
        QVERIFY(!slider->IsHandleAt(43200));
    }

    void DraggingReportsTheHandleCentre()
    {
        UlvoTlSlider* slider = W().slider;
        m_strip->content->show();
        slider->show();
        QSignalSpy hits(slider, &UlvoTlSlider::SigSliderHitAtPoint);
        slider->setValue(1000); // not dragging: silent
        QCOMPARE(hits.size(), 0);
        slider->SlotSliderPressed();
        slider->setValue(43200);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0][0].toInt(), slider->y() + slider->PixelPosOf(43200) + 6);
        // The time tip shows the time at the handle.
        QVERIFY(m_scale->IsHandleHit());
        // The expected text comes from PosToTime() for the reported centre, so slider and scale
        // must agree on the coordinates.
        const int centre = hits[0][0].toInt();
        QCOMPARE(W().timeTip->text(),
                 GlobalStore::GetTimeInfo()->FormatTime(uint(m_scale->PosToTime(centre)), QStringLiteral("hh:mm:ss")));
        // Hiding must end the hit as well, or the scale would go on treating the handle as
        // touched.
        slider->hide();
        QVERIFY(!m_scale->IsHandleHit());
    }

    void StyleSheetDrawsTicksAndHandle()
    {
        // The style sheet belongs to the whole application, so the old one is kept and put back
        // for the tests that follow.
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        UlvoTlBarWidget tick(true);
        const QImage tickImage = tick.grab().toImage();
        QCOMPARE(QColor(tickImage.pixel(0, 0)), QColor("#AFAFAF"));
        QCOMPARE(QColor(tickImage.pixel(2, 0)), QColor("#A1A1A1"));

        UlvoTlSlider slider;
        slider.setRange(0, 86400);
        slider.resize(59, 400);
        slider.setValue(43200);
        const QImage sliderImage = slider.grab().toImage();
        // Seven rows down is the middle of the 14-pixel handle, where its line is drawn.
        const int row = slider.PixelPosOf(43200) + 7;
        QCOMPARE(QColor(sliderImage.pixel(20, row)), QColor("#0079BC")); // the handle's line
        QVERIFY(QColor(sliderImage.pixel(20, 2)).alpha() < 255 ||
                QColor(sliderImage.pixel(20, 2)) != QColor("#0079BC"));
        qApp->setStyleSheet(before);
    }

    void BarWidgetSizeFollowsItsKind()
    {
        UlvoTlBarWidget tick(false);
        QCOMPARE(tick.size(), QSize(2, 1));
        // setProperty() returns true only for a property declared in the class. For an unknown
        // name Qt would add a dynamic property and return false, and the size would not follow.
        QVERIFY(tick.setProperty("LargeScale", true));
        QVERIFY(tick.IsLargeScale());
        QCOMPARE(tick.size(), QSize(3, 1));
    }
};

QObject* NewTestTimelineScale()
{
    return new TestTimelineScale;
}

#include "TestTimelineScale.moc"
