// The timeline window as its time scale and its day and month loads see it: the cells'
// channels, sections, times and players, and the controls those loads enable.
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"

#include <QDateTime>

namespace {
// The getters below return references, so the empty results for a missing controller must outlive
// the call.
const RecordingSectionList kNoSections;
const EventSlotRunList kNoRuns;
} // namespace

TimelineCellChannel TimelineWidget::GetCellChannel(int cell) const
{
    TimelineCellChannel channel;
    const TimelineViewController* controller = GetController(cell);
    // A cell without a camera gives a default channel; callers have to expect one.
    if (!controller || !controller->HasCamera())
        return channel;
    const SrcItemInfo& item = controller->GetChannel();
    const ChannelInfo& layoutChannel = controller->GetLayoutChannel();
    channel.id = item.id;
    channel.idOnRecServer = item.idOnRecServer;
    // A negative owner id becomes 0, so -1 and 0 give the same server id.
    channel.recServerId = qMax(0, item.ownerHbId);
    channel.mountId = layoutChannel.MountId;
    // The window's own archive task comes first; a plain timeline uses the task id its layout
    // channel carries.
    channel.archId = m_nArchId > 0 ? m_nArchId : layoutChannel.ArchId;
    channel.name = item.name;
    return channel;
}

const RecordingSectionList& TimelineWidget::GetCellSections(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    return controller ? controller->GetSections() : kNoSections;
}

const EventSlotRunList& TimelineWidget::GetCellEventRuns(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    return controller ? controller->GetEvents() : kNoRuns;
}

RecordingSection TimelineWidget::GetCellCurrentSection(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    // Without a current section the result is a default RecordingSection, not an old one.
    return controller && controller->HasCurrentSection() ? controller->CurrentSection() : RecordingSection();
}

RecordingSection TimelineWidget::GetCellNextSection(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    return controller && controller->HasNextSection() ? controller->NextSection() : RecordingSection();
}

void TimelineWidget::ClearCellSections(int cell)
{
    if (TimelineViewController* controller = GetController(cell))
        controller->ClearSections();
}

void TimelineWidget::SetCellSections(int cell, const RecordingSectionList& sections, const EventSlotRunList& runs,
                                     QPair<int, int> iterators)
{
    TimelineViewController* controller = GetController(cell);
    if (!controller)
        return;
    controller->SetSections(sections, iterators.first, iterators.second);
    controller->SetEvents(runs);
}

int TimelineWidget::GetCellCurrentTime(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    // A cell without a controller reads as time 0, which SetGotoTime takes as no time.
    return controller ? int(controller->GetCurrentTime()) : 0;
}

void TimelineWidget::SetCellCurrentTime(int cell, int time)
{
    if (TimelineViewController* controller = GetController(cell))
        controller->SetCurrentTime(time);
}

int TimelineWidget::GetCellSliderTime(int cell) const
{
    const TimelineViewController* controller = GetController(cell);
    return controller ? int(controller->GetSliderTime()) : 0;
}

void TimelineWidget::SetCellSliderTime(int cell, int time)
{
    if (TimelineViewController* controller = GetController(cell))
        controller->SetSliderTime(time);
}

bool TimelineWidget::IsCellPlayerStopped(int cell) const
{
    // A player without an open stream counts as stopped.
    return CellPlayerState(cell) == 0;
}

qint64 TimelineWidget::GetCellPlayTimeMs(int cell) const
{
    return GetPlayTimeMs(m_SeekState, cell);
}

QDate TimelineWidget::GetSelectedDate() const
{
    return m_pCalendar->SelectedDate();
}

SeekTargetMap TimelineWidget::GetRefreshSeekTargets(const QList<int>& cells)
{
    // The leading colons are needed: the member of the same name hides the free function here.
    return ::GetRefreshSeekTargets(m_SeekState, cells);
}

SeekTargetMap TimelineWidget::TakePendingSeeks()
{
    SeekTargetMap taken;
    // The swap leaves the member empty, so a pending seek is handed out once and a second call
    // gets an empty map.
    taken.swap(m_PendingSeeks);
    return taken;
}

void TimelineWidget::SetViewLoading(int view, bool on)
{
    // -1 stands for all tiles, hidden ones included; another index without a tile is ignored.
    if (view == -1) {
        for (TimelineView* tile : m_Views)
            tile->SetLoading(on);
    } else if (TimelineView* tile = GetView(view)) {
        tile->SetLoading(on);
    }
}

