#pragma once
#include "main/misc/Wizard/UlvoWizard.h"

#include <QSharedPointer>

class DoorCardholderEditCredential;
class DoorCardholderEditInfo;
class UlvoWebApiStore;

// Adds one cardholder: information, credentials, then either existing access rules or a new
// rule on the four access-rule pages; Finish sends the cardholder (with the new rule) in
// one "AddCardHolder". GUI thread.
class DoorCardholderWizard : public UlvoWizard
{
    Q_OBJECT
public:
    DoorCardholderWizard();

    void CreatePage(int id) override;
    void DoFinish() override;
    // The "arrayJson" text Finish sends.
    QString BuildArrayJson() const;
    void AddCardHolderBack(bool ok, const Json::Value& reply);

    QSharedPointer<UlvoWebApiStore> GetStore() const { return m_store; }
    DoorCardholderEditInfo* GetInfoPage() const { return m_pInfo; }
    DoorCardholderEditCredential* GetCredentialPage() const { return m_pCredential; }

signals:
    void SigRefresh();

private:
    QSharedPointer<UlvoWebApiStore> m_store;
    DoorCardholderEditInfo* m_pInfo = nullptr;
    DoorCardholderEditCredential* m_pCredential = nullptr;
};
