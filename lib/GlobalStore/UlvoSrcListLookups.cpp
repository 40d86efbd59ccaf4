// The device store's look-ups: by camera id, by (server, id on that server), the records of
// servers dealt out of the lists split by server, groups and mounts; and the indexes and the
// split, dropped when the lists are loaded and following a merge's changes otherwise.
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace {
constexpr int kLocalHostTextId = 3571;
// Kinds a caller passes to choose a device list; GetDeviceIdByRecServerId and GetRecServerDeviceId
// take every kind but these two as a camera.
constexpr int kIOModuleKind = 16;
constexpr int kPosDeviceKind = 256;

// The id on its server: a device of the logged-in server is named by its own id.
int IdOnServer(const SrcItemInfo& item)
{
    return item.ownerHbId == 0 ? item.id : item.idOnRecServer;
}

// Look-ups by id on the server must build their key in this same order, owner first. Camera 120 of
// server 3, known there as 7, gets {3, 7}; camera 7 of the logged-in server gets {0, 7}.
UlvoDeviceKeyIndex::Key OnServerKey(const SrcItemInfo& item)
{
    return {item.ownerHbId, IdOnServer(item)};
}

UlvoDeviceKeyIndex::Key ByIdKey(const SrcItemInfo& item)
{
    return {item.ownerHbId, item.id};
}

// A POS device is found by its id alone, so the second half is a constant 0; GetPosDevice searches
// with the same pair.
UlvoDeviceKeyIndex::Key PosIdKey(const PosDeviceInfo& device)
{
    return {device.id, 0};
}

// Takes idOnRecServer for every owner, with none of the fallback to the own id that IdOnServer has
// for owner 0.
UlvoDeviceKeyIndex::Key PosOnServerKey(const PosDeviceInfo& device)
{
    return {device.hbId, device.idOnRecServer};
}

int OwnerOf(const SrcItemInfo& item)
{
    return item.ownerHbId;
}

int OwnerOf(const PosDeviceInfo& device)
{
    return device.hbId;
}

// Past this share of a list's entries rewritten since the split, the split is made anew: a
// walk of the list then costs less than the rewrites.
constexpr int kMostRewrittenShare = 4;

// The list's entries rewritten since the split, each copied over its copy in its server's list;
// how many were.
template <typename T>
qint64 CopyRewritten(const QList<T>& list, std::vector<int>& rewritten, const std::vector<int>& places,
                     QHash<int, RecServerSrc>& byServer, QList<T> RecServerSrc::*into)
{
    // Several merges may have noted the same entry: {5, 2, 5} becomes {2, 5}, so each entry is
    // copied and counted once, with its newest content.
    std::sort(rewritten.begin(), rewritten.end());
    rewritten.erase(std::unique(rewritten.begin(), rewritten.end()), rewritten.end());
    for (int at : rewritten) {
        // The place was recorded at the split and counts within the owner's list, so it holds only
        // while the entry has kept its owner and no entry of the list has moved. Any move drops
        // the split and these places with it.
        const T& item = list.at(at);
        (byServer[OwnerOf(item)].*into)[places[size_t(at)]] = item;
    }
    const qint64 copied = qint64(rewritten.size());
    rewritten.clear();
    return copied;
}
} // namespace

