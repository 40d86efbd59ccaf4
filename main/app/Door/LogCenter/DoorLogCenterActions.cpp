// The log center tab's requests: the filter params of an entry, the category rules, the
// acknowledge, clear and download actions, and the poll's decisions.
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/LogCenter/DoorLogFilter.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "main/desktop/Download/FileDownloadMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QStandardItemModel>

#include <cctype>

namespace {
const char* const kActDoorApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const char* const kActDownloadName = "AccessControlLog.html";
constexpr int kActConnectFailedCode = 415;
constexpr int kActConnectFailedTextId = 378;
constexpr int kActFailedTextId = 3499;
const Json::Value kActNull;

// An entry key ("-1", "2", "17") read as a decimal number; 0 when it does not begin with one.
int LogEntryNumber(const Json::Value& entry)
{
    const std::string text = GetJsonString(entry, "entry", "");
    size_t end = text.size() > 0 && text[0] == '-' ? 1 : 0;
    while (end < text.size() && end < 10 && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return QString::fromStdString(text.substr(0, end)).toInt();
}

// A member the server sent as an integer that fits; the default for anything else (never
// throws, whatever the reply holds).
int LogIntMember(const Json::Value& object, const char* key, int defaultValue)
{
    if (object.type() != Json::objectValue)
        return defaultValue;
    const Json::Value& value = object[key];
    return value.isIntegral() ? NumberInIntRange(value, defaultValue) : defaultValue;
}

Json::Int64 LogInt64Member(const Json::Value& object, const char* key)
{
    if (object.type() != Json::objectValue)
        return 0;
    const Json::Value& value = object[key];
    return value.isIntegral() ? NumberInInt64Range(value, 0) : 0;
}

Json::Value LogCountRule(const QList<QString>& keys)
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    for (const QString& key : keys)
        rule["required"][key.toStdString()]["type"] = "object";
    return rule;
}

// An entry is identified by its panel's key, not by its count, which a poll changes.
bool SameLogEntry(const Json::Value& a, const Json::Value& b)
{
    return GetJsonString(a, "category", "") == GetJsonString(b, "category", "") &&
           GetJsonString(a, "id", "") == GetJsonString(b, "id", "");
}
} // namespace

Json::Value DoorLogCenterTab::MakeFilterParam(const Json::Value& selectedEntry)
{
    Json::Value params;
    m_pFilter->GetFilterParams(params);
    if (selectedEntry.type() != Json::objectValue)
        return params;
    if (m_lastEntry.type() != Json::objectValue || !SameLogEntry(selectedEntry, m_lastEntry)) {
        ScrollToTop();
        m_pPage->SetCurrentPage(0);
        m_lastEntry = selectedEntry;
    }
    params["start"] = m_pPage->GetCurrentPage() * kPageSize;
    const int number = LogEntryNumber(selectedEntry);
    switch (m_nViewMode) {
    case VIEW_STATUS:
        if (number > 0)
            params["filterType"] = number;
        break;
    case VIEW_CONTROLLER:
        if (number > 0)
            params["filterSource"] = number;
        break;
    default: {
        const Json::Int64 dayStart = LogInt64Member(selectedEntry, "from_start");
        const Json::Int64 dayEnd = LogInt64Member(selectedEntry, "from_end");
        const bool from = GetJsonBool(params, "blTimeFrom", false);
        params["filterTimeFrom"] = from ? qMax(LogInt64Member(params, "filterTimeFrom"), dayStart) : dayStart;
        if (!GetJsonBool(params, "blTimeTo", false))
            params["filterTimeTo"] = dayEnd;
        else if (dayEnd > 0)
            params["filterTimeTo"] = qMin(LogInt64Member(params, "filterTimeTo"), dayEnd);
        break;
    }
    }
    return params;
}

