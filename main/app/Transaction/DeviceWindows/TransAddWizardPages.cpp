#include "main/app/Transaction/DeviceWindows/TransAddWizardPages.h"
#include "main/app/Transaction/DeviceWindows/TransDeviceWindows.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Widget/Paint/UlvoScrollArea.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizard.h"
#include "media/common_lib/src/DestructibleVar.h"

#include <QSizePolicy>
#include <climits>

namespace {
// The Transactions add-on among the server's services.
constexpr int kTransactionsService = 7;
constexpr int kLoadingStatus = 513;
const char* const kAddOnsApi = "ULVO.Tarnwatch.AddOns";

void ShowPageMessage(QWidget* page, const QString& text)
{
    UlvoMsgWidget::ShowMsgBox(page, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

QVariant TransWizardStepPage::FieldValue(const Json::Value& member)
{
    if (member.isBool())
        return member.asBool();
    // A number past the int range stays the JSON value it came as.
    if (member.isInt() && member.asInt64() >= INT_MIN && member.asInt64() <= INT_MAX)
        return int(member.asInt64());
    if (member.isString())
        return QString::fromStdString(member.asString());
    return QVariant::fromValue(member);
}

void TransWizardStepPage::EmitFields(const Json::Value& device)
{
    if (!device.isObject())
        return;
    for (const std::string& name : device.getMemberNames())
        emit SigFieldChanged(QString::fromStdString(name), FieldValue(device[name]));
}

TransServerSelectPage::TransServerSelectPage()
{
    SetTitle(TranslateTextKey("camera_select_server_title"));
    m_pTable = new ServerTable(this, ServerTable::ModeAddDevice);
    SetPageContent(m_pTable);
    connect(m_pTable, &ServerTable::SigBeforeRefresh, this, &TransServerSelectPage::SlotMask);
    connect(m_pTable, &ServerTable::SigRefresh, this, &TransServerSelectPage::SlotRefreshed);
}

void TransServerSelectPage::InitializePage()
{
    m_pTable->Refresh();
    m_blAddOnChecked = false;
}

void TransServerSelectPage::SlotMask()
{
    MaskWithStatus(kLoadingStatus);
}

void TransServerSelectPage::SlotRefreshed(SERVER_TABLE_REFRESH_STATE State)
{
    UnmaskWithClear();
    if (State == SERVER_TABLE_REFRESH_FAILED) {
        ShowPageMessage(this, TranslateTextKey("tq_common_error_system"));
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_DEBUG, "Server table refresh failed");
    }
}

void TransServerSelectPage::ValidatePage(int* result)
{
    const int serverId = m_pTable->GetSelectedServerId();
    if (serverId < 0) {
        ShowPageMessage(this, TranslateTextKey("tq_common_select_server"));
        *result = HANDLED;
        return;
    }
    if (serverId > 0 && !m_blAddOnChecked) {
        MaskWithStatus(kLoadingStatus);
        Json::Value params(Json::objectValue);
        params["service"] = kTransactionsService;
        SendWebApi(kAddOnsApi, QStringLiteral("GetInfo"), 1, serverId, params,
                   DestructiblePtr(new DestructibleVar(serverId)),
                   MakeCustomCallback(this, &TransServerSelectPage::AddOnInfoBack));
        *result = PENDING_STATUS;
        return;
    }
    m_blAddOnChecked = false;
    emit SigFieldChanged(QStringLiteral("hb_id"), serverId);
    *result = VALID;
}

void TransServerSelectPage::ContinueAfterAddOn()
{
    int result = INVALID;
    ValidatePage(&result);
    if (result == VALID && GetWizard())
        GetWizard()->GotoNextPage();
}

void TransServerSelectPage::AddOnInfoBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    UnmaskWithClear();
    if (!ok) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "WebApi error.");
        ShowPageMessage(this, GetErrorMsg(data));
        return;
    }
    m_blAddOnChecked = true;
    if (GetJsonBool(data, "blEnabled", false)) {
        ContinueAfterAddOn();
        return;
    }
    auto* context = dynamic_cast<DestructibleVar*>(custom.data());
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, TranslateTextKey("transactions_transactions_disabled_msg"),
                                                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);
    if (!box)
        return;
    box->SetUserData(context ? context->GetValue() : QVariant(m_pTable->GetSelectedServerId()));
    connect(box, &UlvoMsgWidget::SigYesClicked, this, &TransServerSelectPage::SlotEnableAddOnsTrans);
    connect(box, &UlvoMsgWidget::SigNoClicked, this, &TransServerSelectPage::SlotCancelLoaded);
}

