#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QPointer>

class IOModuleAdvSettingPage;
class IOModuleDeviceInfoPage;
class IOModuleGlobalInfo;
class IOModulePairSettingPage;
class IOModulePortSettingPage;
class IOModuleServerSelectPage;

// Adds one module: the recording server (central hosts only), the device information
// checked by a connection test, the ports and camera pairing loaded for it, and the time
// synchronisation when the model has it; then one Save request. Deletes itself when closed.
class IOModuleAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit IOModuleAddWizard(IOModuleGlobalInfo* capSource);

    void DoFinish() override;
    Json::Value BuildSaveParams() const;
    void SaveCallback(bool ok, const Json::Value& data);

    IOModuleServerSelectPage* GetServerPage() const { return m_pServerPage; }
    IOModuleDeviceInfoPage* GetDevicePage() const { return m_pDevicePage; }
    IOModulePortSettingPage* GetPortPage() const { return m_pPortPage; }
    IOModulePairSettingPage* GetPairPage() const { return m_pPairPage; }
    IOModuleAdvSettingPage* GetAdvPage() const { return m_pAdvPage; }

public slots:
    void SlotSetPortSettingNextPage();
    void SlotLoadPortInfo();
    void SlotLoadPairInfo();

private:
    QPointer<IOModuleGlobalInfo> m_capSource;
    IOModuleServerSelectPage* m_pServerPage = nullptr;
    IOModuleDeviceInfoPage* m_pDevicePage = nullptr;
    IOModulePortSettingPage* m_pPortPage = nullptr;
    IOModulePairSettingPage* m_pPairPage = nullptr;
    IOModuleAdvSettingPage* m_pAdvPage = nullptr;
};
