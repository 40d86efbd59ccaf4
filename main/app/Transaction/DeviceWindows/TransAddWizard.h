#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Wizard/UlvoWizard.h"

class DefinePage;
class DeviceInfoPage;
class GeneralPage;
class TransInputStreamClient;
class TransServerSelectPage;

// The window that adds one POS device: the recording server (on a central management host
// only), the connection, the data definition against live captured text (not for devices
// that send through the web API) and the display settings, then one "Save". Deletes itself
// when closed. GUI thread.
class TransAddWizard : public UlvoWizard
{
    Q_OBJECT
public:
    explicit TransAddWizard(QWidget* creator);

    void DoFinish() override;
    // The record the wizard saves: information, definition (unless web API) and display keys.
    Json::Value CollectDevice() const;

    TransServerSelectPage* GetServerPage() const { return m_pServerPage; }
    DeviceInfoPage* GetInfoPage() const { return m_pInfoPage; }
    DefinePage* GetDefinePage() const { return m_pDefinePage; }
    GeneralPage* GetGeneralPage() const { return m_pGeneralPage; }
    TransInputStreamClient* GetInputClient() const { return m_pClient; }
    QWidget* GetCreator() const { return m_pCreator; }

public slots:
    void SlotConnectInput();

private:
    void SaveBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    QWidget* m_pCreator = nullptr;
    TransServerSelectPage* m_pServerPage = nullptr;
    DeviceInfoPage* m_pInfoPage = nullptr;
    DefinePage* m_pDefinePage = nullptr;
    GeneralPage* m_pGeneralPage = nullptr;
    TransInputStreamClient* m_pClient = nullptr;
};
