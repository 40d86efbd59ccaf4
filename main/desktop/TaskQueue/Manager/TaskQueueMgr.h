#pragma once
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/WebApiErrCode.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class NonRecordingState;
struct EventTask;

// What the update service offers, as the client-update querier reports it, and
// whether it is newer than this client.
struct ClientUpdateResult
{
    bool hasNewVersion = false;
    QString name;
    QString version;
    QString url;
    QString checksum;
};

// Polls the server's task queue for one login: a "ULVO.Tarnwatch.TaskQueue"
// "List" request ten seconds after each reply. Event tasks new since the first
// reply become SigEventTask, the repeats within one reply joined into one
// (CoalesceEventTasks); a List reply that fails with a session error code
// (102, 105 to 160) reports SigLogoutRequired once and leaves the cycle idle.
// Despite its name it has no thread of its own: it lives on the GUI thread with
// its manager, and replies reach it there.
//
// Each request carries the login round it was sent in; Reset aborts the pending
// requests and starts a new round, so a late reply of an earlier login is dropped
// and can never log out the next one.
class TaskWorker : public QObject
{
    Q_OBJECT
public:
    // Sets the alert badge of an app type (the window manager's SigSetBadgeAlert).
    using BadgeAlertHook = std::function<void(int appType, bool alert)>;
    // Starts one client-update query; its owner answers with SlotHandleQueryClientUpdateResult.
    using UpdateQueryHook = std::function<void()>;

    TaskWorker();

    // Only while running does a List reply re-arm the list timer.
    void SetRunning(bool running);
    bool IsRunning() const { return m_running; }
    // Back to the state after construction; pending requests are aborted and any
    // reply still on its way is dropped.
    void Reset();
    int GetPendingListId() const { return m_pendingListId; }
    int GetPendingCmsId() const { return m_pendingCmsId; }
    int GetPendingShareId() const { return m_pendingShareId; }
    // The watchdog's test: the last List request is more than 60 s old.
    bool IsListRequestOverdue(const QDateTime& now) const;
    void AbortPendingRequests();

    void SetNonRecordingState(NonRecordingState* state) { m_nonRecState = state; }
    void SetBadgeAlertHook(BadgeAlertHook hook) { m_badgeAlert = std::move(hook); }
    void SetUpdateQueryHook(UpdateQueryHook hook) { m_updateQuery = std::move(hook); }
    bool HasNonRecordingState() const { return m_nonRecState != nullptr; }
    bool HasBadgeAlertHook() const { return bool(m_badgeAlert); }
    bool HasUpdateQueryHook() const { return bool(m_updateQuery); }

signals:
    void SigEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3);
    void SigGetTaskQueueMsg(JsonValuePtr jsonResp, JsonValuePtr jsonParam);
    void SigNonRecModeChanged(bool blNonRecMode, int CamNonRecCnt);
    void SigStartTimer();
    void SigLogoutRequired(TQ_WEBAPI_ERR_CODE ErrorCode);
    void SigHasNewClientUpdate(bool blHasUpdate);
    void SigDateChanged();

public slots:
    void SlotQueryTaskQueueList();
    void SlotCheckTaskQueue();
    void SlotQueryCMSData();
    void SlotCheckClientUpdate();
    void SlotHandleQueryClientUpdateResult(const ClientUpdateResult& result);
    void SlotCheckCurrentDate();
    void SlotCheckTransSharedFolder();

