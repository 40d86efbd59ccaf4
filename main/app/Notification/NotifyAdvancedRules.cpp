#include "main/app/Notification/NotifyAdvancedRules.h"

namespace {
bool NotifyBool(const Json::Value& data, const char* name)
{
    return data[name].isBool() && data[name].asBool();
}

QString NotifyText(const Json::Value& data, const char* name)
{
    return data[name].isString() ? QString::fromStdString(data[name].asString()) : QString();
}
} // namespace

NotifyAdvancedSettings ReadNotifyAdvancedSettings(const Json::Value& data)
{
    NotifyAdvancedSettings settings;
    if (!data.isObject())
        return settings;
    settings.syncHollex = NotifyBool(data, "blSyncHollexNotify");
    settings.compactMsg = NotifyBool(data, "blCompactMsg");
    settings.packageName = NotifyText(data, "tq_pkg_name");
    settings.companyName = NotifyText(data, "company_name");
    const Json::Value& interval = data["CompactMsgInterval"];
    // A number beyond int keeps the default, like a member of the wrong type.
    if (interval.isInt() && interval.asInt64() >= 0 && interval.asInt64() <= 0x7fffffff)
        settings.intervalSeconds = int(interval.asInt64());
    settings.hollexJoinCms = NotifyBool(data, "blHollexJoinCMS");
    settings.firstOpen = NotifyBool(data, "blFirstOpen");
    return settings;
}

Json::Value NotifyAdvancedParams(bool syncHollex, bool compactMsg, const QString& packageName,
                                 const QString& companyName, int intervalMinutes)
{
    Json::Value params(Json::objectValue);
    params["blSyncHollexNotify"] = syncHollex;
    params["blCompactMsg"] = compactMsg;
    params["tq_pkg_name"] = packageName.toStdString();
    params["company_name"] = companyName.toStdString();
    params["CompactMsgInterval"] = intervalMinutes * 60;
    return params;
}
