#pragma once
#include "gui/Window/UlvoWindow.h"

class SnapshotAdvancedWidget;
class SnapshotListWidget;
class UlvoTabWidget;

// The Snapshot app (app type 7): the snapshot list and, for administrators, the snapshot
// settings of the window's server; it opens on the settings while no share folder keeps
// snapshots. GUI thread.
class SnapshotAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 7;

    explicit SnapshotAppWidget(const Json::Value& param);

    bool HasHelp() override { return true; }
    QString GetHelpPage() override;
    void HandleLaunchParam(const Json::Value& param) override;
    void ResetPage() override {}
    void Activate() override {}
    void Deactivate() override {}
    void Retranslate() override;
    void OnEvent(QObject*, QEvent*) override {}
    void PreloadData() override {}
    void SetInitParam(const Json::Value&) override {}
    bool IsCloseBlocked() override { return false; }
    void Abort() override { SlotUnmask(); }

    UlvoTabWidget* GetTabWidget() const { return m_pTabs; }
    SnapshotListWidget* GetListPage() const { return m_pList; }
    SnapshotAdvancedWidget* GetAdvancedPage() const { return m_pAdvanced; }

private:
    UlvoTabWidget* m_pTabs;
    SnapshotListWidget* m_pList;
    SnapshotAdvancedWidget* m_pAdvanced;
};
