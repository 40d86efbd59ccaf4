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
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#define DI_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kEventApi = QStringLiteral("ULVO.Tarnwatch.Camera.Event");
const QString kDiGreyStyle = QStringLiteral("QLabel {color: #575D61;}");
constexpr int kIntercomDevice = 128;

QString DiColonText(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}
} // namespace

DIFieldSet::DIFieldSet(QWidget* parent, DITab* tab, int index)
    : IOPortFieldSet(parent, index, "camera_keep_original_camera_settings", [tab] { return tab->CanSetNormal(); })
{
    Grid()->addWidget(new QLabel(DiColonText("event_detection_trigger_state"), Content()), 3, 0);
    Grid()->addWidget(GetStateLabel(), 3, 1);
    SetContentWidget(Content());
    SetTriggerState(-1);
}

void DIFieldSet::SetTriggerState(int state)
{
    m_nTriggerState = state == 0 || state == 1 ? state : -1;
    if (state == 0)
        ShowState("event_detection_dio_inactive", "#1CA600");
    else if (state == 1)
        ShowState("event_detection_dio_active", "#0079BC");
    else
        ShowState("digital_output_unknown_state", "#575D61");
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
    // In the column, or the first two would sit unmanaged over each other at the top left.
    for (auto* set : m_fieldSets)
        m_pInnerLayout->addWidget(set);
    m_pInnerLayout->addStretch(1);
    m_pInner->setMinimumSize(300, 0);
    m_pInner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    new UlvoFloatScrollBar(m_pScroll->verticalScrollBar(), m_pScroll, m_pScroll->viewport(), QPoint(), false);
    m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setWidget(m_pInner);
    layout->addWidget(m_pScroll);
    m_pHint =
        new QLabel(QStringLiteral("* ") + TranslateTextKey("event_detection_setting_apply_all_digital_inputs"), this);
    m_pHint->setStyleSheet(kDiGreyStyle);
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
    const Json::Value params = data.isObject() ? data["DIParam"] : Json::Value();
    bool unreadable = false;
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i) {
        const Json::Value entry = params.isArray() && i < int(params.size()) ? params[i] : Json::Value();
        if (entry.isNull())
            continue;
        DIFieldSet* set = m_fieldSets.at(i);
        if (!EnableIfReadable(set, entry, "digital input settings", {"keep"}, {"normal"}, {"name"}))
            unreadable = true;
        QString title = TranslateTextKey("camera_abbre_camera_digital_input");
        if (m_blMultiDI)
            title += QStringLiteral(" %1").arg(i + 1);
        if (m_nRexInput > 0 && m_nRexInput == i + 1)
            title += QStringLiteral(" (%1)").arg(TranslateTextKey("camera_intercom_rex_button"));
        set->SetTitle(title);
        set->Load(GetJsonBool(entry, "keep", false), GetJsonIntInRange(entry, "normal", 0),
                  QString::fromStdString(GetJsonString(entry, "name", "")));
        set->SaveOriginalState();
    }
    for (DIFieldSet* set : m_fieldSets)
        set->setVisible(set->GetIndex() < m_nInputCount);
    // Said by the tab in view, so that the other tab's load does not take it off the bar; the
    // window says it again whenever this tab is shown (DeviceIOApp::SlotTabShown).
    if (isVisible() && unreadable)
        emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_error_system"), MASK_OFF, 0);
    else if (isVisible())
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
    SlotStartTrigStsPolling();
}

bool DITab::HasUnreadablePort() const
{
    for (int i = 0; i < m_nInputCount && i < m_fieldSets.size(); ++i)
        if (!m_fieldSets.at(i)->IsReadable())
            return true;
    return false;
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
    const Json::Value list = data.isObject() ? data["list"] : Json::Value();
    for (int i = 0; i < m_nInputCount && list.isArray() && i < int(list.size()); ++i) {
        const Json::Value& entry = list[i];
        if (!entry.isObject())
            continue;
        const int idx = GetJsonIntInRange(entry, "idx", -1);
        if (idx < 0 || idx >= m_fieldSets.size()) {
            DI_LOG(LOG_INFO, "Index [%d] is larger than DI list size [%d]", idx, int(m_fieldSets.size()));
            continue;
        }
        m_fieldSets.at(idx)->SetTriggerState(GetJsonIntInRange(entry, "trigger", -1));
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
            item["normal"] = set->NormalValue();
        params["DIData"].append(item);
    }
    SendWebApi(kEventApi, QStringLiteral("DIParamSave"), 1, 0, params,
               MakeCustomCallback(this, &DITab::DISaveCallBack));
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
    const char* key = IOPortSaveErrorKey(GetErrorCode(data));
    // A session the central server closed says nothing, but the window is not left masked.
    if (!key) {
        emit SigSetStatusWidget(STATUS_CLEAR, QString(), MASK_OFF, 0);
        return;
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
