#include "media/common_lib/src/CamStatus/CamStatusMgr.h"
#include "lib/Tools/RunInThread.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/CamStatus/CamStatusWorker.h"
#include <QPointer>
#include <atomic>
#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#define STATUS_LOG(level, ...) ULVO_LOG(DebugLogger::CAM_STATUS, DebugLogger::level, __VA_ARGS__)

namespace {
QMutex g_CreationLock;
std::atomic<CamStatusMgr*> g_Instance{nullptr};

// The worker may be released before its thread gets to the call: then there is nothing to start.
void ScheduleInit(CamStatusWorker* worker)
{
    QPointer<CamStatusWorker> alive(worker);
    RunInThread(
        [alive] {
            if (alive)
                alive->Init();
        },
        worker->thread(), 0);
}
} // namespace

CamStatusSubscription* SubscribeCamStatus(const QList<DeviceIdentifier>& items)
{
    QSet<DeviceIdentifier> set;
    for (const DeviceIdentifier& item : items)
        set.insert(item); // the first of equal devices stays
    return CamStatusMgr::Instance()->CreateSubscription(set);
}

CamStatusMgr* CamStatusMgr::Instance()
{
    CamStatusMgr* mgr = g_Instance.load();
    if (mgr)
        return mgr;
    QMutexLocker lock(&g_CreationLock);
    mgr = g_Instance.load();
    if (!mgr) {
        RegisterDeviceStatusMetaTypes();
        mgr = new CamStatusMgr(QCoreApplication::instance());
        g_Instance.store(mgr);
    }
    return mgr;
}

CamStatusMgr::CamStatusMgr(QObject* parent) : QObject(parent)
{
    if (parent && thread() != parent->thread())
        setParent(nullptr);
    connect(TaskQueueMgr::Instance(), &TaskQueueMgr::SigUpdateHb, this, &CamStatusMgr::RecreateMf,
            Qt::QueuedConnection);
}

CamStatusMgr::~CamStatusMgr()
{
    {
        QWriteLocker lock(&m_Lock);
        for (CamStatusWorker* worker : m_WorkerRefCounts.keys())
            delete worker;
        m_WorkerRefCounts.clear();
        m_DeviceWorkers.clear();
    }
    g_Instance.store(nullptr);
}

CamStatusWorker* CamStatusMgr::CreateCamStatusWorker(int hbId)
{
    auto* worker = new CamStatusWorker(hbId);
    STATUS_LOG(LOG_DEBUG, "Add cam status info for server: [%d]", hbId);
    if (hbId != 0)
        SetHbStatus(hbId, 0);
    using W = CamStatusWorker;
    using M = CamStatusMgr;
    connect(worker, qOverload<QSet<DeviceIdentifier>>(&W::SigDeviceStatusChanged), this,
            qOverload<QSet<DeviceIdentifier>>(&M::SigDeviceStatusChanged));
    connect(worker, qOverload<DeviceIdentifier, int>(&W::SigDeviceStatusChanged), this,
            qOverload<DeviceIdentifier, int>(&M::SigDeviceStatusChanged));
    connect(worker, &W::SigDeviceAlertChanged, this, &M::SigDeviceAlertChanged);
    connect(worker, &W::SigNeedToReloadAlert, this, &M::SigNeedToReloadAlert);
    connect(worker, &W::SigAcapInfoChanged, this, &M::SigAcapInfoChanged);
    connect(worker, &W::SigDeviceTriggeredEvent, this, &M::SigDeviceTriggeredEvent);
    connect(worker, &W::SigDeviceAudioChanged, this, &M::SigDeviceAudioChanged);
    return worker;
}

CamStatusSubscription* CamStatusMgr::CreateSubscription(const QSet<DeviceIdentifier>& items)
{
    {
        QWriteLocker lock(&m_Lock);
        QMap<int, QList<DeviceIdentifier>> pending;
        for (const DeviceIdentifier& item : items) {
            CamStatusWorker* worker = m_DeviceWorkers.value(item, nullptr);
            if (!worker || m_WorkerRefCounts.value(worker, 0) == 0)
                pending[item.HbId].append(item);
        }
        for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
            CamStatusWorker* worker = CreateCamStatusWorker(it.key());
            for (const DeviceIdentifier& item : it.value()) {
                worker->AddDevice(item.ItemId, item.ViewType);
                m_DeviceWorkers.insert(item, worker);
            }
            m_WorkerRefCounts.insert(worker, 0);
            ScheduleInit(worker);
            STATUS_LOG(LOG_INFO, "CamStatusWorker created, HbId: %d, Device Count: %d", it.key(), it.value().size());
        }
        for (const DeviceIdentifier& item : items)
            ++m_WorkerRefCounts[m_DeviceWorkers.value(item)];
        STATUS_LOG(LOG_INFO, "CamStatusWorker count: %d", m_WorkerRefCounts.size());
    }
    auto* subscription = new CamStatusSubscription(items);
    QPointer<CamStatusMgr> self(this);
    connect(subscription, &QObject::destroyed, this, [self, items] {
        if (self)
            self->Unsubscribe(items);
    });
    return subscription;
}

