/*
 * Translates the advanced notification options between the server's JSON and plain values. Reading
 * gives either a complete set or none, so a form never shows half a reply. Writing covers just the
 * five values the form edits; hollexJoinCms and firstOpen are only read.
 */
#include "main/app/Notification/NotifyAdvancedRules.h"

#include "lib/Json/UlvoMemberReader.h"
#include "main/misc/Debug/DebugLogger.h"

std::optional<NotifyAdvancedSettings> ReadNotifyAdvancedSettings(const Json::Value& data)
{
    UlvoMemberReader read(data);
    NotifyAdvancedSettings settings;
    settings.syncHollex = read.Bool("blSyncHollexNotify", false);
    settings.compactMsg = read.Bool("blCompactMsg", false);
    settings.packageName = read.Text("tq_pkg_name", false);
    settings.companyName = read.Text("company_name", false);
    settings.intervalSeconds = read.Int("CompactMsgInterval", 60);
    settings.hollexJoinCms = read.Bool("blHollexJoinCMS", false);
    settings.firstOpen = read.Bool("blFirstOpen", false);
    // One check after all the reads covers every member, so nothing read above may be used before
    // it.
    if (!read.IsReadable()) {
        LogUnreadableReply(DebugLogger::NOTIFICATION, "advanced notification settings", read);
        return std::nullopt;
    }
    // A negative interval is none the form can show.
    if (settings.intervalSeconds < 0) {
        ULVO_LOG(DebugLogger::NOTIFICATION, DebugLogger::LOG_ERROR,
                 "Cannot read the advanced notification settings: CompactMsgInterval %d", settings.intervalSeconds);
        return std::nullopt;
    }
    return settings;
}

Json::Value NotifyAdvancedParams(bool syncHollex, bool compactMsg, const QString& packageName,
                                 const QString& companyName, int intervalMinutes)
{
    Json::Value params(Json::objectValue);
    params["blSyncHollexNotify"] = syncHollex;
    params["blCompactMsg"] = compactMsg;
    params["tq_pkg_name"] = packageName.toStdString();
    params["company_name"] = companyName.toStdString();
    // Undoes the division by 60 made when the form is filled: 300 seconds are shown as 5 minutes
    // and sent as 300 again. The field's upper limit of 10000 minutes gives 600000, well within an
    // int.
    params["CompactMsgInterval"] = intervalMinutes * 60;
    return params;
}
