#pragma once
#include "gui/Window/UlvoWindow.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"

class CamBatchSingleVerify;

// The small window in which the operator sets credentials and the name of one found camera
// and has them verified. Masked while the server verifies; closes itself and hands the
// verified record back on success, shows the error and keeps the input on failure.
class CamVerifyWindow : public UlvoWindow
{
    Q_OBJECT
public:
    CamVerifyWindow();

    // The search page calls these in this order: the server first (the form's existing
    // names), the credentials last (the form's saved state).
    void SetServerId(int serverId);
    void SetVerifyData(const CamVerifyData& camera);
    void SetNameList(const QStringList& names);
    void SetCredentials(const QString& user, const QString& password);
    CamBatchSingleVerify* GetForm() const { return m_form; }

signals:
    void SigVerified(QList<CamVerifyData> VerifyDataList);

public slots:
    void SlotVerifyCam();
    void SlotClose();
    void SlotBeforeCamVerify();
    void SlotCamVerified(const QList<CamVerifyData>& VerifyDataList);
    void SlotVerifyFailed(const QString& strErrorMsg);

private:
    CamBatchSingleVerify* m_form = nullptr;
};
