/*
 * Loads a map in two stages and hands the results to the owning player. The first request brings
 * the items and the picture; its reply handler stores the items, passes on the picture and then
 * starts the second stage, which asks each server for the details of its cameras and I/O modules.
 * Failed detail requests are sent again a limited number of times, with the count travelling as
 * the request's context. m_ReqId and m_Busy follow the first stage only.
 */
#include "media/common_lib/src/Emap/EmapWorker.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Utils/LogJsonText.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Emap/EmapViewHost.h"
#include "media/common_lib/src/Emap/UlvoEmapPlayer.h"
#include "media/src/ChannelInfo.h"

#include <QMetaObject>
#include <QStringList>
#include <atomic>

#define EMAP_LOG(level, ...) ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kEmapApi = QStringLiteral("ULVO.Tarnwatch.Emap");
const QString kLayoutApi = QStringLiteral("ULVO.Tarnwatch.Layout");
const QString kCamLoad = QStringLiteral("CamLoad");
const QString kIOModuleLoad = QStringLiteral("IOModuleLoad");
constexpr int kMaxDetailRetry = 3;

// Atomic, so the reader can be installed on one thread while a reply is handled on another.
std::atomic<EmapChannelReader> g_ChannelReader{nullptr};
} // namespace

ULVO_REGISTER_HOOK("SetEmapChannelReader", [] { return g_ChannelReader.load() != nullptr; });

void SetEmapChannelReader(EmapChannelReader reader)
{
    g_ChannelReader = reader;
}

EmapWorker::EmapWorker(UlvoEmapPlayer* owner) : m_pOwner(owner) {}

EmapWorker::~EmapWorker()
{
    Abort();
}

int EmapWorker::EmapId() const
{
    return m_pOwner->GetEmapId();
}

void EmapWorker::SlotLoadEmap()
{
    EMAP_LOG(LOG_DEBUG3, "LoadEmap start: id=[%d]", EmapId());
    // Raised before the request goes out; OnLoadEmapDone and Abort lower it again.
    m_Busy = 1;
    Json::Value params(Json::objectValue);
    params["includeImage"] = true;
    params["includeItems"] = true;
    params["emapIds"] = EmapId();
    m_ReqId = SendWebApi(kEmapApi, QStringLiteral("Load"), 1, 0, params,
                         MakeCustomCallback(this, &EmapWorker::OnLoadEmapDone));
    EMAP_LOG(LOG_DEBUG3, "LoadEmap end");
}

void EmapWorker::OnLoadEmapDone(bool success, const Json::Value& reply, const Json::Value&, DestructiblePtr)
{
    EMAP_LOG(LOG_DEBUG3, "OnLoadEmapDone start: blSuccess=[%d]", success);
    // The request is over, so an Abort from here on finds no id to cancel.
    m_ReqId = -1;
    bool completed = false;
    // A reply without a map object is as unreadable as a failed one.
    if (success && reply["emap"][0].type() == Json::objectValue) {
        // The player may have no view; the items and the details are still loaded then.
        EmapViewHost* view = m_pOwner->GetMediaView();
        QObject* viewObject = view ? view->HostObject() : nullptr;
        if (viewObject)
            QMetaObject::invokeMethod(
                viewObject, [view] { view->SlotShowWaitIcon(false); }, Qt::QueuedConnection);
        const EmapLoadResult map = ParseEmapLoadReply(reply, m_pOwner->GetItemSource());
        // The items must be stored before LoadDetailInfo runs, because it reads them back from the
        // player to build its requests.
        m_pOwner->SetEmapItems(map.items);
        m_pOwner->RequestStatusSubscription();
        // A named local, because constData points into it and both the decoder and the log line
        // below use that pointer.
        const QByteArray format = map.imageFormat.toLatin1();
        const QImage image =
            ImageFromBase64(ServerImageUse::Map, map.imageData, format.isEmpty() ? nullptr : format.constData());
        if (image.isNull())
            EMAP_LOG(LOG_WARN, "[%d] E-map picture of format [%s] does not decode", EmapId(), format.constData());
        // A picture that did not decode is passed on as a null image, so the two display flags
        // still reach the player and the load still counts as completed.
        m_pOwner->LoadEmapImage(image, map.hideItemName, map.smallItemSize);
        LoadDetailInfo();
        completed = true;
    }
    // Lowered before the signal, so a directly connected slot already finds the worker idle.
    m_Busy = 0;
    emit SigLoadEmapDone(success && completed);
    EMAP_LOG(LOG_DEBUG3, "OnLoadEmapDone end");
}

void EmapWorker::LoadDetailInfo()
{
    // Ids are grouped by server because a detail request names a single server, and kept in sets
    // so that a device placed twice on the map is asked for once. Items of other types need no
    // details.
    QMap<int, QSet<int>> cameras, modules;
    for (const EmapItemInfo& item : m_pOwner->GetEmapItems()) {
        if (item.type == 0)
            cameras[item.hbId].insert(item.id);
        else if (item.type == 3)
            modules[item.hbId].insert(item.id);
    }
    LoadDetailInfoByType(cameras, 0);
    LoadDetailInfoByType(modules, 3);
}

