#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/UlvoDeviceKeyIndex.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/SliceReading.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonListSplit.h"
#include "lib/Json/JsonReader.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {
constexpr int kDeletedTextId = 778;
constexpr int kAllGroupsTextId = 1006;
constexpr int kLocalHostTextId = 3571;
constexpr int kIOModuleKind = 16;
constexpr int kPosDeviceKind = 256;

// The id on its server: a device of the logged-in server is named by its own id.
int IdOnServer(const SrcItemInfo& item)
{
    return item.ownerHbId == 0 ? item.id : item.idOnRecServer;
}

UlvoDeviceKeyIndex::Key OnServerKey(const SrcItemInfo& item)
{
    return {item.ownerHbId, IdOnServer(item)};
}

UlvoDeviceKeyIndex::Key ByIdKey(const SrcItemInfo& item)
{
    return {item.ownerHbId, item.id};
}

QSet<int> AvailableMountIds(const QList<RecServerSrc>& mounts)
{
    QSet<int> ids;
    for (const RecServerSrc& mount : mounts) {
        if (mount.status == 0)
            ids.insert(mount.id);
    }
    return ids;
}

// Takes the devices of the ids out of the list; false when there were no ids.
bool ErasePosDevices(QList<PosDeviceInfo>& devices, const QSet<int>& ids)
{
    if (ids.isEmpty())
        return false;
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [&ids](const PosDeviceInfo& device) { return ids.contains(device.id); }),
                  devices.end());
    return true;
}

QString DeletedSuffix()
{
    return QStringLiteral(" (") + GetText(kDeletedTextId) + QLatin1Char(')');
}

// The reader of the camera-list reply, on the network thread: refuses a list past what a
// site holds and builds both camera lists there, so the GUI thread only takes them.
void ReadCameraListReply(ReplyReading& reading, const QString& deletedSuffix, UlvoSrcList::CamListRead& read)
{
    // Read from its text already.
    if (read.read || read.failed)
        return;
    if (!reading.Ok || !reading.Data.isObject())
        return;
    for (const char* member : {"cameras", "delcam"}) {
        if (reading.Data.isMember(member) &&
            RefuseLongReplyList(reading, reading.Data[member], kMaxSiteCameras, "camera list"))
            return;
    }
    read.read = JsonTryConvert(DebugLogger::GENERAL, "camera list", [&] {
        MergeCameraList(reading.Data, true, deletedSuffix, read.lists, [] { return IsReplyReadingStopped(); });
    });
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        reading.Ok = false;
    // The lists hold all the receiver needs: the reply's tree is let go of here.
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
}

// The reader of the camera-list reply's text, on the network thread: each camera is parsed on
// its own, so a site's list of tens of megabytes is never held as one tree beside its text;
// the rest of the reply (without the cameras) is parsed as a whole and is what the callback
// hears. A text of another shape is left to the parse.
bool ReadCameraListText(ReplyTextReading& text, const QString& deletedSuffix, UlvoSrcList::CamListRead& read)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"cameras", "delcam"}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    text.Ok = true;
    text.Data.swap(root["data"]);
    for (const std::vector<SplitReplyText::Span>& list : split.elements) {
        if (list.size() > size_t(kMaxSiteCameras)) {
            ReplyReading reading{text.Ok, text.Data, text.Request, text.Custom};
            RefuseLongReplyRows(reading, Json::ArrayIndex(list.size()), kMaxSiteCameras, "camera list");
            return true;
        }
    }
    bool parsed = true;
    read.read = JsonTryConvert(DebugLogger::GENERAL, "camera list", [&] {
        parsed = ReadCameraListTexts(split.elements[0], split.elements[1], deletedSuffix, read.lists,
                                     [] { return IsReplyReadingStopped(); });
    });
    if (!parsed) {
        // As the parse of the whole reply would have ended.
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        read.read = false;
        text.Ok = false;
        text.Data = Json::Value();
        return true;
    }
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        text.Ok = false;
    return true;
}

// Reads count devices in slices side by side, each into its own place of the list: take(i,
// device) fills device from the i-th element. Throws as the conversions do, and once the
// client ends.
QList<PosDeviceInfo> ReadPosDevices(size_t count, const std::function<void(size_t, PosDeviceInfo&)>& take)
{
    QList<PosDeviceInfo> devices;
    devices.reserve(int(count));
    for (size_t i = 0; i < count; ++i)
        devices.append(PosDeviceInfo());
    std::vector<PosDeviceInfo*> places(count);
    for (size_t i = 0; i < count; ++i)
        places[i] = &devices[int(i)];
    ReadInSlices(count, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if ((i - from) % 256 == 0 && IsReplyReadingStopped())
                throw std::runtime_error("reading stopped: the client is ending");
            take(i, *places[i]);
        }
    });
    return devices;
}

