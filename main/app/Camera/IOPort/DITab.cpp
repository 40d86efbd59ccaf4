#include "main/app/Camera/IOPort/DITab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoFloatScrollBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoScrollArea.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoWidgetHelpers.h"
#include "main/app/Camera/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#define DI_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kEventApi = QStringLiteral("ULVO.Tarnwatch.Camera.Event");
const QString kGreyStyle = QStringLiteral("QLabel {color: #575D61;}");
constexpr int kNameInput = 1;
constexpr int kIntercomDevice = 128;

QString ColonText(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}
} // namespace

DIFieldSet::DIFieldSet(QWidget* parent, DITab* tab, int index) : UlvoFieldSet(parent), m_nIndex(index), m_pTab(tab)
{
    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 200);
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    content->setMinimumSize(660, 0);
    m_pKeepBox = new UlvoCheckBox(TranslateTextKey("camera_keep_original_camera_settings"), content);
    grid->addWidget(WrapWithInfoIcon(m_pKeepBox, TranslateTextKey("camera_confirm_device_setting"), true), 0, 0, 1, 2);
    m_pNameEdit = new UlvoLineEdit(content, kNameInput, false, -1, true);
    grid->addWidget(new QLabel(ColonText("tq_common_common_name"), content), 1, 0);
    grid->addWidget(m_pNameEdit, 1, 1);
    m_pNormalCombo = new UlvoComboBox(content);
    m_pNormalCombo->AddItem(TranslateTextKey("digital_output_open_circuit"));
    m_pNormalCombo->AddItem(TranslateTextKey("digital_output_grounded_circuit"));
    grid->addWidget(new QLabel(ColonText("digital_output_normal_state"), content), 2, 0);
    grid->addWidget(m_pNormalCombo, 2, 1);
    m_pStateLabel = new QLabel(content);
    grid->addWidget(new QLabel(ColonText("event_detection_trigger_state"), content), 3, 0);
    grid->addWidget(m_pStateLabel, 3, 1);
    SetContentWidget(content);
    connect(m_pKeepBox, &QAbstractButton::toggled, this, &DIFieldSet::SlotKeepToggled);
    m_pKeepBox->setChecked(true);
    SlotKeepToggled(true);
    SetTriggerState(-1);
}

DIFieldSet::~DIFieldSet() = default;

void DIFieldSet::SlotKeepToggled(bool blChecked)
{
    const bool editable = !blChecked && m_pTab->CanSetNormal();
    if (editable)
        m_pNormalCombo->setCurrentIndex(m_nSavedNormal);
    else
        m_pNormalCombo->ClearSelection();
    m_pNormalCombo->setEnabled(editable);
}

void DIFieldSet::SetTriggerState(int state)
{
    m_nTriggerState = state == 0 || state == 1 ? state : -1;
    if (state == 0) {
        m_pStateLabel->setText(TranslateTextKey("event_detection_dio_inactive"));
        m_pStateLabel->setStyleSheet(QStringLiteral("QLabel {color: #1CA600;}"));
    } else if (state == 1) {
        m_pStateLabel->setText(TranslateTextKey("event_detection_dio_active"));
        m_pStateLabel->setStyleSheet(QStringLiteral("QLabel {color: #0079BC;}"));
    } else {
        m_pStateLabel->setText(TranslateTextKey("digital_output_unknown_state"));
        m_pStateLabel->setStyleSheet(kGreyStyle);
    }
}

QList<QVariant> DIFieldSet::Snapshot() const
{
    return {m_pKeepBox->isChecked(), m_pNormalCombo->currentIndex(), m_pNameEdit->text()};
}

void DIFieldSet::SaveCurrentState()
{
    m_current = Snapshot();
}

void DIFieldSet::SaveOriginalState()
{
    m_original = Snapshot();
}

bool DIFieldSet::IsDirty()
{
    SaveCurrentState();
    if (m_current.size() != m_original.size()) {
        DI_LOG(LOG_INFO, "size of states is not equal [%d] [%d]", int(m_current.size()), int(m_original.size()));
        return false;
    }
    for (int i = 0; i < m_current.size(); ++i)
        if (m_current.at(i) != m_original.at(i)) {
            DI_LOG(LOG_INFO, "idx[%d] is dirty current[%s] original[%s]", i, qUtf8Printable(m_current.at(i).toString()),
                   qUtf8Printable(m_original.at(i).toString()));
            return true;
        }
    return false;
}

