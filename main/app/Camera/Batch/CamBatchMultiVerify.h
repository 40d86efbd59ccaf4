#pragma once
#include "main/app/Camera/Batch/CamBatchRecords.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class CamBatchAddHelper;
class QGridLayout;
class QVBoxLayout;
class UlvoComboBox;
class UlvoFieldSet;
class UlvoLineEdit;
class UlvoWordWrapLabel;

// Naming rules of the verify forms (combo data).
enum CAM_BATCH_NAMING_RULE { NAMING_RULE_MODEL = 1, NAMING_RULE_PREFIX = 2 };

// Pieces both verify forms are built of: a "%1:" label 28 px high (indented by the left
// padding), a titled field set holding a grid with the forms' margins, the credentials field
// set (user, password dots), and the naming-rule combo box on rule 1.
UlvoWordWrapLabel* MakeVerifyFieldLabel(const QString& textKey, QWidget* parent, int indent = 0);
UlvoFieldSet* MakeVerifyFieldSet(const QString& titleKey, QWidget* parent, QGridLayout** grid);
void AddVerifyCredentialFields(QVBoxLayout* layout, QWidget* parent, UlvoLineEdit** user, UlvoLineEdit** password);
UlvoComboBox* MakeNamingRuleCombo(QWidget* parent);

// The names already used on one recording server (0: the logged-in one): its cameras and its
// deleted cameras, the deleted marker taken off.
QStringList GetServerCamNames(int serverId);

// Credentials and naming for a list of found cameras, verified in one request: each camera
// gets the user and password typed here and the first free "<prefix>-<nnn>" name, its
// prefix the model or the prefix field. GUI thread.
class CamBatchMultiVerify : public QWidget
{
    Q_OBJECT
public:
    explicit CamBatchMultiVerify(QWidget* parent);

    void SetCredentials(const QString& user, const QString& password);
    void SetVerifyList(const QList<CamVerifyData>& list) { m_verifyList = list; }
    void SetNameList(const QStringList& names) { m_batchNames = names; }
    void SetServerId(int serverId);
    // Names the cameras and sends them. When a camera has no free name left the verify is
    // refused with SigVerifyFailed and nothing is sent.
    void Verify();
    QString GetCamBatchName(const CamVerifyData& camera, bool* allTaken = nullptr) const;
    // False when the prefix rule is chosen and the prefix field is not legal (empty or with
    // characters a name may not hold): such a prefix would name the cameras "-001" and on.
    bool IsNamingLegal();

    QStringList GetServerNames() const { return m_serverNames; }
    QStringList GetBatchNames() const { return m_batchNames; }

signals:
    void SigBeforeCamVerify();
    void SigVerified(QList<CamVerifyData> CamVerifyList);
    void SigVerifyFailed(QString strErrorMsg);

public slots:
    void SlotUpdateNamingType();
    void SlotUpdateRuleEnable();

private:
    CamBatchAddHelper* GetHelper();

    int m_serverId = 0;
    QList<CamVerifyData> m_verifyList;
    QStringList m_serverNames;
    QStringList m_batchNames;
    CamBatchAddHelper* m_helper = nullptr;
    UlvoLineEdit* m_userEdit = nullptr;
    UlvoLineEdit* m_passwordEdit = nullptr;
    UlvoComboBox* m_ruleCombo = nullptr;
    UlvoLineEdit* m_prefixEdit = nullptr;
};
