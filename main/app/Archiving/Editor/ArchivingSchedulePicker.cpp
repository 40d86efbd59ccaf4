#include "main/app/Archiving/Editor/ArchivingSchedulePicker.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Schedule/SchedulePicker.h"

#include <QGridLayout>
#include <QVBoxLayout>

ArchivingLegend::ArchivingLegend(QWidget* parent, int mode) : StandardScheduleLegend(parent, 3)
{
    if (mode == 0)
        SetItems(
            {{4, TranslateTextKey("action_rule_available_time")}, {0, TranslateTextKey("camera_camera_no_recording")}},
            true);
    else if (mode == 1)
        SetItems({{4, TranslateTextKey("tq_common_choose")}, {0, TranslateTextKey("camera_camera_no_recording")}},
                 true);
    if (QGridLayout* grid = GetGrid()) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(4);
        grid->setHorizontalSpacing(0);
    }
}

ArchivingSchedulePicker::ArchivingSchedulePicker(QWidget* parent, int mode) : QWidget(parent)
{
    m_pLegend = new ArchivingLegend(this, mode);
    m_pPicker = new SchedulePicker(this);
    m_pPicker->SetCustomized(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pLegend);
    layout->addSpacing(2);
    layout->addWidget(m_pPicker);
    layout->addStretch();
    connect(m_pLegend, &AbstractScheduleLegend::SigScheduleTypeChanged, m_pPicker, &SchedulePicker::SlotSelectorChange);
}

QString ArchivingSchedulePicker::GetScheduleString() const
{
    QString text = m_pPicker->GetScheduleString();
    return text.replace(QLatin1Char('4'), QLatin1Char('1'));
}

void ArchivingSchedulePicker::SetSchedule(const QList<QList<int>>& grid)
{
    m_pPicker->SetSchedule(grid);
}

void ArchivingSchedulePicker::ResetToDefault()
{
    m_pPicker->ResetToDefault();
}

void ArchivingSchedulePicker::Revert()
{
    m_pPicker->Revert();
}

bool ArchivingSchedulePicker::IsDirty()
{
    return m_pPicker->IsDirty();
}

bool ArchivingSchedulePicker::IsDefault()
{
    return m_pPicker->IsDefault();
}

void ArchivingSchedulePicker::Commit()
{
    m_pPicker->Commit();
}

uint ArchDateTimeToTimestamp(const QDate& date, int secondOfDay)
{
    const QDateTime wallClock(date, QTime(0, 0).addSecs(qBound(0, secondOfDay, 86399)));
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    return time ? time->ToTimestampInZone(wallClock, false) : wallClock.toSecsSinceEpoch();
}
