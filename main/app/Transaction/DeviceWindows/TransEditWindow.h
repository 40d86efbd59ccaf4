#pragma once
#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Window/UlvoPageLoadState.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"

#include <QModelIndex>

class TransInputStreamClient;
class TransWizardAdvancedPage;
class TransWizardDefinitionPage;
class TransWizardEventPage;
class TransWizardGeneralPage;
class TransWizardInfoPage;
class UlvoTabWidget;

// The window that changes one POS device in five tabs (information, data definition for TCP
// and serial devices, display, events, transaction settings). Every tab is checked before a
// save; what changed goes out in one compound request, the device settings and the events
// as entries of their own. Deletes itself when closed. GUI thread.
class TransEditWindow : public UlvoWindow
{
    Q_OBJECT
public:
    explicit TransEditWindow(QWidget* parent = nullptr);

    void LoadDevice(const QModelIndex& index);
    // The compound request's parameters for what changed; null when nothing did.
    Json::Value BuildSaveParams();
    bool HasDefinitionTab() const;

    UlvoTabWidget* GetTabs() const { return m_pTabs; }
    TransWizardInfoPage* GetInfoPage() const { return m_pInfo; }
    TransWizardDefinitionPage* GetDefinitionPage() const { return m_pDefinition; }
    TransWizardGeneralPage* GetGeneralPage() const { return m_pGeneral; }
    TransWizardEventPage* GetEventPage() const { return m_pEvent; }
    TransWizardAdvancedPage* GetAdvancedPage() const { return m_pAdvanced; }
    TransInputStreamClient* GetInputClient() const { return m_pClient; }
    int GetMaskCount() const { return m_maskCount; }
    const UlvoPageLoadState& GetLoadState() const { return m_loads; }

public slots:
    void SlotSave();
    void SlotCloseCheckDirty();
    void SlotConnectInput();
    void SlotShowHideDefTab(POS_CONNECTOR Connector);
    void SlotIncreaseMaskRef();
    void SlotDecreaseMaskRef();

private:
    // The first tab whose input is not valid, in the order the tabs are checked; null when all are.
    // The tabs' checks in tab order; a refused save brings the first failing tab forward.
    QList<UlvoInvalidPage::Page> PageChecks();
    void SaveBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    UlvoTabWidget* m_pTabs = nullptr;
    TransWizardInfoPage* m_pInfo = nullptr;
    TransWizardDefinitionPage* m_pDefinition = nullptr;
    TransWizardGeneralPage* m_pGeneral = nullptr;
    TransWizardEventPage* m_pEvent = nullptr;
    TransWizardAdvancedPage* m_pAdvanced = nullptr;
    TransInputStreamClient* m_pClient = nullptr;
    int m_maskCount = 0;
    // The other tabs fill from the list row; the events come from the server, and a save
    // while they are missing would offer the device's events as untouched defaults.
    enum Page { PAGE_EVENTS };
    UlvoPageLoadState m_loads;
};
