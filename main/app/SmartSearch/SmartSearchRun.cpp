// The smart search run: the analytics controls, starting, driving (the 100 ms tick),
// pausing and finishing a search, and turning the analytics' alarms into hits.
#include "main/app/SmartSearch/SmartSearchWidget.h"

#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Text/TextLookup.h"
#include "main/app/SmartSearch/Day/SmartSearchHit.h"
#include "main/app/SmartSearch/SmartSearchResultsPanel.h"
#include "main/app/SmartSearch/Day/SmartSearchRules.h"
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"
#include "main/app/SmartSearch/SmartSearchTlSlider.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QStandardItem>
#include <QTimerEvent>

namespace {
// Runs the search as a state machine on m_nPlayState: 0 while searching, 1 when paused and ready,
// 2 when there is nothing left to play. StartSearch starts the analytics, and each SearchTick then
// plays on, seeks to the next wanted recording or moves to the next day with video. Seeks go
// through SeekTo, and the tick rests while one loads. The analytics' alarms open and close hits in
// SlotProcessAlarm. StopSearch breaks off at the current position; FinishSearch ends with a
// message and reloads the day.
QString RunText(const QString& key)
{
    return GetTextByKey(key);
}

QTimeZone RunZone()
{
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    return time ? time->GetDisplayZone() : QTimeZone::systemTimeZone();
}
} // namespace

void SmartSearchWidget::BuildConfigureCombos()
{
    // The number stored with each entry, not its position, is what the analytics setting and the
    // control rules work with.
    for (int type = 1; type <= 6; ++type)
        m_pTypeCombo->AddItem(RunText(AnalyticsTypeTextKey(type)), type);
    m_pTypeCombo->setCurrentIndex(0);
    m_pSensitivityCombo->AddItem(RunText(QStringLiteral("smartsearch_low_sensitivity")), 0);
    m_pSensitivityCombo->AddItem(RunText(QStringLiteral("smartsearch_medium_sensitivity")), 1);
    m_pSensitivityCombo->AddItem(RunText(QStringLiteral("smartsearch_high_sensitivity")), 2);
    m_pSensitivityCombo->setCurrentIndex(1);
    const QString size = RunText(QStringLiteral("smartsearch_sub_object_size"));
    // replace changes the string it is called on, so each entry starts from a fresh copy of the
    // pattern; otherwise {0} would be gone after the first value.
    for (int value : {1, 2, 3, 4, 5, 10, 20, 25})
        m_pObjectSizeCombo->AddItem(QString(size).replace(QStringLiteral("{0}"), QString::number(value)), value);
    // The defaults are positions, not values: position 1 is an object size of 2, and position 0
    // below is a dwell time of 5 seconds.
    m_pObjectSizeCombo->setCurrentIndex(1);
    const QString dwell = RunText(QStringLiteral("smartsearch_sec_dwell_time"));
    for (int value : {5, 6, 7, 8, 9, 10, 15, 20})
        m_pDwellCombo->AddItem(QString(dwell).replace(QStringLiteral("{0}"), QString::number(value)), value);
    m_pDwellCombo->setCurrentIndex(0);
    // Called last, since the rules depend on the type that has just been selected.
    UpdateAnalyticsControls();
}

bool SmartSearchWidget::IsAnalysing() const
{
    return m_pAnalytics->GetState() == ImgAnalytics::STATE_ANALYSING;
}

void SmartSearchWidget::StopViewAndAlarm(bool clearPicture)
{
    m_pView->Stop(clearPicture);
    m_pAnalytics->ProcessSmartSearchAlarm(nullptr);
    emit SigShowViewMask(true, false);
}

// Switches everything alike, without regard to the analytics type. Callers that switch on follow
// it with UpdateAnalyticsControls, which takes back what the chosen type does not allow.
void SmartSearchWidget::EnableControls(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pServerCombo), static_cast<QWidget*>(m_pCameraTree),
                       static_cast<QWidget*>(m_pTypeCombo), static_cast<QWidget*>(m_pSensitivityCombo),
                       static_cast<QWidget*>(m_pObjectSizeCombo), static_cast<QWidget*>(m_pDwellCombo),
                       static_cast<QWidget*>(m_pDateField), static_cast<QWidget*>(m_pHourField),
                       static_cast<QWidget*>(m_pMinuteField), static_cast<QWidget*>(m_pSecondField),
                       static_cast<QWidget*>(m_pGotoButton), static_cast<QWidget*>(m_pSettingsButton)})
        w->setEnabled(on);
    for (UlvoShadowButton* button : m_ZoneButtons)
        button->setEnabled(on);
}

