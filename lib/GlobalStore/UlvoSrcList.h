#pragma once
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/CameraPushRead.h"
#include "lib/GlobalStore/UlvoDeviceKeyIndex.h"
#include "lib/GlobalStore/GroupMountRead.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/GlobalStore/UlvoCameraListIndex.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <vector>

class UlvoCoalescedRun;

// The devices of the logged-in server and of every recording server of its group:
// cameras (live and deleted), I/O modules, POS devices, camera groups and recording
// mounts. Loaded with four requests to the logged-in server and kept current by
// camUpdate and POSUpdate pushes. Windows read it by camera id or by (server id, id on
// that server). GUI thread; replies and pushes arrive there. The long lists (cameras, POS
// devices, groups and mounts) are read by their replies' readers on the network thread, into
// a shared result that only the awaited reply's callback takes.
// A camUpdate push is read when it comes and merged into the camera lists with the others of
// a short window (the first few after a quiet spell at once), and before any read of the
// camera lists: whoever reads sees every push taken, and a storm costs a merge per window,
// each in proportion to what it changes. POSUpdate pushes are taken the same way; a device
// they name that the store does not hold joins it only while the store is within the bound
// of its load (kMaxPosDevices).
class UlvoSrcList : public QObject
{
    Q_OBJECT
public:
    explicit UlvoSrcList(QObject* parent = nullptr);

    // Empties every list and aborts the loads under way; their replies are dropped.
    void Clear();
    bool IsGrpMntLoaded() const { return m_grpMntLoaded; }

