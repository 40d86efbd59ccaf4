/*
 * Turns a category entry plus the filter's parameters into a list request, describes the count
 * reply expected per level, and judges whether pushed records concern the shown list.
 * MakeTransFilterParam writes "hbId", "filterStatus", the time bounds and "filterIds", and
 * IsTransactionRelevant reads those members back, so a change to their names or form must be made
 * in both. No state is kept between calls: the level key or the server flag comes in as an
 * argument. The selection functions build the same kind of parameters from list rows, one set per
 * server.
 */
#include "main/app/Transaction/History/TransHistoryRules.h"

#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/TransRecord.h"

#include <QList>
#include <QModelIndex>
#include <algorithm>
#include <cstdlib>

namespace {
// The push's end bound is a day short of 86400 s: records up to 86000 s after "filterTimeTo"
// still count, as the server's own day rounding does.
const Json::Int64 kPushToSlack = 86000;

// Accepts the text only if strtol consumes it to the end, so "12" gives 12 while "12-3" fails. On
// failure the target is left untouched, and callers rely on this to keep the default they put
// there.
bool ToInt(const std::string& text, int* value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0')
        return false;
    *value = int(number);
    return true;
}

// A missing or non-integer member reads as 0, which the relevance test treats as "no time bound".
Json::Int64 Int64Of(const Json::Value& object, const char* key)
{
    if (!object.isObject() || !object.isMember(key) || !object[key].isIntegral() || object[key].isBool())
        return 0;
    // An unsigned number beyond the signed 64 bits reads as none, like any unreadable one.
    return NumberInInt64Range(object[key], 0);
}

// Wraps a level's own rule: the reply must carry the level's key, while "total" may be absent.
Json::Value Rule(const char* key, const Json::Value& inner)
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    schema["required"][key] = inner;
    schema["optional"]["total"] = "int";
    return schema;
}
} // namespace

Json::Value MakeTransFilterParam(const Json::Value& committed, const std::string& levelKey, const Json::Value& entry,
                                 int page)
{
    // A filter that is not a JSON object counts as empty, so members can be set below without a
    // type check.
    Json::Value params = committed.isObject() ? committed : Json::Value(Json::objectValue);
    Json::Value extras(Json::objectValue);
    const std::string name = GetJsonString(entry, "entry", "-1");
    // The server level writes straight into the parameters, so the entry's server replaces one
    // from the filter. An id that does not parse leaves -1. At the other levels the entry "-1"
    // adds no restriction.
    if (levelKey == "server") {
        int hbId = -1;
        ToInt(GetJsonString(entry, "id", "-1"), &hbId);
        params["hbId"] = hbId;
        params["blTotalCntOnly"] = true;
    } else if (levelKey == "date" && name != "-1") {
        // With a day of 86400 to 172799 and a filter starting at 100000, the request asks for
        // 100000 to 172799.
        Json::Int64 from = Int64Of(entry, "from_start");
        Json::Int64 to = Int64Of(entry, "from_end");
        if (params.isMember("filterTimeFrom"))
            from = std::max(from, Int64Of(params, "filterTimeFrom"));
        if (params.isMember("filterTimeTo"))
            to = std::min(to, Int64Of(params, "filterTimeTo"));
        extras["filterTimeFrom"] = from;
        extras["filterTimeTo"] = to;
        // The day intersected with the filter's range replaces the filter's own bounds.
        params["filterTimeFrom"] = from;
        params["filterTimeTo"] = to;
    } else if (levelKey == "trans_status" && name != "-1") {
        int status = 0;
        if (ToInt(name, &status))
            extras["filterStatus"] = status;
    } else if (levelKey == "pos_device" && name != "-1") {
        int id = 0;
        // The device id is the part before the first dash: "12-3" gives 12, and a name without a
        // dash is taken whole. If that part is no number, no device restriction is added.
        if (ToInt(name.substr(0, name.find('-')), &id)) {
            Json::Value ids(Json::arrayValue);
            Json::Value device(Json::objectValue);
            device["pos_id"] = id;
            ids.append(device);
            // The ids travel as JSON text, not as a nested array; IsTransactionRelevant parses the
            // text again.
            extras["filterIds"] = JsonToString(ids, true);
        }
    }
    // Pages count from 0, so page 3 starts at row 150.
    params["start"] = page * int(kTransHistoryPageSize);
    params = MergeJson(params, extras, false);
    // Set after the merge, so it holds whatever the filter or the entry brought along.
    params["all"] = false;
    return params;
}

Json::Value TransCategorySchema(const std::string& levelKey)
{
    if (levelKey == "server") {
        Json::Value inner(Json::objectValue);
        inner["type"] = "object";
        inner["optional"]["*"] = "int";
        return Rule("server", inner);
    }
    if (levelKey == "date") {
        // A day's value is itself an object with its total under "-1" and the two halves "am" and
        // "pm", whereas the "-1" beside the days is a plain number.
        Json::Value half(Json::objectValue);
        half["type"] = "object";
        for (const char* key : {"-1", "am", "pm"})
            half["required"][key] = "int";
        Json::Value inner(Json::objectValue);
        inner["type"] = "object";
        inner["required"]["-1"] = "int";
        inner["optional"]["*"] = half;
        return Rule("date", inner);
    }
    if (levelKey == "trans_status") {
        Json::Value inner(Json::objectValue);
        inner["type"] = "object";
        inner["required"]["-1"] = "int";
        for (const char* key : {"1", "2", "3"})
            inner["optional"][key] = "int";
        return Rule("trans_status", inner);
    }
    if (levelKey == "pos_device") {
        Json::Value inner(Json::objectValue);
        inner["type"] = "object";
        inner["required"]["-1"] = "int";
        inner["optional"]["*"] = "int";
        return Rule("pos_device", inner);
    }
    return Json::Value();
}