void UlvoSrcList::CameraListsReplaced()
{
    m_pendingSteps = CameraPushSteps();
    // These two find cameras by id alone and are dropped here; CameraListsChanged drops the
    // look-ups keyed by owner.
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

// Does nothing while no split stands, so merges and loads before the next record is asked for cost
// nothing here. The next SplitByServer deals the lists out afresh.
void UlvoSrcList::DeviceListsChanged() const
{
    if (!m_byServerSplit)
        return;
    m_byServerSplit = false;
    // Places and noted rewrites are positions belonging to the split being dropped; left behind,
    // they would be applied to the wrong entries of the next one.
    for (SplitFollow* follow : {&m_splitCameras, &m_splitDeleted, &m_splitPos}) {
        follow->places.clear();
        follow->rewritten.clear();
    }
    // The exchange leaves the member empty at once, ready for a new split, while the old lists go
    // to the pool. Records already handed out share those lists and keep them alive for
    // themselves.
    FreeOnPoolThread(std::exchange(m_byServer, QHash<int, RecServerSrc>()));
}

void UlvoSrcList::CamerasMerged(const QList<SrcItemInfo>& list, ListLookups& lookups, SplitFollow& split,
                                const CameraMergeChanges& changes) const
{
    if (changes.moved) {
        // The merge walked the list to move it: the look-ups are built again when asked.
        lookups.Drop();
        DeviceListsChanged();
        return;
    }
    // A camera is rewritten in place only under its own server and id: its id on that server
    // is all that may have changed.
    for (int at : changes.overwritten)
        lookups.onServer.Rekey(at, OnServerKey(list.at(at)));
    // The split's copies are not written here: the places are noted, and the next request for a
    // record copies them over.
    DevicesRewritten(split, changes.overwritten, list.size());
}

void UlvoSrcList::PosDevicesMerged(const PosListChanges& changes) const
{
    const QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    // A merge that only replaced devices keeps the indexes and the split; a removal or an
    // insertion shifts the entries behind it, so every stored place has to follow.
    const bool moved = !changes.removed.empty() || !changes.inserted.empty();
    if (moved) {
        std::vector<std::pair<int, UlvoDeviceKeyIndex::Key>> byId;
        std::vector<std::pair<int, UlvoDeviceKeyIndex::Key>> onServer;
        byId.reserve(changes.inserted.size());
        onServer.reserve(changes.inserted.size());
        // The inserted places are of the list as it stands after the merge, since the keys are
        // read from it here.
        for (int at : changes.inserted) {
            byId.emplace_back(at, PosIdKey(devices.at(at)));
            onServer.emplace_back(at, PosOnServerKey(devices.at(at)));
        }
        // The indexes are moved before the replaced devices are rekeyed below, because those
        // places too are of the list after the merge.
        m_posById.Move(changes.removed, byId);
        m_posOnServer.Move(changes.removed, onServer);
        // The split's places are of the list before it moved.
        DeviceListsChanged();
    }
    // A device is replaced in place only under its own server and id.
    for (int at : changes.replaced)
        m_posOnServer.Rekey(at, PosOnServerKey(devices.at(at)));
    // After a move the split is already gone, and the next one reads the replaced devices from the
    // list itself.
    if (!moved)
        DevicesRewritten(m_splitPos, changes.replaced, devices.size());
}

void UlvoSrcList::DevicesRewritten(SplitFollow& split, const std::vector<int>& places, int listSize) const
{
    // Without a split there is no copy to bring up to date.
    if (!m_byServerSplit || places.empty())
        return;
    split.rewritten.insert(split.rewritten.end(), places.begin(), places.end());
    // A list of 10 devices allows 2 noted entries, one of 100,000 allows 25,000. Below 4 devices
    // the share is 0, so any rewrite drops the split.
    const size_t most = size_t(listSize / kMostRewrittenShare);
    // The plain count is tested first, so the sort is paid for only when the notes, repeats
    // included, pass the limit.
    if (split.rewritten.size() <= most)
        return;
    // A place rewritten by many merges counts once.
    std::sort(split.rewritten.begin(), split.rewritten.end());
    split.rewritten.erase(std::unique(split.rewritten.begin(), split.rewritten.end()), split.rewritten.end());
    // With 10 devices and notes {4, 4, 4}, the count of 3 passes the limit of 2, but one distinct
    // place is left and the split stays.
    if (split.rewritten.size() > most)
        DeviceListsChanged();
}

// Called by SplitByServer while a split stands, before records are taken from it. I/O modules are
// not among the lists here, as no rewrites are noted for them.
void UlvoSrcList::TakeRewrittenIntoSplit() const
{
    // A record handed out keeps the lists it was given: a list a record shares is copied
    // before it is written.
    m_serverSplitRows += CopyRewritten(m_allServers.cameras, m_splitCameras.rewritten, m_splitCameras.places,
                                       m_byServer, &RecServerSrc::cameras);
    m_serverSplitRows += CopyRewritten(m_allServers.deletedCameras, m_splitDeleted.rewritten, m_splitDeleted.places,
                                       m_byServer, &RecServerSrc::deletedCameras);
    m_serverSplitRows += CopyRewritten(m_allServers.posDevices, m_splitPos.rewritten, m_splitPos.places, m_byServer,
                                       &RecServerSrc::posDevices);
}

int UlvoSrcList::IndexBuildsMade() const
{
    int builds = m_liveIndex.Builds() + m_deletedIndex.Builds() + m_posById.Builds() + m_posOnServer.Builds();
    for (const ListLookups* lookups : {&m_cameraLookups, &m_deletedLookups, &m_ioModuleLookups})
        builds += lookups->onServer.Builds() + lookups->byId.Builds();
    return builds;
}

int UlvoSrcList::GetIndexBuilds() const
{
    // A reset stores the total reached instead of clearing each index's counter: 12 builds at the
    // reset and 15 now give 3.
    return IndexBuildsMade() - m_indexBuildsAtReset;
}

// The pointer is into the store's own list and holds until that list next changes, so callers copy
// what they need before anything can merge or load.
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
    // Ensure has to come before FirstOf, which answers from the index as it stands. The 1 counts
    // the look-up itself.
    m_lookupRows += index.Ensure(list) + 1;
    return index.FirstOf(id);
}

