// The smart search's seeking: the go-to and skip buttons, and the seek on the seek thread
// that opens the recording at the asked time.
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
#include "main/app/Timeline/Scale/RecordingSection.h"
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

// Turns an asked time into an open recording. The buttons and the search tick end in SeekTo, which
// finds a playable time, moves the slider and fields at once, and hands the opening to the seek
// thread. SeekVideo locates the recording there and passes each step that touches the view back to
// the GUI thread. SlotSliderSeekBack takes the result, ends the seek and starts the newest request
// that waited. m_blSeekInProgress keeps it to one seek at a time, and m_blLoading holds back the
// timer meanwhile.
void SmartSearchWidget::SlotBtnGotoClicked()
{
    // The items of all three fields carry seconds, so they simply add up: 14:05:30 is 50400 + 300
    // + 30 after the start of the day.
    const qint64 t = DisplayDayStart(GetDatePicker()->SelectedDate()) + m_pHourField->CurrentDataToInt() +
                     m_pMinuteField->CurrentDataToInt() + m_pSecondField->CurrentDataToInt();
    StopViewAndAlarm(true);
    SeekTo(SmartSearchSeek(t, true));
    ScrollToCurrentHour();
}

void SmartSearchWidget::SkipHour(bool forward)
{
    const DayRecordingList recordings = m_pController->GetRecordings();
    const qint64 now = m_pController->GetCurrentTime();
    if (forward) {
        SeekTo(SmartSearchSeek(FindSeekTarget(recordings, now + 3600, true, false, m_DayEnd, m_AdvSettings), true));
        return;
    }
    const qint64 back = FindSeekTarget(recordings, now - 3600, true, false, m_DayEnd, m_AdvSettings);
    // An hour back from 00:20 falls on the day before, so a target earlier than m_DayStart is
    // raised to it.
    SeekTo(SmartSearchSeek(std::max(back, m_DayStart), true));
}

void SmartSearchWidget::SetSeekFields(qint64 time)
{
    // A time at or past the end of the day has no place in the fields, so all three go back to
    // their first entry.
    if (time >= m_DayEnd) {
        for (UlvoTimeField* field : {m_pHourField, m_pMinuteField, m_pSecondField})
            field->setCurrentIndex(0);
        return;
    }
    const QTime at = QDateTime::fromSecsSinceEpoch(time, DayZone()).time();
    // The hour field lists the day's wall-clock hours; its values are seconds from 00:00.
    m_pHourField->setCurrentIndex(std::max(0, m_pHourField->findData(int((time - m_DayStart) / 3600) * 3600)));
    // Minutes are stored as seconds, so minute 5 is looked up as 300. findData gives -1 when there
    // is no such entry, and the max turns that into the first one.
    m_pMinuteField->setCurrentIndex(std::max(0, m_pMinuteField->findData(at.minute() * 60)));
    m_pSecondField->setCurrentIndex(std::max(0, m_pSecondField->findData(at.second())));
}

void SmartSearchWidget::SeekTo(const SmartSearchSeek& request)
{
    const qint64 a =
        FindSeekTarget(m_pController->GetRecordings(), request.first, request.second, false, m_DayEnd, m_AdvSettings);
    // A target exactly at the day's end keeps the time that was asked for, rather than moving the
    // position to the end.
    m_pController->SetCurrentTime(a == m_DayEnd ? request.first : a);
    m_pSlider->setVisible(a <= m_DayEnd && m_nPlayState != 2);
    m_pSlider->SetValueAndHit(TimeToSliderValue(m_pController->GetCurrentTime(), WindowStart(), SpanHours()));
    SetSeekFields(a);
    // The slider and fields have moved by now; only the opening waits while another seek or a day
    // request is in flight.
    if (m_blSeekInProgress || m_nDayRequest) {
        m_SeekQueue.append(request);
    } else if (a > m_DayEnd) {
        if (!m_pController->HasCurrentRecording() && m_pCameraTree->Count() > 0) {
            EnableControls(false);
            EnableSource(true);
        }
        emit SigShowViewMask(true, true);
    } else {
        m_blSeekInProgress = true;
        // timerEvent drops its ticks while this is set, so the search does not judge a recording
        // that is still being opened.
        m_blLoading = true;
        // Disconnecting first keeps a repeated seek from connecting the slot twice. It is
        // connected again only outside an analysis: there the first frame is shown and the player
        // paused, while a running search must play on.
        m_pPlayer->DisConnectShowImageSignal(this, SLOT(SlotPausePlayerAfterShowFrame()));
        if (!IsAnalysing())
            m_pPlayer->ConnectShowImageSignal(this, SLOT(SlotPausePlayerAfterShowFrame()), Qt::QueuedConnection);
        m_pSeekThread->RunTask(new SmartSearchSeekVideoFunc(this, a));
    }
    UpdateButtons();
}