Json::Value DoorLogCenterTab::GetCategorySchema()
{
    return LogCountRule(m_categoryKeys.isEmpty() ? QList<QString>{QStringLiteral("date"), QStringLiteral("log_level"),
                                                                  QStringLiteral("ctrler_id")}
                                                 : m_categoryKeys.values());
}

Json::Value DoorLogCenterTab::GetDefaultFilter()
{
    Json::Value counts(Json::objectValue);
    for (const char* key : {"date", "log_level", "ctrler_id"})
        counts[key]["-1"] = 0;
    return counts;
}

std::function<bool(const std::string&, const std::string&)> DoorLogCenterTab::GetEntrySortFunc()
{
    if (m_nViewMode == VIEW_DATE)
        return std::greater<std::string>();
    return [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).toLongLong() < QString::fromStdString(b).toLongLong();
    };
}

// ---- actions ----

Json::Value DoorLogCenterTab::MakeItemSetParam(int ItemSet)
{
    const bool category = ItemSet == ITEMSET_CATEGORY || ItemSet == ITEMSET_FILTERED_CATEGORY;
    Json::Value params = MakeFilterParam(category ? m_pCategory->GetSelectedEntryJson() : Json::Value());
    if (params.type() == Json::objectValue)
        params.removeMember("start");
    else
        params = Json::Value(Json::objectValue);
    return params;
}

QString DoorLogCenterTab::ClearQuestion(int ItemSet) const
{
    static const int kTexts[] = {3836, 3835, 3834, 3837};
    const bool category = ItemSet == ITEMSET_CATEGORY || ItemSet == ITEMSET_FILTERED_CATEGORY;
    const int count =
        category ? LogIntMember(m_pCategory->GetSelectedEntryJson(), "count", 0) : m_pCategory->GetFirstEntryCount();
    const int textId = ItemSet >= 0 && ItemSet <= ITEMSET_FILTERED ? kTexts[ItemSet] : kTexts[ITEMSET_ALL];
    return GetText(textId).replace(QStringLiteral("{0}"), QString::number(count));
}

void DoorLogCenterTab::SlotAck(int ItemSet)
{
    Json::Value params = MakeItemSetParam(ItemSet);
    params["limit"] = 0;
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Acknowledge door log alarms of item set %d", ItemSet);
    SendLogAction(QStringLiteral("AckAlarm"), params);
}

void DoorLogCenterTab::SlotClear(int ItemSet)
{
    // What is cleared is what the question counted: the params are taken now, so a poll or a
    // page change while the box is open cannot change them.
    const Json::Value params = MakeItemSetParam(ItemSet);
    UlvoMsgWidget* box =
        UlvoMsgWidget::ShowMsgBox(this, ClearQuestion(ItemSet), MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true)
            ->SetConfirmsRisk();
    m_pLastMessage = box;
    if (!box)
        return;
    connect(box, &UlvoMsgWidget::SigYesClicked, this, [this, params, ItemSet] {
        ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Clear door log of item set %d", ItemSet);
        SendLogAction(QStringLiteral("ClearLog"), params);
    });
}

DownloadTaskInfo DoorLogCenterTab::MakeDownloadTask(int ItemSet)
{
    Json::Value params = MakeItemSetParam(ItemSet);
    params["limit"] = 0;
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_DOOR_LOG;
    task.FileName = QLatin1String(kActDownloadName);
    task.JsonParams = params;
    task.HbId = GetServerId();
    return task;
}

void DoorLogCenterTab::SlotDownload(int ItemSet)
{
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_INFO, "Download door log of item set %d", ItemSet);
    if (FileDownloadMgr* manager = FileDownloadMgr::Instance())
        manager->InsertTask(MakeDownloadTask(ItemSet));
}

void DoorLogCenterTab::SendLogAction(const QString& method, const Json::Value& params)
{
    emit SigMask();
    SendWebApi(QLatin1String(kActDoorApi), method, 1, GetServerId(), params,
               MakeCustomCallback(this, &DoorLogCenterTab::OnActionDone));
}