    SrcItemInfo GetCam(int camId) const;
    QString GetCamName(int camId) const;
    SrcItemInfo GetCamByRecServerId(int hbId, int idOnServer) const;
    int GetCamIdByRecServerId(int hbId, int idOnServer) const;
    int GetRecServerCamId(int hbId, int camId) const;
    SrcItemInfo GetIOModule(int hbId, int idOnServer) const;
    int GetIOModuleIdByRecServerId(int hbId, int idOnServer) const;
    int GetRecServerIOModuleId(int hbId, int id) const;
    int GetDeviceIdByRecServerId(int hbId, int idOnServer, int kind) const;
    int GetRecServerDeviceId(int hbId, int id, int kind) const;
    IOPortInfo FindIOPort(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const;
    int GetIOPortType(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const;
    int GetIOPortPairedCamId(bool ofIOModule, int deviceIdOnServer, int hbId, int portIdx) const;
    PosDeviceInfo GetPosDevice(int hbId, int id, int idOnServer) const;
    PosDeviceInfo GetPosDeviceByRecServerId(int hbId, int idOnServer) const;
    RecServerSrc GetLocalServerSrc() const;
    RecServerSrc GetRecServerSrc(int hbId) const;
    // The same records without their devices (kind, server, id and name): for a choice that
    // needs only which server it is, at no split of the site's devices by server.
    RecServerSrc GetLocalServerEntry() const;
    RecServerSrc GetRecServerEntry(int hbId) const;
    QList<RecServerSrc> GetAllRecServerSrcs() const;
    const RecServerSrc& GetAllServers() const;
    const RecServerSrc& GetAllGroups() const { return m_allGroups; }
    int GetGroupSrc(int groupId, RecServerSrc& out) const;
    int GetGroupCount() const { return m_groups.size(); }
    RecServerSrc& GetGroupAt(int index) { return m_groups[index]; }
    RecServerSrc GetMountSrc(int mountId) const;
    QString GetMountName(int mountId) const;
    int GetMountCount() const { return m_mounts.size(); }
    RecServerSrc& GetMountAt(int index) { return m_mounts[index]; }
    QList<RecServerSrc>& GetMountList() { return m_mounts; }

    // The reply handlers; only the reply of the newest request of each kind is taken.
    void CamListCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void IoModuleCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void UpdatePosBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void GrpAndMntListCallback(bool ok, const Json::Value& data, DestructiblePtr custom);

    // Merges a camera list ("cameras", "delcam"); replace: a full list, else a push update.
    void UpdateCamList(const Json::Value& data, bool replace);
    void RebuildGroupsAndMounts(const Json::Value& data);
    // A full POS device list ("data" of the reply) in place of the one kept: devices the
    // server no longer lists leave. Anything but an array leaves the list as it is.
    void ReplacePosDevices(const Json::Value& list);
    void RemovePosDevices(const QSet<int>& ids);

    // What the camUpdate pushes cost since the last reset: the pushes taken, the merges that
    // applied them, the rows of the camera lists those looked at, wrote or moved, and their
    // passes over a whole list; and the group-and-mount replies applied, with the members
    // looked at to keep each once.
    struct PushMergeStats
    {
        int pushes = 0;
        int merges = 0;
        qint64 rows = 0;
        int passes = 0;
        int groupRebuilds = 0;
        qint64 groupMemberLookups = 0;
        // The POSUpdate pushes taken, the merges that applied them, and the new devices
        // they named that the full store refused.
        int posPushes = 0;
        int posMerges = 0;
        int posRefused = 0;
        // The devices of the POS list those merges and removals looked at.
        qint64 posDevicesRead = 0;
    };
    PushMergeStats GetPushMergeStats() const { return m_mergeStats; }
    void ResetPushMergeStats() { m_mergeStats = PushMergeStats(); }
    // The entries the look-ups by id and by (server, id) looked at since the last reset, an
    // index built counting its list's entries: a window that looks up each of its devices
    // costs a few each, whatever the site's size.
    qint64 GetLookupRows() const { return m_lookupRows; }
    void ResetLookupRows() { m_lookupRows = 0; }
    // The indexes of the device lists built since the last reset, each of a whole list: the
    // look-ups' and the camera lists' own. A merge that only rewrites devices where they stand
    // keeps them all, and one that moves POS devices moves their entries.
    int GetIndexBuilds() const;
    void ResetIndexBuilds() { m_indexBuildsAtReset = IndexBuildsMade(); }
    // The devices the records of servers (GetLocalServerSrc, GetRecServerSrc,
    // GetAllRecServerSrcs) were dealt out of since the last reset: the lists are split by
    // server once after they were loaded or devices moved in them, however many records are
    // asked for, and a device rewritten where it stands is dealt out again alone.
    qint64 GetServerSplitRows() const { return m_serverSplitRows; }
    void ResetServerSplitRows() { m_serverSplitRows = 0; }
    // The window camUpdate pushes are merged in, past the first few after a quiet spell.
    static constexpr int kPushMergeMs = 250;

signals:
    void SigDeviceLoaded();
    void SigGrpMntListLoaded();
    void SigEnabledMountListChanged(QSet<int> ids);
    // The camUpdate pushes of a merge, for the windows that list cameras.
    void SigCamerasPushed(const CameraPushNotice& notice);

public slots:
    void SlotForceUpdateSrcList();
    void SlotUpdateDevList();
    void SlotUpdateGrpAndMntList();
    void SlotWebSocketUpdate(WEBSOCKET_MSG_CMD cmd, const Json::Value& message);
    void SlotEmitDevListLoaded();

public:
    // The camera lists of the awaited camera-list reply, read by its reader on the network thread.
    struct CamListRead
    {
        bool read = false;
        bool failed = false; // a member could not be read: the lists stay as they were
        CameraLists lists;
    };
    // The devices of the awaited POS list reply, read and sorted by its reader on the network thread.
    struct PosRead
    {
        bool read = false;
        bool failed = false; // no device list could be read: the list stays as it was
        QList<PosDeviceInfo> devices;
    };
    // The groups and mounts of the awaited group-and-mount reply, read by its reader on the network thread.
    struct GroupMountRead
    {
        bool read = false;
        bool failed = false; // a member could not be read: the lists stay as they were
        GroupMountLists lists;
    };

private:
    void TakeCameraPush(const Json::Value& message);
    // Applies the camUpdate pushes taken and not yet merged. Any read of the camera lists
    // comes after it, so it is called from the const accessors too.
    void MergeCameraPushes() const;
    void RunCameraPushMerge();
    // The camera lists are replaced as a whole: pushes taken before are of the lists replaced.
    void CameraListsReplaced();
    void ApplyGroupsAndMounts(GroupMountLists lists);
    void HandlePosUpdate(const Json::Value& message);
    // Applies the POSUpdate pushes taken and not yet merged; called before any read of the
    // POS devices, so from the const accessors too.
    void MergePosPushes() const;
    // The devices of the ids leave the POS list, the look-ups following.
    void TakeOutPosDevices(const std::vector<int>& ids) const;
    RecServerSrc DevicesOfServer(int hbId) const;
    // The device lists of each server of ids (in that order), sharing the lists split by server.
    QList<RecServerSrc> DevicesOfServers(const std::vector<int>& ids) const;
    // Splits the device lists by server, in one walk of each, unless they are split already.
    void SplitByServer() const;
    // The device lists changed: the split ones go, freed on a pool thread.
    void DeviceListsChanged() const;

    // The indexes of one device list for its look-ups: by (owner, id on that server) and by (owner, id).
    struct ListLookups
    {
        UlvoDeviceKeyIndex onServer;
        UlvoDeviceKeyIndex byId;
        void Drop()
        {
            onServer.Drop();
            byId.Drop();
        }
    };
    // The first device of the list with the owner and the id on that server (onServer) or the
    // id, or null; through the list's index.
    const SrcItemInfo* FindDevice(const QList<SrcItemInfo>& list, ListLookups& lookups, bool onServer, int hbId,
                                  int id) const;
    int IndexOfCamera(const QList<SrcItemInfo>& list, UlvoCameraListIndex& index, int id) const;
    void CameraListsChanged() const;
    void PosDevicesChanged() const;
    // How the split by server follows one device list: each entry's place in its server's
    // list, and the entries rewritten where they stand since, which the split takes when a
    // record is next asked for.
    struct SplitFollow
    {
        std::vector<int> places;
        std::vector<int> rewritten;
    };
    // Where a merge left the devices: the look-ups follow, and the split by server with them.
    void CamerasMerged(const QList<SrcItemInfo>& list, ListLookups& lookups, SplitFollow& split,
                       const CameraMergeChanges& changes) const;
    void PosDevicesMerged(const PosListChanges& changes) const;
    void DevicesRewritten(SplitFollow& split, const std::vector<int>& places, int listSize) const;
    // The rewritten devices of the lists taken into the split's lists.
    void TakeRewrittenIntoSplit() const;
    int IndexBuildsMade() const;

    // The camera lists take the pushes not yet merged when they are read (MergeCameraPushes).
    mutable RecServerSrc m_allServers;
    RecServerSrc m_allGroups;
    QList<RecServerSrc> m_groups;
    QList<RecServerSrc> m_mounts;
    bool m_grpMntLoaded = false;
    StoreRequest m_camListReq;
    StoreRequest m_ioModuleReq;
    StoreRequest m_grpMntReq;
    StoreRequest m_posReq;
    std::shared_ptr<PosRead> m_posRead;
    std::shared_ptr<CamListRead> m_camRead;
    std::shared_ptr<GroupMountRead> m_grpMntRead;
    mutable CameraPushSteps m_pendingSteps;
    mutable UlvoCameraListIndex m_liveIndex;
    mutable UlvoCameraListIndex m_deletedIndex;
    mutable PushMergeStats m_mergeStats;
    mutable int m_removalOrder = 0; // of the removals not yet merged
    mutable ListLookups m_cameraLookups;
    mutable ListLookups m_deletedLookups;
    mutable ListLookups m_ioModuleLookups;
    mutable UlvoDeviceKeyIndex m_posById;
    mutable UlvoDeviceKeyIndex m_posOnServer;
    mutable qint64 m_lookupRows = 0;
    // The device lists of each server, by server id, split from m_allServers when a record of a
    // server is first asked for after they changed. Every record handed out shares these
    // lists, so a window's source rows cost neither a copy of a 100,000-camera site's devices
    // nor, when they go, the freeing of one.
    mutable QHash<int, RecServerSrc> m_byServer;
    mutable bool m_byServerSplit = false;
    mutable qint64 m_serverSplitRows = 0;
    mutable SplitFollow m_splitCameras;
    mutable SplitFollow m_splitDeleted;
    mutable SplitFollow m_splitPos;
    int m_indexBuildsAtReset = 0;
    CameraPushNotice m_pushNotice;
    UlvoCoalescedRun* m_pushMerge = nullptr;
    // The steps of the POSUpdate pushes not yet merged, in the order they came.
    struct PosStep
    {
        PosDeviceInfo device;
        bool removal = false;
    };
    mutable std::vector<PosStep> m_pendingPos;
    UlvoCoalescedRun* m_posMerge = nullptr;
};
