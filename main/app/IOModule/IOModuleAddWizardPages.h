/*
 * Declares the add wizard's pages and the route between them. The ids returned by NextId are the
 * numbers under which the wizard registers the pages: 0 server, 1 device, 2 ports, 3 pairing, 4
 * time settings. The route is fixed except after pairing, where the wizard chooses between page 4
 * and the end. The getters hand the inner widgets to the wizard, which starts their loading.
 */
#pragma once
#include "main/misc/Wizard/ServerTable.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

class IOModuleAdvSetting;
class IOModuleDeviceInfo;
class IOModuleGlobalInfo;
class IOModulePairSetting;
class IOModulePortSetting;

// The pages of the add wizard; each writes its wizard field when it validates.

// The recording server that is to own the module (central hosts only).
class IOModuleServerSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    IOModuleServerSelectPage();
    int NextId() override { return 1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    ServerTable* GetTable() const { return m_pTable; }

signals:
    // Emitted when a selected server is accepted, so the device page can take it as the module's
    // owner.
    void SigServerChosen(int hbId);

public slots:
    void SlotMask();
    void SlotUnmask(SERVER_TABLE_REFRESH_STATE State);

private:
    ServerTable* m_pTable = nullptr;
    // Set once a server has been accepted, not when the table has finished loading.
    bool m_blLoaded = false;
};

// The device information, validated by a connection test.
class IOModuleDeviceInfoPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit IOModuleDeviceInfoPage(IOModuleGlobalInfo* capSource);
    int NextId() override { return 2; }
    void InitializePage() override;
    void ValidatePage(int* result) override;
    IOModuleDeviceInfo* GetDeviceInfo() const { return m_pDeviceInfo; }
    bool IsValidated() const { return m_blValidated; }

signals:
    void SigDataValidated();

public slots:
    // Writes the DevInfo field on success; ValidatePage of this page does not write it.
    void SlotTestConnPostProc(bool blSuccess);

private:
    IOModuleDeviceInfo* m_pDeviceInfo = nullptr;
    // True from a successful test until the page is initialised again.
    bool m_blValidated = false;
};

// The module's ports. They are loaded from the wizard once the connection test has succeeded, and
// the page does not validate until that load has worked.
class IOModulePortSettingPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit IOModulePortSettingPage(IOModuleGlobalInfo* capSource);
    int NextId() override { return 3; }
    void ValidatePage(int* result) override;
    IOModulePortSetting* GetPortSetting() const { return m_pPorts; }

public slots:
    void SlotUnmask();

private:
    IOModulePortSetting* m_pPorts = nullptr;
};

class IOModulePairSettingPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    IOModulePairSettingPage();
    int NextId() override { return m_nNextId; }
    // Called after each successful connection test, before the wizard leaves the device page; -1
    // makes pairing the last step.
    void SetNextId(int id) { m_nNextId = id; }
    void ValidatePage(int* result) override;
    IOModulePairSetting* GetPairSetting() const { return m_pPairing; }

private:
    IOModulePairSetting* m_pPairing = nullptr;
    int m_nNextId = 4;
};

// The time synchronisation settings, passed over for models without that capability.
class IOModuleAdvSettingPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    explicit IOModuleAdvSettingPage(IOModuleGlobalInfo* capSource);
    int NextId() override { return -1; }
    void ValidatePage(int* result) override;
    IOModuleAdvSetting* GetAdvSetting() const { return m_pAdvanced; }

private:
    IOModuleAdvSetting* m_pAdvanced = nullptr;
};
