#include "main/app/Liveview/Alert/AlertCamSetting.h"

#include "dupfromtq/src/jsonutils.h"

#include <QHash>
#include <vector>

namespace {
const int kAnalyticsEvent = 16;
const int kAnalyticsBit = 0x10;
} // namespace

bool ApplyAnalyticsAlertSetting(Json::Value& channels, const Json::Value& reply)
{
    if (!reply.isArray() || !channels.isArray())
        return false;
    // The channels by camera, found once: a reply holds a row per event of every camera of
    // the site (100,000 rows), the layout a few channels.
    QHash<int, std::vector<Json::Value*>> byCamera;
    for (Json::Value& channel : channels) {
        // A channel that is no object has no id to match (and no member to set).
        if (channel.isObject() && channel.isMember("idOnHost"))
            byCamera[GetJsonIntInRange(channel, "idOnHost", -2)].push_back(&channel);
    }
    for (const Json::Value& element : reply) {
        if (GetJsonIntInRange(element, "eventId", 0) != kAnalyticsEvent)
            continue;
        const auto shown = byCamera.constFind(GetJsonIntInRange(element, "camIdOnHost", -1));
        if (shown == byCamera.cend())
            continue;
        const bool checked = GetJsonBool(element, "checked", false);
        for (Json::Value* channel : shown.value()) {
            const int events = GetJsonIntInRange(*channel, "alertEvents", 0);
            (*channel)["alertEvents"] = checked ? (events | kAnalyticsBit) : (events & ~kAnalyticsBit);
        }
    }
    return true;
}
