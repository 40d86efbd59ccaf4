// The smart search's day column: zoom, scrolling, hour labels, ticks, bars, the slider, the
// time tip and the mouse over the column.
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/SmartSearch/SmartSearchDayInternal.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/MediaInfo/RecordingSegment.h"
#include "lib/Network/CallbackThread.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"
#include "main/app/SmartSearch/SmartSearchTlSlider.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QSemaphore>
#include <QThread>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

namespace {
// Converts between times and pixels in the column. Bars, slider and pointer are all measured
// against WindowStart and SpanHours, so a zoom or scroll changes these and then has the parts
// redrawn. UpdateSliderFromPlayer carries the player's time into the controller and the slider,
// while hovering stores a pointed time there through ShowTimeTip. A click or a released slider
// becomes a SeekTo, with a running analysis stopped and started again first. m_blSliderHit and
// m_blSliderPressed keep the hover, the handle and the player from moving the same widgets at
// once.
const char kLabelStyle[] = "QLabel{color:#676C70; font:11px Verdana;}";
} // namespace

// Clamps the level and redraws the column for it. Level 0 shows the whole day without a scroll
// bar; LoadDay calls this with the unchanged level to adapt to a new day's length.
void SmartSearchWidget::SetZoom(int level)
{
    m_nZoomLevel = std::max(0, std::min(kSmartSearchZoomLevels - 1, level));
    if (m_nZoomLevel == 0) {
        // Blocked so that the jump to 1 doesn't run the scroll slot before the labels and ticks
        // fit the new level.
        const QSignalBlocker block(m_pScrollBar);
        m_pScrollBar->setRange(1, 1);
        m_pScrollBar->setValue(1);
    }
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    if (m_nZoomLevel > 0) {
        // Shown before scrolling, because ScrollValue() answers 1 for as long as the bar is
        // hidden.
        m_pScrollBar->show();
        m_pScrollBar->setPageStep(SpanHours());
        // The last value puts the end of the day at the bottom: a 12-hour span gives 1 to 13 on a
        // 24-hour day and 1 to 12 on a 23-hour one.
        m_pScrollBar->setRange(1, m_nDayHours - SpanHours() + 1);
        ScrollToCurrentHour();
    } else {
        m_pScrollBar->hide();
        UpdateSliderFromPlayer();
    }
}

void SmartSearchWidget::SlotBtnTimespanMinusClicked()
{
    if (m_nZoomLevel > 0)
        SetZoom(m_nZoomLevel - 1);
    UpdateButtons();
}

void SmartSearchWidget::SlotBtnTimespanPlusClicked()
{
    if (m_nZoomLevel < kSmartSearchZoomLevels - 1)
        SetZoom(m_nZoomLevel + 1);
    UpdateButtons();
}

void SmartSearchWidget::ScrollToCurrentHour()
{
    if (m_nZoomLevel == 0 || m_nPlayState == 2 || m_pPlayer->GetState() == 0)
        return;
    // At 14:25 the value asked for is 15. QScrollBar limits it to its range, so late hours end up
    // further down in the last window instead of at the top.
    const int hour = QDateTime::fromSecsSinceEpoch(m_pController->GetCurrentTime(), DayZone()).time().hour();
    // setValue() emits nothing when the value stays the same, so the slot is called directly to
    // get the redraw anyway.
    if (m_pScrollBar->value() == hour + 1)
        SlotScrollBarChanged(hour + 1);
    else
        m_pScrollBar->setValue(hour + 1);
}

// Ignores its argument and reads the bar through ScrollValue(), so it can also be called just to
// refresh.
void SmartSearchWidget::SlotScrollBarChanged(int)
{
    UpdateHourLabels();
    RedrawTimeline();
    UpdateSliderFromPlayer();
    // The pointer may be at rest while the hours move under it, so the tip's text is worked out
    // again from the cursor's position.
    const QPoint pointer = GetContentWidget()->mapFromGlobal(QCursor::pos());
    m_pTimeTip->setText(
        FormatTime(PosYToTime(pointer.y() - m_pTimelineColumn->y(), ColumnHeight(), SpanHours(), WindowStart()),
                   QStringLiteral("hh:mm:ss")));
}

