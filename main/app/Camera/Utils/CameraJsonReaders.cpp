// The checked readers of server replies: every camera record and capability parser reads
// through them, so a reply of the wrong shape costs a log line and a default, never a throw.
#include "main/app/Camera/Utils/CameraUtils.h"

#include "main/misc/Debug/DebugLogger.h"

#include <climits>

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
// Array and object kinds accept null, as the replies' readers always have.
bool IsArrayKind(const Json::Value& v)
{
    return v.type() == Json::arrayValue || v.type() == Json::nullValue;
}

bool IsObjectKind(const Json::Value& v)
{
    return v.type() == Json::objectValue || v.type() == Json::nullValue;
}

bool IsValidIndex(const Json::Value& array, int index)
{
    return index >= 0 && Json::ArrayIndex(index) < array.size();
}

// The member of an object, or null when there is none (the container's kind included).
// One lookup for a present member; a null one is told from a missing one with a second.
const Json::Value* FindMember(const Json::Value& json, const char* key)
{
    if (json.type() != Json::objectValue)
        return nullptr;
    const Json::Value& member = json[key];
    if (member.type() == Json::nullValue && !json.isMember(key))
        return nullptr;
    return &member;
}

const Json::Value& NullValue()
{
    static const Json::Value null;
    return null;
}
} // namespace

int GetBool(bool& out, const Json::Value& json, const char* key)
{
    if (json.isNull()) {
        CAM_LOG(LOG_WARN, "Getting bool of key: '%s' with null json value", key);
        return -1;
    }
    const Json::Value* member = FindMember(json, key);
    if (!member) {
        CAM_LOG(LOG_WARN, "Key '%s' is not in json value", key);
        return -2;
    }
    if (member->type() != Json::booleanValue) {
        CAM_LOG(LOG_WARN, "Key '%s' in json value is not a bool", key);
        return -3;
    }
    out = member->asBool();
    return 0;
}

int GetInt(int& out, const Json::Value& json, const char* key)
{
    if (json.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting int of key: '%s' with null json value", key);
        return -1;
    }
    const Json::Value* member = FindMember(json, key);
    if (!member) {
        CAM_LOG(LOG_WARN, "Key '%s' is not in json value", key);
        return -2;
    }
    // The signed kind only, and within the int range: a larger number would not convert.
    if (member->type() != Json::intValue || member->asInt64() < INT_MIN || member->asInt64() > INT_MAX) {
        CAM_LOG(LOG_WARN, "Key '%s' in json value is not an int", key);
        return -3;
    }
    out = int(member->asInt64());
    return 0;
}

int GetString(QString& out, const Json::Value& json, const char* key)
{
    if (json.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting string of key: '%s' with null json value", key);
        return -1;
    }
    const Json::Value* member = FindMember(json, key);
    if (!member) {
        CAM_LOG(LOG_WARN, "Key '%s' in not in json value", key);
        return -2;
    }
    if (member->type() != Json::stringValue) {
        CAM_LOG(LOG_WARN, "Key '%s' in json value is not a string", key);
        return -3;
    }
    out = QString::fromStdString(member->asString());
    return 0;
}

const Json::Value& RefJsonArray(const Json::Value& json, const char* key, int* code)
{
    int result = 0;
    const Json::Value* found = nullptr;
    if (json.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting array of key: '%s' with null json value", key);
        result = -1;
    } else if (!(found = FindMember(json, key))) {
        CAM_LOG(LOG_WARN, "Key '%s' is not in json value", key);
        result = -2;
    } else if (!IsArrayKind(*found)) {
        CAM_LOG(LOG_WARN, "Key '%s' in json value is not an array", key);
        result = -3;
    }
    if (code)
        *code = result;
    return result == 0 ? *found : NullValue();
}