void DIFieldSet::Revert()
{
    if (m_original.size() != 3)
        return;
    m_pKeepBox->setChecked(m_original.at(0).toBool());
    if (!m_original.at(0).toBool()) {
        if (!m_pTab->CanSetNormal() || m_pKeepBox->isChecked())
            m_pNormalCombo->ClearSelection();
        else
            m_pNormalCombo->setCurrentIndex(m_original.at(1).toInt());
    }
    m_pNameEdit->setText(m_original.at(2).toString());
}

DITab::DITab(QWidget* parent) : QWidget(parent)
{
    m_RetryTimer.setSingleShot(true);
    m_RetryTimer.setInterval(kRetryMs);
}

DITab::~DITab()
{
    AbortPollingWebApi();
}

void DITab::InitUI()
{
    if (m_blUiBuilt)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pScroll = new UlvoScrollArea(this, true);
    m_pScroll->setWidgetResizable(true);
    m_pInner = new QWidget(m_pScroll);
    m_pInnerLayout = new QVBoxLayout(m_pInner);
    m_pInnerLayout->setContentsMargins(0, 0, 0, 8);
    m_pInnerLayout->setSpacing(4);
    CreateFieldSet(0);
    CreateFieldSet(1);
    m_pInnerLayout->addStretch(1);
    m_pInner->setMinimumSize(300, 0);
    m_pInner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    new UlvoFloatScrollBar(m_pScroll->verticalScrollBar(), m_pScroll, m_pScroll->viewport(), QPoint(), false);
    m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidget(m_pInner);
    layout->addWidget(m_pScroll);
    m_pHint = new QLabel(QStringLiteral("* ") + TranslateTextKey("event_detection_setting_apply_all_digital_inputs"), this);
    m_pHint->setStyleSheet(kGreyStyle);
    m_pHint->hide();
    layout->addWidget(m_pHint);
    connect(&m_RetryTimer, &QTimer::timeout, this, &DITab::SlotStartTrigStsPolling);
    m_blUiBuilt = true;
    emit SigUIInited();
}

void DITab::CreateFieldSet(int index)
{
    auto* set = new DIFieldSet(m_pInner, this, index);
    m_fieldSets.append(set);
    set->SetTitle(TranslateTextKey("camera_abbre_camera_digital_input") + QStringLiteral(" %1").arg(index + 1));
    set->hide();
    connect(set->GetKeepBox(), &QAbstractButton::toggled, this, &DITab::SlotUpdateHint);
    connect(set->GetNormalCombo(), QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DITab::SlotUpdateHint);
}

void DITab::InitData(CamInfo* camera)
{
    if (!camera)
        return;
    m_nCamId = camera->GetId();
    m_nOwnerHbId = camera->GetOwnerHbId();
    m_nCamIdOnRec = camera->GetCamIdOnRecServer();
    m_blCanSet = camera->HasSetDICap();
    m_blMultiDI = camera->IsMultiDI();
    m_nInputCount = m_blMultiDI ? camera->GetDINum() : 1;
    if (m_pHint)
        m_pHint->setVisible(!m_blMultiDI);
    if (camera->GetDeviceType() == kIntercomDevice)
        m_nRexInput = camera->GetRexButton();
    CheckDIFieldNum();
    for (DIFieldSet* set : m_fieldSets)
        set->hide();
    Enum();
}

void DITab::CheckDIFieldNum()
{
    if (m_fieldSets.size() >= m_nInputCount)
        return;
    DI_LOG(LOG_INFO, "CheckDIFieldNum FiledSetNum[%d] DINum[%d]", int(m_fieldSets.size()), m_nInputCount);
    while (m_fieldSets.size() < m_nInputCount) {
        const int index = m_fieldSets.size();
        CreateFieldSet(index);
        m_pInnerLayout->insertWidget(index, m_fieldSets.last());
    }
}