void SmartSearchWidget::UpdateHourLabels()
{
    // value(i) gives 0 past the end of the list, so a list shorter than the labels does no harm;
    // the surplus labels stay hidden.
    const QList<int> numbers = HourLabelNumbers(ScrollValue(), m_nDayHours, m_nChangeHour);
    for (int i = 0; i < m_TensLabels.size(); ++i) {
        m_TensLabels[i]->setText(QString::number(numbers.value(i) / 10));
        m_UnitsLabels[i]->setText(QString::number(numbers.value(i) % 10));
        m_TensLabels[i]->setStyleSheet(QLatin1String(kLabelStyle));
        m_UnitsLabels[i]->setStyleSheet(QLatin1String(kLabelStyle));
        m_TensLabels[i]->hide();
        m_UnitsLabels[i]->hide();
    }
    const int ticks = ZoomTicks(m_nZoomLevel, m_nDayHours);
    const int step = ZoomLabelStep(m_nZoomLevel);
    const int k = ColumnHeight();
    int pair = 0;
    for (int i = 0; i <= ticks && pair < m_TensLabels.size(); ++i) {
        if (i % step != 0)
            continue;
        // Rounds the tick's height and goes up 8, half the label's 16 pixels. With a column of 649
        // and 24 ticks, tick 6 gives 161 and the label starts at 153, next to the tick that
        // UpdateTicks puts at 162.
        const int y = int(double(i) * (k - 49) / ticks + 11 + 0.5) - 8;
        m_TensLabels[pair]->setGeometry(16, y, 7, 16);
        m_UnitsLabels[pair]->setGeometry(23, y, 7, 16);
        m_TensLabels[pair]->show();
        m_UnitsLabels[pair]->show();
        ++pair;
    }
}

void SmartSearchWidget::UpdateTicks()
{
    for (int i = 0; i < kTickPairs; ++i) {
        m_LongTicks[i]->hide();
        m_ShortTicks[i]->hide();
    }
    const int ticks = ZoomTicks(m_nZoomLevel, m_nDayHours);
    const int step = ZoomLabelStep(m_nZoomLevel);
    const int k = ColumnHeight();
    // Both ends get a tick, so 24 steps need 25 of them; the second test keeps the index inside
    // the lists. Ticks that carry an hour label are long and start one pixel further left.
    for (int i = 0; i <= ticks && i < kTickPairs; ++i) {
        const int y = int(double(i) * (k - 48) / ticks + 12 + 0.5);
        UlvoTlBarWidget* tick = i % step == 0 ? m_LongTicks[i] : m_ShortTicks[i];
        tick->move(i % step == 0 ? 33 : 34, y);
        tick->show();
    }
}

// Draws the recordings first and then the event runs over them, both cut to the visible window.
// Leaving the loops early relies on both lists being in time order.
void SmartSearchWidget::RedrawTimeline()
{
    m_pBar->ClearRegions();
    if (m_pController->GetCameraId() == -1) {
        m_pBar->update();
        return;
    }
    // At least 1, so a column not yet laid out gives no zero or negative height.
    const int pixels = std::max(1, ColumnHeight() - 50);
    const qint64 a = WindowStart();
    const qint64 span = qint64(SpanHours()) * 3600;
    QRegion recordings;
    for (const DayRecording& r : m_pController->GetRecordings()) {
        if (r.stopTime <= a)
            continue;
        if (r.startTime > a + span)
            break;
        // With 600 pixels for 24 hours, a recording from 06:00 to 07:00 starts at 150 and gets a
        // height of 25.
        int y = int((r.startTime - a) * pixels / span);
        qint64 length = r.stopTime - r.startTime;
        // A recording that began above the window keeps only the part from the window's top.
        if (y < 0) {
            length = r.stopTime - a;
            y = 0;
        }
        if (length <= 0)
            continue;
        // A one-minute clip would round to 0 pixels at that scale, so each gets at least one; the
        // next line keeps the bar within the bottom edge.
        int h = std::max(int(length * pixels / span), 1);
        h = std::min(h, pixels - y - 1);
        recordings += QRect(0, y, 11, h + 1);
    }
    QRegion kinds[3];
    // Runs hold no times of their own, only slot counts from the start of the day, so the window
    // is expressed as an offset from there too.
    const qint64 windowOffset = a - m_DayStart;
    qint64 r = 0;
    for (const EventSlotRun& run : m_pController->GetAvailability()) {
        const qint64 begin = r;
        // Advanced before any test, since a run that isn't drawn still takes up its time; skipping
        // it would shift all later runs up.
        r += qint64(run.count) * kEventSlotSeconds;
        if (run.kind < 1 || run.kind > 3 || r < windowOffset)
            continue;
        if (begin > windowOffset + span)
            break;
        int y = int((begin - windowOffset) * pixels / span);
        qint64 visible = r - begin;
        if (y < 0) {
            visible = r - windowOffset;
            y = 0;
        }
        const int h = std::min(std::max(int(visible * pixels / span), 1), pixels - y);
        const QRect rect(0, y, 11, h);
        // A run that touches no recording in the window is left out.
        if (recordings.intersects(rect))
            kinds[run.kind - 1] += rect & recordings.boundingRect();
    }
    m_pBar->AddRegion(0, recordings);
    for (int i = 0; i < 3; ++i)
        m_pBar->AddRegion(i + 1, kinds[i]);
    m_pBar->update();
}