void SmartSearchWidget::EnableSource(bool on)
{
    // The server stays selectable even when it has no cameras, so the operator can change to
    // another one; the camera and the date need at least one camera.
    m_pServerCombo->setEnabled(on);
    m_pCameraTree->setEnabled(on && m_pCameraTree->Count() > 0);
    m_pDateField->setEnabled(on && m_pCameraTree->Count() > 0);
}

bool SmartSearchWidget::CanPlay() const
{
    if (!m_pController || m_pController->GetCameraId() == -1)
        return false;
    const DayRecordingList recordings = m_pController->GetRecordings();
    if (recordings.isEmpty())
        return false;
    // A running analysis counts as playable even when the current time has passed the last
    // recording.
    if (IsAnalysing())
        return true;
    // Only the last entry is looked at: if it stops at 18:00, the buttons work with the position
    // at 18:00 and go off one second later.
    return recordings.last().stopTime >= m_pController->GetCurrentTime();
}

void SmartSearchWidget::UpdateButtons()
{
    m_pMinusButton->setEnabled(m_nZoomLevel > 0);
    // Levels run from 0 to kSmartSearchZoomLevels - 1, and the button at either end goes off
    // there.
    m_pPlusButton->setEnabled(m_nZoomLevel < kSmartSearchZoomLevels - 1);
    const bool play = CanPlay();
    m_pPlayButton->setEnabled(play);
    m_pNextButton->setEnabled(play);
    m_pPrevButton->setEnabled(play);
}

void SmartSearchWidget::SetPlayState(int state)
{
    // Set before UpdateInfoText and the buttons, so whatever they call already sees the new state.
    m_nPlayState = state;
    UpdateInfoText();
    m_pPlayButton->setVisible(state != 0);
    m_pStopButton->setVisible(state == 0);
    if (state == 2) {
        m_pSlider->hide();
        // Replaces the text UpdateInfoText has just written: in state 2 the date stays but no time
        // is shown.
        m_pView->SetTimeText(GetDatePicker()->SelectedDate().toString(QStringLiteral("yyyy/MM/dd")) +
                             QStringLiteral(" --:--:--"));
        m_pController->ResetView();
    }
    UpdateButtons();
}

void SmartSearchWidget::UpdateInfoText()
{
    const QString date = GetDatePicker()->SelectedDate().toString(QStringLiteral("yyyy/MM/dd"));
    // A clock time is shown only if the day has recordings and the player is in a state other than
    // 0; otherwise dashes stand in for it.
    const bool active = m_pController->GetRecordingCount() > 0 && m_pPlayer->GetState() != 0;
    m_pView->SetTimeText(date + QLatin1Char(' ') +
                         (active ? FormatTime(m_pController->GetCurrentTime(), QStringLiteral("HH:mm:ss"))
                                 : QStringLiteral("--:--:--")));
}

void SmartSearchWidget::UpdateAnalyticsControls()
{
    const int type = m_pTypeCombo->currentIndex() >= 0 ? m_pTypeCombo->CurrentDataToInt() : 0;
    const AnalyticsControlRules rules = AnalyticsControlsFor(type);
    m_pTypeCombo->show();
    m_pSensitivityCombo->show();
    // Tied to the type combo as well, so that a call during a search, when EnableControls has
    // locked everything, does not unlock single controls.
    m_pSensitivityCombo->setEnabled(rules.sensitivityEnabled && m_pTypeCombo->isEnabled());
    m_pObjectSizeCombo->setVisible(rules.objectSizeVisible);
    m_pObjectSizeCombo->setEnabled(rules.objectSizeEnabled && m_pTypeCombo->isEnabled());
    m_pDwellCombo->setVisible(rules.dwellVisible);
    for (UlvoShadowButton* button : m_ZoneButtons)
        button->setEnabled(rules.zoneEnabled && m_pTypeCombo->isEnabled());
}

void SmartSearchWidget::SlotAnalyticsTypeChanged()
{
    const int type = m_pTypeCombo->currentIndex() >= 0 ? m_pTypeCombo->CurrentDataToInt() : 0;
    UpdateAnalyticsControls();
    TileAnalyticsSetting setting;
    setting.Enabled = 0;
    setting.Reserved[0] = 1;
    setting.Reserved[1] = 0;
    setting.Reserved[2] = 1;
    setting.DwellSec = m_pDwellCombo->CurrentDataToInt();
    setting.ObjectSize = m_pObjectSizeCombo->CurrentDataToInt();
    setting.Extra = 0;
    setting.Sensitivity = m_pSensitivityCombo->CurrentDataToInt();
    setting.Type = type;
    // A change of type brings back that type's default zone and replaces the one in use, because
    // the whole setting is handed over.
    setting.strRegion = DefaultZoneText(type);
    m_pView->SetAnalyticsSetting(setting);
}

