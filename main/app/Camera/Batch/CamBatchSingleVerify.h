#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/BehaviorInterface/UlvoStateSaver.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"

#include <QStringList>
#include <QWidget>

class CamBatchAddHelper;
class QRadioButton;
class UlvoComboBox;
class UlvoLineEdit;

// Credentials and name of one found camera: the name follows the naming rule (model or
// prefix, then the first free three-digit number) or is typed by hand, and must not be used
// on the server or elsewhere in the batch. Sends the camera to the verify request. GUI thread.
class CamBatchSingleVerify : public QWidget, public UlvoStateSaver, public UlvoRevertable, public UlvoLockable
{
    Q_OBJECT
public:
    explicit CamBatchSingleVerify(QWidget* parent);

    void SetCredentials(const QString& user, const QString& password);
    void SetVerifyData(const CamVerifyData& camera);
    void SetNameList(const QStringList& names);
    void SetServerId(int serverId) { m_serverId = serverId; }
    void VerifyCam();
    CamVerifyData GetVerifyData() const { return m_camera; }

    void SaveState(State& state) override;
    void ResetToDefault() override {}
    void Revert() override {}
    bool IsDirty() override;
    bool IsDefault() override { return !IsDirty(); }
    void Commit() override { SaveOriginalState(); }
    bool IsLocked() override;

signals:
    void SigBeforeCamVerify();
    void SigVerified(QList<CamVerifyData> CamVerifyList);
    void SigVerifyFailed(QString strErrorMsg);

public slots:
    void SlotUpdateNamingType();
    void SlotUpdateRuleEnable();
    void SlotUpdateCustomName();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CamBatchAddHelper* GetHelper();
    void MakeCustomName(const QString& prefix);

    bool m_blFirstShow = true;
    int m_serverId = 0;
    CamVerifyData m_camera;
    QStringList m_batchNames;
    CamBatchAddHelper* m_helper = nullptr;
    UlvoLineEdit* m_userEdit = nullptr;
    UlvoLineEdit* m_passwordEdit = nullptr;
    QRadioButton* m_ruleRadio = nullptr;
    UlvoComboBox* m_ruleCombo = nullptr;
    UlvoLineEdit* m_prefixEdit = nullptr;
    QRadioButton* m_customRadio = nullptr;
    UlvoLineEdit* m_customEdit = nullptr;
};
