#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Channels/GroupMemberRecords.h"
#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"

#include <QStringList>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {
const QString kLayoutApi = QStringLiteral("ULVO.Tarnwatch.Layout");

// A collection that may come as an array or as an object of members.
template <typename Fn>
void ForEachEntry(const Json::Value& collection, Fn&& fn)
{
    if (collection.isArray() && !collection.isNull()) {
        for (const Json::Value& e : collection)
            fn(e);
    } else if (collection.isObject() && !collection.isNull()) {
        for (const std::string& name : collection.getMemberNames())
            fn(collection[name]);
    }
}

// The server keys of an extra-settings object, in sorted text order, as numbers.
template <typename Fn>
void ForEachServer(const Json::Value& byServer, Fn&& fn)
{
    if (!byServer.isObject() || byServer.isNull())
        return;
    std::set<std::string> names;
    for (const std::string& name : byServer.getMemberNames())
        names.insert(name);
    for (const std::string& name : names)
        fn(std::atoi(name.c_str()), byServer[name]);
}

template <typename Fn>
void ForEachChannel(Json::Value& layouts, Fn&& fn)
{
    if (!layouts.isArray())
        return;
    for (Json::Value& layout : layouts) {
        if (!layout.isObject() || layout.isNull() || !layout["Channels"].isArray())
            continue;
        for (Json::Value& channel : layout["Channels"])
            fn(channel);
    }
}

// The channels of a layout list by the members a reply names a camera channel by, built in
// one walk when first asked: a reply of D entries on C channels then costs C + D instead of
// C x D (1,000 layouts of 16 channels and 20,000 cameras were minutes of GUI time). The
// entries point into the list, which the merge changes only member by member.
template <typename Key>
class ChannelIndex
{
public:
    using KeyOf = std::function<bool(const Json::Value& channel, Key* key)>;
    ChannelIndex(Json::Value& layouts, KeyOf keyOf) : m_layouts(layouts), m_keyOf(std::move(keyOf)) {}

    // The channels of key, in list order (empty when none).
    std::vector<Json::Value*>& Find(const Key& key)
    {
        Build();
        const auto it = m_channels.find(key);
        return it == m_channels.end() ? m_none : it->second;
    }
    // Files a channel again after the merge changed the members its key is read from.
    void Rekey(std::vector<Json::Value*>& bucket, const Key& old)
    {
        std::vector<Json::Value*> kept;
        for (Json::Value* channel : bucket) {
            Key key;
            if (!m_keyOf(*channel, &key))
                continue;
            if (key == old)
                kept.push_back(channel);
            else
                m_channels[key].push_back(channel);
        }
        bucket.swap(kept);
    }
    int Visited() const { return m_visited; }

private:
    void Build()
    {
        if (m_built)
            return;
        m_built = true;
        ForEachChannel(m_layouts, [this](Json::Value& channel) {
            ++m_visited;
            Key key;
            if (m_keyOf(channel, &key))
                m_channels[key].push_back(&channel);
        });
    }

    Json::Value& m_layouts;
    KeyOf m_keyOf;
    bool m_built = false;
    int m_visited = 0;
    std::map<Key, std::vector<Json::Value*>> m_channels;
    std::vector<Json::Value*> m_none;
};

// What a LayoutLoad detail names a camera channel by. Read without adding members.
using DetailKey = std::tuple<int, int, int, int, int>; // hbId, id, regionId, archId, mountId

bool DetailKeyOf(const Json::Value& channel, DetailKey* key)
{
    if (channel["itemType"].asInt() != 0)
        return false;
    *key = DetailKey(channel["hbId"].asInt(), channel["id"].asInt(), channel["regionId"].asInt(),
                     channel["archId"].asInt(), channel["mountId"].asInt());
    return true;
}

// What the extra settings name a channel by: its server and its camera's id there.
using CameraKey = std::pair<int, int>; // hbId, id

bool CameraKeyOf(const Json::Value& channel, CameraKey* key)
{
    *key = CameraKey(channel["hbId"].asInt(), channel["id"].asInt());
    return true;
}