void SmartSearchWidget::ResetTimeline()
{
    // Holds until the method returns, so resetting the range and value doesn't run the scroll slot
    // halfway through.
    const QSignalBlocker block(m_pScrollBar);
    GetDatePicker()->SetMarkedDatesOnly(true);
    m_pSlider->hide();
    m_pSlider->show();
    m_pSlider->setValue(0);
    m_pTimeTip->hide();
    m_pDashLine->hide();
    m_pTimelineColumn->update();
    m_pScrollBar->setRange(1, 1);
    m_pScrollBar->setValue(1);
    UpdateHourLabels();
    UpdateTicks();
    RedrawTimeline();
    m_pScrollBar->hide();
    // Comes last and decides again, from the player's time, whether the slider is visible.
    UpdateSliderFromPlayer();
    m_pPanelsContainer->adjustSize();
}

// The play time counts from the start of the recording: a start of 1000 s and 5500 ms played give
// 1005500. A recording that began before midnight is held at the start of the day, and 0 means
// nothing is playing.
qint64 SmartSearchWidget::PlayerTimeMs() const
{
    if (!m_pController->HasCurrentRecording() || m_pPlayer->IsStopped())
        return 0;
    const qint64 ms = m_pPlayer->GetPlayTime(1) + qint64(m_pController->CurrentRecording().startTime) * 1000;
    return std::max(ms, m_DayStart * 1000);
}

void SmartSearchWidget::UpdateSliderFromPlayer()
{
    qint64 t = PlayerTimeMs() / 1000;
    // A player time behind the current time is raised to it, so the slider doesn't jump back, for
    // example just after a seek.
    if (t > 0 && t < m_pController->GetCurrentTime())
        t = m_pController->GetCurrentTime();
    bool visible = false;
    // A time of 0 falls outside the day: the controller keeps its time and the slider is hidden.
    if (t >= m_DayStart && t <= m_DayEnd) {
        m_pController->SetCurrentTime(t);
        visible = true;
    }
    // During a drag the controller's time still moves on, but the handle is left to the mouse.
    if (m_blSliderPressed)
        return;
    m_pSlider->setVisible(visible && m_nPlayState != 2);
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
}

void SmartSearchWidget::ShowTimeTip(int y)
{
    // y is in column coordinates and the tip in content ones, so the column's own offset is added.
    const int centre = y + m_pTimelineColumn->y();
    const QPoint tipPos(m_pTimelineColumn->geometry().right() + 1 - 3, centre - m_pTimeTip->height() / 2);
    if (m_pTimeTip->pos() != tipPos)
        m_pTimeTip->move(tipPos);
    m_pTimeTip->show();
    m_pTimeTip->raise();
    m_pDashLine->move(37, y);
    m_pDashLine->setVisible(!m_blSliderHit);
    m_pDashLine->raise();
    const qint64 t = PosYToTime(y, ColumnHeight(), SpanHours(), WindowStart());
    // On a handle that isn't being dragged the tip follows the slider. Elsewhere the end of a
    // 24-hour day reads 24:00:00, as formatting it would give 00:00:00.
    if (m_blSliderHit && !m_blSliderPressed)
        UpdateTimeTipFromSlider();
    else
        m_pTimeTip->setText(t >= m_DayStart + 86400 ? QStringLiteral("24:00:00")
                                                    : FormatTime(t, QStringLiteral("hh:mm:ss")));
    // SlotSliderReleased seeks to this time.
    m_pController->SetPointedTime(t);
    m_pTimelineColumn->update();
}

