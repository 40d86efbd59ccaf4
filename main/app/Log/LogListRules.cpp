#include "main/app/Log/LogListRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategoryData.h"
#include "lib/Utils/DisplayText.h"

#include <QTextDocument>
#include <algorithm>
#include <limits>

const char* const kLogRecordMembers[] = {"id", "type", "hbId", "desc", "detail_id", "time", "update_time", "user_name"};
const int kLogRecordMemberCount = int(sizeof(kLogRecordMembers) / sizeof(kLogRecordMembers[0]));

int LogJsonInt(const Json::Value& value, int fallback)
{
    if (!value.isInt())
        return fallback;
    const Json::Int64 number = value.asInt64();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() ? int(number)
                                                                                                  : fallback;
}

namespace {
const QString kLinkOpen = QStringLiteral("{^%}");
const QString kLinkClose = QStringLiteral("{%^}");

int EntryInt(const Json::Value& entry, const char* name)
{
    // A number beyond int reads as 0, like a member of the wrong type.
    const Json::Value& value = entry[name];
    if (value.isInt())
        return LogJsonInt(value, 0);
    if (value.isString()) {
        bool ok = false;
        const int number = QString::fromStdString(value.asString()).toInt(&ok);
        return ok ? number : 0;
    }
    if (value.isDouble()) {
        const double number = value.asDouble();
        return number > -2147483648.0 && number < 2147483647.0 ? int(number) : 0;
    }
    return 0;
}

int RecordInt(const Json::Value& record, const char* name)
{
    return LogJsonInt(record[name], 0);
}

bool IsEntryShape(const Json::Value& entry)
{
    return entry.isObject() && entry["category"].isString() && entry["entry"].isString() && entry["count"].isInt() &&
           LogJsonInt(entry["count"], -1) == entry["count"].asInt64();
}

Json::Value IntMapRule()
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["-1"] = "int";
    rule["optional"]["*"] = "int";
    return rule;
}
} // namespace

Json::Value LogListDefaultParams()
{
    Json::Value params(Json::objectValue);
    params["start"] = 0;
    params["limit"] = kLogPageSize;
    params["level"] = "";
    params["filterDev"] = "false";
    params["cameraIds"] = "";
    params["ioModuleIds"] = "";
    params["from"] = 0;
    params["to"] = 0;
    params["keyword"] = "";
    params["keywordHbId"] = "";
    params["time2String"] = "no";
    params["hbId"] = 0;
    params["srcType"] = 0;
    return params;
}

Json::Value LogCountSchema()
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    Json::Value& optional = schema["optional"];
    optional["server"] = IntMapRule();
    optional["log_type"] = IntMapRule();
    Json::Value day(Json::objectValue);
    day["type"] = "object";
    for (const char* half : {"-1", "am", "pm"})
        day["required"][half] = "int";
    Json::Value& date = optional["date"];
    date["type"] = "object";
    date["required"]["-1"] = "int";
    date["optional"]["*"] = day;
    optional["total"] = "int";
    return schema;
}

Json::Value LogDefaultCounts()
{
    Json::Value counts(Json::objectValue);
    counts["date"]["-1"] = 0;
    counts["log_type"]["-1"] = 0;
    counts["total"] = 0;
    return counts;
}

Json::Value LogUpdateSchema()
{
    return MakeUpdateSchema("log", LogCountSchema());
}

std::function<bool(const std::string&, const std::string&)> LogEntrySortFunc(const std::string& key)
{
    if (key == "log_type") {
        return [](const std::string& a, const std::string& b) {
            auto rank = [](const std::string& entry) { return entry == "1" ? 0 : entry == "2" ? 1 : 2; };
            const int ra = rank(a), rb = rank(b);
            return ra != rb ? ra < rb : a < b;
        };
    }
    if (key == "server")
        return std::less<std::string>();
    return std::greater<std::string>();
}

Json::Value LogEntryParams(const Json::Value& entry)
{
    Json::Value params(Json::objectValue);
    if (!IsEntryShape(entry))
        return params;
    const std::string category = entry["category"].asString();
    const std::string name = entry["entry"].asString();
    if (name == "-1")
        return params;
    if (category == "date") {
        params["from"] = entry["from_start"];
        params["to"] = EntryInt(entry, "from_end");
    } else if (category == "log_type") {
        params["level"] = QString::fromStdString(name).toInt();
    }
    return params;
}

