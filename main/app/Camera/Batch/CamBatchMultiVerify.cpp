#include "main/app/Camera/Batch/CamBatchMultiVerify.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchNaming.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const int kFreeText = 0;

} // namespace

UlvoWordWrapLabel* MakeVerifyFieldLabel(const QString& textKey, QWidget* parent, int indent)
{
    auto* label = new UlvoWordWrapLabel(GetTextByKey(textKey) + QLatin1Char(':'), parent);
    label->SetLineHeight(28);
    if (indent > 0)
        label->setContentsMargins(indent, 0, 0, 0);
    return label;
}

UlvoFieldSet* MakeVerifyFieldSet(const QString& titleKey, QWidget* parent, QGridLayout** grid)
{
    auto* fieldSet = new UlvoFieldSet(parent);
    fieldSet->SetTitle(GetTextByKey(titleKey));
    auto* body = new QWidget(fieldSet);
    *grid = new QGridLayout(body);
    (*grid)->setContentsMargins(4, 8, 4, 8);
    (*grid)->setSpacing(4);
    fieldSet->SetContentWidget(body);
    return fieldSet;
}

void AddVerifyCredentialFields(QVBoxLayout* layout, QWidget* parent, UlvoLineEdit** user, UlvoLineEdit** password)
{
    QGridLayout* grid = nullptr;
    layout->addWidget(MakeVerifyFieldSet(QStringLiteral("tq_centralized_verification"), parent, &grid));
    grid->setColumnMinimumWidth(0, 240);
    grid->setColumnMinimumWidth(1, 280);
    *user = new UlvoLineEdit(parent, kFreeText, true, -1);
    *password = new UlvoLineEdit(parent, kFreeText, true, -1);
    (*password)->setEchoMode(QLineEdit::Password);
    grid->addWidget(MakeVerifyFieldLabel(QStringLiteral("camera_camera_attr_user"), parent), 0, 0);
    grid->addWidget(*user, 0, 1);
    grid->addWidget(MakeVerifyFieldLabel(QStringLiteral("camera_camera_attr_password"), parent), 1, 0);
    grid->addWidget(*password, 1, 1);
}

UlvoComboBox* MakeNamingRuleCombo(QWidget* parent)
{
    auto* combo = new UlvoComboBox(parent);
    combo->addItem(GetTextByKey(QStringLiteral("camera_batch_naming_rule_model")), NAMING_RULE_MODEL);
    combo->addItem(GetTextByKey(QStringLiteral("camera_batch_naming_rule_prefix")), NAMING_RULE_PREFIX);
    return combo;
}

QStringList GetServerCamNames(int serverId)
{
    QStringList names;
    const UlvoSrcList* store = GlobalStore::GetSrcList();
    if (!store)
        return names;
    const RecServerSrc source = serverId == 0 ? store->GetLocalServerSrc() : store->GetRecServerSrc(serverId);
    const QString deletedMark = QStringLiteral(" (%1)").arg(GetTextByKey(QStringLiteral("camera_camera_deleted")));
    for (const SrcItemInfo& camera : source.cameras)
        names << camera.name;
    for (const SrcItemInfo& camera : source.deletedCameras)
        names << QString(camera.name).remove(deletedMark);
    return names;
}

