#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>

class CamStatusWorker;

// What one view subscribed to: repeats the manager's change signals for its own devices
// and replays the last known state on demand. Lives on the main thread; the caller owns
// it, and deleting it releases its devices.
class CamStatusSubscription : public QObject
{
    Q_OBJECT
public:
    explicit CamStatusSubscription(const QSet<DeviceIdentifier>& items);
    const QSet<DeviceIdentifier>& GetItems() const { return m_ItemSet; }
    void EmitCurrentStatus();

signals:
    void SigDeviceStatusChanged();
    void SigDeviceStatusChanged(DeviceIdentifier Item, int Status);
    void SigDeviceAlertChanged(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SigNeedToReloadAlert(bool blHighPriority);
    void SigAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType AcapDetInfoVec);
    void SigDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt);
    void SigDeviceAudioChanged(DeviceIdentifier Item, bool blMuted, int Volume);

public slots:
    void SlotDeviceStatusChanged(QSet<DeviceIdentifier> ItemSet);
    void SlotDeviceStatusChanged(DeviceIdentifier Item, int Status);
    void SlotDeviceAlertChanged(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SlotNeedToReloadAlert(bool blHighPriority);
    void SlotAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType AcapDetInfoVec);
    void SlotDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt);
    void SlotDeviceAudioChanged(DeviceIdentifier Item, bool blMuted, int Volume);

private:
    QSet<DeviceIdentifier> m_ItemSet;
};

// The one owner of the status workers: opens a status stream for devices no running
// worker serves, shares workers between subscriptions by counting registrations, and
// stops a worker when its last registration goes. Lives on the main thread; m_Lock
// guards both maps and is taken before a worker's mutex. Queries run on any thread.
class CamStatusMgr : public QObject
{
    Q_OBJECT
public:
    static CamStatusMgr* Instance();
    ~CamStatusMgr() override;

    CamStatusSubscription* CreateSubscription(const QSet<DeviceIdentifier>& items);
    void Unsubscribe(const QSet<DeviceIdentifier>& items);

    static CamStatusInfo GetCamInfo(int hbId, int id);
    static int GetCamStatus(int hbId, int id);
    static int GetDoorStatus(int hbId, int id);
    static IOModuleStatusInfo GetIOModuleInfo(int hbId, int id);
    static int GetIOModuleStatus(int hbId, int id);
    static PosStatusInfo GetPosInfo(int hbId, int id);
    static int GetPosStatus(int hbId, int id);

    int WorkerCount();
    int RefCount(const DeviceIdentifier& item);
    CamStatusWorker* WorkerOf(const DeviceIdentifier& item);

public slots:
    void RecreateMf(int HbId);

signals:
    void SigDeviceStatusChanged(QSet<DeviceIdentifier> ItemSet);
    void SigDeviceStatusChanged(DeviceIdentifier Item, int Status);
    void SigDeviceAlertChanged(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SigNeedToReloadAlert(bool blHighPriority);
    void SigAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType AcapDetInfoVec);
    void SigDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt);
    void SigDeviceAudioChanged(DeviceIdentifier Item, bool blMuted, int Volume);

private:
    explicit CamStatusMgr(QObject* parent);
    CamStatusWorker* CreateCamStatusWorker(int hbId);
    template <typename Record, typename Read>
    static Record Query(int hbId, int id, int viewType, Record fallback, Read read);

    QMap<DeviceIdentifier, CamStatusWorker*> m_DeviceWorkers;
    QMap<CamStatusWorker*, int> m_WorkerRefCounts;
    QReadWriteLock m_Lock;
};

// A subscription to the listed devices (a device listed twice counts once); the caller
// owns it.
CamStatusSubscription* SubscribeCamStatus(const QList<DeviceIdentifier>& items);