void SmartSearchWidget::SlotSetZoneOperation(QAbstractButton* pButton)
{
    // The position in m_ZoneButtons is the draw type itself, so the buttons must stay in this
    // order. An unknown button gives -1 and falls back to adding.
    const int index = m_ZoneButtons.indexOf(static_cast<UlvoShadowButton*>(pButton));
    // Add 0, Delete 1, Select All 2, Clear All 3.
    m_pAnalytics->SetDrawType(index < 0 ? 0 : index);
}

void SmartSearchWidget::SlotPausePlayerAfterShowFrame()
{
    // The slot is connected as queued, so a frame can still arrive after the player has stopped or
    // a search has begun; pausing then would be wrong.
    if (!m_pPlayer->IsPlaying() || IsAnalysing())
        return;
    const UlvoDevInfo dev = m_pCameraTree->CurrentData().value<UlvoDevInfo>();
    const QSize size = m_pPlayer->GetVideoSize();
    m_pView->Pause();
    m_pAnalytics->UpdateVideoSize(size);
    // For the same camera id the analytics are only made ready again. Another id sets them up
    // anew, and SlotAnalyticsTypeChanged then gives them the settings from the controls.
    if (dev.camIdOnRecServer == m_nAnalyticsCamera) {
        m_pAnalytics->SetReady();
    } else {
        m_pAnalytics->Init(m_pView, ImgAnalytics::USAGE_SMART_SEARCH);
        SlotAnalyticsTypeChanged();
        m_nAnalyticsCamera = dev.camIdOnRecServer;
    }
    EnableControls(true);
    UpdateAnalyticsControls();
    SetPlayState(1);
    // Only the first frame after a seek should pause the player. Without this, playing on would be
    // paused again at the next frame.
    m_pPlayer->DisConnectShowImageSignal(this, SLOT(SlotPausePlayerAfterShowFrame()));
}

bool SmartSearchWidget::CheckZone()
{
    const int type = m_pAnalytics->GetAnalyticsType();
    // What counts as ready depends on the type, so the region and the object size are both handed
    // to ZoneReady.
    if (ZoneReady(type, m_pAnalytics->HasRegion(), m_pAnalytics->HasObjectSize()))
        return true;
    UlvoMsgWidget::ShowMsgBox(this, RunText(QStringLiteral("smartsearch_alert_set_zone")), MSG_ICON_NONE,
                              MSG_BUTTONS_OK, true);
    return false;
}

// Returns true once the end time is reached, and has then already acted: a running search is
// finished, otherwise the operator is asked whether to open the settings. Callers must go no
// further.
bool SmartSearchWidget::CheckEndTime()
{
    if (!m_AdvSettings.blSpecifyEndTime || !m_pController->HasCurrentRecording())
        return false;
    // The play time is in milliseconds and counts from the start of the recording: 90500 in a
    // recording that starts at 1000 gives 90 + 1000 = 1090 seconds.
    const qint64 position = m_pPlayer->GetPlayTime(1) / 1000 + m_pController->CurrentRecording().startTime;
    // Reaching the end time exactly already counts as the end.
    if (m_EndInstant > position)
        return false;
    if (IsAnalysing()) {
        FinishSearch();
    } else if (UlvoMsgWidget* box =
                   UlvoMsgWidget::ShowMsgBox(this, RunText(QStringLiteral("smartsearch_invalid_search_end_time")),
                                             MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)) {
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &SmartSearchWidget::SlotOpenAdvSettingsWin);
    }
    return true;
}

bool SmartSearchWidget::StartSearch()
{
    // Both checks come before any change, so a refused start leaves the controls and the state as
    // they were.
    if (CheckEndTime() || !CheckZone())
        return false;
    m_pAnalytics->SetMode(10);
    m_pAnalytics->Start();
    m_pAnalytics->SetMediaInfo(m_pView->GetMediaInfo());
    m_pAnalytics->SetParam(AnalysisInterval(m_AdvSettings));
    SetPlayState(0);
    EnableControls(false);
    return true;
}

void SmartSearchWidget::timerEvent(QTimerEvent* event)
{
    // Holds back the month and day timers too: during a load or a jump to another month, the
    // recordings and the position are about to change.
    if (m_blLoading || m_blMonthJump)
        return;
    if (event->timerId() == m_nMonthTimer) {
        SlotLoadMonth();
        return;
    }
    if (event->timerId() == m_nDayTimer) {
        LoadDay(2);
        return;
    }
    SearchTick();
}

