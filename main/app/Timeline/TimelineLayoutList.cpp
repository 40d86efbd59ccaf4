#include "main/app/Timeline/TimelineLayoutList.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#define TIMELINE_LIST_LOG(level, ...) ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::level, __VA_ARGS__)

namespace {
// Layout objects of the list, in order; a list that is no array has none.
template <typename Visit>
void ForEachLayout(const Json::Value& layouts, Visit&& visit)
{
    if (!layouts.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < layouts.size(); ++i) {
        const Json::Value& layout = layouts[i];
        if (layout.isObject() && !visit(int(i), layout))
            return;
    }
}
// A layout's "id", written as a number or a numeric string; fallback when it is neither.
int LayoutId(const Json::Value& layout, int fallback)
{
    if (!layout.isObject() || !layout.isMember("id"))
        return fallback;
    int id = fallback;
    if (!JsonTryConvert(DebugLogger::TIMELINE, "layout id", [&] { id = layout["id"].asInt(); }))
        return fallback;
    return id;
}
} // namespace

int GetDefLayoutId(const Json::Value& layouts)
{
    int id = -1;
    ForEachLayout(layouts, [&id](int, const Json::Value& layout) {
        if (!GetJsonBool(layout, "isDefault", false))
            return true;
        id = LayoutId(layout, -1);
        return false;
    });
    return id;
}

int GetLayoutIndex(const Json::Value& layouts, int layoutId)
{
    int index = -1;
    ForEachLayout(layouts, [&](int i, const Json::Value& layout) {
        if (!layout.isMember("id") || LayoutId(layout, layoutId - 1) != layoutId)
            return true;
        index = i;
        return false;
    });
    return index;
}

Json::Value GetLayoutJson(const Json::Value& layouts, int layoutId)
{
    return LayoutIn(layouts, layoutId);
}

const Json::Value& LayoutIn(const Json::Value& layouts, int layoutId)
{
    static const Json::Value none;
    const int index = GetLayoutIndex(layouts, layoutId);
    return index < 0 ? none : layouts[index];
}

bool IsLayoutListed(const Json::Value& layouts, int layoutId)
{
    return GetLayoutIndex(layouts, layoutId) >= 0;
}

bool IsMountUsable(int mountId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return false;
    // The source list holds only the enabled entries of the server's mount list.
    for (int i = 0; i < sources->GetMountCount(); ++i) {
        const RecServerSrc& mount = sources->GetMountAt(i);
        if (mount.id == mountId)
            return mount.status == 0;
    }
    return false;
}

void FilterLayoutChannels(Json::Value& layouts, const MountUsableCheck& usable)
{
    if (!layouts.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < layouts.size(); ++i) {
        Json::Value& layout = layouts[i];
        if (layout.isNull() || !layout.isObject() || !layout.isMember("Channels") || !layout["Channels"].isArray())
            continue;
        const Json::Value& channels = layout["Channels"];
        Json::Value kept(Json::arrayValue);
        for (Json::ArrayIndex c = 0; c < channels.size(); ++c) {
            const int mountId = GetJsonIntInRange(channels[c], "mountId", 0);
            if (mountId <= 0 || (usable && usable(mountId)))
                kept.append(channels[c]);
        }
        layout["Channels"] = kept;
    }
}

bool IsFetchLayoutReasonAcceptable(const QSet<int>& reasons)
{
    TIMELINE_LIST_LOG(LOG_DEBUG, "ReasonSet Count = %d", int(reasons.size()));
    static const QSet<int> kAccepted{2, 3, 4, 5, 8, 9};
    for (int reason : reasons) {
        TIMELINE_LIST_LOG(LOG_DEBUG, "Reason = %d", reason);
        if (kAccepted.contains(reason))
            return true;
    }
    return false;
}