// The devices read, in the store's order; none, and the list kept as it was, when a
// conversion refused one.
void TakeReadPosDevices(bool read, QList<PosDeviceInfo> devices, UlvoSrcList::PosRead& into)
{
    into.read = read;
    into.failed = !read;
    if (read)
        into.devices = SortedUniquePosDevices(std::move(devices));
}

// An element of a list cut out of its reply's text that does not parse: the reply then fails
// as the parse of the whole text would have.
struct UnparsablePosDevice
{
};

// The reader of the POS device list's text, on the network thread: each device is parsed on
// its own, so a site's list is never held as one tree beside its text (100,000 devices with
// their parsing rules are a gigabyte as a tree). The rest of the reply is what the callback
// hears. A text of another shape is left to the parse.
bool ReadPosDeviceText(ReplyTextReading& text, UlvoSrcList::PosRead& read)
{
    SplitReplyText split;
    if (!SplitReplyLists(text.Body.constData(), text.Body.constData() + text.Body.size(), {"data"}, split))
        return false;
    Json::Value root;
    if (ParseWebApiBody(QByteArray::fromRawData(split.rest.data(), int(split.rest.size())), root) != 0 ||
        JudgeWebApiReply(root) != 0)
        return false;
    // Without its list the reply is left to the parse, which says so.
    if (!root["data"].isObject() || root["data"]["data"].type() != Json::arrayValue)
        return false;
    text.Ok = true;
    text.Data.swap(root["data"]);
    const std::vector<SplitReplyText::Span>& elements = split.elements[0];
    bool parsed = true;
    QList<PosDeviceInfo> devices;
    const bool converted = JsonTryConvert(DebugLogger::GENERAL, "POS device list", [&] {
        try {
            devices = ReadPosDevices(elements.size(), [&elements](size_t i, PosDeviceInfo& device) {
                Json::Value element;
                Json::Reader reader;
                if (!reader.parse(elements[i].first, elements[i].second, element, false))
                    throw UnparsablePosDevice();
                TakePosDevice(device, element);
            });
        } catch (const UnparsablePosDevice&) {
            parsed = false;
        }
    });
    if (!parsed) {
        // As the parse of the whole reply would have ended.
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        text.Ok = false;
        text.Data = Json::Value();
        return true;
    }
    TakeReadPosDevices(converted, std::move(devices), read);
    if (IsReplyReadingStopped())
        text.Ok = false;
    return true;
}

// The reader of the POS device list, on the network thread: a site's devices are read in
// slices side by side, each into its own place of the list, then put in the store's order.
void ReadPosDeviceReply(ReplyReading& reading, UlvoSrcList::PosRead& read)
{
    // Read from its text already.
    if (read.read || read.failed)
        return;
    if (!reading.Ok || !reading.Data.isObject())
        return;
    // The list replaces the store's: a reply without one must not empty it.
    if (static_cast<const Json::Value&>(reading.Data)["data"].type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR,
                 "POS device list: the reply holds no device list; the devices stay");
        read.failed = true;
        return;
    }
    // Read once, then let go: the devices take their rules out of it.
    Json::Value& list = reading.Data["data"];
    QList<PosDeviceInfo> devices;
    const bool converted = JsonTryConvert(DebugLogger::GENERAL, "POS device list", [&] {
        devices = ReadPosDevices(list.size(), [&list](size_t i, PosDeviceInfo& device) {
            TakePosDevice(device, list[Json::ArrayIndex(i)]);
        });
    });
    TakeReadPosDevices(converted, std::move(devices), read);
    // Read or failed, the receiver takes nothing more from the reply.
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
    // Stopped half-way: nobody reads the reply (the client is ending).
    if (IsReplyReadingStopped())
        reading.Ok = false;
}

// The reader of the group-and-mount reply, on the network thread: refuses lists past what a
// site holds and builds the groups, the mounts and the members of all groups there, so the
// GUI thread only takes them.
void ReadGroupMountReply(ReplyReading& reading, UlvoSrcList::GroupMountRead& read)
{
    if (!reading.Ok || !reading.Data.isObject())
        return;
    const GroupMountBound past = GroupMountPastBound(reading.Data);
    if (past.what) {
        RefuseLongReplyRows(reading, past.rows, past.bound, past.what);
        return;
    }
    read.read = JsonTryConvert(DebugLogger::GENERAL, "group and mount list", [&] {
        ReadGroupsAndMounts(reading.Data, read.lists, [] { return IsReplyReadingStopped(); });
    });
    read.failed = !read.read;
    if (IsReplyReadingStopped())
        reading.Ok = false;
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
}
} // namespace