void SmartSearchWidget::SearchTick()
{
    // Handed over at each tick, so changed settings take effect during a running search.
    m_pAnalytics->SetParam(AnalysisInterval(m_AdvSettings));
    UpdateSliderFromPlayer();
    if (m_nPlayState != 0) {
        UpdateInfoText();
        UpdateTimeTipFromSlider();
        // The last step of a search that ran out of video: the tick that found nothing sets state
        // 2, and the next one finishes here if the analytics still run.
        if (m_nPlayState == 2) {
            m_pSlider->hide();
            if (IsAnalysing())
                FinishSearch();
        }
        return;
    }
    ScheduleSkip();
    // ScheduleSkip may just have started a seek, which sets m_blLoading; the recording read below
    // would then be out of date.
    if (m_blLoading || CheckEndTime())
        return;
    const bool hasCurrent = m_pController->HasCurrentRecording();
    const DayRecording current = m_pController->CurrentRecording();
    // The tick does not return here: once the player is stopped, the code below looks for the next
    // recording the settings allow.
    if (hasCurrent && !RecordModeAllowed(m_AdvSettings, current.recordType))
        StopViewAndAlarm(false);
    // A recording can run past midnight. One that starts at 23:50 reaches the day's end after ten
    // minutes of play, and the search moves on to the next day instead of following it.
    if (hasCurrent && m_pPlayer->GetPlayTime(1) / 1000 + current.startTime >= m_DayEnd) {
        m_pController->SetCurrentIndex(-1, -1);
        StopViewAndAlarm(true);
        NextAvailableDay();
        return;
    }
    bool stoppedHere = false;
    if (m_pPlayer->GetState() != 0 &&
        (m_pPlayer->GetMediaStatus() == 4 || (hasCurrent && current.stopTime <= m_pController->GetCurrentTime()))) {
        StopViewAndAlarm(false);
        stoppedHere = true;
    }
    if (!m_pPlayer->IsStopped()) {
        if (stoppedHere)
            UpdateButtons();
        UpdateInfoText();
        UpdateTimeTipFromSlider();
        return;
    }
    // Reached only with a stopped player, so no recording is being played while the next one is
    // chosen.
    const qint64 next = FindSeekTarget(m_pController->GetRecordings(), m_pController->GetCurrentTime(), true, true,
                                       m_DayEnd, m_AdvSettings);
    // A target before the day's end is still in this day. Anything else means the day is done and
    // a later one is tried.
    if (next < m_DayEnd) {
        SeekTo(SmartSearchSeek(next, true));
        return;
    }
    StopViewAndAlarm(true);
    if (NextAvailableDay())
        return;
    // No later day either. The message is left to the next tick, which sees state 2.
    SetPlayState(2);
    m_pController->SetCurrentIndex(-1, -1);
}

void SmartSearchWidget::ScheduleSkip()
{
    // The leading colons name the type, which this method of the same name would otherwise hide.
    const ::ScheduleSkip skip = ComputeScheduleSkip(m_AdvSettings.Schedule, m_pController->GetCurrentTime(), RunZone());
    if (skip.kind == ::ScheduleSkip::Searched) {
        // Makes the search end with the message for a finished search rather than the one for no
        // video.
        m_blSearched = true;
    } else if (skip.kind == ::ScheduleSkip::Seek) {
        StopViewAndAlarm(false);
        SeekTo(SmartSearchSeek(skip.target, true));
    }
}

bool SmartSearchWidget::NextAvailableDay()
{
    // Stops the ticks while the next day is looked for. It stays set when the search has to wait
    // for another month's data.
    m_blMonthJump = true;
    UlvoDatePicker* picker = GetDatePicker();
    const QDate selected = picker->SelectedDate();
    const QDate next = NextMarkedDate(picker->GetMarkedDates(), selected);
    if (next.isValid()) {
        m_blMonthJump = false;
        picker->SlotDateSelected(next, false);
        return true;
    }
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    const QDate now = time ? time->GetServerNow().date() : QDate::currentDate();
    // The month shown may be at most the server's current one. In June, a calendar on May or June
    // goes one month on, while one on July ends the walk, so it cannot run on through empty
    // months.
    if (picker->YearShown() < now.year() ||
        (picker->YearShown() == now.year() && picker->MonthShown() <= now.month())) {
        SlotLoadMonth();
        picker->ShowNextMonth();
        // The month's reply continues there; its tick waits until then.
        return true;
    }
    // Nothing later: the tick must go on to finish the search rather than wait forever.
    m_blMonthJump = false;
    return false;
}

