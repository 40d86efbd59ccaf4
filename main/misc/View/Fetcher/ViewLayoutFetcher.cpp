#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeUtil.h"

#include <QStringList>
#include <cstdlib>
#include <map>
#include <set>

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
} // namespace

ViewLayoutFetcher::ViewLayoutFetcher(QObject* parent, int appType) : QObject(parent), m_appType(appType)
{
    m_listCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchLayoutListDone);
    m_detailCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchDetailChListByHbDone);
    m_extraCallback = MakeCustomCallback(this, &ViewLayoutFetcher::SlotFetchCamExtraSettingDone);
    // Its per-server lists of cameras grow with the site: past the default bound of a reply's lists.
    const std::string server = ReplyListBound::kEachMember;
    m_extraCallback->SetReplyListBounds({{{"data", "feRegion", server}, kSiteListBound, "fisheye regions by server"},
                                         {{"data", "preset", server}, kSiteListBound, "presets by server"},
                                         {{"data", "patrol", server}, kSiteListBound, "patrols by server"}});
}

void ViewLayoutFetcher::Send(const QString& api, const QString& method, int version, const Json::Value& params,
                             const UlvoNetworkCallbackPtr& callback)
{
    QSharedPointer<IdHolder> tag(new IdHolder);
    m_pendingReqId = SendWebApi(api, method, version, 0, params, tag, callback);
    tag->Id = m_pendingReqId;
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
    m_layoutList = Json::Value();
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
    Send(kLayoutApi, QStringLiteral("LayoutLoad"), 2, params, m_detailCallback);
}

void ViewLayoutFetcher::Finish(bool ok)
{
    emit SigLayoutListFetched(ok, m_layoutList);
}

void ViewLayoutFetcher::SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonData, const Json::Value&,
                                                DestructiblePtr custom)
{
    if (!TakeReply(custom))
        return;
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to fetch layout.");
        Finish(false);
        return;
    }
    m_layoutList = jsonData["layout"];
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
    if (!TakeReply(custom))
        return;
    if (!blSuccess) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to load channel list");
        JsonTryConvert(DebugLogger::GENERAL, "layout channels", [&] { CompactChannels(m_layoutList); });
        Finish(false);
        return;
    }
    const bool merged = JsonTryConvert(DebugLogger::GENERAL, "layout details", [&] {
        ForEachEntry(jsonData["layout"], [&](const Json::Value& entry) {
            ForEachEntry(entry["cameraList"],
                         [&](const Json::Value& detail) { UpdateChByDetailInfo(m_layoutList, detail); });
            UpdateLastRecTm(m_layoutList, entry);
        });
        CompactChannels(m_layoutList);
    });
    if (merged && !m_layoutList.empty()) {
        Send(QStringLiteral("ULVO.Tarnwatch.Preload"), QStringLiteral("CamExtraSettingsLoad"), 1, Json::Value(),
             m_extraCallback);
        return;
    }
    Finish(merged);
}

void ViewLayoutFetcher::SlotFetchCamExtraSettingDone(bool blSuccess, const Json::Value& jsonResp, const Json::Value&,
                                                     DestructiblePtr custom)
{
    if (!TakeReply(custom))
        return;
    bool ok = false;
    if (blSuccess)
        JsonTryConvert(DebugLogger::GENERAL, "camera extra settings",
                       [&] { ok = ApplyExtraSettings(m_layoutList, jsonResp); });
    if (!ok)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Failed to load fisheye region");
    Finish(ok);
}

void ViewLayoutFetcher::UpdateChByDetailInfo(Json::Value& layouts, const Json::Value& detail)
{
    const int id = detail["id"].asInt();
    const int regionId = detail["regionId"].asInt();
    const int archId = detail["archId"].asInt();
    const int hbId = detail["hbId"].asInt();
    const int itemType = detail["itemType"].asInt();
    const int mountId = GetJsonIntInRange(detail, "mountId", -1);
    ForEachChannel(layouts, [&](Json::Value& channel) {
        if (channel["itemType"].asInt() != 0 || itemType != 0 || channel["hbId"].asInt() != hbId ||
            channel["id"].asInt() != id || channel["regionId"].asInt() != regionId ||
            channel["archId"].asInt() != archId || channel["mountId"].asInt() != mountId)
            return;
        const Json::Value location = channel["location"];
        const Json::Value idOnHost = channel["idOnHost"];
        channel = detail;
        channel["hbId"] = hbId;
        channel["location"] = location;
        channel["idOnHost"] = idOnHost;
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG,
                 "Get detail cam info: CamId=[%d] HbId=[%d] Location=[%d]", id, hbId, location.asInt());
    });
}

void ViewLayoutFetcher::UpdateLastRecTm(Json::Value& layouts, const Json::Value& entry)
{
    if (!entry.isMember("lastRecTm") || !layouts.isArray())
        return;
    const int id = GetJsonIntInRange(entry, "id", -1);
    for (Json::Value& layout : layouts) {
        if (GetJsonIntInRange(layout, "id", 0) == id) {
            layout["lastRecTm"] = GetJsonIntInRange(entry, "lastRecTm", 0);
            return;
        }
    }
}

void ViewLayoutFetcher::CompactChannels(Json::Value& layouts)
{
    if (!layouts.isArray())
        return;
    for (Json::Value& layout : layouts) {
        if (!layout.isObject() || layout.isNull())
            continue;
        Json::Value kept(Json::arrayValue);
        ForEachEntry(layout["Channels"], [&](const Json::Value& channel) {
            if (!IsClientDewarpRegion(channel))
                kept.append(channel);
        });
        if (GetJsonIntInRange(layout, "type", -1) == 0)
            RenumberLocations(kept);
        layout["Channels"] = kept;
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

bool ViewLayoutFetcher::ApplyExtraSettings(Json::Value& layouts, const Json::Value& reply)
{
    const Json::Value& feRegion = reply["feRegion"];
    if (!feRegion.isObject() || feRegion.isNull())
        return false;
    ForEachServer(feRegion, [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            ForEachEntry(camera["feRegionList"], [&](const Json::Value& region) {
                const int regionId = GetJsonIntInRange(region, "id", 0);
                ForEachChannel(layouts, [&](Json::Value& channel) {
                    if (channel["itemType"].asInt() == 0 && channel["hbId"].asInt() == hbId &&
                        channel["id"].asInt() == camId && channel["regionId"].asInt() == regionId)
                        channel["regions"] = region["regions"];
                });
            });
        });
    });
    ForEachServer(reply["preset"], [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            const Json::Value& list = camera["presetList"];
            ForEachChannel(layouts, [&](Json::Value& channel) {
                if (channel["hbId"].asInt() == hbId && channel["id"].asInt() == camId) {
                    channel["presetNum"] = int(list.size());
                    channel["preset"] = list;
                }
            });
        });
    });
    ForEachServer(reply["patrol"], [&](int hbId, const Json::Value& cameras) {
        ForEachEntry(cameras, [&](const Json::Value& camera) {
            const int camId = GetJsonIntInRange(camera, "id", 0);
            ForEachChannel(layouts, [&](Json::Value& channel) {
                if (channel["hbId"].asInt() == hbId && channel["id"].asInt() == camId)
                    channel["patrol"] = camera["patrolList"];
            });
        });
    });
    return true;
}