Json::Value LogListParams(const Json::Value& filterParams, const Json::Value& entry, int page)
{
    Json::Value params = filterParams.isObject() ? filterParams : Json::Value(Json::objectValue);
    params["start"] = page * kLogPageSize;
    params = MergeJson(params, LogEntryParams(entry), true);
    if (entry.isObject() && entry["category"].isString() && entry["category"].asString() == "server")
        params["hbId"] = EntryInt(entry, "id");
    return params;
}

bool IsLogRecordInEntry(const Json::Value& record, const Json::Value& entry, const QString& key)
{
    if (!entry.isObject() || !record.isObject())
        return false;
    if (entry["entry"].isString() && entry["entry"].asString() == "-1")
        return true;
    if (key == QLatin1String("date")) {
        const int time = RecordInt(record, "time");
        return EntryInt(entry, "from_start") <= time && time < EntryInt(entry, "from_end");
    }
    if (key == QLatin1String("log_type"))
        return RecordInt(record, "type") == EntryInt(entry, "id");
    if (key == QLatin1String("server"))
        return RecordInt(record, "hbId") == EntryInt(entry, "id");
    return false;
}

bool ApplyLogUpdate(const Json::Value& reply, const Json::Value& entry, const QString& key, QMap<int, int>& stamps)
{
    const QMap<int, int> before = stamps;
    bool reload = false;
    const Json::Value& records = reply["log"];
    if (records.isArray()) {
        for (const Json::Value& record : records) {
            if (!record.isObject())
                continue;
            const int hbId = RecordInt(record, "hbId");
            const int updated = RecordInt(record, "update_time");
            if (before.value(hbId, 0) < updated && IsLogRecordInEntry(record, entry, key))
                reload = true;
            stamps[hbId] = qMax(stamps.value(hbId, 0), updated);
        }
    }
    const Json::Value& deleted = reply["auInfo"]["deleteByRecordId"]["data"];
    return reload || (deleted.isArray() && !deleted.empty());
}

Json::Value LogClearParams(const Json::Value& listParams, bool clearAll)
{
    Json::Value params = listParams.isObject() ? listParams : Json::Value(Json::objectValue);
    params["blClearAll"] = clearAll;
    return params;
}

Json::Value LogDownloadParams(const Json::Value& params, const QString& lang, int userId)
{
    Json::Value result = params.isObject() ? params : Json::Value(Json::objectValue);
    result["lang"] = lang.toStdString();
    result["userId"] = userId;
    return result;
}

LogDescription SplitLogDescription(const QString& text)
{
    LogDescription description;
    // The segment closes at the first closing marker after the opening one; a closing
    // marker before it opens nothing, so such a text is drawn whole rather than twice.
    const int open = text.indexOf(kLinkOpen);
    const int close = open < 0 ? -1 : text.indexOf(kLinkClose, open + kLinkOpen.size());
    if (close < 0) {
        description.before = text;
        return description;
    }
    description.hasSegment = true;
    description.before = text.left(open);
    description.segment = text.mid(open, close + kLinkClose.size() - open);
    description.after = text.mid(close + kLinkClose.size());
    description.segment = StripLogMarkers(description.segment);
    bool isNumber = false;
    const qlonglong number = description.segment.toLongLong(&isNumber);
    description.link = !(isNumber && number >= 1000);
    return description;
}

QString StripLogMarkers(const QString& text)
{
    QString stripped = text;
    stripped.remove(kLinkOpen);
    stripped.remove(kLinkClose);
    return stripped;
}

namespace {
QString ShownText(const Json::Value& record, const char* key, int maxChars, const char* what)
{
    const Json::Value& value = record[key];
    return value.isString() ? CutDisplayText(value.asString(), maxChars, what) : QString();
}
} // namespace

QString LogRecordDescription(const Json::Value& record)
{
    return ShownText(record, "desc", kDisplayDescriptionChars, "log description");
}

QString LogRecordUserName(const Json::Value& record)
{
    return ShownText(record, "user_name", kDisplayNameChars, "log user name");
}

QString LogPlainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</span>");
}