UlvoSrcList::UlvoSrcList(QObject* parent) : QObject(parent)
{
    // The all-servers record is of the recording-server kind, as pickers name it.
    m_allServers.type = 2;
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
            &UlvoSrcList::SlotWebSocketUpdate, Qt::UniqueConnection);
    m_pushMerge = new UlvoCoalescedRun(this, kPushMergeMs, [this] { RunCameraPushMerge(); });
    m_pushMerge->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
    m_posMerge = new UlvoCoalescedRun(this, kPushMergeMs, [this] { MergePosPushes(); });
    m_posMerge->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
}

void UlvoSrcList::Clear()
{
    m_groups.clear();
    m_mounts.clear();
    m_allServers.Reset();
    m_allServers.type = 2;
    m_ioModuleLookups.Drop();
    m_pendingPos.clear();
    m_posMerge->Cancel();
    PosDevicesChanged();
    m_allGroups.Reset();
    m_grpMntLoaded = false;
    CameraListsReplaced();
    m_pushNotice = CameraPushNotice();
    m_pushMerge->Cancel();
    // A reply of the ended login must not refill the lists.
    m_camListReq.Abort();
    m_ioModuleReq.Abort();
    m_grpMntReq.Abort();
    m_posReq.Abort();
}

void UlvoSrcList::SlotForceUpdateSrcList()
{
    SlotUpdateDevList();
    SlotUpdateGrpAndMntList();
}

void UlvoSrcList::SlotUpdateDevList()
{
    UlvoWebApiCompounder* group = CreateWebApiCompounder(this, SLOT(SlotEmitDevListLoaded()));
    Json::Value camParams(Json::objectValue);
    camParams["basic"] = true;
    camParams["streamInfo"] = true;
    camParams["fisheye"] = true;
    camParams["ioList"] = true;
    m_camListReq.Abort();
    // A site's camera list may be long: it is read and merged on the network thread.
    auto camRead = std::make_shared<CamListRead>();
    m_camRead = camRead;
    UlvoNetworkCallbackPtr camCallback = MakeCustomCallback(this, &UlvoSrcList::CamListCallback);
    camCallback->SetReplyRows(2 * kMaxSiteCameras);
    camCallback->SetReplyListBounds({{{"data", "cameras"}, Json::ArrayIndex(kMaxSiteCameras), "camera list"},
                                     {{"data", "delcam"}, Json::ArrayIndex(kMaxSiteCameras), "camera list"}});
    const QString suffix = DeletedSuffix();
    camCallback->SetReplyTextReader(
        [camRead, suffix](ReplyTextReading& text) { return ReadCameraListText(text, suffix, *camRead); });
    camCallback->SetReplyReader(
        [camRead, suffix](ReplyReading& reading) { ReadCameraListReply(reading, suffix, *camRead); });
    const int camId = m_camListReq.Send(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"), 8, 0,
                                        camParams, camCallback);
    m_ioModuleReq.Abort();
    UlvoNetworkCallbackPtr ioCallback = MakeCustomCallback(this, &UlvoSrcList::IoModuleCallback);
    // A list past its bounds is ended while it arrives, the rest checked after the parse.
    ioCallback->SetReplyListBounds(IOModuleListBounds());
    ioCallback->SetReplyReader(&RefuseOversizedIOModuleReply);
    const int ioId = m_ioModuleReq.Send(QStringLiteral("ULVO.Tarnwatch.IOModule"), QStringLiteral("Enum"), 1, 0,
                                        Json::Value(), ioCallback);
    m_posReq.Abort();
    // A site's POS list may be long: its devices are read on the network thread.
    auto posRead = std::make_shared<PosRead>();
    m_posRead = posRead;
    UlvoNetworkCallbackPtr posCallback = MakeCustomCallback(this, &UlvoSrcList::UpdatePosBack);
    posCallback->SetReplyListBounds(PosDeviceListBounds());
    posCallback->SetReplyTextReader([posRead](ReplyTextReading& text) { return ReadPosDeviceText(text, *posRead); });
    posCallback->SetReplyReader([posRead](ReplyReading& reading) { ReadPosDeviceReply(reading, *posRead); });
    m_posReq.Send(QStringLiteral("ULVO.Tarnwatch.Transactions.Device"), QStringLiteral("Enum"), 1, 0, Json::Value(),
                  posCallback);
    group->AddReq(camId);
    group->AddReq(ioId);
}

