#include "lib/WebApiStore/WebApiListReader.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonMemberFill.h"
#include "main/misc/Debug/DebugLogger.h"
#include <string>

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

Json::Value BlankListRecordData(const WebApiListShape& shape)
{
    // A shape without members gives records of null data, as filling none would.
    Json::Value blank;
    for (auto it = shape.optionalFields.cbegin(); it != shape.optionalFields.cend(); ++it)
        blank[it.key().toStdString()] = Json::Value();
    return blank;
}

RecordPtr MakeListRecord(const Json::Value& element, const WebApiListShape& shape, const UlvoWebApiStore* store)
{
    return MakeListRecord(element, BlankListRecordData(shape), shape.idKey, store);
}

RecordPtr MakeListRecord(const Json::Value& element, const Json::Value& blank, const std::string& idKey,
                         const UlvoWebApiStore* store)
{
    RecordPtr record(new Record);
    record->store = store;
    // Every record has the same members, the ones the element lacks (or all, when it is no
    // object) null: a copy of the blank whose members are then filled in one walk over both
    // sorted member lists, in place of a search and an insert per member.
    record->data = blank;
    Json::FillMembersFrom(record->data, element);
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
        const Json::Value blank = BlankListRecordData(shape);
        for (const Json::Value& element : array)
            built.append(MakeListRecord(element, blank, shape.idKey, store));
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
