#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QString>
#include <functional>
#include <string>

// The rules of the log list, as plain functions over JSON values: the list call's default
// params, the count and poll reply rules, what a category entry adds to a page load,
// whether a polled record belongs to the shown group, and the clear and download params.
// They take values and return values, so that tests and fuzz targets read what the window
// reads.

constexpr int kLogPageSize = 50;

// An int member as the server sent it; a number beyond int, or any other kind, is fallback.
int LogJsonInt(const Json::Value& value, int fallback);

// The members of a log record the list store keeps (all optional, any type).
extern const char* const kLogRecordMembers[];
extern const int kLogRecordMemberCount;

Json::Value LogListDefaultParams();
// The rule a "CountByCategory" reply (and the counts of a poll) must satisfy.
Json::Value LogCountSchema();
// The counts shown before the first reply: "date" and "log_type" with "-1" 0, "total" 0.
Json::Value LogDefaultCounts();
// The rule of a poll reply.
Json::Value LogUpdateSchema();
// "log_type" entries "1", "2", then any other; "server" ascending; "date" descending.
std::function<bool(const std::string&, const std::string&)> LogEntrySortFunc(const std::string& key);

// What a selected category entry adds to the list params ("from"/"to" of a day, "level"
// of a level group); nothing for "-1", for a malformed entry or for another key.
Json::Value LogEntryParams(const Json::Value& entry);
// The list params of a page: the committed filter params, "start", the entry's params
// merged over them, and a server group's "hbId".
Json::Value LogListParams(const Json::Value& filterParams, const Json::Value& entry, int page);

// Whether a record belongs to the selected entry of the category key.
bool IsLogRecordInEntry(const Json::Value& record, const Json::Value& entry, const QString& key);

// Reads a poll reply's records: every record's "update_time" raises the stamp of its
// server; the result is whether the shown page must be reloaded (a record newer than the
// stamp seen before the reply that belongs to the selected entry, or any deleted id).
bool ApplyLogUpdate(const Json::Value& reply, const Json::Value& entry, const QString& key, QMap<int, int>& stamps);

// Params of "Clear": the given list params with "blClearAll".
Json::Value LogClearParams(const Json::Value& listParams, bool clearAll);
// Params of "Download": the given params with the UI language and the user's id.
Json::Value LogDownloadParams(const Json::Value& params, const QString& lang, int userId);

// What a row shows of a record's "desc" (a text, else empty) and "user_name": cut to what a
// row and its tool tip can show. A log record is never sent back.
QString LogRecordDescription(const Json::Value& record);
QString LogRecordUserName(const Json::Value& record);

// A description split at its one link segment, the first "{^%}" .. "{%^}" pair.
struct LogDescription
{
    bool hasSegment = false;
    QString before;
    QString segment; // without its markers
    QString after;
    bool link = false; // the segment is no whole number of 1000 or more
};
LogDescription SplitLogDescription(const QString& text);
// The description without any marker, as the tool tip shows it.
QString StripLogMarkers(const QString& text);
// A server's text as a tool tip that shows it as it is: a text Qt would take for rich text
// is escaped inside a rich-text wrapper, any other stays plain.
QString LogPlainToolTip(const QString& text);