void CamStatusMgr::Unsubscribe(const QSet<DeviceIdentifier>& items)
{
    QWriteLocker lock(&m_Lock);
    STATUS_LOG(LOG_INFO, "Unsubscribing %d devices", items.size());
    for (const DeviceIdentifier& item : items) {
        CamStatusWorker* worker = m_DeviceWorkers.value(item, nullptr);
        if (!worker)
            continue;
        int& count = m_WorkerRefCounts[worker];
        if (--count > 0)
            continue;
        // Deleted on its own thread, between two reads of its stream; a read that waits
        // for a silent server is ended so the deletion need not wait for its time-out.
        worker->AbortRead();
        worker->deleteLater();
        m_WorkerRefCounts.remove(worker);
        for (auto it = m_DeviceWorkers.begin(); it != m_DeviceWorkers.end();) {
            if (it.value() == worker)
                it = m_DeviceWorkers.erase(it);
            else
                ++it;
        }
        STATUS_LOG(LOG_INFO, "CamStatusWorker deleted, HbId: %d, Worker Count: %d", item.HbId,
                   m_WorkerRefCounts.size());
    }
}

void CamStatusMgr::RecreateMf(int HbId)
{
    QWriteLocker lock(&m_Lock);
    for (CamStatusWorker* worker : m_WorkerRefCounts.keys()) {
        if (worker->GetHbId() != HbId)
            continue;
        STATUS_LOG(LOG_INFO, "Recreate cam status multipart fetch of hb [%d] since it's status is changed", HbId);
        ScheduleInit(worker);
    }
}

int CamStatusMgr::WorkerCount()
{
    QReadLocker lock(&m_Lock);
    return m_WorkerRefCounts.size();
}

int CamStatusMgr::RefCount(const DeviceIdentifier& item)
{
    QReadLocker lock(&m_Lock);
    CamStatusWorker* worker = m_DeviceWorkers.value(item, nullptr);
    return worker ? m_WorkerRefCounts.value(worker, 0) : 0;
}

CamStatusWorker* CamStatusMgr::WorkerOf(const DeviceIdentifier& item)
{
    QReadLocker lock(&m_Lock);
    return m_DeviceWorkers.value(item, nullptr);
}

template <typename Record, typename Read>
Record CamStatusMgr::Query(int hbId, int id, int viewType, Record fallback, Read read)
{
    CamStatusMgr* mgr = g_Instance.load();
    if (!mgr)
        return fallback;
    QReadLocker lock(&mgr->m_Lock);
    CamStatusWorker* worker = mgr->m_DeviceWorkers.value(DeviceIdentifier(hbId, id, viewType), nullptr);
    if (!worker)
        return fallback;
    bool found = false;
    const Record r = read(worker, &found);
    return found ? r : fallback;
}

CamStatusInfo CamStatusMgr::GetCamInfo(int hbId, int id)
{
    return Query(hbId, id, 0, CamStatusInfo(), [id](CamStatusWorker* w, bool* f) { return w->GetCamInfo(id, f); });
}

int CamStatusMgr::GetCamStatus(int hbId, int id)
{
    return GetCamInfo(hbId, id).Status;
}

int CamStatusMgr::GetDoorStatus(int hbId, int id)
{
    return Query(hbId, id, 2, 0, [id](CamStatusWorker* w, bool* f) { return w->GetDoorStatus(id, f); });
}

IOModuleStatusInfo CamStatusMgr::GetIOModuleInfo(int hbId, int id)
{
    return Query(hbId, id, 3, IOModuleStatusInfo(),
                 [id](CamStatusWorker* w, bool* f) { return w->GetIOModuleInfo(id, f); });
}

int CamStatusMgr::GetIOModuleStatus(int hbId, int id)
{
    return GetIOModuleInfo(hbId, id).Status;
}

PosStatusInfo CamStatusMgr::GetPosInfo(int hbId, int id)
{
    return Query(hbId, id, 4, PosStatusInfo(), [id](CamStatusWorker* w, bool* f) { return w->GetPosInfo(id, f); });
}