void DoorLogCenterTab::OnActionDone(bool ok, const Json::Value& data)
{
    if (ok) {
        SlotRefresh();
        return;
    }
    const Json::Value& error = data.isObject() ? data["error"] : kActNull;
    const int code = LogIntMember(error, "code", 0);
    ULVO_LOG(DebugLogger::DOOR, DebugLogger::LOG_ERROR, "Door log action failed with code %d", code);
    m_pLastMessage = UlvoMsgWidget::ShowMsgBox(
        this, GetText(code == kActConnectFailedCode ? kActConnectFailedTextId : kActFailedTextId), MSG_ICON_NONE,
        MSG_BUTTONS_OK, true);
    emit SigUnmask();
}

void DoorLogCenterTab::SlotChangeFilter()
{
    if (m_pFilter->IsFilterSet()) {
        m_pFilter->Commit();
        emit SigFiltering(true);
    } else {
        emit SigFiltering(false);
    }
    ScrollToTop();
    m_pPage->SetCurrentPage(0);
    SlotRefresh();
}

void DoorLogCenterTab::SlotClearCondition()
{
    m_pConditionBar->hide();
    m_pConditionBar->Clear();
    m_pFilter->ResetToDefault();
    m_pFilter->Commit();
    emit SigFiltering(false);
    SlotRefresh();
}

// ---- polling ----

Json::Value DoorLogCenterTab::GetUpdateSchema()
{
    return DoorPollReplyRule(GetCategorySchema());
}

bool DoorLogCenterTab::IsRecordInCategory(const Json::Value& record, const Json::Value& entry) const
{
    if (GetJsonString(entry, "entry", "-1") == "-1")
        return true;
    switch (m_nViewMode) {
    case VIEW_STATUS:
        return LogIntMember(record, "log_level", 0) == LogEntryNumber(entry);
    case VIEW_CONTROLLER:
        return LogIntMember(record, "ctrler_id", 0) == LogEntryNumber(entry);
    default: {
        const Json::Int64 time = LogInt64Member(record, "tmstmp");
        return LogInt64Member(entry, "from_start") <= time && time < LogInt64Member(entry, "from_end");
    }
    }
}

void DoorLogCenterTab::SetRecordTimestamp(int key, int time)
{
    if (!m_timestamps.contains(key) || m_timestamps.value(key) < time)
        m_timestamps.insert(key, time);
}

void DoorLogCenterTab::UpdateRecord(const Json::Value& reply)
{
    const Json::Value entry = m_pCategory->GetSelectedEntryJson();
    const Json::Value& records = reply.isObject() ? reply["data"] : kActNull;
    bool refresh = false;
    if (records.isArray()) {
        for (const Json::Value& record : records) {
            const int id = LogIntMember(record, "id", -1);
            const int newest = m_timestamps.value(0, 0);
            const int time = LogIntMember(record, "update_time", 0);
            const bool inCategory = IsRecordInCategory(record, entry);
            const bool shown = m_idRows.contains(id);
            const bool stale = shown && !inCategory;
            const bool fresh = newest < time && inCategory;
            if (shown)
                m_pModel->setItem(m_idRows.value(id), DoorLog::CreateItem(record));
            SetRecordTimestamp(0, time);
            if (stale || fresh) {
                refresh = true;
                break;
            }
        }
    }
    const Json::Value& auInfo = reply.isObject() ? reply["auInfo"] : kActNull;
    const Json::Value& deleted =
        auInfo.isObject() && auInfo["deleteByRecordId"].isObject() ? auInfo["deleteByRecordId"]["data"] : kActNull;
    if (deleted.isArray() && !deleted.empty()) {
        m_timestamps.clear();
        SilentRefresh();
    } else if (refresh) {
        SilentRefresh();
    }
}

void DoorLogCenterTab::SilentRefresh()
{
    m_pListView->SetSelectionKeyRole(DoorLog::ROLE_ID);
    m_pListView->SaveSelection();
    m_pCategory->ReloadSelected(true);
}
