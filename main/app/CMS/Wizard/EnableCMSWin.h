#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/misc/HbRecord/HbRecord.h"

class UlvoCheckBox;
class UlvoFieldSet;
class UlvoLineEdit;

// Switches on the CMS service of a found server so that it can join the group: the
// server's administrator account is sent to the host, which enables the service. Turning
// a server into a failover server asks once more, with a delay. Deletes itself on close;
// a request still running then is aborted.
class EnableCMSWin : public UlvoWindow
{
    Q_OBJECT
public:
    EnableCMSWin(const HbRecord& server, int slaveMode);
    ~EnableCMSWin() override;

    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoCheckBox* GetNoAccessCheck() const { return m_pNoAccess; }
    bool IsAdvancedShown() const;
    int GetPendingRequest() const { return m_nReqId; }
    Json::Value BuildParams() const;

    void EnableCallback(bool blSuccess, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigEnableDone();

public slots:
    void SlotEnableCms();

private:
    void ConfirmMode();
    void SendEnable();

    int m_nReqId = 0;
    int m_nSlaveMode;
    HbRecord m_server;
    UlvoCheckBox* m_pNoAccess = nullptr;
    UlvoLineEdit* m_pUser = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoFieldSet* m_pInfoSet = nullptr;
    UlvoFieldSet* m_pAdvancedSet = nullptr;
};
