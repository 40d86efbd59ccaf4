#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>

class MultipartFetch;
class QThread;
class QTimer;
struct CamStatusMessage;

// The process-wide table of recording-server statuses the status messages feed; any
// thread, under its own mutex. -1: the server has no entry.
int GetHbStatus(int hbId);
void SetHbStatus(int hbId, int status);
void ClearHbStatus();

// Reads one status stream of one server on a thread of its own: one long GET answered
// by a multipart response, one status message per 250 ms cycle. Each message updates
// the device tables and emits a signal per change. A failed read is retried after
// 250 ms; from the third failure in a row the devices are marked disconnected.
// m_Mutex guards the four device tables (queried from other threads); everything else
// belongs to the worker's thread. Lock order: m_Mutex, then the server-status store.
class CamStatusWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int CYCLE_MS = 250;
    static constexpr int RETRY_MS = 250;
    static constexpr int READ_TIMEOUT_S = 30;

    explicit CamStatusWorker(int hbId);
    ~CamStatusWorker() override;

    // Registers a device before Init; view types 0, 2, 3 and 4.
    void AddDevice(int id, int viewType);
    int GetHbId() const { return m_HbId; }
    // The request path of the stream (the 55-underscore entry path).
    QString BuildPath();

    CamStatusInfo GetCamInfo(int id, bool* found = nullptr);
    IOModuleStatusInfo GetIOModuleInfo(int id, bool* found = nullptr);
    int GetDoorStatus(int id, bool* found = nullptr);
    PosStatusInfo GetPosInfo(int id, bool* found = nullptr);

    // Parses one message and emits the changes; runs on the worker's thread.
    void ParseData(const QString& text);
    void SetAllDisconnected();
    int GetFailCount() const { return m_FailCount; }
    int GetTimerInterval() const;
    // Ends a blocking read at once; any thread.
    void AbortRead() { AbortMf(); }

public slots:
    // Opens (or replaces) the stream and starts reading; on the worker's thread.
    void Init();
    void Quit();

signals:
    void SigDeviceStatusChanged(QSet<DeviceIdentifier> ItemSet);
    void SigDeviceStatusChanged(DeviceIdentifier Item, int Status);
    void SigDeviceAlertChanged(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SigNeedToReloadAlert(bool blHighPriority);
    void SigAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType AcapDetInfoVec);
    void SigDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt);
    void SigDeviceAudioChanged(DeviceIdentifier Item, bool blMuted, int Volume);

private:
    void GetDataAndParse();
    QString FetchData();
    void CreateMf();
    void AbortMf();
    void ParseCamDIStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed);
    void ParseCameraStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed);
    void ParseDoorStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed);
    void ParseIOModuleStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed);
    void ParsePosStatus(const CamStatusMessage& m, QSet<DeviceIdentifier>* changed);
    void ParseHbStatus(int hbId, int status, const QString& text);
    void UpdateCamInfo(int id, const CamStatusInfo& fresh, CamStatusInfo* stored, int diPort);
    void UpdateIOModuleInfo(int id, int status, int alert);
    void UpdatePosInfo(int id, int status, int alert);
    DeviceIdentifier Device(int id, int viewType, int diPort = -1) const
    {
        return DeviceIdentifier(m_HbId, id, viewType, diPort);
    }

    int m_HbId;
    int m_CycleTimeMs = CYCLE_MS;
    int64_t m_AlertLastTime = 0;
    int64_t m_AlertDelayedLastTime = 0;
    QMap<int, CamStatusInfo> m_CamInfos;
    QMap<int, IOModuleStatusInfo> m_IOModuleInfos;
    QMap<int, int> m_DoorStatuses;
    QMap<int, PosStatusInfo> m_PosInfos;
    std::unique_ptr<MultipartFetch> m_pMf;
    QMutex m_MfLock; // guards m_pMf between the worker's thread and Quit's abort
    QMutex m_Mutex;
    QTimer* m_pTimer;
    QThread* m_pThread;
    int m_FailCount = 0;
};
