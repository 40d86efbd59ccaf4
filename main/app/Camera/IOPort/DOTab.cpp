#include "main/app/Camera/IOPort/DOTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/DestructibleJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QLabel>

#define DO_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kDoApi = QStringLiteral("ULVO.Tarnwatch.DigitalOutput");
constexpr int kDoIntercomDevice = 128;

QString DoColonText(const char* key)
{
    return TranslateTextKey(key) + QLatin1Char(':');
}

// The output indexes a request was sent for, handed back with its reply.
Json::Value IndexesOf(const DestructiblePtr& custom)
{
    const auto* holder = dynamic_cast<const TqJson::DestructibleJson*>(custom.data());
    return holder ? holder->Value : Json::Value();
}
} // namespace

DOFieldSet::DOFieldSet(QWidget* parent, DOTab* tab, int index)
    : IOPortFieldSet(parent, index, "digital_output_keep_camera_setting", [tab] { return tab->CanSetNormal(); })
{
    m_pSyncing = new UlvoSyncingWidget(Content(), GetStateLabel());
    Grid()->addWidget(new QLabel(DoColonText("digital_output_current_state"), Content()), 3, 0);
    Grid()->addWidget(m_pSyncing, 3, 1);
    Grid()->addItem(new QSpacerItem(0, 4, QSizePolicy::Expanding, QSizePolicy::Fixed), 4, 0, 1, 2);
    m_pTrigger = new UlvoButton(Content());
    m_pTrigger->setCheckable(true);
    m_pTrigger->SetElidedText(TranslateTextKey("camera_start_trigger"));
    m_pTrigger->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Grid()->addWidget(m_pTrigger, 5, 0);
    SetContentWidget(Content());
    connect(m_pTrigger, &QAbstractButton::toggled, this, &DOFieldSet::SlotBtnToggled);
    GetStateLabel()->clear();
}

void DOFieldSet::SetCurrentState(int state)
{
    if (state == 0)
        ShowState("digital_output_open_circuit", "#0079BC");
    else if (state == 1)
        ShowState("digital_output_grounded_circuit", "#1CA600");
    else
        ShowState("digital_output_unknown_state", "#575D61");
}

void DOFieldSet::ShowSyncing(bool syncing)
{
    m_pTrigger->setEnabled(!syncing);
    if (syncing)
        m_pSyncing->ShowSyncing();
    else
        m_pSyncing->Clear();
}

void DOFieldSet::SlotBtnToggled(bool)
{
    m_pTrigger->setEnabled(false);
    emit SigTrigger(GetIndex());
}

DOTab::DOTab(QWidget* parent) : IOPortTab(parent, "digital_output_alert_current_state_unsupport") {}

IOPortFieldSet* DOTab::NewFieldSet(QWidget* inner, int index)
{
    auto* set = new DOFieldSet(inner, this, index);
    set->SetTitle(TranslateTextKey("digital_output_digital_output") + QStringLiteral(" %1").arg(index + 1));
    connect(set, &DOFieldSet::SigTrigger, this, &DOTab::SlotTrigger);
    return set;
}

void DOTab::InitData(CamInfo* camera)
{
    if (!camera)
        return;
    if (camera->GetDeviceType() == kDoIntercomDevice)
        m_nDoorLock = camera->GetDoorLock();
    SetCamera(camera->GetId(), camera->GetOwnerHbId(), camera->GetCamIdOnRecServer(), camera->GetDONum(),
              camera->HasSetDOCap());
    Enum();
}

void DOTab::Enum()
{
    MarkLoading();
    Json::Value params(Json::objectValue);
    params["camId"] = TargetCamId();
    SendWebApi(kDoApi, QStringLiteral("Enum"), 1, OwnerHbId(), params,
               MakeCustomCallback(this, &DOTab::DOEnumCallBack));
}

void DOTab::DOEnumCallBack(bool success, const Json::Value& data)
{
    DO_LOG(LOG_INFO, success ? "Do enum SUCCESS" : "Do enum FAILED");
    if (!TakeLoadReply(success))
        return;
    const Json::Value list = data.isObject() ? data["list"] : Json::Value();
    bool unreadable = false;
    for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i) {
        const Json::Value entry = list.isArray() && i < int(list.size()) ? list[i] : Json::Value();
        if (entry.isNull())
            continue;
        DOFieldSet* set = FieldSet(i);
        if (!EnableIfReadable(set, entry, "digital output settings", {"keep_setting", "trigger_state", "relay_port"},
                              {"normal_state"}, {"name"}))
            unreadable = true;
        const bool keep = !CanSetNormal() || GetJsonBool(entry, "keep_setting", false);
        const int normal = GetJsonIntInRange(entry, "normal_state", 0);
        const bool trigger = GetJsonBool(entry, "trigger_state", false);
        DO_LOG(LOG_INFO,
               "Do enum callback idx[%d] blKeep[%d] NormalState[%d] CurrentState[%d] blTrigger[%d] setDOCap[%d]", i,
               int(keep), normal, GetJsonIntInRange(entry, "current_state", -1), int(trigger), int(CanSetNormal()));
        QString title = set->GetTitle();
        // Numbered from 1 like every output: the camera editor's intercom page and the door
        // lock name this relay as output i + 1.
        if (GetJsonBool(entry, "relay_port", false))
            title = QStringLiteral("%1 %2").arg(TranslateTextKey("digital_output_relay")).arg(i + 1);
        if (m_nDoorLock > 0 && m_nDoorLock == i + 1)
            title += QStringLiteral(" (%1)").arg(TranslateTextKey("camera_intercom_door_lock"));
        set->SetTitle(title);
        set->Load(keep, normal, QString::fromStdString(GetJsonString(entry, "name", "")));
        set->ShowSyncing(true);
        PollState(i);
        {
            const QSignalBlocker quiet(set->GetTriggerButton());
            set->GetTriggerButton()->setChecked(trigger);
        }
        set->SaveOriginalState();
    }
    ShowLoaded(unreadable);
}