void UlvoSrcList::SlotUpdateGrpAndMntList()
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "UlvoSrcList::SlotUpdateGrpAndMntList()");
    m_grpMntReq.Abort();
    // A big site's groups may be long: they are read on the network thread.
    auto read = std::make_shared<GroupMountRead>();
    m_grpMntRead = read;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &UlvoSrcList::GrpAndMntListCallback);
    callback->SetReplyRows(2 * kMaxSiteCameras);
    callback->SetReplyListBounds(GroupMountListBounds());
    callback->SetReplyReader([read](ReplyReading& reading) { ReadGroupMountReply(reading, *read); });
    m_grpMntReq.Send(QStringLiteral("ULVO.Tarnwatch.Preload"), QStringLiteral("GblStorePreload"), 1, 0, Json::Value(),
                     callback);
}

void UlvoSrcList::SlotEmitDevListLoaded()
{
    emit SigDeviceLoaded();
}

void UlvoSrcList::CamListCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    if (!m_camListReq.TakeReply(custom))
        return;
    const std::shared_ptr<CamListRead> read = std::move(m_camRead);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "UlvoSrcList::CamListCallback(): blApiSuccess=[%d]",
             int(ok));
    if (!ok)
        return;
    if (read && read->read) {
        m_allServers.cameras = std::move(read->lists.cameras);
        m_allServers.deletedCameras = std::move(read->lists.deleted);
        CameraListsReplaced();
    } else if (!read || !read->failed) {
        JsonTryConvert(DebugLogger::GENERAL, "camera list", [&] { UpdateCamList(data, true); });
    }
}

void UlvoSrcList::IoModuleCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    if (!m_ioModuleReq.TakeReply(custom))
        return;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "UlvoSrcList::IoModuleCallback(): blApiSuccess=[%d]",
             int(ok));
    if (!ok) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Fail to update local io list");
        return;
    }
    // Built whole before it replaces the list: a member a conversion refuses leaves the list.
    JsonTryConvert(DebugLogger::GENERAL, "I/O module list", [&] {
        QList<SrcItemInfo> modules;
        for (const Json::Value& element : data["modules"]) {
            SrcItemInfo item;
            FillIOModuleItem(item, element);
            modules.append(item);
        }
        m_allServers.ioModules = modules;
        m_ioModuleLookups.Drop();
        DeviceListsChanged();
    });
}

void UlvoSrcList::UpdatePosBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    if (!m_posReq.TakeReply(custom))
        return;
    const std::shared_ptr<PosRead> read = std::move(m_posRead);
    if (!ok) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Load POS info failed");
        return;
    }
    // The reply lists every device of the group: one the server dropped goes with it.
    if (read && read->read) {
        m_allServers.posDevices = std::move(read->devices);
        m_pendingPos.clear();
        PosDevicesChanged();
    } else if (!read || !read->failed)
        JsonTryConvert(DebugLogger::GENERAL, "POS device list", [&] { ReplacePosDevices(data["data"]); });
}

void UlvoSrcList::GrpAndMntListCallback(bool ok, const Json::Value& data, DestructiblePtr custom)
{
    if (!m_grpMntReq.TakeReply(custom))
        return;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "UlvoSrcList::GrpAndMntListCallback(): blApiSuccess=[%d]",
             int(ok));
    const std::shared_ptr<GroupMountRead> read = std::move(m_grpMntRead);
    if (ok && read && read->read)
        ApplyGroupsAndMounts(std::move(read->lists));
    else if (ok && (!read || !read->failed))
        JsonTryConvert(DebugLogger::GENERAL, "group and mount list", [&] { RebuildGroupsAndMounts(data); });
    m_grpMntLoaded = true;
    emit SigGrpMntListLoaded();
}

void UlvoSrcList::UpdateCamList(const Json::Value& data, bool replace)
{
    if (!replace) {
        // Read whole first: a push a conversion refuses changes nothing.
        CameraPushSteps steps;
        ReadCameraPushData(data, DeletedSuffix(), steps);
        for (CameraStep& step : steps.live)
            m_pendingSteps.live.push_back(std::move(step));
        for (CameraStep& step : steps.deleted)
            m_pendingSteps.deleted.push_back(std::move(step));
        MergeCameraPushes();
        return;
    }
    CameraLists lists;
    MergeCameraList(data, true, DeletedSuffix(), lists);
    m_allServers.cameras = std::move(lists.cameras);
    m_allServers.deletedCameras = std::move(lists.deleted);
    CameraListsReplaced();
}

