/*
 * Reads single JSON members through one template: each reader supplies only its conversion, which
 * MemberOr runs inside JsonTryConvert, so a failed one ends in the default instead of reaching the
 * caller.
 */
#include "gui/ComboBox/LenientMembers.h"

#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
template <typename T, typename Read>
T MemberOr(const Json::Value& object, const char* name, T defaultValue, Read read)
{
    // Tested first, so that the member lookup runs only on an object that has the name.
    if (!object.isObject() || !object.isMember(name))
        return defaultValue;
    T value = defaultValue;
    if (!JsonTryConvert(DebugLogger::UI, name, [&] { value = read(object[name]); }))
        return defaultValue;
    return value;
}
} // namespace

int IntMember(const Json::Value& object, const char* name, int defaultValue)
{
    return MemberOr(object, name, defaultValue, [](const Json::Value& v) { return v.asInt(); });
}

bool BoolMember(const Json::Value& object, const char* name)
{
    return MemberOr(object, name, false, [](const Json::Value& v) { return v.asBool(); });
}

QString StringMember(const Json::Value& object, const char* name)
{
    return MemberOr(object, name, QString(), [](const Json::Value& v) { return QString::fromStdString(v.asString()); });
}