void SmartSearchWidget::ResetToIdle()
{
    m_pAnalytics->Stop();
    m_pAnalytics->SetReady();
    m_pView->Pause();
    EnableControls(true);
    // Must follow EnableControls, which has just enabled controls the chosen type may not use.
    UpdateAnalyticsControls();
    m_nPlayState = 1;
    UpdateInfoText();
    m_pPlayButton->show();
    m_pStopButton->hide();
    UpdateButtons();
    // Gives up a month jump that was still waiting, since timerEvent would otherwise go on
    // dropping its ticks.
    m_blMonthJump = false;
    GetDatePicker()->ShowSelectedDate();
}

void SmartSearchWidget::StopSearch()
{
    // The analytics are stopped first because SeekTo arranges the pause after the first frame only
    // when no analysis runs; the seek below then shows the picture at this position and rests
    // there.
    ResetToIdle();
    if (!m_pController->HasCurrentRecording())
        return;
    // Read before the view is stopped, while the player still has its play time.
    const qint64 position = m_pPlayer->GetPlayTime(1) / 1000 + m_pController->CurrentRecording().startTime;
    StopViewAndAlarm(false);
    SeekTo(SmartSearchSeek(position, true));
}

void SmartSearchWidget::FinishSearch()
{
    StopViewAndAlarm(true);
    ResetToIdle();
    UlvoMsgWidget::ShowMsgBox(this,
                              RunText(m_blSearched ? QStringLiteral("smartsearch_alert_search_finish")
                                                   : QStringLiteral("smartsearch_alert_no_video")),
                              MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    LoadDay(1);
}

void SmartSearchWidget::SlotProcessAlarm(bool blStart, int EventId, int TimeMS)
{
    Q_UNUSED(EventId)
    if ((m_Hits.isEmpty() && !blStart) || !m_pController->HasCurrentRecording())
        return;
    const DayRecording recording = m_pController->CurrentRecording();
    if (blStart) {
        // One hit is open at a time: a second start before the end of the first is ignored, so an
        // end always belongs to the newest hit.
        if (!m_Hits.isEmpty() && !m_Hits.first()->data(HIT_ROLE_ENDED).toBool())
            return;
        const UlvoDevInfo dev = m_pCameraTree->CurrentData().value<UlvoDevInfo>();
        // Keeps its default values if there is no server list, and the hit is still created.
        RecServerInfo server;
        if (UlvoServerList* servers = GlobalStore::GetServerList())
            servers->GetServer(dev.ownerHbId, server);
        SmartSearchHitSource source;
        source.serverId = dev.ownerHbId;
        source.serverIp = server.ip;
        source.serverPort = server.port;
        source.serverValid = server.valid;
        source.cameraId = dev.camIdOnRecServer;
        source.mountId = dev.mountId;
        source.cameraName = m_pCameraTree->GetCurrentCamName();
        source.fisheyeParam = m_pController->GetCameraInfo().fisheyeParam;
        source.noRegion = m_pCameraTree->GetCurrentRegionType() == -1;
        source.streamPath = DoMakeRecordingPath(dev.ownerHbId, recording.recordingId, dev.mountId, 0, 0);
        const int type = m_pAnalytics->GetAnalyticsType();
        source.label = AnalyticsTypeTextKey(type).isEmpty() ? QString() : RunText(AnalyticsTypeTextKey(type));
        source.zone = RunZone();
        // Hits are numbered from the length of the list: the first gets 1, the fourth 4, and after
        // a clear the count begins at 1 again.
        QStandardItem* hit =
            NewSmartSearchHit(recording, source, TimeMS, m_Hits.size() + 1, m_pPlayer->GetCurrentImage());
        // Newest first, in the same order as the panel's rows. The panel's model owns the item
        // from AddItem on; m_Hits only points to it.
        m_Hits.prepend(hit);
        m_pResultsPanel->AddItem(hit);
        UpdateBadge();
        return;
    }
    QStandardItem* newest = m_Hits.first();
    // A repeated end must not change the end time of a hit that is already closed.
    if (newest->data(HIT_ROLE_ENDED).toBool())
        return;
    CloseSmartSearchHit(newest, recording, TimeMS);
    UpdateBadge();
}

void SmartSearchWidget::SlotClearAllAlarms()
{
    // The panel's model owned the items and has deleted them.
    m_Hits.clear();
    // Reset together with the list, since a count of seen hits from the old list would not fit the
    // new one.
    m_nSeenHits = 0;
}
