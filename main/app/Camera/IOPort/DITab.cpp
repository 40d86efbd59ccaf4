#include "main/app/Camera/IOPort/DITab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoWidgetHelpers.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>

#define DI_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kEventApi = QStringLiteral("ULVO.Tarnwatch.Camera.Event");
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

DITab::DITab(QWidget* parent) : IOPortTab(parent, "event_detection_setting_apply_all_digital_inputs")
{
    m_RetryTimer.setSingleShot(true);
    m_RetryTimer.setInterval(kRetryMs);
    connect(&m_RetryTimer, &QTimer::timeout, this, &DITab::SlotStartTrigStsPolling);
}

DITab::~DITab()
{
    AbortPollingWebApi();
}

IOPortFieldSet* DITab::NewFieldSet(QWidget* inner, int index)
{
    auto* set = new DIFieldSet(inner, this, index);
    set->SetTitle(TranslateTextKey("camera_abbre_camera_digital_input") + QStringLiteral(" %1").arg(index + 1));
    return set;
}

void DITab::InitData(CamInfo* camera)
{
    if (!camera)
        return;
    m_blMultiDI = camera->IsMultiDI();
    if (GetHintLabel())
        GetHintLabel()->setVisible(!m_blMultiDI);
    if (camera->GetDeviceType() == kIntercomDevice)
        m_nRexInput = camera->GetRexButton();
    SetCamera(camera->GetId(), camera->GetOwnerHbId(), camera->GetCamIdOnRecServer(),
              m_blMultiDI ? camera->GetDINum() : 1, camera->HasSetDICap());
    Enum();
}

void DITab::Enum()
{
    MarkLoading();
    Json::Value params(Json::objectValue);
    params["camId"] = CamId();
    SendWebApi(kEventApi, QStringLiteral("DIEnum"), 1, 0, params, MakeCustomCallback(this, &DITab::DIEnumCallBack));
}

void DITab::DIEnumCallBack(bool success, const Json::Value& data)
{
    DI_LOG(LOG_INFO, success ? "Di enum SUCCESS" : "Di enum FAILED");
    if (!TakeLoadReply(success))
        return;
    const Json::Value params = data.isObject() ? data["DIParam"] : Json::Value();
    bool unreadable = false;
    for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i) {
        const Json::Value entry = params.isArray() && i < int(params.size()) ? params[i] : Json::Value();
        if (entry.isNull())
            continue;
        DIFieldSet* set = Input(i);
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
    ShowLoaded(unreadable);
    SlotStartTrigStsPolling();
}

void DITab::SlotStartTrigStsPolling()
{
    DI_LOG(LOG_DEBUG3, "Start polling");
    AbortPollingWebApi();
    Json::Value params(Json::objectValue);
    params["camId"] = TargetCamId();
    params["list"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i) {
        Json::Value item(Json::objectValue);
        item["idx"] = Input(i)->GetIndex();
        item["trigger"] = Input(i)->GetTriggerState();
        params["list"].append(item);
    }
    params["timeOut"] = kPollTimeoutMs;
    m_nPollReqId = SendWebApi(kEventApi, QStringLiteral("DIStsPolling"), 1, OwnerHbId(), params,
                              MakeCustomCallback(this, &DITab::TrigStsPollingCallBack));
}

void DITab::TrigStsPollingCallBack(bool success, const Json::Value& data)
{
    m_nPollReqId = 0;
    if (!success) {
        DI_LOG(LOG_DEBUG3, "DI poll failed");
        for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i)
            Input(i)->SetTriggerState(-1);
        DI_LOG(LOG_DEBUG3, "Start timer to retry");
        m_RetryTimer.start();
        return;
    }
    DI_LOG(LOG_INFO, "DI poll successed");
    const Json::Value list = data.isObject() ? data["list"] : Json::Value();
    for (int i = 0; i < PortCount() && list.isArray() && i < int(list.size()); ++i) {
        const Json::Value& entry = list[i];
        if (!entry.isObject())
            continue;
        const int idx = GetJsonIntInRange(entry, "idx", -1);
        if (idx < 0 || idx >= AllPorts().size()) {
            DI_LOG(LOG_INFO, "Index [%d] is larger than DI list size [%d]", idx, int(AllPorts().size()));
            continue;
        }
        Input(idx)->SetTriggerState(GetJsonIntInRange(entry, "trigger", -1));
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
    if (IsEnumerated())
        SlotStartTrigStsPolling();
}

void DITab::Save()
{
    if (!CheckSavable(true))
        return;
    emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_saving"), MASK_ON, 0);
    Json::Value params(Json::objectValue);
    params["camId"] = CamId();
    params["DIData"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i) {
        DIFieldSet* set = Input(i);
        if (!set->IsDirty())
            continue;
        Json::Value item(Json::objectValue);
        item["idx"] = set->GetIndex();
        item["keep"] = set->GetKeepBox()->isChecked();
        item["name"] = set->GetNameEdit()->text().toStdString();
        if (!set->GetKeepBox()->isChecked() && CanSetNormal())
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
        for (int i = 0; i < AllPorts().size(); ++i) {
            IOPortFieldSet* set = AllPorts().at(i);
            if (set->GetNormalCombo()->currentIndex() >= 0)
                set->SetSavedNormal(set->GetNormalCombo()->currentIndex());
            DI_LOG(LOG_INFO, "Save original value [%d]", i);
            set->SaveOriginalState();
        }
        return;
    }
    SayFailedSave(data);
}

void DITab::showEvent(QShowEvent* event)
{
    DI_LOG(LOG_DEBUG3, "Enter DITab show event");
    IOPortTab::showEvent(event);
}