// A request's context in the chain: the list travels with it, so that each reply is merged
// into it on the network thread (walks of every channel of a big site's layouts, which with
// the list's copies held the GUI thread for a third of a second at login). Between the send
// and the reply nothing else touches the list.
class LayoutStep : public IdHolder
{
public:
    Json::Value layouts;
    // The list step reads the group channels' members with the server addresses taken when it
    // was sent, when the fetcher reads them.
    ChannelServerLookup memberServers;
    std::shared_ptr<GroupMemberTable> members;
    // A copy of the merged list for a window's own, made here on the network thread.
    bool wantCopy = false;
    Json::Value copy;
    bool applied = false;
    bool ok = false;
    int visited = 0;
};

LayoutStep* StepOf(const DestructiblePtr& custom)
{
    return dynamic_cast<LayoutStep*>(custom.data());
}

// The list reply's layouts move into the context instead of being copied out of the reply.
void TakeListOf(LayoutStep& step, bool replyOk, Json::Value& reply)
{
    if (!replyOk || !reply.isObject() || reply.isNull())
        return;
    step.applied = true;
    step.layouts.swap(reply["layout"]);
    if (!step.memberServers)
        return;
    auto members = std::make_shared<GroupMemberTable>();
    if (members->ReadLayouts(step.layouts, step.memberServers, [] { return IsReplyReadingStopped(); }))
        step.members = std::move(members);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Layout list: %d camera groups of %lld cameras read",
             step.members ? step.members->GroupCount() : 0, step.members ? step.members->MemberCount() : 0LL);
}

void ApplyDetailsOf(LayoutStep& step, bool replyOk, const Json::Value& reply)
{
    step.applied = true;
    if (!replyOk) {
        step.ok = false;
        JsonTryConvert(DebugLogger::GENERAL, "layout channels",
                       [&] { ViewLayoutFetcher::CompactChannels(step.layouts); });
        return;
    }
    step.ok = JsonTryConvert(DebugLogger::GENERAL, "layout details", [&] {
        step.visited = ViewLayoutFetcher::MergeDetails(step.layouts, reply);
        ViewLayoutFetcher::CompactChannels(step.layouts);
    });
}

void ApplyExtraSettingsOf(LayoutStep& step, bool replyOk, const Json::Value& reply)
{
    step.applied = true;
    step.ok = false;
    if (replyOk)
        JsonTryConvert(DebugLogger::GENERAL, "camera extra settings",
                       [&] { step.ok = ViewLayoutFetcher::ApplyExtraSettings(step.layouts, reply); });
    if (step.ok && step.wantCopy)
        step.copy = step.layouts;
}

void ApplyDetail(ChannelIndex<DetailKey>& index, const Json::Value& detail)
{
    const int id = detail["id"].asInt();
    const int regionId = detail["regionId"].asInt();
    const int archId = detail["archId"].asInt();
    const int hbId = detail["hbId"].asInt();
    const int itemType = detail["itemType"].asInt();
    const int mountId = GetJsonIntInRange(detail, "mountId", -1);
    if (itemType != 0)
        return;
    const DetailKey key(hbId, id, regionId, archId, mountId);
    std::vector<Json::Value*>& channels = index.Find(key);
    if (channels.empty())
        return;
    for (Json::Value* channel : channels) {
        const Json::Value location = (*channel)["location"];
        const Json::Value idOnHost = (*channel)["idOnHost"];
        *channel = detail;
        (*channel)["hbId"] = hbId;
        (*channel)["location"] = location;
        (*channel)["idOnHost"] = idOnHost;
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG,
                 "Get detail cam info: CamId=[%d] HbId=[%d] Location=[%d]", id, hbId, location.asInt());
    }
    // A detail may name its mount otherwise than the channel did (or not at all).
    index.Rekey(channels, key);
}
} // namespace