// The reference is to the store's own record, so later merges and loads show through it; a caller
// that needs a fixed state must copy it.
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
    // The live list is searched first, so a camera found in both lists is returned as the live
    // one.
    if (i >= 0)
        return m_allServers.cameras.at(i);
    i = IndexOfCamera(m_allServers.deletedCameras, m_deletedIndex, camId);
    return i >= 0 ? m_allServers.deletedCameras.at(i) : SrcItemInfo();
}

QString UlvoSrcList::GetCamName(int camId) const
{
    MergeCameraPushes();
    // Id 0 counts as no camera and is not looked up. Unlike GetCam, the deleted cameras are not
    // searched, so a deleted camera's name comes back empty.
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
    // On the logged-in server both ids are the same, so the id is returned as given, without a
    // check that such a camera exists. For other servers an unknown camera gives 0.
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
    // The reverse of GetCamIdByRecServerId, so the index by own id is used: for server 3, camera
    // 120 gives 7 where the other turns 7 into 120.
    const SrcItemInfo* found = FindDevice(m_allServers.cameras, m_cameraLookups, false, hbId, camId);
    if (!found)
        found = FindDevice(m_allServers.deletedCameras, m_deletedLookups, false, hbId, camId);
    return found ? found->idOnRecServer : 0;
}

SrcItemInfo UlvoSrcList::GetIOModule(int hbId, int idOnServer) const
{
    // No pushes are merged first: they change the camera and POS lists, not the I/O modules.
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
    // The id of 0 makes GetPosDevice search by server and id on that server. POS devices have no
    // shortcut for server 0, so the device has to be in the list.
    if (kind == kPosDeviceKind)
        return GetPosDevice(hbId, 0, idOnServer).id;
    return GetCamIdByRecServerId(hbId, idOnServer);
}

int UlvoSrcList::GetRecServerDeviceId(int hbId, int id, int kind) const
{
    if (kind == kIOModuleKind)
        return GetRecServerIOModuleId(hbId, id);
    // With an own id above 0 the server plays no part in the search; an id of 0 or less finds
    // nothing, as the id on the server is passed as 0.
    if (kind == kPosDeviceKind)
        return GetPosDevice(hbId, id, 0).idOnRecServer;
    return GetRecServerCamId(hbId, id);
}

IOPortInfo UlvoSrcList::FindIOPort(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    MergeCameraPushes();
    const QList<SrcItemInfo>& list = ofIOModule ? m_allServers.ioModules : m_allServers.cameras;
    // List and index must come from the same choice, since the index yields places in that very
    // list.
    UlvoDeviceKeyIndex& index = (ofIOModule ? m_ioModuleLookups : m_cameraLookups).onServer;
    // The first device of the key that has the port: the others of the key follow its chain.
    for (int at = FirstOfKey(index, list, OnServerKey, {hbId, deviceIdOnServer}, m_lookupRows); at >= 0;
         at = index.NextOf(at)) {
        ++m_lookupRows;
        const SrcItemInfo& item = list.at(at);
        // A port counts only if it stands at its own number: for port 2, entry 2 must exist and
        // carry idx 2. Otherwise the next device with the same key is tried.
        if (portIdx >= 0 && portIdx < item.ioPorts.size() && item.ioPorts.at(portIdx).idx == portIdx)
            return item.ioPorts.at(portIdx);
    }
    return IOPortInfo();
}

int UlvoSrcList::GetIOPortType(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    // A port that is not found gives the type of a default IOPortInfo, so callers cannot tell the
    // two apart by this value.
    return FindIOPort(ofIOModule, deviceIdOnServer, hbId, portIdx).ioType;
}