int CamStatusMgr::GetPosStatus(int hbId, int id)
{
    return GetPosInfo(hbId, id).Status;
}

CamStatusSubscription::CamStatusSubscription(const QSet<DeviceIdentifier>& items) : m_ItemSet(items)
{
    CamStatusMgr* mgr = CamStatusMgr::Instance();
    using M = CamStatusMgr;
    using S = CamStatusSubscription;
    connect(mgr, qOverload<QSet<DeviceIdentifier>>(&M::SigDeviceStatusChanged), this,
            qOverload<QSet<DeviceIdentifier>>(&S::SlotDeviceStatusChanged));
    connect(mgr, qOverload<DeviceIdentifier, int>(&M::SigDeviceStatusChanged), this,
            qOverload<DeviceIdentifier, int>(&S::SlotDeviceStatusChanged));
    connect(mgr, &M::SigDeviceAlertChanged, this, &S::SlotDeviceAlertChanged);
    connect(mgr, &M::SigNeedToReloadAlert, this, &S::SlotNeedToReloadAlert);
    connect(mgr, &M::SigAcapInfoChanged, this, &S::SlotAcapInfoChanged);
    connect(mgr, &M::SigDeviceTriggeredEvent, this, &S::SlotDeviceTriggeredEvent);
    connect(mgr, &M::SigDeviceAudioChanged, this, &S::SlotDeviceAudioChanged);
}

void CamStatusSubscription::SlotDeviceStatusChanged(QSet<DeviceIdentifier> ItemSet)
{
    if (m_ItemSet.intersects(ItemSet))
        emit SigDeviceStatusChanged();
}

void CamStatusSubscription::SlotDeviceStatusChanged(DeviceIdentifier Item, int Status)
{
    if (m_ItemSet.contains(Item))
        emit SigDeviceStatusChanged(Item, Status);
}

void CamStatusSubscription::SlotDeviceAlertChanged(DeviceIdentifier Item, int AlertType, int DetectTypes)
{
    if (m_ItemSet.contains(Item))
        emit SigDeviceAlertChanged(Item, AlertType, DetectTypes);
}

void CamStatusSubscription::SlotNeedToReloadAlert(bool blHighPriority)
{
    emit SigNeedToReloadAlert(blHighPriority);
}

void CamStatusSubscription::SlotAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType AcapDetInfoVec)
{
    if (m_ItemSet.contains(Item))
        emit SigAcapInfoChanged(Item, AcapDetInfoVec);
}

void CamStatusSubscription::SlotDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt)
{
    if (m_ItemSet.contains(Item))
        emit SigDeviceTriggeredEvent(Item, TriggeredEvt);
}

void CamStatusSubscription::SlotDeviceAudioChanged(DeviceIdentifier Item, bool blMuted, int Volume)
{
    if (m_ItemSet.contains(Item))
        emit SigDeviceAudioChanged(Item, blMuted, Volume);
}

void CamStatusSubscription::EmitCurrentStatus()
{
    bool replayed = false;
    for (const DeviceIdentifier& item : qAsConst(m_ItemSet)) {
        if (item.ViewType == 0) {
            const CamStatusInfo info = CamStatusMgr::GetCamInfo(item.HbId, item.ItemId);
            if (info.Status == -1)
                continue;
            emit SigDeviceStatusChanged(item, info.Status);
            if (info.AlertType != 0)
                emit SigDeviceAlertChanged(item, info.AlertType, info.DetectTypes);
            if (!info.AcapDetInfoVec.isEmpty())
                emit SigAcapInfoChanged(item, info.AcapDetInfoVec);
            if (info.TriggeredEvt != 0)
                emit SigDeviceTriggeredEvent(item, info.TriggeredEvt);
        } else if (item.ViewType == 3) {
            const IOModuleStatusInfo info = CamStatusMgr::GetIOModuleInfo(item.HbId, item.ItemId);
            if (info.Status == 0)
                continue;
            if (info.AlertType != 0)
                emit SigDeviceAlertChanged(item, info.AlertType, 0);
        } else if (item.ViewType == 4) {
            const PosStatusInfo info = CamStatusMgr::GetPosInfo(item.HbId, item.ItemId);
            emit SigDeviceStatusChanged(item, info.Status);
            if (info.AlertType != 0)
                emit SigDeviceAlertChanged(item, info.AlertType, 0);
        }
        replayed = true;
    }
    if (replayed) {
        emit SigDeviceStatusChanged();
        emit SigNeedToReloadAlert(true);
    }
}
