#pragma once
#include "gui/ComboBox/UlvoMenuField.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/app/SmartSearch/Day/TqAdvSettings.h"

class SchedulePicker;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoDateField;
class UlvoTimeField;

// The record modes a search may be narrowed to; keeps at least one chosen.
class TqRecModeField : public UlvoMenuField
{
    Q_OBJECT
public:
    explicit TqRecModeField(QWidget* parent);
    // The (id, text) options in menu order, built once per process.
    static const QList<QPair<int, QString>>& Options();
};

// The legend of the search schedule: searched ("Active") and skipped half hours.
class TqAdvLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit TqAdvLegend(QWidget* parent);
};

// The weekly half-hour grid with its legend; the legend's choice is what a drag paints.
class ScheduleWidget : public QWidget, public UlvoRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    explicit ScheduleWidget(QWidget* parent);
    SchedulePicker* GetPicker() const { return m_pPicker; }

    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return false; }
    void Commit() override;
    bool IsLocked() override { return false; }

private:
    TqAdvLegend* m_pLegend;
    SchedulePicker* m_pPicker;
};

// Edits a copy of the smart search's advanced settings; OK hands the copy back, Cancel and
// the close button drop it (asking first when something was changed).
class SmartSearchAdvSettingsWin : public UlvoWindow, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit SmartSearchAdvSettingsWin(const TqAdvSettings& settings);

    bool IsDirty() override;
    void Commit() override;
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDefault() override { return false; }

    const TqAdvSettings& GetSettings() const { return m_Settings; }
    UlvoCheckBox* GetEndTimeBox() const { return m_pEndTimeBox; }
    UlvoCheckBox* GetIntervalBox() const { return m_pIntervalBox; }
    UlvoCheckBox* GetRecModeBox() const { return m_pRecModeBox; }
    UlvoDateField* GetDateField() const { return m_pDateField; }
    UlvoTimeField* GetTimeField() const { return m_pTimeField; }
    UlvoComboBox* GetIntervalCombo() const { return m_pInterval; }
    TqRecModeField* GetRecModeField() const { return m_pRecMode; }
    ScheduleWidget* GetScheduleWidget() const { return m_pSchedule; }

signals:
    void SigApplyAdvSettings(TqAdvSettings AdvSettings);

public slots:
    void SlotOk();
    void SlotCancel();

private:
    void Fill(const TqAdvSettings& settings);
    QList<UlvoRevertable*> Controls() const;

    TqAdvSettings m_Settings;
    UlvoCheckBox* m_pEndTimeBox;
    UlvoCheckBox* m_pIntervalBox;
    UlvoCheckBox* m_pRecModeBox;
    UlvoDateField* m_pDateField;
    UlvoTimeField* m_pTimeField;
    UlvoComboBox* m_pInterval;
    TqRecModeField* m_pRecMode;
    ScheduleWidget* m_pSchedule;
};
