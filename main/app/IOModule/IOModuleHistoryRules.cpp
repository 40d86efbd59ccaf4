/*
 * Holds the history's rules for data, apart from any window: filling rows from records, the shape
 * and order of the counts, the request parameters and the handling of pushed changes.
 * MakeIOModuleHistoryParams narrows the committed filter by the chosen count entry. A push is then
 * tested against such parameters, and ApplyIOModuleHistoryPush either rewrites the matching rows
 * or reports that this is not enough. The key, "server", "date" or "iomodule_name", names the
 * grouping and has to be the same across these calls.
 */
#include "main/app/IOModule/IOModuleHistoryRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Tools/UlvoServerImageRows.h"

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QStandardItemModel>
#include <QStringList>

namespace {
// Links a row role to the record member it is filled from. A plain value needs just a new line in
// the table; the snapshot is handled apart because it has to be decoded.
struct RoleKey
{
    int role;
    const char* key;
};
const RoleKey kRoleKeys[] = {{IOMH_ROLE_PORT_NAME, "port_name"},
                             {IOMH_ROLE_MODULE_NAME, "iomodule_name"},
                             {IOMH_ROLE_TYPE, "type"},
                             {IOMH_ROLE_ACTIVE_TIME, "active_time"},
                             {IOMH_ROLE_PORT_TYPE, "port_type"},
                             {IOMH_ROLE_TIMESTAMP, "timestamp"},
                             {IOMH_ROLE_ID, "id"},
                             {IOMH_ROLE_HB_ID, "hbId"},
                             {IOMH_ROLE_PAIRED_CAM_HB_ID, "pairedCamHbId"},
                             {IOMH_ROLE_PAIRED_CAM_ID, "pairedCamId"},
                             {IOMH_ROLE_PAIRED_CAM_ID_ON_REC, "pairedCamIdOnRec"}};

Json::Value IntRule()
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "int";
    return rule;
}

// A comma-separated text of the params ("" when absent or not a text) lists the value.
bool ListHolds(const Json::Value& params, const char* key, int value)
{
    // The conditional yields a temporary value, which the const reference keeps alive to the end
    // of the function.
    const Json::Value& text = params.isObject() ? params[key] : Json::Value();
    if (!text.isString() || text.asString().empty())
        return true;
    // Compares whole elements: "1,3" holds 3, but "13" does not, as a plain text search would
    // claim. Elements are not trimmed, so the list must come without spaces.
    return QString::fromStdString(text.asString()).split(QLatin1Char(',')).contains(QString::number(value));
}
} // namespace

void FillIOModuleHistoryItem(QStandardItem* item, const Json::Value& record)
{
    // Roles whose key is missing are set to an invalid value rather than skipped, because pushes
    // refill existing rows and an old value would otherwise stay visible.
    for (const RoleKey& field : kRoleKeys)
        item->setData(record.isObject() && record.isMember(field.key) ? ToQVariant(record[field.key]) : QVariant(),
                      field.role);
    const Json::Value& snapshot = record.isObject() ? record["snapshot_medium"] : Json::Value();
    // Decoded on the pool once the row is in its list (DecodeNotedRowPictures).
    if (snapshot.isString() && !snapshot.asString().empty()) {
        NoteRowServerPicture(item, IOMH_ROLE_SNAPSHOT,
                             QByteArray::fromBase64(QByteArray::fromStdString(snapshot.asString())), QSize(), "JPG");
    } else {
        // Clears the picture of a refilled row too, so that the delegate falls back to the module
        // icon.
        NoteRowServerPicture(item, IOMH_ROLE_SNAPSHOT, QByteArray());
        item->setData(QVariant(), IOMH_ROLE_SNAPSHOT);
    }
}

// Grouped by server, a reply needs just the "server" object of numbers. For the other keys it must
// carry both "date" and "iomodule_name", each with its "-1" entry, as in {"date": {"-1": 5, "D":
// {"-1": 5, "am": 2, "pm": 3}}, "iomodule_name": {"-1": 5, "7": {"-1": 5}}}.
Json::Value IOModuleHistoryCountSchema(const std::string& key)
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["optional"]["total"] = "int";
    if (key == "server") {
        schema["required"]["server"]["type"] = "object";
        schema["required"]["server"]["optional"]["*"] = IntRule();
        return schema;
    }
    Json::Value day(Json::objectValue);
    day["type"] = "object";
    // A day must have all three numbers, so a half without events has to be sent as 0.
    for (const char* half : {"-1", "am", "pm"})
        day["required"][half] = IntRule();
    Json::Value& date = schema["required"]["date"];
    date["type"] = "object";
    date["required"]["-1"] = "int";
    date["optional"]["*"] = day;
    Json::Value module(Json::objectValue);
    module["type"] = "object";
    module["optional"]["*"] = IntRule();
    Json::Value& modules = schema["required"]["iomodule_name"];
    modules["type"] = "object";
    modules["required"]["-1"] = IntRule();
    modules["optional"]["*"] = module;
    return schema;
}

Json::Value IOModuleHistoryDefaultCounts()
{
    // Just the members that the schema for dates and modules requires, plus the total, all at
    // zero.
    Json::Value counts(Json::objectValue);
    counts["date"]["-1"] = 0;
    counts["iomodule_name"]["-1"] = 0;
    counts["total"] = 0;
    return counts;
}

