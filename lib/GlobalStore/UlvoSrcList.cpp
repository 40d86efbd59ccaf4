// The device store's loads: the requests of the device, group and mount lists, their replies'
// callbacks, and the lists they replace. The reply readers, the pushes and the look-ups are
// in files of their own.
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/SrcListReplyReaders.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

#include <tuple>
#include <utility>

namespace {
constexpr int kAllGroupsTextId = 1006;

// The record's device lists, moved out whole (the record is left with empty ones).
RecServerSrc TakeDeviceLists(RecServerSrc& src)
{
    RecServerSrc taken;
    taken.cameras.swap(src.cameras);
    taken.deletedCameras.swap(src.deletedCameras);
    taken.ioModules.swap(src.ioModules);
    taken.posDevices.swap(src.posDevices);
    return taken;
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
    // The lists go whole to a pool thread, which frees them: on a site of 100,000 cameras
    // and as many POS devices their free alone held the GUI thread 60-70 ms of each logout.
    // Records handed out before share their lists and keep them as they were. The reads of
    // replies still under way are let go there too. All plain values, no QObject among them.
    FreeOnPoolThread(std::make_tuple(std::exchange(m_groups, {}), std::exchange(m_mounts, {}),
                                     TakeDeviceLists(m_allServers), TakeDeviceLists(m_allGroups),
                                     std::exchange(m_pendingPos, {}), std::exchange(m_camRead, nullptr),
                                     std::exchange(m_posRead, nullptr), std::exchange(m_grpMntRead, nullptr)));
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
    const QString suffix = DeletedCameraSuffix();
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
        ReadCameraPushData(data, DeletedCameraSuffix(), steps);
        for (CameraStep& step : steps.live)
            m_pendingSteps.live.push_back(std::move(step));
        for (CameraStep& step : steps.deleted)
            m_pendingSteps.deleted.push_back(std::move(step));
        MergeCameraPushes();
        return;
    }
    CameraLists lists;
    MergeCameraList(data, true, DeletedCameraSuffix(), lists);
    m_allServers.cameras = std::move(lists.cameras);
    m_allServers.deletedCameras = std::move(lists.deleted);
    CameraListsReplaced();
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
