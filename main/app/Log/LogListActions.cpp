// The log list's clear and download actions: their confirmations, params and replies.
#include "main/app/Log/LogListWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/LogJsonText.h"
#include "main/app/Log/LogListRules.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
QString WithCount(const char* key, int count)
{
    return TranslateTextKey(key).replace(QStringLiteral("{0}"), QString::number(count));
}
} // namespace

bool LogListWidget::IsFilteredView() const
{
    return m_pConditionBar->isVisible() || m_pCategory->IsSecondLevel();
}

void LogListWidget::SlotCheckBeforeClearAll()
{
    const QString text = IsFilteredView()
                             ? WithCount("tq_log_cfm_filtered_log_clear", m_pCategory->GetFirstEntryCount())
                             : TranslateTextKey("tq_log_cfm_all_log_clear");
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LogListWidget::SlotClearAll);
}

void LogListWidget::SlotCheckBeforeClearCateg()
{
    const int count = LogJsonInt(m_pCategory->GetSelectedEntryJson()["count"], 0);
    const QString text =
        WithCount(IsFilteredView() ? "tq_log_cfm_categ_filtered_log_clear" : "tq_log_cfm_categ_log_clear", count);
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, text, MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)->SetConfirmsRisk();
    if (box)
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &LogListWidget::SlotClearCateg);
}

Json::Value LogListWidget::ClearAllParams()
{
    const bool filtered = IsFilteredView();
    return LogClearParams(GetListParams(Json::Value(), m_pPage->GetCurrentPage()), !filtered);
}

void LogListWidget::SlotClearAll()
{
    SendClear(ClearAllParams());
}

void LogListWidget::SlotClearCateg()
{
    SendClear(LogClearParams(m_currentParams, false));
}

void LogListWidget::SendClear(const Json::Value& params)
{
    if (m_clearRequestId > 0)
        AbortReq(m_clearRequestId);
    m_clearRequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("Clear"), 3, 0, params,
                                  MakeCustomCallback(this, &LogListWidget::ClearLogDone));
}

void LogListWidget::ClearLogDone(bool ok, const Json::Value& data)
{
    m_clearRequestId = 0;
    if (ok) {
        m_pCategory->ReloadSelected(false);
        return;
    }
    ULVO_LOG(DebugLogger::LOG, DebugLogger::LOG_ERROR, "Fail to Clear Log. Response: %s",
             MaskedJsonText(data).constData());
}

Json::Value LogListWidget::DownloadAllParams()
{
    if (!IsFilteredView())
        return Json::Value(Json::objectValue);
    return GetListParams(Json::Value(), m_pPage->GetCurrentPage());
}

void LogListWidget::SlotDownloadAll()
{
    StartDownload(DownloadAllParams());
}

void LogListWidget::SlotDownloadCateg()
{
    StartDownload(m_currentParams);
}

void LogListWidget::StartDownload(Json::Value params)
{
    const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
    const int userId = GlobalStore::GetTqInfo() ? GlobalStore::GetTqInfo()->GetInt(QStringLiteral("uid"), 0) : 0;
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_LOG;
    task.FileName = QStringLiteral("tarnlog") + QStringLiteral(".html");
    task.JsonParams = LogDownloadParams(params, settings->LoginLang, userId);
    if (FileDownloadMgr* manager = FileDownloadMgr::Instance())
        manager->InsertTask(task);
}
