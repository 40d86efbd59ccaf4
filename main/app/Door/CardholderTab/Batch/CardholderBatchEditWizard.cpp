#include "main/app/Door/CardholderTab/Batch/CardholderBatchEditWizard.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Door/CardholderTab/Batch/CardholderAttributeSelectPage.h"
#include "main/app/Door/CardholderTab/Batch/CardholderSelectPage.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"

CardholderBatchEditWizard::CardholderBatchEditWizard(const QModelIndex& sourceRow)
{
    for (int role = DoorCardholder::ROLE_ID; role <= DoorCardholder::ROLE_ENABLE_LONG_ACCESS_TIME; ++role)
        m_sourceData.insert(role, sourceRow.data(role));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 700);
    setMaximumSize(16777215, 16777215);
    AddWindowFlags(0x08);
    SetWizardTitle(GetTextByKey(QStringLiteral("axis_access_controller_cardholder_batch_edit")));
    CreatePage(0);
    SetStartId(0);
}

CardholderBatchEditWizard::~CardholderBatchEditWizard()
{
    AbortPending();
}

void CardholderBatchEditWizard::AbortPending()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
}

void CardholderBatchEditWizard::CreatePage(int id)
{
    switch (id) {
    case 0:
        if (!m_pAttributePage) {
            m_pAttributePage = new CardholderAttributeSelectPage(m_sourceData);
            SetPage(0, m_pAttributePage);
        }
        break;
    case 1:
        if (!m_pCardholderPage) {
            m_pCardholderPage = new CardholderSelectPage(m_sourceData);
            SetPage(1, m_pCardholderPage);
        }
        break;
    default:
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Create page with unhandled id = '%d'", id);
        break;
    }
}

CardholderAttributeSelectPage* CardholderBatchEditWizard::GetAttributePage()
{
    CreatePage(0);
    return m_pAttributePage;
}

CardholderSelectPage* CardholderBatchEditWizard::GetCardholderPage()
{
    CreatePage(1);
    return m_pCardholderPage;
}

Json::Value CardholderBatchEditWizard::BuildRequestParams()
{
    Json::Value params(Json::objectValue);
    params["srcCardHolderId"] = m_sourceData.value(DoorCardholder::ROLE_ID).toInt();
    GetAttributePage()->FillRequestParams(params);
    GetCardholderPage()->FillRequestParams(params);
    return params;
}

void CardholderBatchEditWizard::DoFinish()
{
    const Json::Value params = BuildRequestParams();
    // A second Finish replaces the first request; only the newest reply is handled.
    AbortPending();
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Batch edit cardholders %s", MaskedJsonText(params).constData());
    // The window's own server: the cardholders listed are that server's.
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler"), QStringLiteral("BatEditCardHolder"), 1,
                              GetHbIdByWidget(this), params,
                              UlvoNetworkCallbackPtr(new UlvoCustomCallback<CardholderBatchEditWizard>(
                                  this, &CardholderBatchEditWizard::BatchEditBack)));
    MaskWithStatus(STATUS_SAVING);
}

void CardholderBatchEditWizard::BatchEditBack(bool ok, const Json::Value& data, const Json::Value&)
{
    m_nRequestId = 0;
    UnmaskWithClear();
    if (!ok) {
        ShowMsgBox(this, GetErrorMsgFromCode(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    static const Json::Value kNoPid;
    const Json::Value& pid = data.isObject() ? data["pid"] : kNoPid;
    emit SigBatEditProcessStart(IntInRange(pid, 0));
    close();
}