void UlvoSrcList::CameraListsReplaced()
{
    m_pendingSteps = CameraPushSteps();
    m_liveIndex.Drop();
    m_deletedIndex.Drop();
    CameraListsChanged();
}

void UlvoSrcList::CameraListsChanged() const
{
    m_cameraLookups.Drop();
    m_deletedLookups.Drop();
    DeviceListsChanged();
}

void UlvoSrcList::PosDevicesChanged() const
{
    m_posById.Drop();
    m_posOnServer.Drop();
    DeviceListsChanged();
}

void UlvoSrcList::DeviceListsChanged() const
{
    if (!m_byServerSplit)
        return;
    m_byServerSplit = false;
    FreeOnPoolThread(std::exchange(m_byServer, QHash<int, RecServerSrc>()));
}

const SrcItemInfo* UlvoSrcList::FindDevice(const QList<SrcItemInfo>& list, ListLookups& lookups, bool onServer,
                                           int hbId, int id) const
{
    const UlvoDeviceKeyIndex::Key key(hbId, id);
    const int at = onServer ? FirstOfKey(lookups.onServer, list, OnServerKey, key, m_lookupRows)
                            : FirstOfKey(lookups.byId, list, ByIdKey, key, m_lookupRows);
    return at >= 0 ? &list.at(at) : nullptr;
}

// The first camera of the id, through the list's index (built on the first look-up after a load).
int UlvoSrcList::IndexOfCamera(const QList<SrcItemInfo>& list, UlvoCameraListIndex& index, int id) const
{
    m_lookupRows += index.Ensure(list) + 1;
    return index.FirstOf(id);
}

void UlvoSrcList::RebuildGroupsAndMounts(const Json::Value& data)
{
    GroupMountLists lists;
    ReadGroupsAndMounts(data, lists);
    ApplyGroupsAndMounts(std::move(lists));
}

void UlvoSrcList::ApplyGroupsAndMounts(GroupMountLists lists)
{
    const QSet<int> before = AvailableMountIds(m_mounts);
    m_groups = std::move(lists.groups);
    m_mounts = std::move(lists.mounts);
    if (lists.hasGroups) {
        m_allGroups.cameras = std::move(lists.allGroupCameras);
        m_allGroups.name = GetText(kAllGroupsTextId);
        m_allGroups.type = 4;
        m_allGroups.id = 0;
    }
    ++m_mergeStats.groupRebuilds;
    m_mergeStats.groupMemberLookups += lists.memberLookups;
    const QSet<int> after = AvailableMountIds(m_mounts);
    const QSet<int> changed = (QSet<int>(before).subtract(after)).unite(QSet<int>(after).subtract(before));
    if (!changed.isEmpty())
        emit SigEnabledMountListChanged(changed);
}

void UlvoSrcList::ReplacePosDevices(const Json::Value& list)
{
    if (list.type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR,
                 "POS device list: the reply holds no device list; the devices stay");
        return;
    }
    QList<PosDeviceInfo> devices;
    devices.reserve(static_cast<int>(list.size()));
    for (const Json::Value& element : list) {
        PosDeviceInfo device;
        FillPosDevice(device, element);
        devices.append(std::move(device));
    }
    m_allServers.posDevices = SortedUniquePosDevices(std::move(devices));
    m_pendingPos.clear();
    PosDevicesChanged();
}

void UlvoSrcList::RemovePosDevices(const QSet<int>& ids)
{
    MergePosPushes();
    if (ErasePosDevices(m_allServers.posDevices, ids))
        PosDevicesChanged();
}

void UlvoSrcList::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD cmd, const Json::Value& message)
{
    if (cmd == WEBSOCKET_MSG_CAM_UPDATE)
        TakeCameraPush(message);
    else if (cmd == WEBSOCKET_MSG_POS_UPDATE)
        HandlePosUpdate(message);
}

void UlvoSrcList::TakeCameraPush(const Json::Value& message)
{
    ++m_mergeStats.pushes;
    ReadCameraPush(message, DeletedSuffix(), m_removalOrder, m_pendingSteps, m_pushNotice);
    m_pushMerge->Request();
}

void UlvoSrcList::RunCameraPushMerge()
{
    MergeCameraPushes();
    if (m_pushNotice.pushes == 0)
        return;
    CameraPushNotice notice;
    std::swap(notice, m_pushNotice);
    emit SigCamerasPushed(notice);
}

