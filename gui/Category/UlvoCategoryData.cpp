/*
 * Turns the server's category JSON into plain values and builds the rule and the stamp text that
 * go with a poll. Both reply readers check their input through one shared validator, for which a
 * result of 0 means the reply passed. A count reply first settles which data and which key are
 * shown, and the entries under that key can then be flattened into the order the tree is built in.
 * A poll reply is read in one pass, and a refused one comes back as a default struct with valid
 * false.
 */
#include "gui/Category/UlvoCategoryData.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"

#include <QString>
#include <algorithm>
#include <limits>

namespace {
const JsonValidator& Validator()
{
    static const JsonValidator validator;
    return validator;
}
} // namespace

std::string GetFirstCategoryKey(const Json::Value& data)
{
    if (!data.isObject())
        return std::string();
    for (const std::string& name : data.getMemberNames()) {
        if (name != "total")
            return name;
    }
    return std::string();
}

CategoryReply ReadCategoryReply(const Json::Value& reply, const Json::Value& schema, const Json::Value& defaults,
                                bool validate, const std::string& currentKey)
{
    CategoryReply result;
    // With validate false the schema is not consulted at all and any reply counts as valid. A
    // refused reply still fills data, from the defaults, so only valid tells the two cases apart.
    if (!validate || Validator().Validate(schema, reply) == 0) {
        result.data = reply;
        result.valid = true;
    } else {
        result.data = defaults;
    }
    // The key is looked up in the data that was settled on, not in the raw reply, so it names a
    // member of what is returned or is empty. With currentKey "date" and data {"server": {},
    // "total": 3} the key becomes "server".
    if (result.data.isObject() && result.data.isMember(currentKey))
        result.key = currentKey;
    else
        result.key = GetFirstCategoryKey(result.data);
    return result;
}

CategoryEntryList FlattenCategoryEntries(const std::string& key, const Json::Value& entries,
                                         const std::function<bool(const std::string&, const std::string&)>& lessThan)
{
    CategoryEntryList list;
    if (!entries.isObject())
        return list;
    // "-1" is placed by hand and then taken out of names, so it leads under any sort order and is
    // not added twice. A descending sort would put it after entries that start with a digit.
    if (entries.isMember("-1"))
        list.emplace_back("-1", entries["-1"]);
    std::vector<std::string> names = entries.getMemberNames();
    names.erase(std::remove(names.begin(), names.end(), std::string("-1")), names.end());
    if (lessThan)
        std::stable_sort(names.begin(), names.end(), lessThan);
    // For these keys {"3": {"-1": 4, "7-Door": 4}} gives the single entry "7-Door" with 4: the
    // server's name and its own sum are dropped. lessThan orders the servers only; entries inside
    // one server keep member order.
    const bool perServer = key == "evt_cam" || key == "iomodule_name";
    for (const std::string& name : names) {
        const Json::Value& value = entries[name];
        if (!perServer) {
            list.emplace_back(name, value);
            continue;
        }
        if (!value.isObject())
            continue;
        for (const std::string& member : value.getMemberNames()) {
            if (member != "-1")
                list.emplace_back(member, value[member]);
        }
    }
    return list;
}

UpdateReply ReadUpdateReply(const Json::Value& reply, const Json::Value& schema)
{
    UpdateReply result;
    if (Validator().Validate(schema, reply) != 0)
        return result;
    // A rule that lets a non-object through gives a valid result with zero stamps and a null
    // recCnt.
    if (!reply.isObject()) {
        result.valid = true;
        return result;
    }
    // The deletion stamp is an int: a number past that range (a stamp in milliseconds) is
    // not one, and the reply is refused rather than read as another stamp.
    if (reply.isMember("auInfo") && reply["auInfo"].isObject() && reply["auInfo"].isMember("timestamp")) {
        const Json::Value& stamp = reply["auInfo"]["timestamp"];
        // Read as a double so that a number beyond int can be compared before anything narrows it.
        // A stamp that is not a number counts as 0 here and passes the range test.
        const double value = stamp.isNumeric() ? stamp.asDouble() : 0.0;
        if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
            return result;
    }
    result.valid = true;
    result.timestampText = GetJsonString(reply, "timestamp", "");
    bool ok = false;
    // Text that is no int, such as "1700000000000", leaves timestamp at 0 while timestampText
    // keeps the digits and the reply stays valid.
    result.timestamp = QString::fromStdString(result.timestampText).toInt(&ok);
    if (!ok)
        result.timestamp = 0;
    if (reply.isMember("auInfo"))
        result.auTimestamp = GetJsonIntInRange(reply["auInfo"], "timestamp", 0);
    if (reply.isMember("recCntData") && reply["recCntData"].isObject() && reply["recCntData"].isMember("recCnt"))
        result.recCnt = reply["recCntData"]["recCnt"];
    return result;
}

std::string MakeUpdateStampsText(const QMap<int, int>& stamps)
{
    if (stamps.isEmpty())
        return "{}";
    Json::Value object(Json::objectValue);
    // JSON member names are text, so the int ids are written as strings: {12: 1700} becomes
    // {"12":1700}.
    for (auto it = stamps.constBegin(); it != stamps.constEnd(); ++it)
        object[std::to_string(it.key())] = it.value();
    return JsonToString(object, true);
}

Json::Value MakeUpdateSchema(const char* recordsKey, const Json::Value& countRule)
{
    Json::Value schema(Json::objectValue);
    schema["type"] = "object";
    // A reference into schema: the lines below fill the rule in place, and indexing a missing
    // member creates it.
    Json::Value& required = schema["required"];
    required["auInfo"]["type"] = "object";
    required["auInfo"]["required"]["timestamp"] = "int";
    required["auInfo"]["required"]["deleteByRecordId"]["type"] = "object";
    required["auInfo"]["required"]["deleteByRecordId"]["required"]["data"]["type"] = "array";
    required[recordsKey]["type"] = "array";
    required["recCntData"]["type"] = "object";
    required["recCntData"]["required"]["recCnt"] = countRule;
    required["recCntData"]["required"]["total"] = "int";
    required["timestamp"] = "string";
    required["total"] = "int";
    return schema;
}
