#include "main/app/Camera/Batch/CamModelFilterEdit.h"

#include "gui/ComboBox/UlvoEditableComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CamEditCmdExecutor.h"
#include "main/app/Camera/Command/Device/CmdChannel.h"
#include "main/app/Camera/Command/Device/CmdFirmware.h"
#include "main/app/Camera/Command/Device/CmdModel.h"
#include "main/app/Camera/Command/Device/CmdMount.h"
#include "main/app/Camera/Command/Device/CmdTv.h"
#include "main/app/Camera/Command/Device/CmdVendor.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
const int kFieldHeight = 23;
}

CamModelFilterEdit::CamModelFilterEdit(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 320);
    grid->setColumnMinimumWidth(2, 300);
    m_vendorCombo = MakeEditableCombo(&m_vendorEdit);
    m_modelCombo = MakeEditableCombo(&m_modelEdit);
    m_firmwareCombo = new UlvoComboBox(this);
    m_tvCombo = new UlvoComboBox(this);
    m_mountCombo = new UlvoComboBox(this);
    m_channelCombo = new UlvoComboBox(this);
    AddRow(0, EDITOR_VENDOR, "camera_camera_attr_vendor", m_vendorCombo);
    AddRow(1, EDITOR_MODEL, "camera_camera_attr_model", m_modelCombo);
    AddRow(2, EDITOR_FIRMWARE, "camera_camera_attr_firmware", m_firmwareCombo);
    AddRow(3, EDITOR_TV_STANDARD, "camera_tv_standard", m_tvCombo);
    AddRow(4, EDITOR_MOUNT_TYPE, "camera_mount_type", m_mountCombo);
    AddRow(5, EDITOR_CHANNEL, "camera_camera_attr_channel", m_channelCombo);
    m_modelCombo->setEnabled(false);
    for (int index : {EDITOR_FIRMWARE, EDITOR_TV_STANDARD, EDITOR_MOUNT_TYPE, EDITOR_CHANNEL})
        SetEditorVisible(index, false);

    using Changed = void (QComboBox::*)(const QString&);
    connect(m_vendorCombo, static_cast<Changed>(&QComboBox::currentIndexChanged), this,
            &CamModelFilterEdit::SlotVendorChanged);
    connect(m_modelCombo, static_cast<Changed>(&QComboBox::currentIndexChanged), this,
            &CamModelFilterEdit::SlotModelChanged);
    connect(m_firmwareCombo, static_cast<Changed>(&QComboBox::currentIndexChanged), this,
            &CamModelFilterEdit::SlotFirmwareChanged);
    connect(m_mountCombo, static_cast<Changed>(&QComboBox::currentIndexChanged), this,
            &CamModelFilterEdit::SlotMountTypeChanged);
}

UlvoEditableComboBox* CamModelFilterEdit::MakeEditableCombo(UlvoLineEdit** edit)
{
    auto* combo = new UlvoEditableComboBox(this);
    combo->setEditable(true);
    *edit = new UlvoLineEdit(combo, 0, false);
    (*edit)->setFixedHeight(kFieldHeight);
    (*edit)->setPlaceholderText(GetTextByKey(QStringLiteral("tq_common_common_select")));
    combo->SetLineEdit(*edit);
    return combo;
}

void CamModelFilterEdit::AddRow(int row, int index, const char* labelKey, QWidget* field)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = new UlvoWordWrapLabel(QStringLiteral("%1:").arg(GetTextByKey(QLatin1String(labelKey))), this);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    m_labels.insert(index, label);
    m_fields.insert(index, field);
}

QWidget* CamModelFilterEdit::GetEditor(int index, const QVariantList&)
{
    // The model command quiets the connection-test cell of the editors that have one while it
    // selects; this editor has none, so it lends a hidden stand-in and the model is selected.
    if (index == EDITOR_TEST_CONNECTION) {
        if (!m_testStandIn) {
            m_testStandIn = new QWidget(this);
            m_testStandIn->hide();
        }
        return m_testStandIn;
    }
    QWidget* field = m_fields.value(index);
    if (!field)
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled editor index '%d'", index);
    return field;
}

