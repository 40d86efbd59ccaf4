#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"

#include <QVariantMap>
#include <QWidget>

class SchedulePicker;
class UlvoCheckBox;
class UlvoDateField;

// The legend of the rule's weekly grid: "Active" (type 1) and "Delete" (type 0).
class DoorAccessRuleScheduleLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit DoorAccessRuleScheduleLegend(QWidget* parent);
};

// The recurring schedule of an access rule ("recurr_sch"): an optional valid-from and
// valid-until date (00:00 UTC of the chosen day) over a weekly grid of half hours. It writes
// the object's five members; an "evt_array" it was given only supplies the dates. GUI thread.
class DoorAccessRuleEditRecurrence : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorAccessRuleEditRecurrence(QWidget* parent);

    DoorAccessRulePageData GetData() const;
    void SetData(const DoorAccessRuleData& data);
    bool Validate() override { return true; }
    bool IsDirty() override;
    bool IsDefault() override { return true; }

    UlvoCheckBox* GetStartBox() const { return m_pStartBox; }
    UlvoDateField* GetStartDate() const { return m_pStartDate; }
    UlvoCheckBox* GetEndBox() const { return m_pEndBox; }
    UlvoDateField* GetEndDate() const { return m_pEndDate; }
    SchedulePicker* GetPicker() const { return m_pPicker; }

    // 00:00 UTC of a calendar day as seconds, and back (a 64-bit count either way).
    static qint64 DaySeconds(const QDate& day);
    static QDate DayOf(qint64 seconds);

private:
    QVariantMap m_stored;
    UlvoCheckBox* m_pStartBox;
    UlvoDateField* m_pStartDate;
    UlvoCheckBox* m_pEndBox;
    UlvoDateField* m_pEndDate;
    DoorAccessRuleScheduleLegend* m_pLegend;
    SchedulePicker* m_pPicker;
};
