#include "main/app/Door/CardholderTab/DoorCardholderWizard.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditDoor.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditOneTime.h"
#include "main/app/Door/AccessRule/DoorAccessRuleEditRecurrence.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditInfo.h"
#include "main/app/Door/CardholderTab/DoorCardholderEditRule.h"
#include "main/app/Door/CardholderTab/DoorCardholderWizardPages.h"
#include "main/app/Door/DoorRecords.h"

namespace {
int WizardTextId(const char* key)
{
    return GetTextIdByKey(QLatin1String(key));
}

template <typename T>
T* PageWidget(DoorCardholderWizardPage* page)
{
    return static_cast<T*>(page->GetContent()->GetWidget());
}
} // namespace

DoorCardholderWizard::DoorCardholderWizard()
{
    setFixedSize(750, 500);
    SetWizardTitle(GetTextByKey(QStringLiteral("axis_access_controller_add_cardholder")));
    SetStartId(0);
}

void DoorCardholderWizard::CreatePage(int id)
{
    if (!m_store) {
        m_store = DoorCardholder::CreateStore(GetHbIdByWidget(this), 0);
        m_store->Load(Json::Value(Json::objectValue));
    }
    const int ruleTitle = WizardTextId("axis_access_controller_access_rule");
    switch (id) {
    case 0: {
        DoorCardholderWizardPage* page =
            CreateCardholderPage<DoorCardholderEditInfo>(1, WizardTextId("tq_common_device_info"));
        m_pInfo = PageWidget<DoorCardholderEditInfo>(page);
        m_pInfo->SetStore(m_store);
        SetPage(0, page);
        break;
    }
    case 1: {
        DoorCardholderWizardPage* page =
            CreateCardholderPage<DoorCardholderEditCredential>(2, WizardTextId("tq_common_credential"));
        m_pCredential = PageWidget<DoorCardholderEditCredential>(page);
        m_pCredential->SetStore(m_store);
        SetPage(1, page);
        break;
    }
    case 2:
        SetPage(2, new SwitchAccessRulePage);
        break;
    case 3:
        SetPage(3, CreateCardholderPage<DoorCardholderEditRule>(-1, ruleTitle));
        break;
    case 4:
        SetPage(4, CreateAccessRulePage<DoorAccessRuleEditInfo>(5, WizardTextId("tq_common_device_info")));
        break;
    case 5:
        SetPage(5, CreateAccessRulePage<DoorAccessRuleEditDoor>(6, WizardTextId("axis_access_controller_door")));
        break;
    case 6:
        SetPage(6, CreateAccessRulePage<DoorAccessRuleEditRecurrence>(
                       7, WizardTextId("axis_access_controller_recurrence")));
        break;
    case 7:
        SetPage(7,
                CreateAccessRulePage<DoorAccessRuleEditOneTime>(-1, WizardTextId("axis_access_controller_one_time")));
        break;
    default:
        break;
    }
}

QString DoorCardholderWizard::BuildArrayJson() const
{
    QVariantMap cardholder = Field(QLatin1String(DoorCardholderWizardPage::kField)).toMap();
    if (Field(QStringLiteral("UseExistingRule")).toBool()) {
        cardholder.insert(QStringLiteral("acsrule_obj"), QVariantMap());
    } else {
        cardholder.insert(QStringLiteral("acsrule_ids"), QVariantList{0});
        cardholder.insert(QStringLiteral("acsrule_obj"), Field(QStringLiteral("AccessRule")).toMap());
    }
    return QString::fromStdString(JsonToString(FromQVariant(QVariantList{cardholder}), true));
}

void DoorCardholderWizard::DoFinish()
{
    Json::Value params(Json::objectValue);
    params["arrayJson"] = BuildArrayJson().toStdString();
    SlotMask(true);
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("AddCardHolder"), 1,
               GetHbIdByWidget(this), params,
               UlvoNetworkCallbackPtr(
                   new UlvoCustomCallback<DoorCardholderWizard>(this, &DoorCardholderWizard::AddCardHolderBack)));
}

void DoorCardholderWizard::AddCardHolderBack(bool ok, const Json::Value& reply)
{
    if (ok) {
        emit SigFinished();
        close();
        return;
    }
    const Json::Value& error = reply.isObject() ? reply["error"] : Json::Value();
    const int code = GetJsonIntInRange(error, "code", 0);
    if (code == 415) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("axis_access_controller_conn_err_msg")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    } else if (code == 519) {
        UlvoMsgWidget::ShowMsgBox(this, GetTextByKey(QStringLiteral("axis_access_controller_duplicate_card_info")),
                                  MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        if (m_store)
            m_store->Load(Json::Value(Json::objectValue));
        if (m_pInfo)
            m_pInfo->Validate();
        if (m_pCredential)
            m_pCredential->Validate();
        emit SigRefresh();
    } else {
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(reply), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    }
    ClearStatusAfter(0);
    SlotUnmask();
}
