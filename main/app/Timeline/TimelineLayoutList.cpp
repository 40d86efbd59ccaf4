/*
 * Finds layouts in a Json array by default mark or by id, and builds a copy of the array without
 * the channels of unusable mounts. The lookups share one walk, ForEachLayout, and one tolerant id
 * reader, LayoutId; the other id lookups build on GetLayoutIndex. Filtering asks its mount check
 * through a cache that lives for a single call, so a later call sees a changed mount status.
 */
#include "main/app/Timeline/TimelineLayoutList.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>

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
        // The visitor returns true to go on and false to stop. Entries that are no objects are
        // skipped but still counted, so i stays the position in the array.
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
        // The first default layout ends the search even when its id can't be read; the result is
        // then -1 and no later default is tried.
        id = LayoutId(layout, -1);
        return false;
    });
    return id;
}

int GetLayoutIndex(const Json::Value& layouts, int layoutId)
{
    int index = -1;
    ForEachLayout(layouts, [&](int i, const Json::Value& layout) {
        // An unreadable id is given a value other than the wanted one, so it can't match: looking
        // for 7, it counts as 6.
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
    // A static null gives the reference something to point to after the call when the id is not
    // listed.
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

namespace {
// Each mount's answer, asked once a pass: a big site's thousands of channels name few mounts,
// and each answer of the source list walks its mounts.
class MountAnswers
{
public:
    explicit MountAnswers(const MountUsableCheck& usable) : m_usable(usable) {}
    bool Keeps(const Json::Value& channel)
    {
        const int mountId = GetJsonIntInRange(channel, "mountId", 0);
        if (mountId <= 0)
            return true;
        // Calling an empty std::function would throw; without a check, only channels that name no
        // mount are kept.
        if (!m_usable)
            return false;
        // For channels with mountId 0, 5, 5 and 7 the check runs twice, once for 5 and once for 7.
        auto it = m_answers.constFind(mountId);
        if (it == m_answers.constEnd())
            it = m_answers.insert(mountId, m_usable(mountId));
        return it.value();
    }

private:
    // Held by reference: the check passed in must outlive this object.
    const MountUsableCheck& m_usable;
    QHash<int, bool> m_answers;
};

bool HasChannelList(const Json::Value& layout)
{
    return !layout.isNull() && layout.isObject() && layout.isMember("Channels") && layout["Channels"].isArray();
}
} // namespace

Json::Value FilteredLayoutList(const Json::Value& layouts, const MountUsableCheck& usable)
{
    if (!layouts.isArray())
        return layouts;
    MountAnswers answers(usable);
    Json::Value out(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < layouts.size(); ++i) {
        const Json::Value& layout = layouts[i];
        if (!HasChannelList(layout)) {
            out.append(layout);
            continue;
        }
        Json::Value copy(Json::objectValue);
        for (auto it = layout.begin(); it != layout.end(); ++it) {
            const std::string name = it.name();
            // Leaving out "Channels" here avoids copying the full list only to replace it below.
            if (name != "Channels")
                copy[name] = *it;
        }
        const Json::Value& channels = layout["Channels"];
        // kept refers into copy, so it has to be filled before copy is moved into out.
        Json::Value& kept = copy["Channels"] = Json::Value(Json::arrayValue);
        for (Json::ArrayIndex c = 0; c < channels.size(); ++c)
            if (answers.Keeps(channels[c]))
                kept.append(channels[c]);
        out.append(std::move(copy));
    }
    return out;
}

bool IsFetchLayoutReasonAcceptable(const QSet<int>& reasons)
{
    TIMELINE_LIST_LOG(LOG_DEBUG, "ReasonSet Count = %d", int(reasons.size()));
    static const QSet<int> kAccepted{2, 3, 4, 5, 8, 9};
    // One accepted reason is enough: {1, 4} gives true, {1, 6} and an empty set give false.
    for (int reason : reasons) {
        TIMELINE_LIST_LOG(LOG_DEBUG, "Reason = %d", reason);
        if (kAccepted.contains(reason))
            return true;
    }
    return false;
}
