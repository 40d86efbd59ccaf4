/*
 * Two pages collect the fields "data" and "hbIds", and finishing the wizard sends both in one
 * "BatSetSetting" request. A page's ValidatePage either publishes its field and answers VALID, or
 * shows a message and answers HANDLED, so the body built at the end relies on both pages having
 * passed. The settings source has to be set before the first page is initialized, because that
 * page fills its form once. m_nRequestId holds the outstanding request: the reply clears it, and a
 * new send or the destructor aborts it.
 */
#include "main/app/Log/LogBatchEditWizard.h"

#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogServerMultiSelectForm.h"
#include "main/app/Log/LogSettingsEditForm.h"

namespace {
void ShowBatchMessage(QObject* parent, const char* key)
{
    UlvoMsgWidget::ShowMsgBox(parent, TranslateTextKey(key), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
} // namespace

LogSettingsEditPage::LogSettingsEditPage()
{
    setContentsMargins(0, 0, 0, 0);
    SetTitle(TranslateTextKey("tq_log_log_settings"));
    m_pForm = new LogSettingsEditForm(this);
    SetPageContent(m_pForm);
}

void LogSettingsEditPage::InitializePage()
{
    // Filling once keeps the choices already made when the user comes back from the server page.
    if (m_blFilled)
        return;
    m_blFilled = true;
    m_pForm->FillLogTypes(&m_source);
}

void LogSettingsEditPage::ValidatePage(int* result)
{
    const Json::Value data = m_pForm->BuildBatchData();
    if (data.empty()) {
        ShowBatchMessage(this, "tq_common_select_one");
        *result = HANDLED;
        return;
    }
    emit SigFieldChanged(QStringLiteral("data"), ToQVariant(data));
    *result = VALID;
}

LogServerMultiSelectPage::LogServerMultiSelectPage()
{
    setContentsMargins(0, 0, 0, 0);
    SetTitle(TranslateTextKey("tq_log_server_list_header"));
    m_pForm = new LogServerMultiSelectForm(this);
    SetPageContent(m_pForm);
}

void LogServerMultiSelectPage::InitializePage()
{
    if (m_blKept) {
        m_blKept = false;
        return;
    }
    m_pForm->FillServerList();
}

void LogServerMultiSelectPage::ValidatePage(int* result)
{
    const QString ids = m_pForm->GetSelectedServerIds();
    if (ids.isEmpty()) {
        ShowBatchMessage(this, "tq_centralized_no_server_selected");
        *result = HANDLED;
        return;
    }
    emit SigFieldChanged(QStringLiteral("hbIds"), ids);
    m_blKept = true;
    *result = VALID;
}

LogBatchEditWizard::LogBatchEditWizard()
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetWizardTitle(TranslateTextKey("tq_log_log_batch_edit"));
    AddWindowFlags(4);
    m_pSettingsPage = new LogSettingsEditPage;
    m_pServerPage = new LogServerMultiSelectPage;
    SetPage(0, m_pSettingsPage);
    SetPage(1, m_pServerPage);
    SetStartId(0);
}

LogBatchEditWizard::~LogBatchEditWizard()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
}

void LogBatchEditWizard::SetSettingsSource(const LogTypeMap& source)
{
    m_pSettingsPage->SetSource(source);
}

Json::Value LogBatchEditWizard::BatchParams() const
{
    Json::Value params(Json::objectValue);
    params["hbIds"] = Field(QStringLiteral("hbIds"), QString()).toString().toStdString();
    // A "data" field that is not an array, such as one never published, becomes an empty array, so
    // the body has both keys in any case.
    Json::Value data = FromQVariant(Field(QStringLiteral("data")));
    params["data"] = data.isArray() ? data : Json::Value(Json::arrayValue);
    return params;
}

void LogBatchEditWizard::DoFinish()
{
    SlotMask(true);
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    // Server 0 receives the request; the servers to change travel inside the body as "hbIds".
    m_nRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("BatSetSetting"), 3, 0,
                              BatchParams(), MakeCustomCallback(this, &LogBatchEditWizard::OnBatSetSettingDone));
}

void LogBatchEditWizard::OnBatSetSettingDone(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    m_nRequestId = 0;
    SlotUnmask();
    if (!ok) {
        // After a failure the wizard stays open and unmasked with its fields intact, so finishing
        // again resends the same choices.
        ShowErrorMsgBox(this, data);
        return;
    }
    SlotClose();
    emit SigFinished();
}
