#include "main/app/Liveview/Alert/AlertCamSetting.h"

#include "dupfromtq/src/jsonutils.h"

namespace {
const int kAnalyticsEvent = 16;
const int kAnalyticsBit = 0x10;
} // namespace

bool ApplyAnalyticsAlertSetting(Json::Value& channels, const Json::Value& reply)
{
    if (!reply.isArray() || !channels.isArray())
        return false;
    for (const Json::Value& element : reply) {
        if (GetJsonIntInRange(element, "eventId", 0) != kAnalyticsEvent)
            continue;
        const int camId = GetJsonIntInRange(element, "camIdOnHost", -1);
        const bool checked = GetJsonBool(element, "checked", false);
        for (Json::Value& channel : channels) {
            // A channel that is no object has no id to match (and no member to set).
            if (!channel.isObject() || GetJsonIntInRange(channel, "idOnHost", -2) != camId ||
                !channel.isMember("idOnHost"))
                continue;
            const int events = GetJsonIntInRange(channel, "alertEvents", 0);
            channel["alertEvents"] = checked ? (events | kAnalyticsBit) : (events & ~kAnalyticsBit);
        }
    }
    return true;
}
