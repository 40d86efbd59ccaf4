#pragma once
#include "gui/Window/UlvoWindow.h"

class SysFirmwareWidget;
class SysInfoWidget;
class SysNetworkWidget;
class SysStorageWidget;
class SysTimeWidget;
class UlvoTabWidget;

// The System app (app type 11): the server's information, storage, network
// interfaces, time and firmware update, one tab each. The
// window builds empty tab pages and fills them 300 ms (information) and 1000 ms (the
// others) after it was made; the tabs reach it only through their mask signals. All their
// requests go to the logged-in server. GUI thread.
class SystemWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 11;
    enum { TAB_INFO = 0, TAB_STORAGE, TAB_NETWORK, TAB_TIME, TAB_FIRMWARE };
    static const int kFirstTabDelayMs = 300;
    static const int kOtherTabDelayMs = 1000;

    explicit SystemWidget(const Json::Value& launchParam);

    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
    // The System app has no help page of its own.
    bool HasHelp() override { return false; }
    void Retranslate() override;

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    SysInfoWidget* GetInfoTab() const { return m_pInfo; }
    SysStorageWidget* GetStorageTab() const { return m_pStorage; }
    SysNetworkWidget* GetNetworkTab() const { return m_pNetwork; }
    SysTimeWidget* GetTimeTab() const { return m_pTime; }
    SysFirmwareWidget* GetFirmwareTab() const { return m_pFirmware; }

public slots:
    void SlotInitFirstTab();
    void SlotInitOtherTab();
    void SlotSetMaskText(const QString& strText);

private:
    UlvoTabWidget* m_pTabs;
    SysInfoWidget* m_pInfo;
    SysStorageWidget* m_pStorage;
    SysNetworkWidget* m_pNetwork;
    SysTimeWidget* m_pTime;
    SysFirmwareWidget* m_pFirmware;
};

// Makes the System app's images reachable (":/System/..."); once per process.
void InitSystemResources();