void SmartSearchWidget::UpdateTimeTipFromSlider()
{
    if (!m_blSliderHit || m_blSliderPressed)
        return;
    const int current =
        m_pSlider->y() +
        m_pSlider->ValueToPos(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours())) +
        SmartSearchTlSlider::HANDLE_HEIGHT / 2 - 1;
    // One pixel can stand for minutes, 144 seconds at 600 pixels a day. Within half a handle of
    // the current time the tip therefore shows that exact time and not the pixel's.
    const qint64 t = std::abs(m_pSlider->HandleCenterY() - current) <= SmartSearchTlSlider::HANDLE_HEIGHT / 2 &&
                             m_pSlider->isVisible()
                         ? m_pController->GetCurrentTime()
                         : PosYToTime(m_pSlider->HandleCenterY(), ColumnHeight(), SpanHours(), WindowStart());
    m_pTimeTip->setText(FormatTime(t, QStringLiteral("hh:mm:ss")));
}

void SmartSearchWidget::SlotSliderHitAtPoint(int PosY)
{
    m_blSliderHit = !m_pSlider->isHidden();
    ShowTimeTip(PosY);
}

void SmartSearchWidget::SlotSliderLeaveHit()
{
    m_blSliderHit = false;
}

void SmartSearchWidget::SlotSliderPressed()
{
    m_blSliderPressed = true;
}

void SmartSearchWidget::SlotSliderReleased()
{
    if (IsAnalysing()) {
        StopViewAndAlarm(true);
        m_pAnalytics->Stop();
        StartSearch();
    }
    SeekTo(SmartSearchSeek(m_pController->GetPointedTime(), true));
    // Cleared last, so that slider updates during the restart and the seek leave the handle where
    // it was dropped.
    m_blSliderPressed = false;
}

void SmartSearchWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_LastMousePos = MapFromContent(GetContentWidget()->mapFrom(this, event->pos()));
    // Over the handle the slider's own slots drive the tip, so the hover code stays out.
    if (!m_blSliderHit) {
        const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->pos());
        // The bar's geometry is in column coordinates, hence the mapping; one extra row above and
        // below takes in its border.
        if (m_pBar->geometry().adjusted(0, -1, 0, 1).contains(inColumn)) {
            ShowTimeTip(inColumn.y());
            m_blMouseOverTimeline = true;
        } else {
            m_blMouseOverTimeline = false;
            m_pTimeTip->hide();
            m_pDashLine->hide();
            m_pTimelineColumn->update();
        }
    }
    UlvoAppWindow::mouseMoveEvent(event);
}

void SmartSearchWidget::mousePressEvent(QMouseEvent* event)
{
    m_LastMousePos = event->pos();
    // The flag comes from the last move, so a press counts only where the tip was showing.
    if (event->button() == Qt::LeftButton && m_blMouseOverTimeline) {
        const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->pos());
        if (m_pTimelineColumn->rect().contains(inColumn)) {
            StopViewAndAlarm(true);
            if (IsAnalysing()) {
                m_pAnalytics->Stop();
                StartSearch();
            }
            SeekTo(SmartSearchSeek(PosYToTime(inColumn.y(), ColumnHeight(), SpanHours(), WindowStart()), true));
        }
    }
    UlvoAppWindow::mousePressEvent(event);
}

void SmartSearchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMousePos = event->pos();
    UlvoAppWindow::mouseReleaseEvent(event);
}

void SmartSearchWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint inColumn = m_pTimelineColumn->mapFrom(this, event->position().toPoint());
    if (m_pTimelineColumn->rect().contains(inColumn)) {
        const int delta = event->angleDelta().y();
        // A wheel notch is 120 units and moves one hour, up towards earlier ones; smaller steps,
        // as touchpads send, move nothing. At level 0 the range is 1 to 1, so the wheel has no
        // effect.
        const int value = m_pScrollBar->value() + (delta >= 120 ? -1 : delta <= -120 ? 1 : 0);
        if (value >= m_pScrollBar->minimum() && value <= m_pScrollBar->maximum())
            m_pScrollBar->setValue(value);
    }
    UlvoAppWindow::wheelEvent(event);
}