void CamModelFilterEdit::SetEditorVisible(int index, bool visible, const QVariantList&)
{
    QWidget* field = m_fields.value(index);
    if (!field) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Unhandled editor index '%d'", index);
        return;
    }
    field->setVisible(visible);
    m_labels.value(index)->setVisible(visible);
}

bool CamModelFilterEdit::IsRowVisible(int index) const
{
    const QWidget* field = m_fields.value(index);
    return field && !field->isHidden();
}

CamEditCmdExecutor* CamModelFilterEdit::GetCmdExecutor()
{
    if (!m_executor) {
        m_executor = new CamEditCmdExecutor(this);
        CamEditCmdParams params;
        params.editorKind = CamEditCmdParams::KIND_MODEL_FILTER;
        params.capSource = CamEditCmdParams::SOURCE_CAP;
        params.ruleSource = CamEditCmdParams::SOURCE_CAP;
        m_executor->SetParams(params);
    }
    return m_executor;
}

CameraVendorInfo* CamModelFilterEdit::GetVendorInfo()
{
    if (!m_vendorInfo)
        m_vendorInfo = GlobalStore::GetCameraVendorInfo();
    return m_vendorInfo;
}

CameraCapInfo* CamModelFilterEdit::GetCapInfo()
{
    if (!m_capInfo) {
        auto* capInfo = new UpnpCapInfo(this);
        connect(capInfo, &CameraCapInfo::SigRefetch, this, &CamModelFilterEdit::SlotCapRefreshed);
        m_capInfo = capInfo;
    }
    return m_capInfo;
}

void CamModelFilterEdit::SetCapInfo(CameraCapInfo* capInfo)
{
    m_capInfo = capInfo;
    if (capInfo)
        capInfo->SetCameraEdit(this);
}

void CamModelFilterEdit::LoadVendors()
{
    CamEditCmdExecutor* executor = GetCmdExecutor();
    executor->ClearCommands();
    executor->AddCommand(new CmdVendorClear);
    executor->AddCommand(new CmdVendorLoad);
    executor->AddCommand(new CmdVendorSelect(CamEditCmdParams::SOURCE_CAP));
    executor->ExecuteAll();
}

void CamModelFilterEdit::SlotVendorChanged()
{
    CamEditCmdExecutor* executor = GetCmdExecutor();
    executor->ClearCommands();
    executor->AddCommand(new CmdModelClear);
    executor->AddCommand(new CmdModelLoad);
    executor->AddCommand(new CmdModelSelect(CamEditCmdParams::SOURCE_CAP));
    executor->AddCommand(new CmdModelShow);
    executor->ExecuteAll();
    m_modelCombo->setEnabled(true);
    // The rows below belong to the model: they come back with the capability of the one the
    // operator picks.
    if (m_modelCombo->currentIndex() < 0) {
        for (int index : {EDITOR_FIRMWARE, EDITOR_TV_STANDARD, EDITOR_MOUNT_TYPE, EDITOR_CHANNEL})
            SetEditorVisible(index, false);
        return;
    }
    GetCapInfo()->Refetch();
}

void CamModelFilterEdit::SlotModelChanged()
{
    if (m_modelCombo->currentIndex() >= 0)
        GetCapInfo()->Refetch();
}

void CamModelFilterEdit::SlotFirmwareChanged()
{
    m_blKeepFirmware = true;
    GetCapInfo()->Refetch();
}

void CamModelFilterEdit::SlotMountTypeChanged()
{
    CamEditCmdExecutor* executor = GetCmdExecutor();
    executor->ClearCommands();
    executor->AddCommand(new CmdChannelClear);
    executor->AddCommand(new CmdChannelLoad);
    executor->AddCommand(new CmdChannelSelect);
    executor->AddCommand(new CmdChannelShow);
    executor->ExecuteAll();
}