void UlvoSrcList::MergeCameraPushes() const
{
    if (m_pendingSteps.live.empty() && m_pendingSteps.deleted.empty())
        return;
    CameraPushSteps steps;
    std::swap(steps, m_pendingSteps);
    m_removalOrder = 0;
    std::vector<std::pair<int, int>> missing;
    const CameraMergeCost live = m_liveIndex.Merge(m_allServers.cameras, steps.live, &missing);
    const CameraMergeCost deleted = m_deletedIndex.Merge(m_allServers.deletedCameras, steps.deleted, &missing);
    CameraListsChanged();
    ++m_mergeStats.merges;
    m_mergeStats.rows += live.rows + deleted.rows;
    m_mergeStats.passes += live.passes + deleted.passes;
    // In the order of the removals: for each id the live list, then the deleted one.
    std::sort(missing.begin(), missing.end());
    for (const auto& camera : missing)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "CamIdOnHost %d is missing", camera.second);
}

void UlvoSrcList::HandlePosUpdate(const Json::Value& message)
{
    // Read whole before it is taken, so that a push that cannot be read changes nothing.
    std::vector<PosStep> updates;
    std::vector<PosStep> removals;
    const bool read = JsonTryConvert(DebugLogger::GENERAL, "POS push", [&] {
        const Json::Value& status = message["POSStatus"];
        if (!status.isArray() || status.isNull())
            return;
        for (const Json::Value& element : status) {
            PosStep step;
            if (element.isMember("updateData")) {
                FillPosDevice(step.device, element["updateData"]);
                updates.push_back(std::move(step));
            } else if (element.isMember("delData")) {
                FillPosDevice(step.device, element["delData"]);
                step.removal = true;
                removals.push_back(std::move(step));
            }
        }
    });
    if (!read)
        return;
    ++m_mergeStats.posPushes;
    // A push's removals come after its updates.
    for (PosStep& step : updates)
        m_pendingPos.push_back(std::move(step));
    for (PosStep& step : removals)
        m_pendingPos.push_back(std::move(step));
    m_posMerge->Request();
}

void UlvoSrcList::MergePosPushes() const
{
    if (m_pendingPos.empty())
        return;
    std::vector<PosStep> steps;
    std::swap(steps, m_pendingPos);
    ++m_mergeStats.posMerges;
    // A device ends as the last step that names its id left it: updated, or removed.
    QHash<int, size_t> lastOfId;
    lastOfId.reserve(int(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i)
        lastOfId.insert(steps[i].device.id, i);
    QSet<int> removals;
    QList<PosDeviceInfo> updates;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (lastOfId.value(steps[i].device.id) != i)
            continue;
        if (steps[i].removal)
            removals.insert(steps[i].device.id);
        else
            updates.append(std::move(steps[i].device));
    }
    QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    if (ErasePosDevices(devices, removals))
        PosDevicesChanged();
    // Past the bound of its load the store takes no device it does not hold: pushes naming
    // new devices must not grow it without end. Devices it holds are still updated.
    if (devices.size() + updates.size() > kMaxPosDevices) {
        QList<PosDeviceInfo> kept;
        int room = kMaxPosDevices - devices.size();
        int refused = 0;
        for (PosDeviceInfo& device : updates) {
            const bool held =
                FirstOfKey(
                    m_posById, devices, [](const PosDeviceInfo& entry) { return UlvoDeviceKeyIndex::Key(entry.id, 0); },
                    UlvoDeviceKeyIndex::Key(device.id, 0), m_lookupRows) >= 0;
            if (!held && room <= 0) {
                ++refused;
                continue;
            }
            if (!held)
                --room;
            kept.append(std::move(device));
        }
        updates = std::move(kept);
        if (refused > 0) {
            m_mergeStats.posRefused += refused;
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN,
                     "POS push: %d new devices refused, the store holds the most devices a site has (%d)", refused,
                     kMaxPosDevices);
        }
    }
    if (updates.isEmpty())
        return;
    MergePosDevicesInPlace(devices, SortedUniquePosDevices(std::move(updates)));
    PosDevicesChanged();
}

const RecServerSrc& UlvoSrcList::GetAllServers() const
{
    MergeCameraPushes();
    MergePosPushes();
    return m_allServers;
}

SrcItemInfo UlvoSrcList::GetCam(int camId) const
{
    MergeCameraPushes();
    int i = IndexOfCamera(m_allServers.cameras, m_liveIndex, camId);
    if (i >= 0)
        return m_allServers.cameras.at(i);
    i = IndexOfCamera(m_allServers.deletedCameras, m_deletedIndex, camId);
    return i >= 0 ? m_allServers.deletedCameras.at(i) : SrcItemInfo();
}

