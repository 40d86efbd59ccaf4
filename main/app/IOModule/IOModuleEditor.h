#pragma once
#include "gui/Widget/UlvoPageLoadState.h"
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
    // The pages the editor stays masked for: the information (until its capability) and the ports.
    bool IsWaitingForLoad() const { return m_loads.IsPending(PAGE_DEVICE) || m_loads.IsPending(PAGE_PORTS); }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }
    // Whether the user's entries on a page are legal; the page marks its own invalid fields.
    bool IsPageValid(QWidget* page);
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
    enum Page { PAGE_DEVICE, PAGE_PORTS, PAGE_PAIRING, PAGE_ADVANCED };
    void ShowAdvPage(bool shown);
    void OnPortsLoaded();
    void OnReloadPartDone(bool portsPart, bool ok);
    void EndSaving();

    // The list row's values as the editor opened: the list reuses and refills its rows on
    // every reload, so a row read later may hold another module or another state.
    bool m_blModuleEnabled = true;
    bool m_blNtpEnabled = false;
    QString m_strTimeServer;
    QPointer<IOModuleGlobalInfo> m_capSource;
    // A page that failed or has not answered would save nothing in place of the module's
    // pairings or ports; the advanced page holds the module's time settings only once the
    // capability said whether it has them.
    UlvoPageLoadState m_loads;
    // After a new brand or model the save waits for the ports and the pairing to reload, and
    // goes only if both worked.
    bool m_blReloadingForSave = false;
    UlvoPageLoadState m_reloads;
    UlvoTabWidget* m_pTabs = nullptr;
    IOModuleDeviceInfo* m_pDeviceInfo = nullptr;
    IOModulePortSetting* m_pPorts = nullptr;
    IOModuleAdvSetting* m_pAdvanced = nullptr;
    IOModulePairSetting* m_pPairing = nullptr;
};