private:
    void QueryTaskQueueListDone(bool success, const Json::Value& data, const Json::Value& params,
                                DestructiblePtr round);
    void QueryCMSDone(bool success, const Json::Value& data, const Json::Value& params, DestructiblePtr round);
    void CheckTransSharedFolderBack(bool success, const Json::Value& data, const Json::Value& params,
                                    DestructiblePtr round);
    bool IsCurrentRound(const DestructiblePtr& round) const;
    DestructiblePtr CurrentRound() const;
    void HandleEventTasks(const Json::Value& tasks);
    void SendEventTaskSignal(const EventTask& task);
    void ApplyNonRecState(const Json::Value& data);
    void ApplyCmsState(const Json::Value& data);

    bool m_running = false;
    bool m_eventTasksPrimed = false;
    int m_pendingListId = 0;
    int m_pendingCmsId = 0;
    int m_highestEventId = 0;
    int m_pendingShareId = 0;
    int m_round = 0;
    QDateTime m_lastListTime;
    QDate m_lastDate;
    NonRecordingState* m_nonRecState = nullptr;
    BadgeAlertHook m_badgeAlert;
    UpdateQueryHook m_updateQuery;
};

// The one task-queue manager of the process, parented to the main window. Start
// after each login, Stop at logout. Each event task the worker hands on becomes one
// typed signal that other subsystems connect to on the single instance. GUI thread only; the only
// lock is the creation lock of Instance.
//
// The main window installs what the poll reports to: SetNonRecordingState (its kept
// non-recording values), the badge alert of the window manager, the client-update
// querier. Left unset, each is skipped. A CMS mode change restarts the client through the
// desktop shell.
class TaskQueueMgr : public QObject
{
    Q_OBJECT
public:
    static TaskQueueMgr* Instance();
    ~TaskQueueMgr() override;

    void Start();
    // Stops the timers, aborts the pending requests and drops replies still on their way.
    void Stop();
    void AbortPendingRequests();
    TaskWorker* GetWorker() { return &m_worker; }

    void SetNonRecordingState(NonRecordingState* state) { m_worker.SetNonRecordingState(state); }
    void SetBadgeAlertHook(TaskWorker::BadgeAlertHook hook) { m_worker.SetBadgeAlertHook(std::move(hook)); }
    void SetUpdateQueryHook(TaskWorker::UpdateQueryHook hook) { m_worker.SetUpdateQueryHook(std::move(hook)); }

signals:
    void SigForceToQueryTaskQueueList();
    void SigGetTaskQueueMsg(JsonValuePtr jsonResp, JsonValuePtr jsonParam);
    void SigStart();
    void SigStop();
    void SigLogoutRequired(TQ_WEBAPI_ERR_CODE ErrorCode);
    void SigCheckSharedFolder();
    void SigUpdateCamera(QString strCamIdList, int type);
    void SigUpdateEmap(QString strEmapIdList, int ActTime);
    void SigUpdateCamGrp(QString strCamGrpIdList);
    void SigUpdateHb(int HbId);
    void SigPrivUpdated(QString strUidList);
    void SigLiveviewLayoutUpdated(QString strUpdateAction, QString strLayoutIdList, int ActTime);
    void SigTimelineLayoutUpdated(QString strUpdateAction, QString strLayoutIdList, int ActTime);
    void SigJoystickSetting();
    void SigUpdateSnapshotList();
    void SigUpdateSnapShotSetting();
    void SigServiceComplete(int Service, bool blEnabled, int HbId);
    void SigEnableAudioOut(bool Param);
    void SigUpdateVD();
    void SigUpdateCamDetSrc(int CamId, int EventId, int DetType);
    void SigCamModelChanged(QString str, int CamId);
    void SigTotalNotifyType();
    void SigUpdateIOModule(int DevId);
    void SigRecSettingChanged();
    void SigNonRecModeChanged(bool blNonRecMode, int CamNonRecCnt);
    void SigUserPasswordChanged(int User, qint64 ActionTime);
    void SigUserLanguageChanged(int User, QString strLanguage, qint64 ActionTime);
    void SigRecMountChanged();
    void SigRefreshTaskqueue();
    void SigServerListRefresh();
    void SigHasNewClientUpdate(bool blHasUpdate);
    void SigDateChanged();

private slots:
    void SlotEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3);

private:
    TaskQueueMgr();

    QTimer m_checkTimer;
    QTimer m_listTimer;
    QTimer m_minuteTimer;
    QTimer m_updateTimer;
    TaskWorker m_worker;
};