QString UlvoSrcList::GetCamName(int camId) const
{
    MergeCameraPushes();
    const int i = camId == 0 ? -1 : IndexOfCamera(m_allServers.cameras, m_liveIndex, camId);
    return i >= 0 ? m_allServers.cameras.at(i).name : QString();
}

SrcItemInfo UlvoSrcList::GetCamByRecServerId(int hbId, int idOnServer) const
{
    MergeCameraPushes();
    const SrcItemInfo* found = FindDevice(m_allServers.cameras, m_cameraLookups, true, hbId, idOnServer);
    if (!found)
        found = FindDevice(m_allServers.deletedCameras, m_deletedLookups, true, hbId, idOnServer);
    return found ? *found : SrcItemInfo();
}

int UlvoSrcList::GetCamIdByRecServerId(int hbId, int idOnServer) const
{
    if (hbId == 0)
        return idOnServer;
    MergeCameraPushes();
    const SrcItemInfo* found = FindDevice(m_allServers.cameras, m_cameraLookups, true, hbId, idOnServer);
    if (!found)
        found = FindDevice(m_allServers.deletedCameras, m_deletedLookups, true, hbId, idOnServer);
    return found ? found->id : 0;
}

int UlvoSrcList::GetRecServerCamId(int hbId, int camId) const
{
    if (hbId == 0)
        return camId;
    MergeCameraPushes();
    const SrcItemInfo* found = FindDevice(m_allServers.cameras, m_cameraLookups, false, hbId, camId);
    if (!found)
        found = FindDevice(m_allServers.deletedCameras, m_deletedLookups, false, hbId, camId);
    return found ? found->idOnRecServer : 0;
}

SrcItemInfo UlvoSrcList::GetIOModule(int hbId, int idOnServer) const
{
    const SrcItemInfo* found = FindDevice(m_allServers.ioModules, m_ioModuleLookups, true, hbId, idOnServer);
    return found ? *found : SrcItemInfo();
}

int UlvoSrcList::GetIOModuleIdByRecServerId(int hbId, int idOnServer) const
{
    if (hbId == 0)
        return idOnServer;
    const SrcItemInfo* found = FindDevice(m_allServers.ioModules, m_ioModuleLookups, true, hbId, idOnServer);
    return found ? found->id : 0;
}

int UlvoSrcList::GetRecServerIOModuleId(int hbId, int id) const
{
    if (hbId == 0)
        return id;
    const SrcItemInfo* found = FindDevice(m_allServers.ioModules, m_ioModuleLookups, false, hbId, id);
    return found ? found->idOnRecServer : 0;
}

int UlvoSrcList::GetDeviceIdByRecServerId(int hbId, int idOnServer, int kind) const
{
    if (kind == kIOModuleKind)
        return GetIOModuleIdByRecServerId(hbId, idOnServer);
    if (kind == kPosDeviceKind)
        return GetPosDevice(hbId, 0, idOnServer).id;
    return GetCamIdByRecServerId(hbId, idOnServer);
}

int UlvoSrcList::GetRecServerDeviceId(int hbId, int id, int kind) const
{
    if (kind == kIOModuleKind)
        return GetRecServerIOModuleId(hbId, id);
    if (kind == kPosDeviceKind)
        return GetPosDevice(hbId, id, 0).idOnRecServer;
    return GetRecServerCamId(hbId, id);
}

IOPortInfo UlvoSrcList::FindIOPort(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    MergeCameraPushes();
    const QList<SrcItemInfo>& list = ofIOModule ? m_allServers.ioModules : m_allServers.cameras;
    UlvoDeviceKeyIndex& index = (ofIOModule ? m_ioModuleLookups : m_cameraLookups).onServer;
    // The first device of the key that has the port: the others of the key follow its chain.
    for (int at = FirstOfKey(index, list, OnServerKey, {hbId, deviceIdOnServer}, m_lookupRows); at >= 0;
         at = index.NextOf(at)) {
        ++m_lookupRows;
        const SrcItemInfo& item = list.at(at);
        if (portIdx >= 0 && portIdx < item.ioPorts.size() && item.ioPorts.at(portIdx).idx == portIdx)
            return item.ioPorts.at(portIdx);
    }
    return IOPortInfo();
}

int UlvoSrcList::GetIOPortType(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    return FindIOPort(ofIOModule, deviceIdOnServer, hbId, portIdx).ioType;
}

int UlvoSrcList::GetIOPortPairedCamId(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    return FindIOPort(ofIOModule, deviceIdOnServer, hbId, portIdx).pairedCamId;
}