// Holds a zero count under the key of each of the four levels, so the function needs no level key.
Json::Value TransDefaultCategory()
{
    Json::Value data(Json::objectValue);
    data["server"]["-1"] = 0;
    data["date"]["-1"] = 0;
    data["pos_device"]["-1"] = 0;
    for (const char* key : {"1", "2", "3"})
        data["trans_status"][key] = 0;
    data["total"] = 0;
    return data;
}

std::function<bool(const std::string&, const std::string&)> TransEntrySortFunc(const std::string& levelKey)
{
    // Text order would put "10" before "2"; comparing the numbers keeps 2 before 10, with "-1"
    // ahead of both.
    if (levelKey == "server" || levelKey == "trans_status")
        return [](const std::string& a, const std::string& b) { return std::atoi(a.c_str()) < std::atoi(b.c_str()); };
    // Descending text puts "-1" last, since a dash sorts below the digits.
    return [](const std::string& a, const std::string& b) { return b < a; };
}

// Runs through the restrictions one after another and leaves at the first that rejects the record;
// a restriction absent from the parameters is passed over. The text search over the record's
// content comes last.
bool IsTransactionRelevant(const Json::Value& record, const Json::Value& shownParams, bool serverLevel)
{
    if (!record.isObject())
        return false;
    if (!serverLevel && GetJsonIntInRange(record, "hbId", 0) != GetJsonIntInRange(shownParams, "hbId", 0))
        return false;
    const int status = GetJsonIntInRange(shownParams, "filterStatus", 0);
    if (status != 0 && GetJsonIntInRange(record, "status", 0) != status)
        return false;
    const Json::Int64 from = Int64Of(shownParams, "filterTimeFrom");
    const Json::Int64 to = Int64Of(shownParams, "filterTimeTo");
    // The lower bound is inclusive. With an upper bound of 1000, a start of 86999 still counts and
    // 87000 does not.
    const Json::Int64 begin = Int64Of(record, "begin_tmstmp");
    if (from > 0 && begin < from)
        return false;
    if (to > 0 && begin >= to + kPushToSlack)
        return false;
    const std::string idsText = GetJsonString(shownParams, "filterIds", "");
    if (!idsText.empty()) {
        Json::Value ids;
        // Text that does not parse restricts nothing.
        if (Parse(idsText, ids, false) == 0 && ids.isArray() && !ids.empty()) {
            const int posId = GetJsonIntInRange(record, "pos_id", 0);
            bool found = false;
            // One matching device is enough; the transaction ids that a selection also stores in
            // this list play no part.
            for (const Json::Value& id : ids)
                found = found || GetJsonIntInRange(id, "pos_id", 0) == posId;
            if (!found)
                return false;
        }
    }
    const std::string keyword = GetJsonString(shownParams, "filterKeyword", "");
    if (keyword.empty())
        return true;
    const Json::Value& content = record["content"];
    if (!content.isArray())
        return false;
    // Each piece is searched by itself and case counts, so a keyword split over two pieces is not
    // found.
    for (const Json::Value& piece : content)
        if (GetJsonString(piece, "content", "").find(keyword) != std::string::npos)
            return true;
    return false;
}

bool TransPushNeedsReload(const Json::Value& notice, const Json::Value& shownParams, bool serverLevel)
{
    if (!notice.isObject() || !notice.isMember("transactionslog"))
        return false;
    const Json::Value& records = notice["transactionslog"];
    if (!records.isArray() && !records.isObject())
        return false;
    // The first record that qualifies ends the search. "refresh" is tested first and bypasses the
    // filter, and an empty list causes no reload.
    for (const Json::Value& record : records)
        if (GetJsonBool(record, "refresh", false) || IsTransactionRelevant(record, shownParams, serverLevel))
            return true;
    return false;
}

// The early return also protects the call of first() below, which needs at least one row. The
// server is taken from that row alone, so rows of several servers go through
// TransSelectedParamsPerServer.
Json::Value TransSelectedParams(const QModelIndexList& rows)
{
    if (rows.isEmpty())
        return Json::Value();
    Json::Value ids(Json::arrayValue);
    for (const QModelIndex& row : rows) {
        Json::Value pair(Json::objectValue);
        pair["pos_id"] = row.data(TRANS_ROLE_POS_ID).toInt();
        pair["transaction_id"] = row.data(TRANS_ROLE_TRANSACTION_ID).toInt();
        ids.append(pair);
    }
    Json::Value params(Json::objectValue);
    params["filterIds"] = JsonToString(ids, true);
    params["hbId"] = rows.first().data(TRANS_ROLE_HB_ID).toInt();
    return params;
}

// Both lists run in parallel: groups[i] holds the rows of servers[i]. Rows from servers 2, 5, 2
// give two groups, the first with both rows of server 2. An empty selection gives an empty list.
QList<Json::Value> TransSelectedParamsPerServer(const QModelIndexList& rows)
{
    QList<int> servers;
    QList<QModelIndexList> groups;
    for (const QModelIndex& row : rows) {
        const int hbId = row.data(TRANS_ROLE_HB_ID).toInt();
        int at = servers.indexOf(hbId);
        if (at < 0) {
            servers << hbId;
            groups << QModelIndexList();
            at = servers.size() - 1;
        }
        groups[at] << row;
    }
    QList<Json::Value> params;
    for (const QModelIndexList& group : groups)
        params << TransSelectedParams(group);
    return params;
}
