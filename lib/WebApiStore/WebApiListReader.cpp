#include "lib/WebApiStore/WebApiListReader.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"
#include <string>
#include <vector>

void RegisterWebApiStoreMetaTypes()
{
    qRegisterMetaType<RecordPtr>("RecordPtr");
    qRegisterMetaType<RecordPtrList>("RecordPtrList");
}

Json::Value BuildListRule(const WebApiListShape& shape)
{
    Json::Value element(Json::objectValue);
    element["type"] = "object";
    element["required"][shape.idKey] = "string|int";
    if (!shape.optionalFields.isEmpty()) {
        Json::Value& optional = element["optional"];
        for (auto it = shape.optionalFields.cbegin(); it != shape.optionalFields.cend(); ++it)
            optional[it.key().toStdString()] = it.value().toStdString();
    }

    Json::Value list(Json::objectValue);
    list["type"] = "array";
    list["element"] = element;

    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"][shape.dataKey] = list;
    if (shape.totalFromReply)
        rule["required"][shape.totalKey] = "int";
    return rule;
}

std::vector<std::string> ListRecordMembers(const WebApiListShape& shape)
{
    std::vector<std::string> members;
    members.reserve(static_cast<size_t>(shape.optionalFields.size()));
    for (auto it = shape.optionalFields.cbegin(); it != shape.optionalFields.cend(); ++it)
        members.push_back(it.key().toStdString());
    return members;
}

RecordPtr MakeListRecord(const Json::Value& element, const WebApiListShape& shape, const UlvoWebApiStore* store)
{
    return MakeListRecord(element, ListRecordMembers(shape), shape.idKey, store);
}

RecordPtr MakeListRecord(const Json::Value& element, const std::vector<std::string>& members, const std::string& idKey,
                         const UlvoWebApiStore* store)
{
    RecordPtr record(new Record);
    record->store = store;
    // Missing fields are set to null, so every record has the same members (a member read
    // of an absent name, or of an element that is no object, gives null: one look-up).
    for (const std::string& name : members)
        record->data[name] = element[name];
    const Json::Value& id = element[idKey];
    if (id.isInt())
        record->id = std::to_string(static_cast<long long>(id.asInt64()));
    else if (id.type() != Json::arrayValue && id.type() != Json::objectValue)
        record->id = id.asString();
    return record;
}

bool ReadListReply(const Json::Value& data, const WebApiListShape& shape, const UlvoWebApiStore* store,
                   RecordPtrList& records, int& total)
{
    // The rule lets null stand for an empty array or object; a list reply whose data
    // is no object, or whose records are no array, is not a list of none.
    if (data.type() != Json::objectValue || data[shape.dataKey].type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE, "List reply without its records: load failed.");
        return false;
    }
    RecordPtrList built;
    int builtTotal = 0;
    const bool ok = JsonTryConvert(DebugLogger::WEBAPI, "list reply", [&] {
        const Json::Value& array = data[shape.dataKey];
        builtTotal = shape.totalFromReply ? data[shape.totalKey].asInt() : static_cast<int>(array.size());
        built.reserve(static_cast<int>(array.size()));
        const std::vector<std::string> members = ListRecordMembers(shape);
        for (const Json::Value& element : array)
            built.append(MakeListRecord(element, members, shape.idKey, store));
    });
    if (!ok)
        return false;
    records = built;
    total = builtTotal;
    return true;
}

Json::Value ListExtraData(const Json::Value& data, const WebApiListShape& shape)
{
    Json::Value extra(Json::objectValue);
    extra[shape.dataKey] = Json::Value(Json::arrayValue);
    return MergeJson(extra, data, false);
}

Json::Value MergeLoadParams(Json::Value params, const Json::Value& defaults)
{
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    return MergeJson(params, defaults, false);
}