void CamModelFilterEdit::SlotCapRefreshed(CAMERA_CAP_REFETCH_STATE RefreshState)
{
    if (RefreshState == CAM_CAP_REFETCH_FAILED) {
        ShowMsgBox(this, GetTextByKey(QStringLiteral("camera_cam_cap_error")), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    CamEditCmdExecutor* executor = GetCmdExecutor();
    executor->ClearCommands();
    if (m_blKeepFirmware) {
        m_blKeepFirmware = false;
    } else {
        executor->AddCommand(new CmdFirmwareClear);
        executor->AddCommand(new CmdFirmwareLoad);
        executor->AddCommand(new CmdFirmwareSelect);
        executor->AddCommand(new CmdFirmwareShow);
    }
    executor->AddCommand(new CmdTvClear);
    executor->AddCommand(new CmdTvLoad);
    executor->AddCommand(new CmdTvSelect);
    executor->AddCommand(new CmdTvShow);
    executor->AddCommand(new CmdMountClear);
    executor->AddCommand(new CmdMountLoad);
    executor->AddCommand(new CmdMountSelect);
    executor->AddCommand(new CmdMountShow);
    executor->AddCommand(new CmdChannelClear);
    executor->AddCommand(new CmdChannelLoad);
    executor->AddCommand(new CmdChannelSelect);
    executor->AddCommand(new CmdChannelShow);
    executor->ExecuteAll();
}

bool CamModelFilterEdit::IsVendorModelValid()
{
    m_vendorEdit->Validate();
    m_modelEdit->Validate();
    return m_vendorCombo->IsLegal() && m_modelCombo->IsLegal();
}

CamEditCmdParams CamModelFilterEdit::GetCmdParams()
{
    return GetCmdExecutor()->GetParams();
}

QString CamModelFilterEdit::GetVendor() const
{
    return m_vendorCombo->currentIndex() < 0 ? QString() : m_vendorCombo->currentData().toString();
}

QString CamModelFilterEdit::GetModel() const
{
    return m_modelCombo->currentIndex() < 0 ? QString() : m_modelCombo->currentData().toString();
}

QString CamModelFilterEdit::GetFirmware() const
{
    return m_firmwareCombo->currentIndex() < 0 ? QString() : m_firmwareCombo->currentData().toString();
}

QString CamModelFilterEdit::GetChannelText() const
{
    return m_channelCombo->currentText();
}

QString CamModelFilterEdit::GetMountTypeText() const
{
    return m_mountCombo->currentText();
}

QString CamModelFilterEdit::GetTvStandardText() const
{
    return m_tvCombo->currentText();
}

CamModelFilterPage::CamModelFilterPage()
{
    RegisterBatchRecordTypes();
    qRegisterMetaType<CameraCapInfo*>("CameraCapInfo*");
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new CamModelFilterEdit(content);
    layout->addWidget(m_edit);
    layout->addStretch();
    SetPageContent(content);
    SetTitle(GetTextByKey(QStringLiteral("camera_batch_select_edit_model")));
}

CameraCapInfo* CamModelFilterPage::GetCapInfo()
{
    return m_edit->GetCapInfo();
}

void CamModelFilterPage::InitializePage()
{
    if (m_blFirstVisit) {
        m_edit->LoadVendors();
        m_blFirstVisit = false;
    }
    m_edit->SetCapInfo(m_edit->GetCapInfo());
    if (UlvoWizard* wizard = GetWizard())
        wizard->AnimateResize(QSize(729, 555));
}

void CamModelFilterPage::ValidatePage(int* result)
{
    if (!m_edit->IsVendorModelValid()) {
        *result = INVALID;
        return;
    }
    CamSearchFilterParams filter;
    filter.type = CamSearchFilterParams::FILTER_MODEL;
    filter.vendor = m_edit->GetVendor();
    filter.model = m_edit->GetModel();
    emit SigFieldChanged(QStringLiteral("filter_params"), QVariant::fromValue(filter));
    CamEditCmdParams params = m_edit->GetCmdParams();
    params.vendor = m_edit->GetVendor();
    params.model = m_edit->GetModel();
    params.firmware = m_edit->GetFirmware();
    params.channel = m_edit->GetChannelText();
    params.mountType = m_edit->GetMountTypeText();
    params.tvStandard = m_edit->GetTvStandardText();
    emit SigFieldChanged(QStringLiteral("cmd_params"), QVariant::fromValue(params));
    emit SigFieldChanged(QStringLiteral("cap_info"), QVariant::fromValue(GetCapInfo()));
    emit SigLeavePage();
    *result = VALID;
}
