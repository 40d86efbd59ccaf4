#include "lib/GlobalStore/GroupMountRead.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <QMap>

#include <climits>
#include <stdexcept>

namespace {
// How often a long group's reading asks whether to stop: a few microseconds of members.
constexpr int kStopCheckMembers = 256;

void MixInto(uint& seed, uint hash)
{
    seed ^= hash + 0x9e3779b9u + (seed << 6) + (seed >> 2);
}

// Agrees with SrcItemInfo::Equals: equal entries hash alike.
uint HashOfEqualFields(const SrcItemInfo& item)
{
    uint seed = 0;
    for (int value : {item.id, item.idOnRecServer, item.ownerHbId, item.port, item.camMountType, int(item.auxFlag),
                      item.aux3, int(item.deleted), item.camStatus})
        MixInto(seed, qHash(value));
    for (const QString* text : {&item.name, &item.auxText, &item.folder, &item.host, &item.vendor, &item.model,
                                &item.firmware, &item.channelId})
        MixInto(seed, qHash(*text));
    return seed;
}

// The members of all groups, each equal one kept once in the order first met.
class UniqueMembers
{
public:
    void Add(const SrcItemInfo& item, QList<SrcItemInfo>& into, qint64& lookups)
    {
        const uint hash = HashOfEqualFields(item);
        ++lookups;
        for (auto it = m_byHash.constFind(hash); it != m_byHash.constEnd() && it.key() == hash; ++it) {
            ++lookups;
            if (into.at(it.value()).Equals(item))
                return;
        }
        m_byHash.insert(hash, into.size());
        into.append(item);
    }

private:
    QMultiHash<uint, int> m_byHash;
};

Json::ArrayIndex Rows(const Json::Value& list)
{
    return list.isArray() ? list.size() : 0;
}
} // namespace

void ReadGroupsAndMounts(const Json::Value& data, GroupMountLists& lists, const std::function<bool()>& stopped)
{
    GroupMountLists read;
    const Json::Value& groups = data["camGroup"]["data"];
    read.hasGroups = groups.isArray() && groups.size() > 0;
    UniqueMembers unique;
    int members = 0;
    for (const Json::Value& element : groups) {
        RecServerSrc group;
        group.type = 4;
        // Lenient conversions: each element is converted on its own, so one bad
        // member costs only its own field.
        JsonTryConvert(DebugLogger::GENERAL, "camera group", [&] { group.hbId = element["hbId"].asInt(); });
        JsonTryConvert(DebugLogger::GENERAL, "camera group", [&] { group.id = element["id"].asInt(); });
        group.name = QString::fromStdString(GetJsonString(element, "name", ""));
        for (const Json::Value& member : element["camList"]) {
            if (stopped && ++members % kStopCheckMembers == 0 && stopped())
                throw std::runtime_error("reading stopped: the client is ending");
            SrcItemInfo item;
            FillMountItem(item, member);
            group.cameras.append(item);
            unique.Add(item, read.allGroupCameras, read.memberLookups);
        }
        read.groups.append(group);
    }

    QMap<QString, RecServerSrc> byName;
    for (const Json::Value& element : data["eventmount"]) {
        bool enabled = false;
        JsonTryConvert(DebugLogger::GENERAL, "recording mount", [&] { enabled = element["enable"].asBool(); });
        if (!enabled)
            continue;
        RecServerSrc mount;
        mount.type = 3;
        JsonTryConvert(DebugLogger::GENERAL, "recording mount", [&] { mount.hbId = element["hbId"].asInt(); });
        JsonTryConvert(DebugLogger::GENERAL, "recording mount", [&] { mount.id = element["id"].asInt(); });
        JsonTryConvert(DebugLogger::GENERAL, "recording mount", [&] { mount.status = element["status"].asInt(); });
        mount.name = QString::fromStdString(GetJsonString(element, "name", ""));
        if (mount.status == 0) {
            for (const Json::Value& member : element["camlist"]) {
                if (stopped && ++members % kStopCheckMembers == 0 && stopped())
                    throw std::runtime_error("reading stopped: the client is ending");
                SrcItemInfo item;
                FillMountItem(item, member);
                item.ownerHbId = mount.hbId;
                mount.cameras.append(item);
            }
        }
        byName.insert(mount.name, mount);
    }
    for (const RecServerSrc& mount : byName)
        read.mounts.append(mount);
    lists = std::move(read);
}

std::vector<ReplyListBound> GroupMountListBounds()
{
    const std::string each = ReplyListBound::kEachElement;
    const auto rows = [](int bound) { return Json::ArrayIndex(bound); };
    return {{{"data", "camGroup", "data"}, rows(kMaxCameraGroups), "camera groups"},
            {{"data", "camGroup", "data", each, "camList"}, rows(kMaxSiteCameras), "camera group members"},
            {{"data", "eventmount"}, rows(kMaxRecordingMounts), "recording mounts"},
            {{"data", "eventmount", each, "camlist"}, rows(kMaxSiteCameras), "recording mount cameras"}};
}

GroupMountBound GroupMountPastBound(const Json::Value& data)
{
    const auto past = [](const char* what, quint64 rows, int bound) {
        return rows > quint64(bound)
                   ? GroupMountBound{what, Json::ArrayIndex(qMin<quint64>(rows, UINT_MAX)), Json::ArrayIndex(bound)}
                   : GroupMountBound();
    };
    const Json::Value& groups = data["camGroup"]["data"];
    GroupMountBound found = past("camera groups", Rows(groups), kMaxCameraGroups);
    quint64 members = 0;
    for (Json::ArrayIndex i = 0; !found.what && i < Rows(groups); ++i) {
        const Json::ArrayIndex rows = Rows(groups[i]["camList"]);
        found = past("camera group members", rows, kMaxSiteCameras);
        members += rows;
    }
    if (!found.what)
        found = past("members of all camera groups", members, kMaxGroupMembers);
    const Json::Value& mounts = data["eventmount"];
    if (!found.what)
        found = past("recording mounts", Rows(mounts), kMaxRecordingMounts);
    for (Json::ArrayIndex i = 0; !found.what && i < Rows(mounts); ++i)
        found = past("recording mount cameras", Rows(mounts[i]["camlist"]), kMaxSiteCameras);
    return found;
}
