#pragma once
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QStringList>

class CamBatchMultiVerify;

// The second page of the batch verify wizard: credentials and naming for the cameras the
// first page passed on in "CamVerifyList".
class CamMultiVerifyPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    CamMultiVerifyPage();

    int NextId() override { return -1; }
    void InitializePage() override;
    // An illegal prefix keeps the wizard on the page (the form-invalid status) instead of
    // sending cameras named "-001" and on.
    void ValidatePage(int* result) override;
    void SetCredentials(const QString& user, const QString& password);
    void SetNameList(const QStringList& names);
    void SetServerId(int serverId);
    void StartVerify();
    CamBatchMultiVerify* GetForm() const { return m_form; }

signals:
    void SigBeforeCamVerify();
    void SigVerified(QList<CamVerifyData> CamVerifyList);
    void SigVerifyFailed(QString strErrorMsg);

private:
    CamBatchMultiVerify* m_form = nullptr;
};

// Verifies many found cameras at once: the operator picks them, sets one pair of credentials
// and a naming rule, and Finish sends them. Masked while the server verifies; closes itself
// and hands the records back on success, shows the error and stays on failure.
class CamBatchVerifyWizard : public UlvoWizard
{
    Q_OBJECT
public:
    CamBatchVerifyWizard();

    void SetServerId(int id) { m_serverId = id; }
    void SetFilterParams(const CamSearchFilterParams& filter) { m_filter = filter; }
    void SetVerifyList(const QList<CamVerifyData>& cameras) { m_cameras = cameras; }
    void SetNameList(const QStringList& names) { m_names = names; }
    void SetCredentials(const QString& user, const QString& password);
    void CreatePage(int id) override;
    void DoFinish() override;

    int GetServerId() const { return m_serverId; }
    QList<CamVerifyData> GetVerifyList() const { return m_cameras; }

signals:
    void SigVerified(QList<CamVerifyData> VerifyDataList);

public slots:
    void SlotBeforeCamVerify();
    void SlotCamVerified(const QList<CamVerifyData>& VerifyDataList);
    void SlotVerifyFailed(const QString& strErrorMsg);

private:
    int m_serverId = 0;
    CamSearchFilterParams m_filter;
    QList<CamVerifyData> m_cameras;
    QStringList m_names;
    QString m_user;
    QString m_password;
    CamMultiVerifyPage* m_verifyPage = nullptr;
};
