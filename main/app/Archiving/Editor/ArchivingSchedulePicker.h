#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/misc/Schedule/ScheduleLegends.h"

#include <QList>
#include <QWidget>

class SchedulePicker;

// The two-entry legend above an archive task's weekly grid: mode 0 for the task's own
// execution schedule, mode 1 for the recordings it pulls.
class ArchivingLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    ArchivingLegend(QWidget* parent, int mode);
};

// A week of half hours for an archive task, as 336 digits of "0" and "1".
class ArchivingSchedulePicker : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    ArchivingSchedulePicker(QWidget* parent, int mode);

    // Cells painted with the legend's first entry read "1", like loaded ones.
    QString GetScheduleString() const;
    void SetSchedule(const QList<QList<int>>& grid);
    SchedulePicker* GetPicker() const { return m_pPicker; }
    ArchivingLegend* GetLegend() const { return m_pLegend; }

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

private:
    ArchivingLegend* m_pLegend = nullptr;
    SchedulePicker* m_pPicker = nullptr;
};

// Seconds since the epoch of a date and a second of that day, read as one wall-clock time
// of the display zone, so days of 23 or 25 hours keep the chosen time.
uint ArchDateTimeToTimestamp(const QDate& date, int secondOfDay);
