#include "main/misc/LayoutEditor/Records/LayoutData.h"

#include "gui/ComboBox/LenientMembers.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <set>

int SrcKindToItemType(int srcKind)
{
    switch (srcKind) {
    case 0:
    case 6:
    case 7:
        return 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 3;
    default:
        return -1;
    }
}

int ItemTypeToSrcKind(int itemType, int mountId, int archId)
{
    switch (itemType) {
    case 0:
        return mountId > 0 ? 6 : archId > 0 ? 7 : 0;
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 5;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return -1;
    }
}

int VdChnTypeToItemType(int vdChannelType)
{
    switch (vdChannelType) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return -1;
    }
}

int ItemTypeToVdChnType(int itemType)
{
    switch (itemType) {
    case 0:
        return 1;
    case 1:
        return 2;
    default:
        return 0;
    }
}

int GetDefaultLayoutType(int editorKind)
{
    return editorKind == 2 ? 6 : 4;
}

UlvoSrcKey ChnElementToSrcKey(const ChnElement& element)
{
    const int kind = ItemTypeToSrcKind(element.itemType, element.mountId, element.archId);
    switch (kind) {
    case 0:
        return UlvoSrcKey(kind, element.serverId, element.id, element.regionId, element.archId);
    case 4:
    case 7:
        return UlvoSrcKey(kind, element.serverId, element.id, 0, element.archId);
    case 6:
        return UlvoSrcKey(kind, element.serverId, element.mountId, element.id, 0);
    default:
        return UlvoSrcKey(kind, element.serverId, element.id, 0, 0);
    }
}

void ParseCustomPosList(const Json::Value& list, QList<QRect>& rects)
{
    if (!list.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& element = list[i];
        int v[4] = {0, 0, 0, 0};
        if (element.isArray()) {
            for (Json::ArrayIndex k = 0; k < 4 && k < element.size(); ++k)
                JsonTryConvert(DebugLogger::UI, "customPosList", [&] { v[k] = element[k].asInt(); });
        }
        rects.append(QRect(v[0], v[1], v[2], v[3]));
    }
}

std::string JoinIds(const QList<int>& ids, const std::string& separator)
{
    std::string text;
    for (int i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += separator;
        text += std::to_string(ids[i]);
    }
    return text;
}

LayoutLookups StoreLayoutLookups()
{
    LayoutLookups lookups;
    lookups.hasGroup = [](int groupId) {
        if (groupId == 0)
            return true;
        RecServerSrc group;
        return GlobalStore::GetSrcList()->GetGroupSrc(groupId, group) == 0;
    };
    lookups.mountName = [](int mountId) { return GlobalStore::GetSrcList()->GetMountName(mountId); };
    lookups.serverName = [](int serverId) { return GlobalStore::GetServerList()->GetServerName(serverId, false); };
    lookups.camIdByRecServerId = [](int serverId, int idOnServer) {
        return GlobalStore::GetSrcList()->GetCamIdByRecServerId(serverId, idOnServer);
    };
    return lookups;
}

namespace {
QString ServerName(const LayoutLookups& lookups, int serverId)
{
    return lookups.serverName ? lookups.serverName(serverId) : QString();
}

void CheckGroup(LayoutData& layout, const LayoutLookups& lookups)
{
    if (layout.type == -2 && layout.camGrpId != 0 && !(lookups.hasGroup && lookups.hasGroup(layout.camGrpId)))
        layout.camGrpId = -1;
}

ChnElement ReadLiveChannel(const Json::Value& c, const LayoutLookups& lookups)
{
    ChnElement e;
    e.itemType = IntMember(c, "itemType", -1);
    e.deviceType = IntMember(c, "deviceType", 0);
    if (e.itemType == 2) {
        e.serverId = 0;
        e.id = IntMember(c, "itemId", 0);
        e.serverName = ServerName(lookups, 0);
    } else if (e.itemType == 5) {
        e.serverId = IntMember(c, "hbId", 0);
        e.id = IntMember(c, "itemId", 0);
        e.serverName = ServerName(lookups, e.serverId);
    } else {
        e.serverId = IntMember(c, "hbId", 0);
        e.id = e.serverId != 0 ? IntMember(c, "idOnHost", 0) : IntMember(c, "id", 0);
        e.recId = IntMember(c, "id", 0);
        e.serverName = StringMember(c, "hbName");
    }
    e.rawId = IntMember(c, "id", 0);
    e.rawServerId = IntMember(c, "hbId", 0);
    e.location = IntMember(c, "location", 0);
    e.name = StringMember(c, "name");
    e.mountId = IntMember(c, "mountId", 0);
    e.archId = IntMember(c, "archId", 0);
    e.mountName = lookups.mountName ? lookups.mountName(e.mountId) : QString();
    e.regionId = IntMember(c, "regionId", 0);
    e.regionName = StringMember(c, "regionName");
    e.regionType = IntMember(c, "regionType", 0);
    const Json::Value& group = c["grpCamList"];
    if (e.itemType == 3 && group.isArray()) {
        for (Json::ArrayIndex i = 0; i < group.size(); ++i) {
            const Json::Value& g = group[i];
            ChnElement cam;
            cam.serverId = IntMember(g, "hbId", 0);
            cam.id = IntMember(g, "idOnHost", 0);
            cam.recId = cam.serverId != 0 ? IntMember(g, "id", 0) : cam.id;
            cam.status = IntMember(g, "status", 0);
            cam.itemType = 0;
            e.groupCams.append(cam);
        }
    }
    return e;
}
} // namespace

