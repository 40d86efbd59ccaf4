#pragma once
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "main/app/Door/AccessRule/DoorAccessRulePages.h"

#include <QList>
#include <QVariantMap>
#include <QWidget>

class QVBoxLayout;
class UlvoButton;
class UlvoCheckBox;
class UlvoDateField;
class UlvoFieldSet;
class UlvoTimeField;

// One period of a one-time schedule: start and end date and quarter-hour time, read and
// written as UTC. A period shown as loaded and left untouched goes back exactly as it came
// (the fields show times rounded down to the quarter hour).
class ScheduleIntervalWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScheduleIntervalWidget(QWidget* parent);
    void SetupContent();
    void InitDefaultValues();
    void SetData(const QVariant& period);
    QVariantMap GetPeriod() const;

    UlvoDateField* GetStartDate() const { return m_pStartDate; }
    UlvoTimeField* GetStartTime() const { return m_pStartTime; }
    UlvoDateField* GetEndDate() const { return m_pEndDate; }
    UlvoTimeField* GetEndTime() const { return m_pEndTime; }
    UlvoButton* GetMinusButton() const { return m_pMinus; }
    UlvoButton* GetPlusButton() const { return m_pPlus; }

signals:
    void SigAddClicked();
    void SigDeleteClicked();

private:
    QVariantList ShownValues() const;
    static void SelectTime(UlvoTimeField* field, int secondsOfDay);

    UlvoDateField* m_pStartDate = nullptr;
    UlvoTimeField* m_pStartTime = nullptr;
    UlvoDateField* m_pEndDate = nullptr;
    UlvoTimeField* m_pEndTime = nullptr;
    UlvoButton* m_pMinus = nullptr;
    UlvoButton* m_pPlus = nullptr;
    QVariantMap m_loaded;
    QVariantList m_loadedShown;
};

// The periods of one one-time schedule ("incl_sch", kind 0, or "excl_sch", kind 1): an
// enable box over 1 to 50 period rows. Members of the loaded object it does not edit, and
// periods past the 50 it can show, go back as they came.
class OneTimeScheduleWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    enum { kMaxRows = 50 };
    OneTimeScheduleWidget(int kind, QWidget* parent);

    QVariantMap GetData() const;
    QVariantMap GetFullData() const;
    void SetData(const QVariant& schedule);
    void SetRowCount(int count);
    void AddRow();
    void DeleteRow(ScheduleIntervalWidget* row);
    const QList<ScheduleIntervalWidget*>& GetRows() const { return m_rows; }
    UlvoCheckBox* GetEnableBox() const { return m_pEnable; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override { return GetData() != m_committed; }
    bool IsDefault() override { return false; }
    void Commit() override { m_committed = GetData(); }

signals:
    void SigResized();

private:
    void UpdateRowButtons();

    QVariantMap m_stored;
    QVariantMap m_committed;
    QVariantList m_overflow;
    UlvoCheckBox* m_pEnable;
    QVBoxLayout* m_pRows;
    QList<ScheduleIntervalWidget*> m_rows;
};

// The one-time schedules of an access rule: periods added to the rule ("incl_sch") and
// periods taken out of it ("excl_sch").
class DoorAccessRuleEditOneTime : public ScrollAreaPanel, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    explicit DoorAccessRuleEditOneTime(QWidget* parent);

    DoorAccessRulePageData GetData() const;
    void SetData(const DoorAccessRuleData& data);
    bool Validate() override { return true; }
    bool IsDefault() override { return true; }

    OneTimeScheduleWidget* GetAddition() const { return m_pAddition; }
    OneTimeScheduleWidget* GetSubtraction() const { return m_pSubtraction; }

private:
    UlvoFieldSet* m_pAdditionSet;
    OneTimeScheduleWidget* m_pAddition;
    UlvoFieldSet* m_pSubtractionSet;
    OneTimeScheduleWidget* m_pSubtraction;
};
