#include "main/app/Notification/NotifyReplyRead.h"

#include <climits>

bool NotifyReadBool(const Json::Value& data, const char* name, bool fallback)
{
    return data.isObject() && data[name].isBool() ? data[name].asBool() : fallback;
}

QString NotifyReadText(const Json::Value& data, const char* name, bool trim)
{
    if (!data.isObject() || !data[name].isString())
        return QString();
    const QString text = QString::fromStdString(data[name].asString());
    return trim ? text.trimmed() : text;
}

int NotifyReadInt(const Json::Value& data, const char* name, int fallback)
{
    if (!data.isObject())
        return fallback;
    const Json::Value& value = data[name];
    if (value.isInt() && value.asInt64() >= INT_MIN && value.asInt64() <= INT_MAX)
        return int(value.asInt64());
    return fallback;
}

QString NotifyArrayText(const Json::Value& list, int index)
{
    if (!list.isArray() || int(list.size()) <= index || !list[index].isString())
        return QString();
    return QString::fromStdString(list[index].asString()).trimmed();
}
