#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Schedule/ScheduleLegends.h"

#include <QPointer>

class SchedulePicker;
class UlvoLineEdit;
class UlvoLoadingMask;

// The legend of the bandwidth grid: unlimited, speed limit 1 and speed limit 2.
class BandwidthControlLegend : public StandardScheduleLegend
{
    Q_OBJECT
public:
    explicit BandwidthControlLegend(QWidget* parent);
};

// How fast one archive task may pull: two speed limits in KB/s and a weekly grid of which
// applies when. Saves only the task id, the limits and "bwSchedule"; a task whose limits or
// schedule cannot be read opens empty and saves nothing. One window per task, closed when
// its task is deleted. GUI thread; deleted when closed.
class BandwidthControlApp : public UlvoWindow
{
    Q_OBJECT
public:
    explicit BandwidthControlApp(int taskId);
    ~BandwidthControlApp() override;

    // Raises the open window of the task, or opens one owned by parentWin's app window.
    static void Launch(int taskId, QWidget* parentWin);
    static BandwidthControlApp* FindOpened(int taskId);

    // "bwSchedule" as the grid shows it ("0" never set becomes the locked type 5) and back.
    static QString ScheduleForGrid(const QString& bwSchedule);
    static QString ScheduleFromGrid(const QString& gridSchedule);

    int GetTaskId() const { return m_nTaskId; }
    UlvoLineEdit* GetLimit1Edit() const { return m_pLimit1; }
    UlvoLineEdit* GetLimit2Edit() const { return m_pLimit2; }
    SchedulePicker* GetPicker() const { return m_pPicker; }
    BandwidthControlLegend* GetLegend() const { return m_pLegend; }
    UlvoLoadingMask* GetCompletedMask() const { return m_pMask; }
    bool IsDirty();
    bool IsTaskUnreadable() const { return m_load.IsFailed(PAGE_TASK); }

    void SaveBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

public slots:
    void SlotSave();
    void SlotCheckClose();
    void SlotArchivingDeleted(int ArchId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadTask();
    void CommitAll();

    enum Page { PAGE_TASK };
    UlvoPageLoadState m_load;

    int m_nTaskId;
    UlvoLineEdit* m_pLimit1;
    UlvoLineEdit* m_pLimit2;
    SchedulePicker* m_pPicker;
    BandwidthControlLegend* m_pLegend;
    UlvoLoadingMask* m_pMask = nullptr;
};