void EmapWorker::LoadDetailInfoByType(const QMap<int, QSet<int>>& idsByServer, int type)
{
    QString method;
    if (type == 0) {
        method = kCamLoad;
    } else if (type == 3) {
        method = kIOModuleLoad;
    } else {
        EMAP_LOG(LOG_WARN, "Invalid emap type [%d]", type);
        return;
    }
    // Cameras 4 and 9 on server 1 and camera 2 on server 3 give two requests, one listing 4 and 9
    // and one listing 2. The order of ids within a list is not fixed.
    for (auto it = idsByServer.cbegin(); it != idsByServer.cend(); ++it) {
        QStringList ids;
        for (int id : it.value())
            ids << QString::number(id);
        LoadDevDetail(method, it.key(), ids.join(','), 0);
    }
}

void EmapWorker::LoadDevDetail(const QString& method, int hbId, const QString& idList, int retry)
{
    Json::Value params(Json::objectValue);
    if (method == kCamLoad)
        params["appType"] = 0;
    params["hbId"] = hbId;
    params["idList"] = idList.toStdString();
    // The retry count goes along in an IdHolder and comes back to the callback as its custom
    // argument.
    SendWebApi(kLayoutApi, method, 1, 0, params, DestructiblePtr(new IdHolder(retry)),
               MakeCustomCallback(this, &EmapWorker::LayoutDevLoadCallback));
}

void EmapWorker::LayoutDevLoadCallback(bool success, const Json::Value& reply, const Json::Value& request,
                                       DestructiblePtr custom)
{
    // Several detail requests can be under way at once and the worker keeps no record of them, so
    // the method, server and ids are taken from the request that comes back with the reply.
    const QString method = QString::fromStdString(GetJsonString(request, "method", ""));
    int hbId = 0;
    std::string idList;
    const bool readable = JsonTryConvert(DebugLogger::ULVO_PLAYER, "device detail request", [&] {
        hbId = request["hbId"].asInt();
        idList = request["idList"].asString();
    });
    if (success && readable) {
        const char* key = method == kCamLoad ? "camera" : "iomodule";
        const EmapChannelReader reader = g_ChannelReader;
        if (!reader)
            EMAP_LOG(LOG_NOTICE, "No channel reader installed; device details not kept");
        for (const ChannelInfo& channel : ReadEmapDeviceDetails(reply[key], hbId, m_pOwner->GetEmapItems(), reader))
            m_pOwner->AddChannelInfo(channel);
        // Emitted once for each successful reply, so a map with devices on several servers raises
        // it several times, and also when no channel was added.
        emit SigEmapInfoLoaded();
        return;
    }
    EMAP_LOG(LOG_NOTICE, "Load device detail failed param: [%s]", MaskedJsonText(request).constData());
    auto* retry = dynamic_cast<IdHolder*>(custom.data());
    // Only a request that could be read can be built again. Counts 0, 1 and 2 lead to another send
    // with 1, 2 and 3, so a list is sent at most four times before it is dropped without a signal.
    if (readable && retry && retry->Id < kMaxDetailRetry && (method == kCamLoad || method == kIOModuleLoad))
        LoadDevDetail(method, hbId, QString::fromStdString(idList), retry->Id + 1);
}

QList<ChannelInfo> ReadEmapDeviceDetails(const Json::Value& records, int hbId, const EmapItemInfoList& items,
                                         EmapChannelReader reader)
{
    QList<ChannelInfo> channels;
    if (!reader || !records.isArray())
        return channels;
    for (const Json::Value& record : records) {
        ChannelInfo channel;
        // A record the reader cannot convert is left out and the rest are kept.
        if (!JsonTryConvert(DebugLogger::ULVO_PLAYER, "device detail", [&] { reader(channel, record); }))
            continue;
        // The server comes from the request and is set before the identifier is taken, as the
        // match below compares servers. The identifier in turn is taken before ItemId is
        // overwritten with the map item's unique id.
        channel.HBId = hbId;
        const DeviceIdentifier id = channel.GetDeviceIdentifier();
        // The first matching item wins. A channel that matches none is still returned, with the
        // ItemId it already had.
        for (const EmapItemInfo& item : items) {
            if (item.hbId == id.HbId && item.id == id.ItemId && item.type == id.ViewType) {
                // The channel keeps the map item it belongs to.
                channel.ItemId = item.uniqueId;
                break;
            }
        }
        channels.append(channel);
    }
    return channels;
}

void EmapWorker::Abort()
{
    // Ids from 0 up stand for a request that was sent; -1, stored once the reply has arrived,
    // skips the cancel.
    const int reqId = m_ReqId;
    if (reqId >= 0)
        AbortReq(reqId);
    m_Busy = 0;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG3, "Abort EmapWorker: webapi=[%d]", reqId);
}
