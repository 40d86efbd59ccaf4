#include "main/app/Camera/Batch/CamBatchSingleVerify.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchMultiVerify.h"
#include "main/app/Camera/Batch/CamBatchNaming.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

namespace {
const QStringList kStateKeys{"user", "password", "blRuledNaming", "namingRule", "customPrefix", "blCustomNaming"};
} // namespace

CamBatchSingleVerify::CamBatchSingleVerify(QWidget* parent) : QWidget(parent)
{
    SetSecretKeys({QStringLiteral("password")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    AddVerifyCredentialFields(layout, this, &m_userEdit, &m_passwordEdit);

    QGridLayout* grid = nullptr;
    layout->addWidget(MakeVerifyFieldSet(QStringLiteral("camera_batch_camera_name"), this, &grid));
    grid->setColumnMinimumWidth(0, 30);
    grid->setColumnMinimumWidth(1, 210);
    grid->setColumnMinimumWidth(2, 280);
    for (int row = 0; row <= 2; ++row)
        grid->setRowMinimumHeight(row, 28);
    m_ruleRadio = new QRadioButton(GetTextByKey(QStringLiteral("tq_centralized_apply_naming_rule")), this);
    m_ruleRadio->setChecked(true);
    grid->addWidget(m_ruleRadio, 0, 0, 1, 3, Qt::AlignTop);
    UlvoWordWrapLabel* ruleLabel = MakeVerifyFieldLabel(QStringLiteral("tq_centralized_naming_rule"), this, 24);
    ruleLabel->setObjectName(QStringLiteral("NamingRule"));
    m_ruleCombo = MakeNamingRuleCombo(this);
    grid->addWidget(ruleLabel, 1, 1);
    grid->addWidget(m_ruleCombo, 1, 2);
    UlvoWordWrapLabel* prefixLabel = MakeVerifyFieldLabel(QStringLiteral("camera_batch_naming_prefix"), this, 24);
    prefixLabel->setObjectName(QStringLiteral("CustomPrefix"));
    m_prefixEdit = new UlvoLineEdit(this, kBatchNameInput, false, 20);
    m_prefixEdit->setText(kBatchDefaultPrefix);
    m_prefixEdit->setEnabled(false);
    grid->addWidget(prefixLabel, 2, 1);
    grid->addWidget(m_prefixEdit, 2, 2);
    m_customRadio = new QRadioButton(GetTextByKey(QStringLiteral("tq_centralized_custom_name")), this);
    m_customEdit = new UlvoLineEdit(this, kBatchNameInput, false, 32);
    m_customEdit->setEnabled(false);
    grid->addWidget(m_customRadio, 3, 0, 1, 2, Qt::AlignTop);
    grid->addWidget(m_customEdit, 3, 2);
    layout->addStretch();

    connect(m_ruleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CamBatchSingleVerify::SlotUpdateNamingType);
    connect(m_ruleRadio, &QRadioButton::toggled, this, &CamBatchSingleVerify::SlotUpdateNamingType);
    connect(m_prefixEdit, &QLineEdit::textChanged, this, &CamBatchSingleVerify::SlotUpdateCustomName);
    connect(m_customRadio, &QRadioButton::toggled, m_customEdit, &QWidget::setEnabled);
    SaveOriginalState();
}

void CamBatchSingleVerify::SetCredentials(const QString& user, const QString& password)
{
    m_userEdit->setText(user);
    m_passwordEdit->setText(password);
    SaveOriginalState();
}

void CamBatchSingleVerify::SetVerifyData(const CamVerifyData& camera)
{
    m_camera = camera;
    m_customEdit->setText(camera.name);
    m_customEdit->Commit();
}

void CamBatchSingleVerify::SetNameList(const QStringList& names)
{
    m_batchNames = names;
    QStringList existing = GetServerCamNames(m_serverId) + m_batchNames;
    if (m_camera.authState != 2)
        existing.removeOne(m_camera.name);
    m_customEdit->SetExistingNames(existing);
}

void CamBatchSingleVerify::SaveState(State& state)
{
    state[QStringLiteral("user")] = m_userEdit->text();
    state[QStringLiteral("password")] = m_passwordEdit->text();
    state[QStringLiteral("blRuledNaming")] = m_ruleRadio->isChecked();
    state[QStringLiteral("namingRule")] = m_ruleCombo->currentIndex();
    state[QStringLiteral("customPrefix")] = m_prefixEdit->text();
    state[QStringLiteral("blCustomNaming")] = m_customRadio->isChecked();
}

bool CamBatchSingleVerify::IsDirty()
{
    SaveCurrentState();
    bool dirty = false;
    for (const QString& key : kStateKeys)
        dirty = CompareStateString(key) || dirty;
    return dirty;
}

bool CamBatchSingleVerify::IsLocked()
{
    m_customEdit->Validate();
    return !m_customEdit->IsLegal();
}

void CamBatchSingleVerify::SlotUpdateNamingType()
{
    SlotUpdateRuleEnable();
    SlotUpdateCustomName();
}

void CamBatchSingleVerify::SlotUpdateRuleEnable()
{
    const bool ruled = m_ruleRadio->isChecked();
    m_ruleCombo->setEnabled(ruled);
    const bool prefixOn = ruled && m_ruleCombo->currentData().toInt() == NAMING_RULE_PREFIX;
    m_prefixEdit->Validate();
    if (!prefixOn && !m_prefixEdit->IsLegal())
        m_prefixEdit->setText(kBatchDefaultPrefix);
    m_prefixEdit->setEnabled(prefixOn);
}

void CamBatchSingleVerify::SlotUpdateCustomName()
{
    const int rule = m_ruleCombo->currentData().toInt();
    switch (rule) {
    case NAMING_RULE_MODEL:
        MakeCustomName(m_camera.model);
        break;
    case NAMING_RULE_PREFIX:
        // An illegal prefix would name the camera "-001" or worse: wait for a legal one.
        m_prefixEdit->Validate();
        if (m_prefixEdit->IsLegal())
            MakeCustomName(m_prefixEdit->text());
        break;
    default:
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled prefix type '%d'", rule);
        break;
    }
}

void CamBatchSingleVerify::MakeCustomName(const QString& prefix)
{
    // The field is enabled while it is checked so that its verdict is known even when the
    // custom name is not chosen (a disabled field always passes).
    const bool wasEnabled = m_customEdit->isEnabled();
    m_customEdit->setUpdatesEnabled(false);
    m_customEdit->setEnabled(true);
    m_customEdit->Validate();
    if (!MatchesBatchNamePattern(m_customEdit->text(), prefix) || !m_customEdit->IsLegal()) {
        for (int n = 1; n <= 999; ++n) {
            m_customEdit->setText(QStringLiteral("%1-%2").arg(prefix).arg(n, 3, 10, QLatin1Char('0')));
            m_customEdit->Validate();
            if (m_customEdit->IsLegal())
                break;
        }
    }
    m_customEdit->setEnabled(wasEnabled);
    m_customEdit->setUpdatesEnabled(true);
}

void CamBatchSingleVerify::VerifyCam()
{
    m_camera.name = m_customEdit->text();
    m_camera.user = m_userEdit->text();
    m_camera.password = m_passwordEdit->text();
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG,
             "Verify camera, vendor = '%s', model = '%s', ip = '%s', port = '%d', name = '%s',",
             m_camera.vendor.toUtf8().constData(), m_camera.model.toUtf8().constData(),
             m_camera.ip.toUtf8().constData(), m_camera.port, m_camera.name.toUtf8().constData());
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG, "user = '%s', id hash = '%s'",
             m_camera.user.toUtf8().constData(), m_camera.idHash.toUtf8().constData());
    GetHelper()->VerifyCam({m_camera});
}

void CamBatchSingleVerify::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_blFirstShow) {
        m_blFirstShow = false;
        SlotUpdateCustomName();
    }
}

CamBatchAddHelper* CamBatchSingleVerify::GetHelper()
{
    if (!m_helper) {
        m_helper = new CamBatchAddHelper(this);
        connect(m_helper, &CamBatchAddHelper::SigBeforeCamVerify, this, &CamBatchSingleVerify::SigBeforeCamVerify);
        connect(m_helper, &CamBatchAddHelper::SigVerified, this, &CamBatchSingleVerify::SigVerified);
        connect(m_helper, &CamBatchAddHelper::SigVerifyFailed, this, &CamBatchSingleVerify::SigVerifyFailed);
    }
    return m_helper;
}