PosDeviceInfo UlvoSrcList::GetPosDevice(int hbId, int id, int idOnServer) const
{
    MergePosPushes();
    if (id <= 0 && (hbId < 0 || idOnServer <= 0))
        return PosDeviceInfo();
    if (id <= 0)
        return GetPosDeviceByRecServerId(hbId, idOnServer);
    const QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    const int at = FirstOfKey(
        m_posById, devices, [](const PosDeviceInfo& device) { return UlvoDeviceKeyIndex::Key(device.id, 0); },
        UlvoDeviceKeyIndex::Key(id, 0), m_lookupRows);
    return at >= 0 ? devices.at(at) : PosDeviceInfo();
}

PosDeviceInfo UlvoSrcList::GetPosDeviceByRecServerId(int hbId, int idOnServer) const
{
    MergePosPushes();
    const QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    const int at = FirstOfKey(
        m_posOnServer, devices,
        [](const PosDeviceInfo& device) { return UlvoDeviceKeyIndex::Key(device.hbId, device.idOnRecServer); },
        UlvoDeviceKeyIndex::Key(hbId, idOnServer), m_lookupRows);
    return at >= 0 ? devices.at(at) : PosDeviceInfo();
}

RecServerSrc UlvoSrcList::DevicesOfServer(int hbId) const
{
    return DevicesOfServers({hbId}).value(0);
}

QList<RecServerSrc> UlvoSrcList::DevicesOfServers(const std::vector<int>& ids) const
{
    MergeCameraPushes();
    MergePosPushes();
    SplitByServer();
    QList<RecServerSrc> sources;
    QSet<int> taken;
    for (int hbId : ids) {
        if (taken.contains(hbId))
            continue;
        taken.insert(hbId);
        RecServerSrc src = m_byServer.value(hbId);
        src.hbId = hbId;
        src.id = hbId;
        sources.append(src);
    }
    return sources;
}

void UlvoSrcList::SplitByServer() const
{
    if (m_byServerSplit)
        return;
    m_byServerSplit = true;
    // Each list walked once for all the servers, in its order.
    const auto deal = [this](const QList<SrcItemInfo>& list, QList<SrcItemInfo> RecServerSrc::*into) {
        for (const SrcItemInfo& item : list)
            (m_byServer[item.ownerHbId].*into).append(item);
        m_serverSplitRows += list.size();
    };
    deal(m_allServers.cameras, &RecServerSrc::cameras);
    deal(m_allServers.deletedCameras, &RecServerSrc::deletedCameras);
    deal(m_allServers.ioModules, &RecServerSrc::ioModules);
    for (const PosDeviceInfo& device : m_allServers.posDevices)
        m_byServer[device.hbId].posDevices.append(device);
    m_serverSplitRows += m_allServers.posDevices.size();
}

RecServerSrc UlvoSrcList::GetLocalServerSrc() const
{
    RecServerSrc src = DevicesOfServer(0);
    src.type = 1;
    src.name = GetText(kLocalHostTextId);
    return src;
}

RecServerSrc UlvoSrcList::GetRecServerSrc(int hbId) const
{
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, true, 0);
    if (std::find(ids.begin(), ids.end(), hbId) == ids.end()) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Server Id [%d] not found", hbId);
        return RecServerSrc();
    }
    RecServerSrc src = DevicesOfServer(hbId);
    src.type = 2;
    src.name = GetRecServerName(hbId);
    return src;
}

QList<RecServerSrc> UlvoSrcList::GetAllRecServerSrcs() const
{
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, true, 0);
    QList<RecServerSrc> list = DevicesOfServers(ids);
    for (RecServerSrc& src : list) {
        src.type = 2;
        src.name = GetRecServerName(src.hbId);
    }
    return list;
}

int UlvoSrcList::GetGroupSrc(int groupId, RecServerSrc& out) const
{
    if (groupId == 0) {
        out = m_allGroups;
        return 0;
    }
    for (const RecServerSrc& group : m_groups) {
        if (group.id == groupId) {
            out = group;
            return 0;
        }
    }
    return -1;
}

RecServerSrc UlvoSrcList::GetMountSrc(int mountId) const
{
    for (const RecServerSrc& mount : m_mounts) {
        if (mount.id == mountId)
            return mount;
    }
    return RecServerSrc();
}

QString UlvoSrcList::GetMountName(int mountId) const
{
    for (const RecServerSrc& mount : m_mounts) {
        if (mount.id == mountId)
            return mount.name;
    }
    return QString();
}
