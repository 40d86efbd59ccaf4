#include "main/desktop/Download/DownloadHistory.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"

#include <exception>

namespace {

// The record's status through the lenient int conversion, 0 when it has none.
int RecordStatus(const Json::Value& record)
{
    if (!record.isMember("Status"))
        return 0;
    const Json::Value& status = record["Status"];
    if (!status.isNumeric())
        return 0;
    try {
        return status.asInt();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

QString RepairedDownloadHistory(const QString& history)
{
    if (history.trimmed().isEmpty())
        return QString();
    Json::Value root;
    if (Parse(history.toStdString(), root, false) != 0 || !root.isObject() || !root.isMember("record_list") ||
        !root["record_list"].isArray()) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN, "Download history unreadable, kept as stored");
        return QString();
    }
    bool changed = false;
    Json::Value& records = root["record_list"];
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        Json::Value& record = records[i];
        if (!record.isObject())
            continue;
        const int status = RecordStatus(record);
        if (status == DOWNLOAD_RECORD_FINISHED || status == DOWNLOAD_RECORD_FAILED ||
            status == DOWNLOAD_RECORD_CANCELED)
            continue;
        record["Status"] = DOWNLOAD_RECORD_CANCELED;
        changed = true;
    }
    return changed ? QString::fromStdString(JsonToString(root, true)) : QString();
}

void MarkUnfinishedRecordsCanceled()
{
    ClientSettings settings;
    const QString repaired = RepairedDownloadHistory(settings.DownloadHistory);
    if (repaired.isEmpty())
        return;
    settings.DownloadHistory = repaired;
    SaveClientSettings(settings);
}