void TimelineWidget::MarkLoadBusy()
{
    // The day's bounds are taken from the scale, so the window and the scale work on the same day
    // during the load.
    SetDay(m_pScale->GetDayStart(), m_pScale->GetDayEnd());
    SetSideContentEnabled(false);
    m_blBusy = true;
}

void TimelineWidget::ShowReplyError(const Json::Value& reply)
{
    ShowErrorMsgBox(this, reply);
}

UlvoTimelineWidget* TimelineWidget::GetViewBar(int cell) const
{
    // Out-of-range cells give null, which SetFocusView relies on when it swaps the bars.
    return cell >= 0 && cell < m_ViewBars.size() ? m_ViewBars.at(cell) : nullptr;
}

QPushButton* TimelineWidget::GetGoButton() const
{
    return m_pGoButton;
}

// Works out the buttons from the cells' sections and cameras, the focus, the sync mode and the
// zoom, so it has to run after a change to one of these.
void TimelineWidget::UpdateControlStates()
{
    bool anySections = false;
    bool anyCamera = false;
    for (int i = 0; i < CELL_COUNT; ++i) {
        anySections = anySections || !GetCellSections(i).isEmpty();
        anyCamera = anyCamera || GetController(i)->HasCamera();
    }
    // In sync mode one recorded cell is enough. With sections in cell 0 only and cell 1 focused,
    // Go is enabled in sync mode and disabled out of it.
    const bool hasSections = IsSyncMode() ? anySections : !GetCellSections(GetFocusedCell()).isEmpty();
    m_pGoButton->setEnabled(hasSections);
    m_pSmartSearchButton->setEnabled(hasSections && CanSmartSearch(m_SeekState));
    const int zoom = m_pScale->GetZoomLevel();
    // Level 0 is the furthest out and kZoomLevels - 1 the closest, so one button is disabled at
    // each end.
    m_pZoomOutButton->setEnabled(zoom > 0);
    m_pZoomInButton->setEnabled(zoom < TimelineScale::kZoomLevels - 1);
    // Play looks at all cells in both modes, unlike Go.
    m_pPlayControls->GetButton(PlaybackWidget::Play)->setEnabled(anyCamera && anySections);
}

// Shows a time in the Go to fields; a time below 1 puts them back to their first entries. The hour
// is set by index, which differs from the clock hour on days when the clocks change.
void TimelineWidget::SetGotoTime(int t)
{
    if (t < 1) {
        for (UlvoTimeField* field : GetGotoFields())
            field->setCurrentIndex(0);
        return;
    }
    TimeInfo* zone = GlobalStore::GetTimeInfo();
    const QDateTime dt = zone ? zone->ToDateTime(uint(t), true) : QDateTime::fromSecsSinceEpoch(t);
    const int hour = dt.time().hour();
    const int dayHours = m_pScale->GetDayHours();
    const int dstHour = m_pScale->GetDstHour();
    int hourIndex = hour;
    // On a 23-hour day the skipped hour has no entry: with hour 2 skipped the list runs 0, 1, 3,
    // so hour 3 has index 2.
    if (dayHours < 24) {
        if (hour > dstHour)
            hourIndex = hour - 1;
    } else if (dayHours > 24) {
        // On a 25-hour day the repeated hour has two entries: with hour 2 repeated, its second
        // pass has index 3 and hour 3 has index 4. Both passes read the same on the clock, so the
        // local time is converted back, and a result other than t marks the second pass.
        const bool secondPass =
            zone && hour == dstHour && qint64(t) != zone->ToTimestampInZone(QDateTime(dt.date(), dt.time()), true);
        if (hour > dstHour || secondPass)
            hourIndex = hour + 1;
    }
    m_pHourField->setCurrentIndex(hourIndex);
    m_pMinuteField->setCurrentIndex(dt.time().minute());
    m_pSecondField->setCurrentIndex(dt.time().second());
}

void TimelineWidget::SlotBtnGotoClicked()
{
    // The fields' data are offsets in seconds and are added as they are: 7200, 1800 and 5 give the
    // day's start plus 9005. The day is the one picked in the calendar.
    const int t = TimelineDayLoader::DayStartOf(GetSelectedDate()) + m_pHourField->CurrentDataToInt() +
                  m_pMinuteField->CurrentDataToInt() + m_pSecondField->CurrentDataToInt();
    SeekFocused(t, true);
    m_pScale->ScrollToFocusedTime();
}

void TimelineWidget::SlotDateSelected(QDate SelectDate)
{
    m_pDayLoader->SlotDateSelected(SelectDate);
}