void DITab::Enum()
{
    m_blEnumerated = false;
    Json::Value params(Json::objectValue);
    params["camId"] = m_nCamId;
    SendWebApi(kEventApi, QStringLiteral("DIEnum"), 1, 0, params, MakeCustomCallback(this, &DITab::DIEnumCallBack));
}

void DITab::DIEnumCallBack(bool success, const Json::Value& data)
{
    m_blEnumerated = true;
    if (!success) {
        DI_LOG(LOG_INFO, "Di enum FAILED");
        if (isVisible())
            emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
        return;
    }
    DI_LOG(LOG_INFO, "Di enum SUCCESS");
    const Json::Value& params = data["DIParam"];
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i) {
        const Json::Value entry = params.isArray() && i < int(params.size()) ? params[i] : Json::Value();
        if (entry.isNull())
            continue;
        DIFieldSet* set = m_fieldSets.at(i);
        QString title = TranslateTextKey("camera_abbre_camera_digital_input");
        if (m_blMultiDI)
            title += QStringLiteral(" %1").arg(i + 1);
        if (m_nRexInput > 0 && m_nRexInput == i + 1)
            title += QStringLiteral(" (%1)").arg(TranslateTextKey("camera_intercom_rex_button"));
        set->SetTitle(title);
        const int normal = GetJsonInt(entry, "normal", 0);
        {
            const QSignalBlocker keepQuiet(set->GetKeepBox());
            const QSignalBlocker comboQuiet(set->GetNormalCombo());
            set->GetKeepBox()->setChecked(GetJsonBool(entry, "keep", false));
            if (m_blCanSet && !set->GetKeepBox()->isChecked())
                set->GetNormalCombo()->setCurrentIndex(normal);
            else
                set->GetNormalCombo()->ClearSelection();
            set->SetSavedNormal(normal);
            set->GetNameEdit()->setText(QString::fromStdString(GetJsonString(entry, "name", "")));
        }
        set->SlotKeepToggled(set->GetKeepBox()->isChecked());
        set->SaveOriginalState();
    }
    for (DIFieldSet* set : m_fieldSets)
        set->setVisible(set->GetIndex() < m_nInputCount);
    if (isVisible())
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
    SlotStartTrigStsPolling();
}

int DITab::PollingCamId() const
{
    return m_nOwnerHbId != 0 ? m_nCamIdOnRec : m_nCamId;
}

void DITab::SlotStartTrigStsPolling()
{
    DI_LOG(LOG_DEBUG3, "Start polling");
    AbortPollingWebApi();
    Json::Value params(Json::objectValue);
    params["camId"] = PollingCamId();
    params["list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i) {
        Json::Value item(Json::objectValue);
        item["idx"] = m_fieldSets.at(i)->GetIndex();
        item["trigger"] = m_fieldSets.at(i)->GetTriggerState();
        params["list"].append(item);
    }
    params["timeOut"] = kPollTimeoutMs;
    m_nPollReqId = SendWebApi(kEventApi, QStringLiteral("DIStsPolling"), 1, m_nOwnerHbId, params,
                              MakeCustomCallback(this, &DITab::TrigStsPollingCallBack));
}

void DITab::TrigStsPollingCallBack(bool success, const Json::Value& data)
{
    m_nPollReqId = 0;
    if (!success) {
        DI_LOG(LOG_DEBUG3, "DI poll failed");
        for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i)
            m_fieldSets.at(i)->SetTriggerState(-1);
        DI_LOG(LOG_DEBUG3, "Start timer to retry");
        m_RetryTimer.start();
        return;
    }
    DI_LOG(LOG_INFO, "DI poll successed");
    const Json::Value& list = data["list"];
    for (int i = 0; i < m_nInputCount && list.isArray() && i < int(list.size()); ++i) {
        const Json::Value& entry = list[i];
        if (!entry.isObject())
            continue;
        const int idx = GetJsonInt(entry, "idx", -1);
        if (idx < 0 || idx >= m_fieldSets.size()) {
            DI_LOG(LOG_INFO, "Index [%d] is larger than DI list size [%d]", idx, int(m_fieldSets.size()));
            continue;
        }
        m_fieldSets.at(idx)->SetTriggerState(GetJsonInt(entry, "trigger", -1));
    }
    SlotStartTrigStsPolling();
}

