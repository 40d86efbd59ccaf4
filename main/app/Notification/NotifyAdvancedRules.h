#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <optional>

// The server-wide notification options as plain values: the Hollex sync, the combining of
// notifications (interval kept in seconds, edited in minutes) and the two text variables.
struct NotifyAdvancedSettings
{
    bool syncHollex = false;
    bool compactMsg = false;
    QString packageName;
    QString companyName;
    int intervalSeconds = 60;
    bool hollexJoinCms = false;
    bool firstOpen = false;
};

// None when a member is there but cannot be read (logged); missing members take defaults.
std::optional<NotifyAdvancedSettings> ReadNotifyAdvancedSettings(const Json::Value& data);
// The "SetAdvSetting" params of the form: the interval field's minutes are sent as seconds.
Json::Value NotifyAdvancedParams(bool syncHollex, bool compactMsg, const QString& packageName,
                                 const QString& companyName, int intervalMinutes);