int UlvoSrcList::GetIOPortPairedCamId(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const
{
    return FindIOPort(ofIOModule, deviceIdOnServer, hbId, portIdx).pairedCamId;
}

PosDeviceInfo UlvoSrcList::GetPosDevice(int hbId, int id, int idOnServer) const
{
    MergePosPushes();
    // Without an own id, both a server (0 is valid) and a positive id on it are needed.
    if (id <= 0 && (hbId < 0 || idOnServer <= 0))
        return PosDeviceInfo();
    // An own id wins over the other two arguments: (3, 0, 9) searches for device 9 of server 3,
    // while (3, 45, 9) searches for id 45 alone.
    if (id <= 0)
        return GetPosDeviceByRecServerId(hbId, idOnServer);
    const QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    const int at = FirstOfKey(m_posById, devices, PosIdKey, UlvoDeviceKeyIndex::Key(id, 0), m_lookupRows);
    return at >= 0 ? devices.at(at) : PosDeviceInfo();
}

PosDeviceInfo UlvoSrcList::GetPosDeviceByRecServerId(int hbId, int idOnServer) const
{
    MergePosPushes();
    const QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    const int at =
        FirstOfKey(m_posOnServer, devices, PosOnServerKey, UlvoDeviceKeyIndex::Key(hbId, idOnServer), m_lookupRows);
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
    // Split after both merges: a merge may drop the split or note rewritten devices, and this call
    // then rebuilds it or takes them in.
    SplitByServer();
    QList<RecServerSrc> sources;
    QSet<int> taken;
    for (int hbId : ids) {
        // A repeated id gives one record, at its first position: {3, 5, 3} yields servers 3 and 5.
        if (taken.contains(hbId))
            continue;
        taken.insert(hbId);
        // value() gives a server without devices an empty record and adds no entry to the split.
        // The split's records carry only device lists; ids are set on the copy here, type and name
        // by the callers.
        RecServerSrc src = m_byServer.value(hbId);
        src.hbId = hbId;
        src.id = hbId;
        sources.append(src);
    }
    return sources;
}

void UlvoSrcList::SplitByServer() const
{
    if (m_byServerSplit) {
        TakeRewrittenIntoSplit();
        return;
    }
    m_byServerSplit = true;
    // Each list walked once for all the servers, in its order, each entry's place in its
    // server's list kept where a merge may rewrite it.
    const auto deal = [this](const auto& list, auto into, SplitFollow* follow) {
        if (follow)
            follow->places.resize(size_t(list.size()));
        for (int at = 0; at < list.size(); ++at) {
            auto& to = m_byServer[OwnerOf(list.at(at))].*into;
            // The size before the append is the place the entry is about to get: owners 0, 3, 0, 3
            // give places 0, 0, 1, 1.
            if (follow)
                follow->places[size_t(at)] = to.size();
            to.append(list.at(at));
        }
        m_serverSplitRows += list.size();
    };
    deal(m_allServers.cameras, &RecServerSrc::cameras, &m_splitCameras);
    deal(m_allServers.deletedCameras, &RecServerSrc::deletedCameras, &m_splitDeleted);
    // No rewrites are followed for I/O modules, so their places are not kept.
    deal(m_allServers.ioModules, &RecServerSrc::ioModules, nullptr);
    deal(m_allServers.posDevices, &RecServerSrc::posDevices, &m_splitPos);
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
    const RecServerSrc entry = GetRecServerEntry(hbId);
    // GetRecServerEntry sets type 2 only for a server it finds in the server list; an unknown id
    // returns here, before any list is split.
    if (entry.type != 2)
        return entry;
    RecServerSrc src = DevicesOfServer(hbId);
    src.type = entry.type;
    src.name = entry.name;
    return src;
}

RecServerSrc UlvoSrcList::GetLocalServerEntry() const
{
    RecServerSrc src;
    src.type = 1;
    src.hbId = 0;
    src.id = 0;
    src.name = GetText(kLocalHostTextId);
    return src;
}

RecServerSrc UlvoSrcList::GetRecServerEntry(int hbId) const
{
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, true, 0);
    // An id missing from the server list is logged and answered with a default record, which
    // GetRecServerSrc recognises by its type.
    if (std::find(ids.begin(), ids.end(), hbId) == ids.end()) {
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Server Id [%d] not found", hbId);
        return RecServerSrc();
    }
    RecServerSrc src;
    src.type = 2;
    src.hbId = hbId;
    src.id = hbId;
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
    // Group 0 stands for the record of all groups and is found even when there are no single
    // groups.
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
    // On failure out is left as the caller passed it, so the result has to be checked before out
    // is used.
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
    // Walks the mounts itself instead of calling GetMountSrc, so no whole record is copied for a
    // name; an unknown id gives an empty string.
    for (const RecServerSrc& mount : m_mounts) {
        if (mount.id == mountId)
            return mount.name;
    }
    return QString();
}