ViewLayoutFetcher::ViewLayoutFetcher(QObject* parent, int appType) : QObject(parent), m_appType(appType)
{
    m_listCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchLayoutListDone);
    m_detailCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchDetailChListByHbDone);
    // Each reply is read into the list its request carries on the network thread.
    m_listCallback->SetReplyReader([](ReplyReading& reading) {
        if (LayoutStep* step = StepOf(reading.Custom))
            TakeListOf(*step, reading.Ok, reading.Data);
    });
    m_detailCallback->SetReplyReader([](ReplyReading& reading) {
        if (LayoutStep* step = StepOf(reading.Custom))
            ApplyDetailsOf(*step, reading.Ok, reading.Data);
    });
    // A list past the bound is ended while it arrives: the previous list stays.
    m_listCallback->SetReplyListBounds({{{"data", "layout"}, kMaxLayouts, "layout list"}});
    m_detailCallback->SetReplyListBounds({{{"data", "layout"}, kMaxLayouts, "layout details"}});
    m_extraCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchCamExtraSettingDone);
    m_extraCallback->SetReplyReader([](ReplyReading& reading) {
        if (LayoutStep* step = StepOf(reading.Custom))
            ApplyExtraSettingsOf(*step, reading.Ok, reading.Data);
    });
    // Its per-server lists of cameras grow with the site: past the default bound of a reply's lists.
    const std::string server = ReplyListBound::kEachMember;
    m_extraCallback->SetReplyListBounds({{{"data", "feRegion", server}, kSiteListBound, "fisheye regions by server"},
                                         {{"data", "preset", server}, kSiteListBound, "presets by server"},
                                         {{"data", "patrol", server}, kSiteListBound, "patrols by server"}});
}

void ViewLayoutFetcher::Send(const QString& api, const QString& method, int version, const Json::Value& params,
                             const UlvoNetworkCallbackPtr& callback, bool withList)
{
    QSharedPointer<LayoutStep> step(new LayoutStep);
    // The chain's last step ends with the list whole.
    step->wantCopy = m_spareCopy && callback == m_extraCallback;
    if (withList) {
        step->layouts = std::exchange(m_layoutList, Json::Value());
        // Until the reply brings it back, the fetcher has no list of its own to hand over.
        m_holdsList = false;
    }
    if (callback == m_listCallback && m_memberServers)
        step->memberServers = m_memberServers();
    m_pendingReqId = SendWebApi(api, method, version, 0, params, step, callback);
    step->Id = m_pendingReqId;
}

void ViewLayoutFetcher::TakeListBack(IdHolder& step)
{
    FreeOnPoolThread(std::exchange(m_layoutList, std::move(static_cast<LayoutStep&>(step).layouts)));
    m_holdsList = true;
}

bool ViewLayoutFetcher::TakeReply(const DestructiblePtr& custom)
{
    // A reply of a replaced or aborted request must not overwrite a newer fetch.
    const auto* tag = dynamic_cast<const IdHolder*>(custom.data());
    if (!tag || m_pendingReqId <= 0 || tag->Id != m_pendingReqId)
        return false;
    m_pendingReqId = 0;
    return true;
}

void ViewLayoutFetcher::FetchLayoutList()
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Fetch layout list... empty=[%d]",
             int(m_layoutList.isNull() || m_layoutList.empty()));
    Abort();
    Json::Value params(Json::objectValue);
    params["appType"] = m_appType;
    params["archId"] = m_archId;
    if (m_appType == 1 && m_archId == 0)
        params["blIncludeLiveviewForTimeline"] = true;
    Send(kLayoutApi, QStringLiteral("List"), 2, params, m_listCallback);
}