std::function<bool(const std::string&, const std::string&)> IOModuleHistoryEntrySortFunc(const std::string& key)
{
    if (key == "iomodule_name")
        return [](const std::string& a, const std::string& b) {
            // Compared as numbers, so "9" comes before "10", which text order would reverse. Names
            // that are not numbers count as 0, and equal numbers such as "7" and "07" fall back to
            // text order, so different names never count as equal.
            const long long x = QString::fromStdString(a).toLongLong();
            const long long y = QString::fromStdString(b).toLongLong();
            return x != y ? x < y : a < b;
        };
    if (key == "date")
        return std::greater<std::string>();
    // Dates above run in descending text order, which puts "-1" last, since the minus sign sorts
    // before the digits; other keys run ascending.
    return std::less<std::string>();
}

Json::Value MakeIOModuleHistoryParams(const Json::Value& committedFilter, const std::string& key, int page,
                                      const Json::Value& entry)
{
    Json::Value params = committedFilter.isObject() ? committedFilter : Json::Value(Json::objectValue);
    params["blTotalCntOnly"] = key == "server";
    // Pages count from 0: page 0 starts at record 0, page 2 at twice the page size.
    params["start"] = page * kIOModuleHistoryPageSize;
    const bool shaped =
        entry.isObject() && entry["category"].isString() && entry["entry"].isString() && entry["count"].isInt();
    // Without a complete entry, or with "-1", the entry for everything, the committed filter goes
    // out without narrowing.
    if (!shaped || entry["entry"].asString() == "-1")
        return params;
    const std::string category = entry["category"].asString();
    const QString name = QString::fromStdString(entry["entry"].asString());
    if (category == "date") {
        // The entry's range replaces the filter's own from and to instead of being added to them.
        params["from"] = entry["from_start"];
        params["to"] = entry["from_end"];
    } else if (category == "iomodule_name") {
        params["ioModuleIds"] = name.toInt();
    } else if (category == "server") {
        params["hbId"] = name.toInt();
    }
    return params;
}

bool IOModuleHistoryServerMatches(int serverId, const Json::Value& params, const std::string& key)
{
    // The server matters only when grouping by server: with hbId 3 in the parameters, server 3
    // passes and server 4 does not. With the other keys each server passes.
    return key != "server" || serverId == GetJsonIntInRange(params, "hbId", 0);
}

bool IOModuleHistoryPushMatches(const Json::Value& element, const Json::Value& params, const std::string& key)
{
    if (!element.isObject() || !IOModuleHistoryServerMatches(GetJsonIntInRange(element, "HbId", 0), params, key))
        return false;
    const Json::Int64 stamp = NumberInInt64Range(element["timestamp"], 0);
    const int from = GetJsonIntInRange(params, "from", 0);
    const int to = GetJsonIntInRange(params, "to", 0);
    // The start is inclusive and the end exclusive: from 100 to 200 takes stamps 100 to 199. A
    // bound that is absent or 0 is open.
    if (from >= 1 && stamp < from)
        return false;
    // "to" is the filter's own end: an entry after it is not in the list, so a push of one is
    // not either.
    if (to >= 1 && stamp >= to)
        return false;
    // A member missing from the push becomes -1, which passes when the filter sets no list for it
    // but is not in a list such as "1,3".
    if (!ListHolds(params, "ioModuleIds", GetJsonIntInRange(element, "iomodule_id", -1)) ||
        !ListHolds(params, "port", GetJsonIntInRange(element, "port_idx", -1)) ||
        !ListHolds(params, "eventType", GetJsonIntInRange(element, "type", -1)))
        return false;
    const std::string keyword = GetJsonString(params, "keyword", "");
    if (keyword.empty())
        return true;
    // The keyword may stand anywhere in the module or the port name; upper and lower case count as
    // different.
    return GetJsonString(element, "iomodule_name", "").find(keyword) != std::string::npos ||
           GetJsonString(element, "port_name", "").find(keyword) != std::string::npos;
}

bool ApplyIOModuleHistoryPush(QStandardItemModel* model, const Json::Value& pushed, const Json::Value& params,
                              const std::string& key)
{
    if (!pushed.isArray())
        return false;
    // The first element with "refresh" decides alone, and the rest of the push is not looked at.
    for (const Json::Value& element : pushed)
        if (element.isObject() && element.isMember("refresh"))
            return IOModuleHistoryServerMatches(IntInRange(element["refresh"], 0), params, key);
    QList<const Json::Value*> updates;
    for (const Json::Value& element : pushed) {
        if (IOModuleHistoryPushMatches(element, params, key))
            updates << &element;
        // A new entry has no row to rewrite, so the answer is true and the rows stay untouched,
        // including those of updates already collected.
        if (element.isObject() && GetJsonBool(element, "blNew", false))
            return true;
    }
    const int server = GetJsonIntInRange(params, "hbId", 0);
    QMap<int, const Json::Value*> lastById;
    // A later update replaces an earlier one with the same id: if id 5 comes with active_time 0
    // and then 12, the row gets 12. The map holds pointers into pushed, which outlives it.
    for (const Json::Value* element : updates)
        if (GetJsonIntInRange(*element, "hbId", 0) == server)
            lastById.insert(GetJsonIntInRange(*element, "id", -1), element);
    if (lastById.isEmpty())
        return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStandardItem* item = model->item(row);
        const auto found = lastById.constFind(item->data(IOMH_ROLE_ID).toInt());
        // Rows without an update stay as they are, and updates for records not among the rows are
        // ignored.
        if (found != lastById.constEnd())
            FillIOModuleHistoryItem(item, *found.value());
    }
    return false;
}