void DOTab::PollState(int index)
{
    DOFieldSet* set = FieldSet(index);
    if (!set)
        return;
    Json::Value params(Json::objectValue);
    params["camId"] = TargetCamId();
    params["idx"] = index;
    params["keep"] = set->GetKeepBox()->isChecked();
    params["setNormalCap"] = CanSetNormal();
    params["normal"] = set->GetNormalCombo()->currentIndex() < 0 ? set->GetSavedNormal() : set->NormalValue();
    params["trigger"] = set->GetTriggerButton()->isChecked();
    params["timeOut"] = kPollTimeoutMs;
    SendWebApi(kDoApi, QStringLiteral("PollState"), 1, OwnerHbId(), params,
               DestructiblePtr(new TqJson::DestructibleJson(Json::Value(index))),
               MakeCustomCallback(this, &DOTab::DOPollStsCallback));
}

void DOTab::DOPollStsCallback(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    const Json::Value index = IndexesOf(custom);
    DOFieldSet* set = FieldSet(IntInRange(index, -1));
    if (!set)
        return;
    if (success) {
        const int state = GetJsonIntInRange(data, "current_state", -1);
        DO_LOG(LOG_INFO, "DO poll state successed");
        set->SetCurrentState(state);
        if (state == kStateUnsupported)
            GetHintLabel()->show();
    }
    set->ShowSyncing(false);
}

void DOTab::SlotTrigger(int Idxs)
{
    SaveMulti({Idxs});
}

void DOTab::Save()
{
    if (!CheckSavable(false))
        return;
    QList<int> indexes;
    for (int i = 0; i < PortCount() && i < AllPorts().size(); ++i)
        if (AllPorts().at(i)->IsDirty()) {
            DO_LOG(LOG_INFO, "Saving do with index = '%d'", i);
            indexes.append(i);
        }
    SaveMulti(indexes);
}

void DOTab::SaveMulti(const QList<int>& indexes)
{
    emit SigSetStatusWidget(STATUS_LOADING, TranslateTextKey("tq_common_common_saving"), MASK_ON, 0);
    Json::Value params(Json::objectValue);
    params["camId"] = CamId();
    params["DOData"] = Json::Value(Json::arrayValue);
    Json::Value sent(Json::arrayValue);
    for (int index : indexes) {
        DOFieldSet* set = FieldSet(index);
        if (!set)
            continue;
        Json::Value item(Json::objectValue);
        item["idx"] = index;
        item["keep_setting"] = set->GetKeepBox()->isChecked();
        item["trigger_state"] = set->GetTriggerButton()->isChecked();
        item["name"] = set->GetNameEdit()->text().toStdString();
        if (CanSetNormal() && !set->GetKeepBox()->isChecked())
            item["normal_state"] = set->NormalValue();
        DO_LOG(LOG_INFO, "Save DO Idx[%d] Keep[%d] Triggered[%d]", index, int(set->GetKeepBox()->isChecked()),
               int(set->GetTriggerButton()->isChecked()));
        params["DOData"].append(item);
        sent.append(index);
    }
    SendWebApi(kDoApi, QStringLiteral("SaveMulti"), 1, 0, params, DestructiblePtr(new TqJson::DestructibleJson(sent)),
               MakeCustomCallback(this, &DOTab::SaveCallBack));
}

void DOTab::SaveCallBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    const Json::Value indexes = IndexesOf(custom);
    if (success) {
        DO_LOG(LOG_INFO, "Save multi success");
        for (const Json::Value& value : indexes) {
            DOFieldSet* set = FieldSet(value.asInt());
            if (!set)
                continue;
            if (set->GetNormalCombo()->currentIndex() >= 0)
                set->SetSavedNormal(set->GetNormalCombo()->currentIndex());
            set->SaveOriginalState();
            set->ShowSyncing(true);
            PollState(set->GetIndex());
        }
        if (IsDirty())
            emit SigSetStatusWidget(STATUS_WARNING, TranslateTextKey("tq_common_press_save_to_apply"), MASK_OFF, 0);
        else
            emit SigSetStatusWidget(STATUS_SUCCESS, TranslateTextKey("tq_common_setting_applied"), MASK_OFF, 5000);
        return;
    }
    DO_LOG(LOG_INFO, "Save multi failed");
    for (const Json::Value& value : indexes) {
        DOFieldSet* set = FieldSet(value.asInt());
        if (!set)
            continue;
        // Only a refused hand trigger changed its button (and left it waiting); a Save-button
        // save leaves the buttons as they are.
        UlvoButton* button = set->GetTriggerButton();
        if (!button->isEnabled()) {
            const QSignalBlocker quiet(button);
            button->setEnabled(true);
            button->toggle();
        }
    }
    SayFailedSave(data);
}

void DOTab::showEvent(QShowEvent* event)
{
    DO_LOG(LOG_DEBUG3, "Enter DOTab show event");
    IOPortTab::showEvent(event);
}
