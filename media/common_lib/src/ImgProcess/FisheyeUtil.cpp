#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/UlvoJson.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
// The lenient conversion: numbers written as strings count too.
int ReadLenientInt(const Json::Value& object, const char* name, int defaultValue)
{
    int value = defaultValue;
    if (!JsonTryConvert(DebugLogger::ULVO_PLAYER, name, [&] { value = object[name].asInt(); }))
        return defaultValue;
    return value;
}
} // namespace

FisheyeMultiViewInfo FisheyeUtil::CreateMultiViewInfo(const Json::Value& region)
{
    FisheyeMultiViewInfo info;
    const int mountType = ReadLenientInt(region, "mountType", 0);
    int regionType = DEWARP_NONE;
    if (GetJsonIntInRange(region, "regionId", 0) >= 1)
        regionType = ReadLenientInt(region, "regionType", DEWARP_NONE);
    info.SetMountType(mountType);
    info.SetRegionType(regionType);

    if (!region.isObject() || !region.isMember("regions"))
        return info;
    const Json::Value& regions = region["regions"];
    if (!regions.isArray())
        return info;
    for (Json::ArrayIndex i = 0; i < regions.size(); ++i) {
        const Json::Value& view = regions[i];
        const int type = GetJsonIntInRange(view, "type", 0);
        const int posX = GetJsonIntInRange(view, "posX", 0);
        const int posY = GetJsonIntInRange(view, "posY", 0);
        const int zoom = GetJsonIntInRange(view, "zoom", 0);
        if (static_cast<int>(i) < info.GetViewCount())
            info.m_Views[i].Set(type, QPoint(posX, posY), zoom);
        else
            ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                     "[FisheyeUtil::SetRegionInfo] Failed to set region %d.", static_cast<int>(i));
    }
    return info;
}

bool IsFisheyeRegionToSkip(const Json::Value& channel)
{
    if (GetJsonIntInRange(channel, "regionId", 0) == 0)
        return false;
    if (GetJsonIntInRange(channel, "stmFisheyeType", 0) == 0)
        return true;
    const int regionType = GetJsonIntInRange(channel, "regionType", DEWARP_NONE);
    return GetJsonIntInRange(channel, "mountType", 0) == MOUNT_WALL &&
           (regionType == DEWARP_DOUBLE_PANORAMA || regionType == DEWARP_TRIPLE_VIEW);
}
