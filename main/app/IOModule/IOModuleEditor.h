#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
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
    // Whether a page holds what the module has and the user's entries are legal. A page
    // that failed to load or has not finished would save nothing in place of the module's
    // pairings or ports; the page marks its own invalid fields.
    bool IsPageLoadedAndValid(QWidget* page);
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

    // The list row's values as the editor opened: the list reuses and refills its rows on
    // every reload, so a row read later may hold another module or another state.
    bool m_blModuleEnabled = true;
    bool m_blNtpEnabled = false;
    QString m_strTimeServer;
    QPointer<IOModuleGlobalInfo> m_capSource;
    bool m_blDevicePending = true;
    bool m_blPortsPending = true;
    // The advanced page shows the module's time settings once the capability said whether
    // it has them; until then its values are none of the module's.
    bool m_blAdvLoaded = false;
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