void DITab::AbortPollingWebApi()
{
    if (m_nPollReqId != 0) {
        DI_LOG(LOG_DEBUG2, "Abort polling webapi");
        AbortReq(m_nPollReqId);
        m_nPollReqId = 0;
    }
    m_RetryTimer.stop();
}

void DITab::ResumePolling()
{
    if (m_blEnumerated)
        SlotStartTrigStsPolling();
}

bool DITab::IsDirty()
{
    if (!m_blUiBuilt)
        return false;
    bool dirty = false;
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i)
        dirty |= m_fieldSets.at(i)->IsDirty();
    return dirty;
}

void DITab::Revert()
{
    if (!m_blUiBuilt)
        return;
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i)
        m_fieldSets.at(i)->Revert();
}

void DITab::ResetToDefault()
{
    if (!m_blUiBuilt)
        return;
    for (DIFieldSet* set : m_fieldSets) {
        set->SetCollapsed(false);
        set->SetTriggerState(-1);
    }
    m_blEnumerated = false;
}

void DITab::SlotUpdateHint()
{
    if (IsDirty())
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_press_save_to_apply"), MASK_KEEP, 0);
    else
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_KEEP, 0);
}

void DITab::Save()
{
    if (!IsDirty()) {
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_setting_nochange"), MASK_KEEP, 5000);
        return;
    }
    for (DIFieldSet* set : m_fieldSets)
        if (set->GetNameEdit()->Validate() != LINE_EDIT_OK || !set->GetNameEdit()->IsLegal()) {
            emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_forminvalid"), MASK_OFF, 5000);
            return;
        }
    emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_saving"), MASK_ON, 0);
    Json::Value params(Json::objectValue);
    params["camId"] = m_nCamId;
    params["DIData"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i) {
        DIFieldSet* set = m_fieldSets.at(i);
        if (!set->IsDirty())
            continue;
        Json::Value item(Json::objectValue);
        item["idx"] = set->GetIndex();
        item["keep"] = set->GetKeepBox()->isChecked();
        item["name"] = set->GetNameEdit()->text().toStdString();
        if (!set->GetKeepBox()->isChecked() && m_blCanSet)
            item["normal"] = set->GetNormalCombo()->currentIndex() == 1 ? 1 : 0;
        params["DIData"].append(item);
    }
    SendWebApi(kEventApi, QStringLiteral("DIParamSave"), 1, 0, params, MakeCustomCallback(this, &DITab::DISaveCallBack));
}

void DITab::DISaveCallBack(bool success, const Json::Value& data)
{
    emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_KEEP, 0);
    if (success) {
        DI_LOG(LOG_INFO, "Save successed");
        emit SigSetStatusWidget(STATUS_SUCCESS, TranslateTextKey("tq_common_setting_applied"), MASK_OFF, 5000);
        for (int i = 0; i < m_fieldSets.size(); ++i) {
            DIFieldSet* set = m_fieldSets.at(i);
            if (set->GetNormalCombo()->currentIndex() >= 0)
                set->SetSavedNormal(set->GetNormalCombo()->currentIndex());
            DI_LOG(LOG_INFO, "Save original value [%d]", i);
            set->SaveOriginalState();
        }
        return;
    }
    const int code = GetErrorCode(data);
    if (code == 407) {
        // The central server closed the session's view of the camera: nothing to say, but
        // the window is not left masked.
        DI_LOG(LOG_INFO, "Save cms closed");
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
        return;
    }
    const char* key = "tq_common_error_system";
    if (code == 402) {
        DI_LOG(LOG_INFO, "Save cms disabled");
        key = "camera_save_when_disable";
    } else if (code == 400) {
        DI_LOG(LOG_INFO, "Save cms disconnected");
        key = "camera_save_when_disconnect";
    } else {
        DI_LOG(LOG_INFO, "Save error system");
    }
    emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey(key), MASK_OFF, 5000);
}

void DITab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    DI_LOG(LOG_DEBUG3, "Enter DITab show event");
    if (!m_blUiBuilt) {
        emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_loading"), MASK_ON, 0);
        InitUI();
    }
    if (m_blEnumerated)
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
    else
        emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_loading"), MASK_ON, 0);
}