int SmartSearchWidget::SeekVideo(qint64 time)
{
    const DayRecordingList recordings = m_pController->GetRecordings();
    const RecordingSpot spot = LocateRecording(recordings, time);
    // The tile and the player belong to the GUI thread: the seek thread hands them the
    // step and waits for it, so the order stop, mask, open, done stays. A window that is
    // closing no longer runs the step, and the wait ends with it.
    struct Step
    {
        QSemaphore done;
        std::atomic<int> result{0};
    };
    auto onGui = [this](const std::function<int()>& step) {
        if (QThread::currentThread() == thread())
            return step();
        // The state is shared because the waiting thread may give up first: the queued step then
        // still has a valid semaphore to release.
        auto state = std::make_shared<Step>();
        QMetaObject::invokeMethod(
            this,
            [this, state, step] {
                if (!m_blClosing)
                    state->result = step();
                state->done.release();
            },
            Qt::QueuedConnection);
        // The wait wakes every 20 ms to look at m_blClosing, so a GUI thread that is shutting down
        // and no longer handles events cannot hold the seek thread forever.
        while (!state->done.tryAcquire(1, 20)) {
            if (m_blClosing)
                return 0;
        }
        return state->result.load();
    };
    if (spot.kind != RecordingSpot::Inside) {
        m_pController->SetCurrentIndex(-1, spot.kind == RecordingSpot::Gap ? spot.index : -1);
        onGui([this] {
            StopViewAndAlarm(true);
            return 0;
        });
        return 0;
    }
    if (m_pController->GetCurrentIndex() != spot.index)
        m_pController->SetCurrentIndex(spot.index, spot.index + 1);
    return onGui([this, spot] {
        StopViewAndAlarm(false);
        return OpenRecording(spot.index, spot.offsetMs) ? 1 : 0;
    });
}

bool SmartSearchWidget::OpenRecording(int index, int offsetMs)
{
    const DayRecording recording = m_pController->RecordingAt(index);
    // A recording with both times zero counts as none; SeekVideo then reports 0 and
    // SlotSliderSeekBack treats the seek as failed.
    if (recording.startTime == 0 && recording.stopTime == 0)
        return false;
    m_pController->SetCurrentIndex(index, index + 1);
    MediaInfo info =
        FillMediaInfoFromRecordingJson(SegmentOf(recording), m_pController->GetCameraInfo(), *m_pCameraJson);
    info.SeekPosMs = offsetMs;
    info.FisheyeRegionType = m_pCameraTree->GetCurrentRegionType();
    info.MountId = m_CurrentDev.mountId;
    FisheyeMultiViewInfo fisheye = m_pCameraTree->CreateMultiViewInfo();
    m_pView->SetMediaInfo(info);
    m_pView->SetFisheyeInfo(fisheye);
    m_pView->Play(m_nPlayRate);
    m_pAnalytics->SetMediaInfo(info);
    return true;
}

void SmartSearchWidget::SlotSliderSeekBack(int SeekRet)
{
    m_blSeekInProgress = false;
    if (m_SeekQueue.isEmpty()) {
        if (SeekRet == 1) {
            // The flag uses up one successful seek without counting it as searched video, which
            // later decides the text FinishSearch shows.
            if (m_blIgnoreNextSeek)
                m_blIgnoreNextSeek = false;
            else
                m_blSearched = true;
        } else {
            if (m_pPlayer->Stop() && !IsAnalysing())
                SetPlayState(2);
            EnableSource(true);
            emit SigShowViewMask(true, true);
        }
        m_blLoading = false;
        return;
    }
    // Only the newest request counts: after three quick clicks during one seek, the first two are
    // dropped and the third is opened.
    const SmartSearchSeek last = m_SeekQueue.last();
    m_SeekQueue.clear();
    SeekTo(last);
}
