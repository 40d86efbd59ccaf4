#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QVariant>

class TransWizardDefinitionPage;
class TransWizardGeneralPage;
class TransWizardInfoPage;

// Page ids of the add wizard.
enum TRANS_ADD_PAGE { TRANS_PAGE_SERVER = 0, TRANS_PAGE_INFO = 1, TRANS_PAGE_DEFINE = 2, TRANS_PAGE_GENERAL = 3 };

// A page of the add wizard that hands the record keys of its content to the wizard's fields.
class TransWizardStepPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    // One SigFieldChanged per member: ints, strings and bools as such, anything else as the
    // JSON value itself.
    void EmitFields(const Json::Value& device);
    static QVariant FieldValue(const Json::Value& member);
};

// The recording server the device goes to, on a central management host. A recording server
// must run the Transactions add-on; the page offers to enable it when it does not.
class TransServerSelectPage : public TransWizardStepPage
{
    Q_OBJECT
public:
    TransServerSelectPage();

    int NextId() override { return TRANS_PAGE_INFO; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

    ServerTable* GetTable() const { return m_pTable; }
    bool IsAddOnChecked() const { return m_blAddOnChecked; }

public slots:
    void SlotMask();
    void SlotRefreshed(SERVER_TABLE_REFRESH_STATE State);
    void SlotCancelLoaded();
    void SlotEnableAddOnsTrans();
    void SlotEnableTransCallBack(bool blApiSuccess, const Json::Value& jsonResp, const Json::Value& jsonRequest,
                                 DestructiblePtr custom);

private:
    void AddOnInfoBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    // Validates again after the add-on answered and moves on when the page now passes.
    void ContinueAfterAddOn();

    ServerTable* m_pTable = nullptr;
    bool m_blAddOnChecked = false;
};

class DeviceInfoPage : public TransWizardStepPage
{
    Q_OBJECT
public:
    DeviceInfoPage();
    int NextId() override;
    void InitializePage() override;
    void ValidatePage(int* result) override;
    TransWizardInfoPage* GetContent() const { return m_pInfo; }

private:
    TransWizardInfoPage* m_pInfo = nullptr;
};

class DefinePage : public TransWizardStepPage
{
    Q_OBJECT
public:
    DefinePage();
    int NextId() override { return TRANS_PAGE_GENERAL; }
    void InitializePage() override;
    void CleanupPage() override;
    void ValidatePage(int* result) override;
    TransWizardDefinitionPage* GetContent() const { return m_pDefinition; }

private:
    TransWizardDefinitionPage* m_pDefinition = nullptr;
};

class GeneralPage : public TransWizardStepPage
{
    Q_OBJECT
public:
    GeneralPage();
    int NextId() override { return -1; }
    void ValidatePage(int* result) override;
    TransWizardGeneralPage* GetContent() const { return m_pGeneral; }

public slots:
    void SlotUpdateHbToLoadCam(QString strField, QVariant Value);

private:
    TransWizardGeneralPage* m_pGeneral = nullptr;
};
