#pragma once
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/System/NetInterfaceInfo.h"

#include <QModelIndex>

class NetSettingHelper;
class NetworkIPv4;
class UlvoTabWidget;

// The editor of one network interface of the server (its IPv4 settings), opened from the
// network tab for the selected row and saving through the tab's settings helper. A row whose
// record could not be read opens disabled and saves nothing. Deletes itself when closed; GUI
// thread.
class NetworkEditWindow : public UlvoWindow
{
    Q_OBJECT
public:
    static const int kWidth = 790;
    static const int kHeight = 590;

    NetworkEditWindow(const QModelIndex& index, NetSettingHelper* helper);

    NetworkIPv4* GetPage() const { return m_pIPv4; }
    const NetInterfaceData& GetData() const { return m_data; }
    bool IsRecordUnreadable() const { return m_load.IsFailed(PAGE_RECORD); }

public slots:
    void SlotCheckBeforeClose();
    void SlotCheckBeforeSave();
    void SlotSaveNetwork();
    void SlotSaveNetworkFailed();
    void SlotSaveNetworkDone();

private:
    void CreateTabs();
    void CreateButtons();
    void RefuseUnreadableRecord();

    enum Page { PAGE_RECORD };

    NetInterfaceData m_data;
    UlvoTabWidget* m_pTabs = nullptr;
    NetworkIPv4* m_pIPv4 = nullptr;
    NetSettingHelper* m_pHelper;
    UlvoPageLoadState m_load;
};