CamBatchMultiVerify::CamBatchMultiVerify(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    AddVerifyCredentialFields(layout, this, &m_userEdit, &m_passwordEdit);

    QGridLayout* grid = nullptr;
    layout->addWidget(MakeVerifyFieldSet(QStringLiteral("camera_batch_camera_name"), this, &grid));
    grid->setColumnMinimumWidth(0, 240);
    grid->setColumnMinimumWidth(1, 280);
    UlvoWordWrapLabel* ruleLabel = MakeVerifyFieldLabel(QStringLiteral("tq_centralized_naming_rule"), this);
    ruleLabel->setObjectName(QStringLiteral("NamingRule"));
    m_ruleCombo = MakeNamingRuleCombo(this);
    UlvoWordWrapLabel* prefixLabel = MakeVerifyFieldLabel(QStringLiteral("camera_batch_naming_prefix"), this);
    prefixLabel->setObjectName(QStringLiteral("CustomPrefix"));
    m_prefixEdit = new UlvoLineEdit(this, kBatchNameInput, false, 20);
    m_prefixEdit->setText(kBatchDefaultPrefix);
    m_prefixEdit->setEnabled(false);
    grid->addWidget(ruleLabel, 0, 0);
    grid->addWidget(m_ruleCombo, 0, 1);
    grid->addWidget(prefixLabel, 1, 0);
    grid->addWidget(m_prefixEdit, 1, 1);
    layout->addStretch();

    connect(m_ruleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CamBatchMultiVerify::SlotUpdateNamingType);
    m_serverNames = GetServerCamNames(m_serverId);
}

void CamBatchMultiVerify::SetCredentials(const QString& user, const QString& password)
{
    m_userEdit->setText(user);
    m_passwordEdit->setText(password);
}

void CamBatchMultiVerify::SetServerId(int serverId)
{
    m_serverId = serverId;
    m_serverNames = GetServerCamNames(serverId);
}

QString CamBatchMultiVerify::GetCamBatchName(const CamVerifyData& camera, bool* allTaken) const
{
    const int rule = m_ruleCombo->currentData().toInt();
    switch (rule) {
    case NAMING_RULE_MODEL:
        return MakeUniqueBatchName(camera.model, camera.name, m_serverNames, m_batchNames, allTaken);
    case NAMING_RULE_PREFIX:
        return MakeUniqueBatchName(m_prefixEdit->text(), camera.name, m_serverNames, m_batchNames, allTaken);
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled prefix type '%d'", rule);
        return QString();
    }
}

bool CamBatchMultiVerify::IsNamingLegal()
{
    if (m_ruleCombo->currentData().toInt() != NAMING_RULE_PREFIX)
        return true;
    m_prefixEdit->Validate();
    return m_prefixEdit->IsLegal();
}

void CamBatchMultiVerify::Verify()
{
    const QStringList batchNamesBefore = m_batchNames;
    QList<CamVerifyData> named = m_verifyList;
    for (CamVerifyData& camera : named) {
        m_batchNames.removeOne(camera.name);
        camera.user = m_userEdit->text();
        camera.password = m_passwordEdit->text();
        bool allTaken = false;
        camera.name = GetCamBatchName(camera, &allTaken);
        if (allTaken) {
            // Every number of the prefix is used: refuse rather than give two cameras one name.
            m_batchNames = batchNamesBefore;
            emit SigVerifyFailed(GetTextByKey(QStringLiteral("tq_common_common_name_repetition")));
            return;
        }
        m_batchNames << camera.name;
    }
    m_verifyList = named;
    GetHelper()->VerifyCam(m_verifyList);
}

void CamBatchMultiVerify::SlotUpdateNamingType()
{
    SlotUpdateRuleEnable();
}

void CamBatchMultiVerify::SlotUpdateRuleEnable()
{
    m_prefixEdit->Validate();
    const bool prefixRule = m_ruleCombo->currentData().toInt() == NAMING_RULE_PREFIX;
    if (!prefixRule && !m_prefixEdit->IsLegal())
        m_prefixEdit->setText(kBatchDefaultPrefix);
    m_prefixEdit->setEnabled(prefixRule);
}

CamBatchAddHelper* CamBatchMultiVerify::GetHelper()
{
    if (!m_helper) {
        m_helper = new CamBatchAddHelper(this);
        connect(m_helper, &CamBatchAddHelper::SigBeforeCamVerify, this, &CamBatchMultiVerify::SigBeforeCamVerify);
        connect(m_helper, &CamBatchAddHelper::SigVerified, this, &CamBatchMultiVerify::SigVerified);
        connect(m_helper, &CamBatchAddHelper::SigVerifyFailed, this, &CamBatchMultiVerify::SigVerifyFailed);
    }
    return m_helper;
}