void TransServerSelectPage::SlotCancelLoaded()
{
    m_blAddOnChecked = false;
}

void TransServerSelectPage::SlotEnableAddOnsTrans()
{
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Sender is not UlvoMsgWidget.");
        return;
    }
    MaskWithStatus(kLoadingStatus);
    const int serverId = box->GetUserData().toInt();
    Json::Value params(Json::objectValue);
    params["service"] = kTransactionsService;
    params["serviceName"] = "Transactions";
    params["description"] = "addons:addons_enabled";
    SendWebApi(kAddOnsApi, QStringLiteral("Enable"), 1, serverId, params, DestructiblePtr(),
               MakeCustomCallback(this, &TransServerSelectPage::SlotEnableTransCallBack));
}

void TransServerSelectPage::SlotEnableTransCallBack(bool blApiSuccess, const Json::Value& jsonResp, const Json::Value&,
                                                    DestructiblePtr)
{
    UnmaskWithClear();
    if (blApiSuccess) {
        ContinueAfterAddOn();
        return;
    }
    const QString error = GetErrorMsg(jsonResp);
    ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Fail to enable transaction, errmsg: %s",
             qUtf8Printable(error));
    // Without the add-on the server cannot take the device: the operator has to know why the
    // wizard stays here.
    ShowPageMessage(this, error);
}

DeviceInfoPage::DeviceInfoPage()
{
    UlvoScrollArea* scroll = NewTransWindowScroll(this);
    m_pInfo = new TransWizardInfoPage(scroll);
    scroll->setWidget(m_pInfo);
    SetPageContent(scroll);
    SetTitle(TranslateTextKey("tq_common_device_info"));
}

int DeviceInfoPage::NextId()
{
    return m_pInfo->GetConnector() == POS_CONNECTOR_WEBAPI ? TRANS_PAGE_GENERAL : TRANS_PAGE_DEFINE;
}

void DeviceInfoPage::InitializePage()
{
    m_pInfo->SetServerId(Field(QStringLiteral("hb_id")).toInt());
}

void DeviceInfoPage::ValidatePage(int* result)
{
    if (!m_pInfo->Validate()) {
        *result = INVALID;
        return;
    }
    Json::Value device(Json::objectValue);
    m_pInfo->FillDevice(device);
    EmitFields(device);
    *result = VALID;
}

DefinePage::DefinePage()
{
    UlvoScrollArea* scroll = NewTransWindowScroll(this);
    m_pDefinition = new TransWizardDefinitionPage(scroll);
    scroll->setWidget(m_pDefinition);
    SetPageContent(scroll);
    SetTitle(TranslateTextKey("transactions_data_def"));
}

void DefinePage::InitializePage()
{
    m_pDefinition->LoadFromDevice(QModelIndex());
    m_pDefinition->StartCollecting();
}

void DefinePage::CleanupPage()
{
    m_pDefinition->StopCollecting();
}

void DefinePage::ValidatePage(int* result)
{
    if (!m_pDefinition->ValidateRules()) {
        *result = INVALID;
        return;
    }
    Json::Value device(Json::objectValue);
    m_pDefinition->FillDevice(device);
    EmitFields(device);
    *result = VALID;
}

GeneralPage::GeneralPage()
{
    // The display settings are taller than the wizard leaves at its default size: they scroll,
    // where the page squeezed its title to make them fit.
    UlvoScrollArea* scroll = NewTransWindowScroll(this);
    m_pGeneral = new TransWizardGeneralPage(scroll);
    m_pGeneral->LoadServers(0, 0, TransWizardGeneralPage::kFirstStream);
    scroll->setWidget(m_pGeneral);
    SetPageContent(scroll);
    SetTitle(TranslateTextKey("tq_common_general"));
}

void GeneralPage::ValidatePage(int* result)
{
    // Pairing on with no camera to pair would save the device paired with camera 0.
    if (!m_pGeneral->IsCameraLegal()) {
        *result = INVALID;
        return;
    }
    Json::Value device(Json::objectValue);
    m_pGeneral->FillDevice(device);
    EmitFields(device);
    *result = VALID;
}

void GeneralPage::SlotUpdateHbToLoadCam(QString strField, QVariant Value)
{
    if (strField == QLatin1String("hb_id"))
        m_pGeneral->LoadServers(Value.toInt(), 0, TransWizardGeneralPage::kFirstStream);
}