void ViewLayoutFetcher::Abort()
{
    if (m_pendingReqId == 0)
        return;
    const int id = m_pendingReqId;
    if (id > 0) {
        AbortReq(id);
        m_pendingReqId = 0;
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Previous load layout list webapi [%d] is aborted.", id);
}

void ViewLayoutFetcher::ClearList()
{
    Abort();
    m_holdsList = false;
    // The refusal was of the list now forgotten: the next server's may be whole.
    m_listTooLong = false;
    FreeOnPoolThread(std::exchange(m_layoutList, Json::Value()));
    FreeOnPoolThread(std::exchange(m_spare, Json::Value()));
    FreeOnPoolThread(std::exchange(m_members, nullptr));
    FreeOnPoolThread(std::exchange(m_previousMembers, nullptr));
}

bool ViewLayoutFetcher::TakeLayoutList(Json::Value* list)
{
    if (!m_holdsList)
        return false;
    m_holdsList = false;
    FreeOnPoolThread(std::exchange(*list, std::exchange(m_layoutList, Json::Value())));
    return true;
}

void ViewLayoutFetcher::LoadDetailChList(const QList<int>& layoutIds)
{
    QStringList ids;
    for (int id : layoutIds)
        ids << QString::number(id);
    Json::Value params(Json::objectValue);
    params["appType"] = m_appType;
    params["idList"] = ids.join(QLatin1Char(',')).toStdString();
    params["archId"] = m_archId;
    if (m_archId > 0)
        params["getLastRecTm"] = true;
    if (ULVO_LOG_ON(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG2))
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG2, "LayoutLoad Param = %s",
                 JsonToString(params, true).c_str());
    Send(kLayoutApi, QStringLiteral("LayoutLoad"), 2, params, m_detailCallback, true);
}

void ViewLayoutFetcher::Finish(bool ok)
{
    emit SigLayoutListFetched(ok, m_layoutList);
    // The store and its windows hold this chain's list now: the records of the one before go.
    FreeOnPoolThread(std::exchange(m_previousMembers, nullptr));
}

void ViewLayoutFetcher::SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonData, const Json::Value&,
                                                DestructiblePtr custom)
{
    LayoutStep* step = StepOf(custom);
    if (!step || !TakeReply(custom))
        return;
    m_listTooLong = !blSuccess && IsRefusedForRows(jsonData);
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to fetch layout.");
        Finish(false);
        return;
    }
    // Copied here only when the network thread did not take it (a reply left unread).
    if (!step->applied)
        step->layouts = jsonData["layout"];
    TakeListBack(*step);
    FreeOnPoolThread(std::exchange(m_previousMembers, std::exchange(m_members, std::move(step->members))));
    if (m_layoutList.empty()) {
        Finish(true);
        return;
    }
    QList<int> ids;
    ForEachEntry(m_layoutList, [&](const Json::Value& layout) { ids << GetJsonIntInRange(layout, "id", 0); });
    LoadDetailChList(ids);
}

void ViewLayoutFetcher::SlotFetchDetailChListByHbDone(bool blSuccess, const Json::Value& jsonData, const Json::Value&,
                                                      DestructiblePtr custom)
{
    LayoutStep* step = StepOf(custom);
    if (!step || !TakeReply(custom))
        return;
    // Merged here only when the network thread did not (a reply left unread).
    if (!step->applied)
        ApplyDetailsOf(*step, blSuccess, jsonData);
    TakeListBack(*step);
    if (!blSuccess) {
        m_listTooLong = IsRefusedForRows(jsonData);
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to load channel list");
        Finish(false);
        return;
    }
    const bool merged = step->ok;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Layout details merged: %d channels visited", step->visited);
    if (merged && !m_layoutList.empty()) {
        Send(QStringLiteral("ULVO.Tarnwatch.Preload"), QStringLiteral("CamExtraSettingsLoad"), 1, Json::Value(),
             m_extraCallback, true);
        return;
    }
    Finish(merged);
}

void ViewLayoutFetcher::SlotFetchCamExtraSettingDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value&,
                                                     DestructiblePtr custom)
{
    LayoutStep* step = StepOf(custom);
    if (!step || !TakeReply(custom))
        return;
    // Applied here only when the network thread did not (a reply left unread).
    if (!step->applied)
        ApplyExtraSettingsOf(*step, blSuccess, jsonResp);
    TakeListBack(*step);
    FreeOnPoolThread(std::exchange(m_spare, std::move(step->copy)));
    const bool ok = step->ok;
    if (!ok)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to load fisheye region");
    Finish(ok);
}

