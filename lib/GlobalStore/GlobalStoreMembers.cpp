// The holder's stores: built once, in a fixed order, parented to the holder.
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/CameraVendorStore.h"
#include "lib/GlobalStore/GlobalStoreAccess.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/GlobalStore/UlvoUserInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"

namespace {
// The order of the members is their order of construction.
struct StoreMembers
{
    explicit StoreMembers(QObject* holder)
        : serverList(new UlvoServerList(holder)), srcList(new UlvoSrcList(holder)), tqInfo(new UlvoTqInfo(holder)),
          sessionData(new UlvoSessionData(holder)), appsStatus(new UlvoAppsStatus(holder)),
          layoutInfo(new UlvoLayoutInfo(holder)), userInfo(new UlvoUserInfo(holder)),
          multicast(new UlvoMulticastStreamInfo), timeInfo(new TimeInfo(holder)), archivingInfo(new UlvoArchivingInfo),
          homeModeInfo(new HomeModeInfo(holder))
    {
    }

    UlvoServerList* serverList;
    UlvoSrcList* srcList;
    UlvoTqInfo* tqInfo;
    UlvoSessionData* sessionData;
    UlvoAppsStatus* appsStatus;
    UlvoLayoutInfo* layoutInfo;
    UlvoUserInfo* userInfo;
    // Parentless, as the login record: it lives for the whole run.
    UlvoMulticastStreamInfo* multicast;
    TimeInfo* timeInfo;
    UlvoArchivingInfo* archivingInfo; // parentless
    HomeModeInfo* homeModeInfo;
};

QMutex membersMutex;
std::atomic<StoreMembers*> membersInstance{nullptr};

StoreMembers* Members()
{
    return GetOrCreateUnderLock(membersInstance, membersMutex,
                                [] { return new StoreMembers(GlobalStore::Instance()); });
}

constexpr int kLocalHostTextId = 3571;

// The camera vendor list and its hooks; GUI thread, as the list itself.
CameraVendorInfoHooks& VendorHooks()
{
    static CameraVendorInfoHooks hooks;
    return hooks;
}

// The list, once made: a child of the holder, which lives for the whole run.
CameraVendorInfo*& VendorInfo()
{
    static CameraVendorInfo* info = nullptr;
    return info;
}
} // namespace

ULVO_REGISTER_HOOK("SetCameraVendorInfoHooks.create", [] { return bool(VendorHooks().create); });
ULVO_REGISTER_HOOK("SetCameraVendorInfoHooks.clear", [] { return bool(VendorHooks().clear); });
ULVO_REGISTER_HOOK("SetCameraVendorInfoHooks.preload", [] { return bool(VendorHooks().preload); });
ULVO_HOOK_SET_SIZE(CameraVendorInfoHooks, 3);

void SetCameraVendorInfoHooks(CameraVendorInfoHooks hooks)
{
    VendorHooks() = std::move(hooks);
}

CameraVendorInfo* GlobalStore::GetCameraVendorInfo()
{
    if (!VendorInfo() && VendorHooks().create)
        VendorInfo() = VendorHooks().create(Instance());
    return VendorInfo();
}

void PreloadCameraVendorInfo()
{
    CameraVendorInfo* info = GlobalStore::GetCameraVendorInfo();
    if (info && VendorHooks().preload)
        VendorHooks().preload(info);
}

UlvoServerList* GlobalStore::GetServerList()
{
    return Members()->serverList;
}

UlvoSrcList* GlobalStore::GetSrcList()
{
    return Members()->srcList;
}

UlvoTqInfo* GlobalStore::GetTqInfo()
{
    return Members()->tqInfo;
}

UlvoSessionData* GlobalStore::GetSessionData()
{
    return Members()->sessionData;
}

UlvoUserInfo* GlobalStore::GetUserInfo()
{
    return Members()->userInfo;
}

UlvoAppsStatus* GlobalStore::GetAppsStatus()
{
    return Members()->appsStatus;
}

UlvoArchivingInfo* GlobalStore::GetArchivingInfo()
{
    return Members()->archivingInfo;
}

UlvoLayoutInfo* GlobalStore::GetLayoutInfo()
{
    return Members()->layoutInfo;
}

HomeModeInfo* GlobalStore::GetHomeModeInfo()
{
    return Members()->homeModeInfo;
}

UlvoMulticastStreamInfo* GlobalStore::GetMulticastStreamInfo()
{
    return Members()->multicast;
}

TimeInfo* GlobalStore::GetTimeInfo()
{
    return Members()->timeInfo;
}

void GlobalStore::ConnectSignals()
{
    // Once per run: a second wiring would reload everything twice.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    StoreMembers* m = Members();
    TaskQueueMgr* tq = TaskQueueMgr::Instance();
    // Direct, in this order: a changed recording server reloads the server list first,
    // then the devices, then the groups and mounts.
    UlvoSrcList* src = m->srcList;
    connect(tq, &TaskQueueMgr::SigUpdateHb, m->serverList, &UlvoServerList::SlotLoadSlaveHB, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigUpdateHb, src, &UlvoSrcList::SlotUpdateDevList, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigUpdateCamGrp, src, &UlvoSrcList::SlotUpdateGrpAndMntList, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigUpdateCamera, src, &UlvoSrcList::SlotForceUpdateSrcList, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigUpdateIOModule, src, &UlvoSrcList::SlotForceUpdateSrcList, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigRecMountChanged, src, &UlvoSrcList::SlotUpdateGrpAndMntList, Qt::DirectConnection);
    connect(tq, &TaskQueueMgr::SigUpdateHb, src, &UlvoSrcList::SlotUpdateGrpAndMntList, Qt::DirectConnection);
    connect(m->sessionData, &UlvoSessionData::SigInfoChanged, m->timeInfo, &TimeInfo::SlotUpdateTimeFromSession);
    // The widget library reads the stores through this from now on.
    SetStoreAccess(new GlobalStoreAccess(Instance()));
}

void GlobalStore::ClearAll()
{
    StoreMembers* m = Members();
    m->tqInfo->AbortLoad();
    m->tqInfo->Reset();
    m->sessionData->Clear();
    m->serverList->Clear();
    m->srcList->Clear();
    m->userInfo->Clear();
    m->timeInfo->Clear();
    m->archivingInfo->Clear();
    m->homeModeInfo->Clear();
    // Not in the list the holder clears by itself, but a login's layouts must not answer
    // the next login (a failed first fetch would hand them out again).
    m->layoutInfo->Clear();
    if (VendorInfo() && VendorHooks().clear)
        VendorHooks().clear(VendorInfo());
}

RecServerInfo GetServerInfo(int id)
{
    RecServerInfo info;
    GlobalStore::GetServerList()->GetServer(id, info);
    return info;
}

QString GetRecServerName(int id)
{
    return id == 0 ? GetText(kLocalHostTextId) : GetServerInfo(id).name;
}

QString GetRecServerModelName(int id)
{
    if (id == 0)
        return GlobalStore::GetTqInfo()->GetString(QStringLiteral("HBModelName"), QString());
    return GetServerInfo(id).hb_model;
}

int GetRecServerStatus(int id)
{
    return id == 0 ? 0 : GetServerInfo(id).status;
}

QString GetRecServerHost(int id)
{
    return id == 0 ? GetLoginHost() : GetServerInfo(id).ip;
}

int GetRecServerPort(int id)
{
    return id == 0 ? GetLoginPort() : GetServerInfo(id).port;
}

bool IsRecServerHttps(int id)
{
    return id == 0 ? GlobalStore::GetLoginInfo()->IsHttps() : GetServerInfo(id).useHttps;
}
