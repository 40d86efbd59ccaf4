// Feeds arbitrary region-list replies ("feRegionList") to the fisheye window's readers: every
// record becomes a layout of at most four views inside the preview, whatever the server sends,
// and the "regions" text a save would send reads back as the same views, without a crash, a
// throw or a hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/UlvoJson.h"
#include "main/app/Camera/Fisheye/FisheyeRegionData.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    const Json::Value& list = reply.isObject() ? reply["feRegionList"] : reply;
    if (!list.isArray())
        return 0;
    for (Json::ArrayIndex i = 0; i < list.size() && i < 64; ++i) {
        for (int mount = 0; mount < 3; ++mount) {
            const FisheyeMultiViewInfo info = FisheyeRegionData::FromRegion(list[i], mount);
            const int count = info.GetViewCount();
            if (count < 0 || count > 4)
                __builtin_trap();
            const QRect display = info.GetDisplayRect();
            for (int v = 0; v < count; ++v)
                if (!info.m_Views[v].m_ViewRect.isEmpty() && !display.contains(info.m_Views[v].m_ViewRect))
                    __builtin_trap();
            const int regionId = FisheyeRegionData::RecordInt(list[i], "id", -1);
            Json::Value sent;
            if (Parse(FisheyeRegionData::RegionsJson(info, regionId, 5), sent, false) != 0 || !sent.isArray() ||
                static_cast<int>(sent.size()) != count)
                __builtin_trap();
            for (int v = 0; v < count; ++v) {
                const Json::Value& view = sent[static_cast<Json::ArrayIndex>(v)];
                if (view["posX"].asInt() != info.m_Views[v].m_Pos.x() ||
                    view["zoom"].asInt() != info.m_Views[v].m_nZoom)
                    __builtin_trap();
                if (view.isMember("id") != (regionId != 0))
                    __builtin_trap();
            }
        }
        FisheyeRegionData::IconIndicatorPath(FisheyeRegionData::RecordInt(list[i], "type", 0), false, true);
        FisheyeRegionData::RecordText(list[i], "name");
    }
    return 0;
}
