#pragma once
#include "gui/Window/UlvoWindow.h"

class HomeModeOverviewWidget;
class HomeModeProfileWidget;
class HomeModeScheduleWidget;
class UlvoLeftTabWidget;

// The Home Mode app (app type 25) of one recording server: the overview with the switch and
// the geofence, the schedule and the home-mode settings, one left tab each. Reset and Save
// act on the current tab and are hidden on the overview. GUI thread.
class HomeModeAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 25;
    enum { TAB_OVERVIEW = 0, TAB_SCHEDULE, TAB_PROFILE };

    explicit HomeModeAppWidget(const Json::Value& params);

    bool HasHelp() override { return true; }
    void Activate() override {}
    void Deactivate() override {}
    void Abort() override {}
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    bool IsCloseBlocked() override { return false; }

    UlvoLeftTabWidget* GetTabs() const { return m_pTabs; }
    HomeModeOverviewWidget* GetOverview() const { return m_pOverview; }
    HomeModeScheduleWidget* GetSchedule() const { return m_pSchedule; }
    HomeModeProfileWidget* GetProfile() const { return m_pProfile; }

public slots:
    void SlotLeftTabChanged(int Idx);
    void SlotSave();
    void SlotReset();

private:
    UlvoLeftTabWidget* m_pTabs;
    HomeModeOverviewWidget* m_pOverview;
    HomeModeScheduleWidget* m_pSchedule;
    HomeModeProfileWidget* m_pProfile;
};
