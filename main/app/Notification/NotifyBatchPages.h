#pragma once
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/app/Notification/NotifyBatchGrid.h"
#include "main/app/Notification/Text/NotifyFilterItem.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include "lib/Json/JsonValue.h"

#include <QList>

class QStandardItem;
class SchedulePicker;

// The legend of notification schedules: "Allow Notification" (type 1, drawn customised)
// and "Delete" (type 0), three columns, 618 px wide.
class NotifySettingsScheduleLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit NotifySettingsScheduleLegend(QWidget* parent);
};

// The event groups whose ticked events bring their source page into the wizard.
enum NotifyBatchEventGroup {
    NOTIFY_GROUP_CAMERA = 2,
    NOTIFY_GROUP_IOMODULE = 3,
    NOTIFY_GROUP_DOOR = 6,
    NOTIFY_GROUP_TRANS = 8
};

// First page of the schedule batch edit: the event types, by group, that the schedule is to
// govern. The digital input (6) is not offered, nor the daily archive report (72) and event
// types without a known number. Which groups are ticked decides the pages that follow.
class NotifyEventListPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit NotifyEventListPage(const QList<NotifyFilterItem>& events);

    QList<NotifyFilterItem> GetCheckedEvents() const;
    // The ticked event keys in table order joined with ","; empty when none.
    QString GetEventTypes() const;
    bool HasCheckedEventInGroup(int group) const;
    // The page after this one for the current ticks (1 cameras ... 5 schedule).
    int NextId() override;
    void ValidatePage(int* result) override;

    const NotifyBatchGrid& GetGrid() const { return m_grid; }
    const QList<NotifyFilterItem>& GetEvents() const { return m_events; }

private:
    void FillEventTable();

    QList<NotifyFilterItem> m_events;
    QList<QStandardItem*> m_groupRows;
    // The entry each event row shows, by source row.
    QMap<int, int> m_rowEntries;
    NotifyBatchGrid m_grid;
};

// Last page: the weekly schedule, every half hour allowed at first.
class NotifySchedulePage : public UlvoWizardPage
{
    Q_OBJECT
public:
    NotifySchedulePage();
    int NextId() override { return -1; }
    // params["schedule"]: 7 day arrays from Sunday of 48 {"schedule": "<type>"} objects.
    void AddScheduleParam(Json::Value& params) const;
    SchedulePicker* GetPicker() const { return m_pPicker; }
    NotifySettingsScheduleLegend* GetLegend() const { return m_pLegend; }

private:
    NotifySettingsScheduleLegend* m_pLegend;
    SchedulePicker* m_pPicker;
};
