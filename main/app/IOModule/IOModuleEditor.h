#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"

#include <QPersistentModelIndex>
#include <QPointer>

class IOModuleAdvSetting;
class IOModuleDeviceInfo;
class IOModuleGlobalInfo;
class IOModulePairSetting;
class IOModulePortSetting;
class UlvoTabWidget;

// Edits one existing module on four tabs (information, ports, camera pairing and, with the
// time-synchronisation capability, advanced) and stores it with one Save request. A new
// brand or model is tested, and its ports and pairing reloaded, before the save. Opened
// from the module list; deletes itself when closed. GUI thread only.
class IOModuleEditor : public UlvoWindow
{
    Q_OBJECT
public:
    IOModuleEditor(const QModelIndex& listItem, IOModuleGlobalInfo* capSource);

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    IOModuleDeviceInfo* GetDeviceInfo() const { return m_pDeviceInfo; }
    IOModulePortSetting* GetPorts() const { return m_pPorts; }
    IOModulePairSetting* GetPairing() const { return m_pPairing; }
    IOModuleAdvSetting* GetAdvanced() const { return m_pAdvanced; }
    bool IsAdvPageShown() const;
    bool IsWaitingForLoad() const { return m_blDevicePending || m_blPortsPending; }
    Json::Value BuildSaveParams() const;

    void SaveCallback(bool ok, const Json::Value& data);

signals:
    void SigFinished();

public slots:
    void SlotSave();
    void SlotConfirmClose();
    void SlotUnmaskIfReady();
    void SlotUpdateAdvPage();
    void SlotUpdateAndSetAdvPage();
    void SlotTestConnPostProc(bool blSuccess);
    void SlotSendSaveWebapi();
    void SlotShowSaving();
    void SlotUpdateStatus(bool ok);
    void SlotClearStatus();

private:
    void ShowAdvPage(bool shown);
    void OnReloadPartDone(bool portsPart, bool ok);
    void EndSaving();

    QPersistentModelIndex m_item;
    QPointer<IOModuleGlobalInfo> m_capSource;
    bool m_blDevicePending = true;
    bool m_blPortsPending = true;
    // After a new brand or model the save waits for both reloads, and goes only if both worked.
    bool m_blReloadingForSave = false;
    bool m_blPortsReloaded = false;
    bool m_blPairingReloaded = false;
    bool m_blReloadFailed = false;
    UlvoTabWidget* m_pTabs = nullptr;
    IOModuleDeviceInfo* m_pDeviceInfo = nullptr;
    IOModulePortSetting* m_pPorts = nullptr;
    IOModuleAdvSetting* m_pAdvanced = nullptr;
    IOModulePairSetting* m_pPairing = nullptr;
};