int ViewLayoutFetcher::MergeDetails(Json::Value& layouts, const Json::Value& reply)
{
    ChannelIndex<DetailKey> channels(layouts, DetailKeyOf);
    // The first layout of each id, as the last recording times name them.
    std::map<int, Json::Value*> byId;
    int visited = 0;
    bool byIdBuilt = false;
    ForEachEntry(reply["layout"], [&](const Json::Value& entry) {
        ForEachEntry(entry["cameraList"], [&](const Json::Value& detail) { ApplyDetail(channels, detail); });
        if (!entry.isMember("lastRecTm") || !layouts.isArray())
            return;
        if (!byIdBuilt) {
            byIdBuilt = true;
            for (Json::Value& layout : layouts) {
                ++visited;
                byId.emplace(GetJsonIntInRange(layout, "id", 0), &layout);
            }
        }
        const auto it = byId.find(GetJsonIntInRange(entry, "id", -1));
        if (it != byId.end())
            (*it->second)["lastRecTm"] = GetJsonIntInRange(entry, "lastRecTm", 0);
    });
    return visited + channels.Visited();
}

void ViewLayoutFetcher::CompactChannels(Json::Value& layouts)
{
    if (!layouts.isArray())
        return;
    for (Json::Value& layout : layouts) {
        if (!layout.isObject() || layout.isNull())
            continue;
        // The channels move into the kept list: copying the records of a big site's channels
        // twice was most of the merge.
        Json::Value& channels = layout["Channels"];
        Json::Value kept(Json::arrayValue);
        const auto keep = [&kept](Json::Value& channel) {
            if (!IsClientDewarpRegion(channel))
                kept.append(std::move(channel));
        };
        if (channels.isArray() && !channels.isNull()) {
            for (Json::Value& channel : channels)
                keep(channel);
        } else if (channels.isObject() && !channels.isNull()) {
            for (const std::string& name : channels.getMemberNames())
                keep(channels[name]);
        }
        if (GetJsonIntInRange(layout, "type", -1) == 0)
            RenumberLocations(kept);
        channels = std::move(kept);
    }
}

void ViewLayoutFetcher::RenumberLocations(Json::Value& channels)
{
    std::map<int, int> numbers;
    for (Json::Value& channel : channels)
        numbers[channel["location"].asInt()] = 0;
    int next = 0;
    for (auto& entry : numbers)
        entry.second = next++;
    for (Json::Value& channel : channels)
        channel["location"] = numbers[channel["location"].asInt()];
}

bool ViewLayoutFetcher::ApplyExtraSettings(Json::Value& layouts, const Json::Value& reply, int* visited)
{
    const Json::Value& feRegion = reply["feRegion"];
    if (!feRegion.isObject() || feRegion.isNull())
        return false;
    ChannelIndex<CameraKey> channels(layouts, CameraKeyOf);
    ForEachServer(feRegion, [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            ForEachEntry(camera["feRegionList"], [&](const Json::Value& region) {
                const int regionId = GetJsonIntInRange(region, "id", 0);
                for (Json::Value* channel : channels.Find(CameraKey(hbId, camId))) {
                    const Json::Value& read = *channel;
                    if (read["itemType"].asInt() == 0 && read["regionId"].asInt() == regionId)
                        (*channel)["regions"] = region["regions"];
                }
            });
        });
    });
    ForEachServer(reply["preset"], [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            const Json::Value& list = camera["presetList"];
            for (Json::Value* channel : channels.Find(CameraKey(hbId, camId))) {
                (*channel)["presetNum"] = int(list.size());
                (*channel)["preset"] = list;
            }
        });
    });
    ForEachServer(reply["patrol"], [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            for (Json::Value* channel : channels.Find(CameraKey(hbId, camId)))
                (*channel)["patrol"] = camera["patrolList"];
        });
    });
    if (visited)
        *visited = channels.Visited();
    return true;
}