QList<LayoutData> ReadLiveLayoutList(const Json::Value& list, int editorKind, const LayoutLookups& lookups)
{
    QList<LayoutData> layouts;
    if (!list.isArray())
        return layouts;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& element = list[i];
        if (editorKind == 1 && BoolMember(element, "blLiveviewLayoutForTimeline"))
            continue;
        LayoutData layout;
        layout.camGrpId = IntMember(element, "camGrpId", 0);
        layout.type = layout.camGrpId >= 0 ? -2 : IntMember(element, "type", 0);
        layout.name = StringMember(element, "name");
        layout.isDefault = BoolMember(element, "isDefault");
        layout.id = IntMember(element, "id", 0);
        layout.emapId = IntMember(element, "emapid", 0);
        layout.interval = IntMember(element, "interval", 0);
        layout.privilege = IntMember(element, "privilege", 0);
        CheckGroup(layout, lookups);
        const Json::Value& channels = element["Channels"];
        if (channels.isArray())
            for (Json::ArrayIndex k = 0; k < channels.size(); ++k)
                layout.channels.append(ReadLiveChannel(channels[k], lookups));
        ParseCustomPosList(element["customPosList"], layout.customRects);
        layouts.append(layout);
    }
    return layouts;
}

QList<LayoutData> ReadDecoderLayoutList(const Json::Value& reply, const LayoutLookups& lookups)
{
    QList<LayoutData> layouts;
    const Json::Value& list = reply["data"];
    if (!list.isArray())
        return layouts;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& element = list[i];
        LayoutData layout;
        layout.camGrpId = IntMember(element, "camGrpId", 0);
        layout.type = layout.camGrpId >= 0 ? -2 : IntMember(element, "layoutType", 0);
        layout.id = IntMember(element, "id", 0);
        layout.isDefault = BoolMember(element, "isDefault");
        layout.isFixAspectRatio = BoolMember(element, "isFixAspectRatio");
        layout.name = StringMember(element, "name");
        layout.privilege = 1;
        CheckGroup(layout, lookups);
        const Json::Value& channels = element["channelList"];
        if (channels.isArray()) {
            for (Json::ArrayIndex k = 0; k < channels.size(); ++k) {
                const Json::Value& c = channels[k];
                ChnElement e;
                e.itemType = VdChnTypeToItemType(IntMember(c, "type", 0));
                e.serverId = IntMember(c, "hbId", 0);
                const int id = IntMember(c, "id", 0);
                if (e.serverId != 0) {
                    e.id = lookups.camIdByRecServerId ? lookups.camIdByRecServerId(e.serverId, id) : 0;
                    e.recId = id;
                } else {
                    e.id = id;
                    e.recId = 0;
                }
                e.location = IntMember(c, "location", 0);
                e.name = StringMember(c, "name");
                e.serverName = StringMember(c, "hbName");
                layout.channels.append(e);
            }
        }
        ParseCustomPosList(element["customPosList"], layout.customRects);
        layouts.append(layout);
    }
    return layouts;
}

bool IsLayoutJsonChanged(const Json::Value& a, const Json::Value& b)
{
    static const std::set<std::string> layoutKeys = {"camGrpId",         "customPosList", "id",  "isDefault",
                                                     "isFixAspectRatio", "name",          "type"};
    static const std::set<std::string> channelKeys = {
        "camName",   "hbStatus", "fisheyeDispMode", "fisheyeParam", "id",        "itemType", "location", "mountId",
        "mountType", "name",     "regionId",        "regionName",   "regionType"};
    // Objects or null (isObject holds for null too).
    if (!a.isObject() || !b.isObject())
        return true;
    for (const std::string& key : layoutKeys) {
        const Json::Value& va = a[key];
        const Json::Value& vb = b[key];
        if (!(va == vb))
            return true;
    }
    const Json::Value& ca = a["Channels"];
    const Json::Value& cb = b["Channels"];
    if (!ca.isArray() || ca.isNull() || !cb.isArray() || cb.isNull() || ca.size() != cb.size())
        return true;
    for (Json::ArrayIndex i = 0; i < ca.size(); ++i) {
        const Json::Value& ea = ca[i];
        const Json::Value& eb = cb[i];
        if (!ea.isObject() || !eb.isObject())
            return true;
        for (const std::string& key : channelKeys) {
            const Json::Value& va = ea[key];
            const Json::Value& vb = eb[key];
            if (!(va == vb))
                return true;
        }
    }
    return false;
}
