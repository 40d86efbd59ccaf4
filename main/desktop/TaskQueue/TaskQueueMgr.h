#pragma once
#include "lib/Json/JsonValuePtr.h"
#include "lib/Network/WebApiErrCode.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

// Polls the server's task queue for one login: a "ULVO.Tarnwatch.TaskQueue"
// "List" request ten seconds after each reply. Event tasks new since the first
// reply become SigEventTask; a List reply that fails with a session error code
// (102, 105 to 160) reports SigLogoutRequired once and leaves the cycle idle.
// Despite its name it has no thread of its own: it lives on the GUI thread with
// its manager, and replies reach it there.
class TaskWorker : public QObject
{
    Q_OBJECT
public:
    TaskWorker();

    // Only while running does a List reply re-arm the list timer.
    void SetRunning(bool running);
    bool IsRunning() const { return m_running; }
    // Back to the state after construction: pending requests are forgotten, not aborted.
    void Reset();
    int GetPendingListId() const { return m_pendingListId; }
    // The watchdog's test: the last List request is more than 60 s old.
    bool IsListRequestOverdue(const QDateTime& now) const;
    void AbortPendingRequests();

signals:
    void SigEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3);
    void SigGetTaskQueueMsg(JsonValuePtr jsonResp, JsonValuePtr jsonParam);
    void SigStartTimer();
    void SigLogoutRequired(TQ_WEBAPI_ERR_CODE ErrorCode);
    void SigDateChanged();

public slots:
    void SlotQueryTaskQueueList();
    void SlotCheckTaskQueue();
    void SlotCheckCurrentDate();

private:
    void QueryTaskQueueListDone(bool success, const Json::Value& data, const Json::Value& params);
    void HandleEventTasks(const Json::Value& tasks);
    void SendEventTaskSignal(const Json::Value& task);

    bool m_running = false;
    bool m_eventTasksPrimed = false;
    int m_pendingListId = 0;
    int m_highestEventId = 0;
    QDateTime m_lastListTime;
    QDate m_lastDate;
};

// The one task-queue manager of the process, parented to the main window. Start
// after each login, Stop at logout. Each event task becomes one typed signal that
// other subsystems connect to on the single instance. GUI thread only; the only
// lock is the creation lock of Instance.
class TaskQueueMgr : public QObject
{
    Q_OBJECT
public:
    static TaskQueueMgr* Instance();
    ~TaskQueueMgr() override;

    void Start();
    void Stop();
    void AbortPendingRequests();
    TaskWorker* GetWorker() { return &m_worker; }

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
    void SigUserPasswordChanged(int User, qint64 ActionTime);
    void SigUserLanguageChanged(int User, QString strLanguage, qint64 ActionTime);
    void SigRecMountChanged();
    void SigRefreshTaskqueue();
    void SigServerListRefresh();
    void SigDateChanged();

private slots:
    void SlotEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3);

private:
    TaskQueueMgr();

    QTimer m_checkTimer;
    QTimer m_listTimer;
    QTimer m_minuteTimer;
    TaskWorker m_worker;
};