const Json::Value& RefJsonObject(const Json::Value& json, const char* key, int* code)
{
    int result = 0;
    const Json::Value* found = nullptr;
    if (json.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting object of key: '%s' with null json value", key);
        result = -1;
    } else if (json.type() != Json::objectValue) {
        CAM_LOG(LOG_ERROR, "Getting object of key: '%s' with non object json value", key);
        result = -2;
    } else if (!(found = FindMember(json, key))) {
        CAM_LOG(LOG_WARN, "Key '%s' is not valid key", key);
        result = -3;
    } else if (!IsObjectKind(*found)) {
        CAM_LOG(LOG_WARN, "Key '%s' in json object is not an object", key);
        result = -4;
    }
    if (code)
        *code = result;
    return result == 0 ? *found : NullValue();
}

int GetJsonArray(Json::Value& out, const Json::Value& json, const char* key)
{
    int code = 0;
    const Json::Value& found = RefJsonArray(json, key, &code);
    if (code == 0)
        out = found;
    return code;
}

int GetJsonObject(Json::Value& out, const Json::Value& json, const char* key)
{
    int code = 0;
    const Json::Value& found = RefJsonObject(json, key, &code);
    if (code == 0)
        out = found;
    return code;
}

int GetInt(int& out, const Json::Value& array, int index)
{
    if (array.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting int of index: '%d' with null json array", index);
        return -1;
    }
    if (array.type() != Json::arrayValue) {
        CAM_LOG(LOG_WARN, "Getting int of non array with index '%d'", index);
        return -2;
    }
    if (!IsValidIndex(array, index)) {
        CAM_LOG(LOG_WARN, "Index '%d' is not a valid index of json array", index);
        return -3;
    }
    const Json::Value& element = array[index];
    if (element.type() != Json::intValue || element.asInt64() < INT_MIN || element.asInt64() > INT_MAX) {
        CAM_LOG(LOG_WARN, "Index '%d' in json carray is not an int", index);
        return -4;
    }
    out = int(element.asInt64());
    return 0;
}

const Json::Value& RefJsonArray(const Json::Value& array, int index, int* code)
{
    int result = 0;
    if (array.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting array of index: '%d' with null json array", index);
        result = -1;
    } else if (array.type() != Json::arrayValue || !IsValidIndex(array, index)) {
        CAM_LOG(LOG_WARN, "Index '%d' is not in json array", index);
        result = -2;
    } else if (!IsArrayKind(array[index])) {
        CAM_LOG(LOG_WARN, "Index '%d' in json array is not an array", index);
        result = -3;
    }
    if (code)
        *code = result;
    return result == 0 ? array[index] : NullValue();
}

int GetJsonArray(Json::Value& out, const Json::Value& array, int index)
{
    int code = 0;
    const Json::Value& found = RefJsonArray(array, index, &code);
    if (code == 0)
        out = found;
    return code;
}

int GetJsonObject(Json::Value& out, const Json::Value& array, int index)
{
    if (array.isNull()) {
        CAM_LOG(LOG_ERROR, "Getting object of array index: '%d' with null json value", index);
        return -1;
    }
    if (array.type() != Json::arrayValue) {
        CAM_LOG(LOG_ERROR, "Getting object of array index: '%d' with non array json value", index);
        return -2;
    }
    if (!IsValidIndex(array, index)) {
        CAM_LOG(LOG_WARN, "Array index '%d' is not valid in array", index);
        return -3;
    }
    const Json::Value& element = array[index];
    if (!IsObjectKind(element)) {
        CAM_LOG(LOG_WARN, "Array index '%d' in json array is not an object", index);
        return -4;
    }
    out = element;
    return 0;
}

int GetBool(bool& out, const Json::Value& json, const QString& key)
{
    return GetBool(out, json, key.toUtf8().constData());
}

int GetInt(int& out, const Json::Value& json, const QString& key)
{
    return GetInt(out, json, key.toUtf8().constData());
}

int GetString(QString& out, const Json::Value& json, const QString& key)
{
    return GetString(out, json, key.toUtf8().constData());
}

int GetJsonArray(Json::Value& out, const Json::Value& json, const QString& key)
{
    return GetJsonArray(out, json, key.toUtf8().constData());
}

int GetJsonObject(Json::Value& out, const Json::Value& json, const QString& key)
{
    return GetJsonObject(out, json, key.toUtf8().constData());
}
