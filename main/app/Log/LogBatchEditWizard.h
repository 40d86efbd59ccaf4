#pragma once
#include "main/app/Log/LogTypeRules.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include "lib/Network/UlvoNetworkTypes.h"

class LogServerMultiSelectForm;
class LogSettingsEditForm;

// First page: the log types to change and their new state.
class LogSettingsEditPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    LogSettingsEditPage();
    void SetSource(const LogTypeMap& source) { m_source = source; }
    LogSettingsEditForm* GetForm() const { return m_pForm; }
    int NextId() override { return 1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    LogSettingsEditForm* m_pForm;
    LogTypeMap m_source;
    bool m_blFilled = false;
};

// Second page: the servers to change them on. The ticks survive one return to the page
// after a passed validation; any other visit starts with none.
class LogServerMultiSelectPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    LogServerMultiSelectPage();
    LogServerMultiSelectForm* GetForm() const { return m_pForm; }
    int NextId() override { return -1; }
    void InitializePage() override;
    void ValidatePage(int* result) override;

private:
    LogServerMultiSelectForm* m_pForm;
    bool m_blKept = false;
};

// Switches chosen log types on or off on several servers of the group at once: the
// logged-in server applies one "BatSetSetting" on every chosen server. Deletes itself when
// closed; SigFinished after a success, so that the settings page reloads. GUI thread.
class LogBatchEditWizard : public UlvoWizard
{
    Q_OBJECT
public:
    LogBatchEditWizard();
    ~LogBatchEditWizard() override;

    void SetSettingsSource(const LogTypeMap& source);
    LogSettingsEditPage* GetSettingsPage() const { return m_pSettingsPage; }
    LogServerMultiSelectPage* GetServerPage() const { return m_pServerPage; }
    // The "BatSetSetting" body from the wizard's fields.
    Json::Value BatchParams() const;

    void DoFinish() override;
    void OnBatSetSettingDone(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);

private:
    LogSettingsEditPage* m_pSettingsPage;
    LogServerMultiSelectPage* m_pServerPage;
    int m_nRequestId = 0;
};
