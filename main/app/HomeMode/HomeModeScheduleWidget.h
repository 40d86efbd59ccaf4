#pragma once
#include "main/misc/Schedule/ScheduleLegends.h"
#include "main/app/HomeMode/HomeModeProfilePage.h"

class SchedulePicker;
class UlvoLeftTabWidget;
class UlvoWordWrapCheckBox;

// The legend of the home-mode schedule: "Enter Home Mode" (type 1) and "Leave Home Mode" (0).
class HomeModeLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit HomeModeLegend(QWidget* parent);
};

// The schedule tab: switching by schedule on or off and the week of half hours in which the
// server enters (1) or leaves (0) home mode; saved with "SaveSchedule". A stored schedule
// that is not 336 digits leaves the grid as it was (logged). GUI thread.
class HomeModeScheduleWidget : public HomeModeProfilePage
{
    Q_OBJECT
public:
    explicit HomeModeScheduleWidget(UlvoLeftTabWidget* parent);

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

    SchedulePicker* GetPicker() const { return m_pPicker; }
    UlvoWordWrapCheckBox* GetCheckBox() const { return m_pCheck; }
    HomeModeLegend* GetLegend() const { return m_pLegend; }

public slots:
    void SlotEnableSchedule(bool blEnable);

protected:
    bool Refresh(const Json::Value& info) override;
    QString SaveMethod() const override { return QStringLiteral("SaveSchedule"); }
    Json::Value SaveParams() override;

private:
    UlvoWordWrapCheckBox* m_pCheck;
    HomeModeLegend* m_pLegend;
    SchedulePicker* m_pPicker;
};
