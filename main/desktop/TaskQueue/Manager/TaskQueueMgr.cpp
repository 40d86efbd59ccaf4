/*
 * Runs the task-queue polling of a login and turns what comes back into typed Qt signals. Start
 * emits SigStart, which starts the timers and sends the first requests. A successful List reply
 * yields event tasks, messages, non-recording state and CMS state, then re-arms the single-shot
 * list timer; a slower watchdog timer re-arms it when the cycle has gone quiet. Event tasks travel
 * from the worker to SlotEventTask, where their type number selects a signal. Requests carry a
 * round number that Stop advances through Reset, which makes older replies stale.
 */
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Hooks/UlvoCreationLock.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/desktop/TaskQueue/Manager/EventTasks.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueListReply.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QMap>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <vector>

namespace {
// The watchdog interval is longer than kOverdueSeconds, and both exceed the 10 s list interval, so
// a cycle that works normally is not mistaken for a stopped one.
constexpr int kCheckIntervalMs = 120000;
constexpr int kListIntervalMs = 10000;
constexpr int kMinuteIntervalMs = 60000;
constexpr int kUpdateIntervalMs = 86400000;
constexpr qint64 kOverdueSeconds = 60;

std::atomic<TaskQueueMgr*> g_instance{nullptr};
QMutex g_instanceMutex;

const void* CurrentThreadId()
{
    return static_cast<const void*>(QThread::currentThread());
}

const void* MainThreadId()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app ? static_cast<const void*>(app->thread()) : nullptr;
}

// An event task's "id" or "type", with the lenient conversion: a text of digits
// counts as its number. A value that does not convert reads as `fallback`.
int LenientInt(const Json::Value& task, const char* name, int fallback)
{
    int value = fallback;
    if (!JsonTryConvert(DebugLogger::TASKQUEUE, name, [&] { value = task[name].asInt(); }))
        value = fallback;
    return value;
}

QString Param(const Json::Value& task, const char* name)
{
    return QString::fromStdString(GetJsonString(task, name, ""));
}

EventTask ReadEventTask(const Json::Value& task)
{
    return EventTask{LenientInt(task, "type", 0), Param(task, "param1"), Param(task, "param2"), Param(task, "param3")};
}

// Shared folders whose state shows as an alert badge of an app: the POS transactions app.
const QMap<QString, int>& TransactionFolderTable()
{
    static const QMap<QString, int> table{{QStringLiteral("@Transactions"), 26}};
    return table;
}

// An id above zero stands for a request in flight, zero for none. Clearing the id makes a second
// call do nothing.
void AbortIfPending(int& reqId)
{
    if (reqId > 0)
        AbortReq(reqId);
    reqId = 0;
}
}

TaskWorker::TaskWorker()
{
    Reset();
}

void TaskWorker::SetRunning(bool running)
{
    m_running = running;
}

void TaskWorker::Reset()
{
    // Requests of the ending login are aborted, and the new round drops any reply
    // that was already on its way.
    AbortIfPending(m_pendingListId);
    AbortIfPending(m_pendingCmsId);
    AbortIfPending(m_pendingShareId);
    // Replies are matched by this number: one sent in round 1 that arrives after the step to 2
    // fails IsCurrentRound and is dropped.
    ++m_round;
    m_running = false;
    m_eventTasksPrimed = false;
    m_highestEventId = 0;
    // Counting from now gives a new login a full 60 s before the watchdog can call its List
    // request overdue.
    m_lastListTime = QDateTime::currentDateTime();
    m_lastDate = QDate::currentDate();
}

bool TaskWorker::IsListRequestOverdue(const QDateTime& now) const
{
    return now > m_lastListTime.addSecs(kOverdueSeconds);
}

// Unlike Reset, this keeps the round, the running flag and the CMS request, so polling is not
// ended: the list timer, if armed, or else the watchdog leads to the next List request.
void TaskWorker::AbortPendingRequests()
{
    AbortIfPending(m_pendingListId);
    AbortIfPending(m_pendingShareId);
}

DestructiblePtr TaskWorker::CurrentRound() const
{
    return DestructiblePtr(new IdHolder(m_round));
}

// A holder of another type, or a null one, gives a null cast and counts as stale.
bool TaskWorker::IsCurrentRound(const DestructiblePtr& round) const
{
    const auto* holder = dynamic_cast<const IdHolder*>(round.data());
    return holder && holder->Id == m_round;
}

void TaskWorker::SlotQueryTaskQueueList()
{
    Json::Value params(Json::objectValue);
    params["isReading"] = false;
    params["nonRecMode"] = false;
    // Reached from the list timer, SigStart and SigForceToQueryTaskQueueList, so an earlier
    // request can still be open here. It is aborted because only one List id is kept.
    if (m_pendingListId > 0) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Previous TaskThread webapi [%d] is not finished.",
                 m_pendingListId);
        AbortReq(m_pendingListId);
        m_pendingListId = 0;
    }
    // Taken at sending, not at the reply, so a request that is never answered also grows overdue.
    m_lastListTime = QDateTime::currentDateTime();
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &TaskWorker::QueryTaskQueueListDone);
    TaskQueueListReply::BoundListReply(callback);
    m_pendingListId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List"), 1, 0, params,
                                 CurrentRound(), callback);
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker at thread[%p]", CurrentThreadId());
}

void TaskWorker::QueryTaskQueueListDone(bool success, const Json::Value& data, const Json::Value& params,
                                        DestructiblePtr round)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker at thread[%p]/main thread[%p]",
             CurrentThreadId(), MainThreadId());
    // Checked before anything else: a stale reply must neither clear m_pendingListId, which may
    // belong to a newer request, nor report a logout.
    if (!IsCurrentRound(round)) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Dropped a List reply of an earlier login");
        return;
    }
    if (!success) {
        const int code = GetErrorCode(data);
        if (IsLogoutErrorCode(code)) {
            // The session is gone: the main window logs out, and nothing polls
            // again until the watchdog finds the cycle idle.
            emit SigLogoutRequired(static_cast<TQ_WEBAPI_ERR_CODE>(code));
            return;
        }
    }
    // Other failures land here too: they skip the handlers but still re-arm the timer, so one
    // failed poll does not end the cycle.
    m_pendingListId = 0;
    if (success) {
        HandleEventTasks(data["taskqueue"]);
        emit SigGetTaskQueueMsg(JsonValuePtr::create(data), JsonValuePtr::create(params));
        ApplyNonRecState(data);
        ApplyCmsState(data);
    }
    // The flag is read last because a listener of the signals above may have called Stop, after
    // which the timer must stay off.
    if (m_running)
        emit SigStartTimer();
}

// The first reply of a login only records the highest id; later replies hand on tasks with ids
// above the recorded one, joined by CoalesceEventTasks. The mark is -1 after an empty first reply,
// so a later task with id 0 still counts as new.
void TaskWorker::HandleEventTasks(const Json::Value& tasks)
{
    const Json::ArrayIndex count = tasks.isArray() ? tasks.size() : 0;
    if (!m_eventTasksPrimed) {
        // The tasks already on the server at login are never replayed.
        int highest = -1;
        for (Json::ArrayIndex i = 0; i < count; ++i)
            highest = qMax(highest, LenientInt(tasks[i], "id", -1));
        m_highestEventId = highest;
        m_eventTasksPrimed = true;
        return;
    }
    // Ids are compared with the mark from before this reply, not with the running maximum. With a
    // mark of 5 and ids 6, 7, 8 in the list, the walk from the back meets 8 first and raises the
    // mark to 8, yet 7 and 6 still exceed 5 and are handed on.
    const int last = m_highestEventId;
    std::vector<EventTask> fresh;
    for (Json::ArrayIndex i = count; i-- > 0;) {
        const Json::Value& task = tasks[i];
        const int id = LenientInt(task, "id", -1);
        // A task requested by "NVR" is not handed on, but its id still raises the mark. An id that
        // does not convert reads as -1, which is never above the mark.
        if (id > last && GetJsonString(task, "requestFrom", "") != "NVR")
            fresh.push_back(ReadEventTask(task));
        m_highestEventId = qMax(m_highestEventId, id);
    }
    // A poll's repeats of one kind are handed on once: each signal reloads whole stores.
    for (const EventTask& task : CoalesceEventTasks(fresh))
        SendEventTaskSignal(task);
}

void TaskWorker::SendEventTaskSignal(const EventTask& task)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker thread[%p]/main thread[%p]",
             CurrentThreadId(), MainThreadId());
    emit SigEventTask(task.type, task.param1, task.param2, task.param3);
}

// Only re-arms the list timer, so the next request leaves 10 s later. For example, a request sent
// 20 s before a tick counts as alive; if none follows it, the next tick finds it 140 s old and
// restarts the cycle.
void TaskWorker::SlotCheckTaskQueue()
{
    if (IsListRequestOverdue(QDateTime::currentDateTime())) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_WARN, "TaskQueue is restarted");
        emit SigStartTimer();
    } else {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskQueue is alive");
    }
}

void TaskWorker::ApplyNonRecState(const Json::Value& data)
{
    if (!m_nonRecState)
        return;
    bool nonRecMode = false;
    int camNonRecCnt = 0;
    // Both values are read before either is stored, so a reply that does not convert leaves the
    // kept state as it was and emits nothing.
    if (!JsonTryConvert(DebugLogger::TASKQUEUE, "non-recording state", [&] {
            nonRecMode = GetJsonBool(data, "nonRecMode", false);
            camNonRecCnt = GetJsonIntInRange(data, "camNonRecCnt", 0);
        }))
        return;
    if (m_nonRecState->Apply(nonRecMode, camNonRecCnt))
        emit SigNonRecModeChanged(nonRecMode, camNonRecCnt);
}

void TaskWorker::ApplyCmsState(const Json::Value& data)
{
    bool recServerMask = false;
    int cmsMode = 1;
    if (!JsonTryConvert(DebugLogger::TASKQUEUE, "CMS state", [&] {
            recServerMask = GetJsonBool(data, "recServerMask", false);
            cmsMode = GetJsonIntInRange(data, "CmsMode", 1);
        }))
        return;
    UlvoCmsRole* cms = GetCmsRole();
    // A host never takes the mask, whatever the reply says.
    cms->SetRecServerMask(recServerMask && !cms->IsHost());
    // Only a mode the reply states counts: a reply without it (or with a mode that is
    // no number) must not restart the client.
    if (data.isObject() && data.isMember("CmsMode") && data["CmsMode"].isIntegral() && cmsMode != cms->GetCmsMode()) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_WARN, "CMS mode changed from %d to %d", cms->GetCmsMode(),
                 cmsMode);
        RestartShellClient(true);
    }
}

void TaskWorker::SlotQueryCMSData()
{
    if (m_pendingCmsId > 0) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Previous CMS webapi [%d] is aborted", m_pendingCmsId);
        AbortIfPending(m_pendingCmsId);
    }
    m_pendingCmsId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.CMS"), QStringLiteral("GetInfo"), 1, 0,
                   Json::Value(Json::objectValue), CurrentRound(), MakeCustomCallback(this, &TaskWorker::QueryCMSDone));
}

void TaskWorker::QueryCMSDone(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr round)
{
    if (!IsCurrentRound(round))
        return;
    m_pendingCmsId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "QueryCMSDone failed");
        return;
    }
    GetCmsRole()->SetInfo(data);
}

void TaskWorker::SlotCheckTransSharedFolder()
{
    AbortIfPending(m_pendingShareId);
    Json::Value params(Json::objectValue);
    params["shareId"] = -1;
    m_pendingShareId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Share"), QStringLiteral("ListShareUsage"), 1, 0, params,
                   CurrentRound(), MakeCustomCallback(this, &TaskWorker::CheckTransSharedFolderBack));
}

// Gives each app in the folder table one badge state. A listed folder alerts when its share_id is
// -1, which is also the fallback passed to the read; a folder the reply does not list gets false.
// Thus share_id -1 gives (26, true), while share_id 4 or no row at all gives (26, false).
void TaskWorker::CheckTransSharedFolderBack(bool success, const Json::Value& data, const Json::Value&,
                                            DestructiblePtr round)
{
    if (!IsCurrentRound(round))
        return;
    m_pendingShareId = 0;
    if (!success) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Failed to get transaction shared folder.");
        return;
    }
    // A working copy of the table: found folders are erased, so what remains at the end is what
    // the reply lacked, and a second row of the same name is ignored.
    QMap<QString, int> left = TransactionFolderTable();
    QList<QPair<int, bool>> badges;
    const Json::Value& usage = data["usage"];
    const Json::ArrayIndex count = usage.isArray() ? usage.size() : 0;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& share = usage[i];
        QString name;
        int shareId = -1;
        if (!JsonTryConvert(DebugLogger::TASKQUEUE, "shared folder", [&] {
                name = QString::fromStdString(GetJsonString(share, "name", ""));
                shareId = GetJsonIntInRange(share, "share_id", -1);
            }))
            continue;
        const auto it = left.find(name);
        if (it == left.end())
            continue;
        badges.append({it.value(), shareId == -1});
        left.erase(it);
    }
    for (int appType : left)
        badges.append({appType, false});
    if (!m_badgeAlert)
        return;
    for (const auto& badge : badges)
        m_badgeAlert(badge.first, badge.second);
}

void TaskWorker::SlotCheckClientUpdate()
{
    if (m_updateQuery)
        m_updateQuery();
}

void TaskWorker::SlotHandleQueryClientUpdateResult(const ClientUpdateResult& result)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG,
             "Installer info: blHasNewVersion=[%d] name=[%s] version=[%s] url=[%s] checksum=[%s]",
             result.hasNewVersion ? 1 : 0, qUtf8Printable(result.name), qUtf8Printable(result.version),
             qUtf8Printable(result.url), qUtf8Printable(result.checksum));
    emit SigHasNewClientUpdate(result.hasNewVersion);
}

void TaskWorker::SlotCheckCurrentDate()
{
    // Looked at once a minute, so a new day is reported up to a minute late; a clock set back to
    // an earlier date counts as a change as well.
    const QDate today = QDate::currentDate();
    if (today != m_lastDate) {
        m_lastDate = today;
        emit SigDateChanged();
    }
}

// Each of these lambdas tells whether its setter has installed something. Because they go through
// Instance, the question itself creates the manager when there is none yet.
ULVO_REGISTER_HOOK("TaskQueueMgr::SetNonRecordingState",
                   [] { return TaskQueueMgr::Instance()->GetWorker()->HasNonRecordingState(); });
ULVO_REGISTER_HOOK("TaskQueueMgr::SetBadgeAlertHook",
                   [] { return TaskQueueMgr::Instance()->GetWorker()->HasBadgeAlertHook(); });
ULVO_REGISTER_HOOK("TaskQueueMgr::SetUpdateQueryHook",
                   [] { return TaskQueueMgr::Instance()->GetWorker()->HasUpdateQueryHook(); });

TaskQueueMgr* TaskQueueMgr::Instance()
{
    return GetOrCreateUnderLock(g_instance, g_instanceMutex, [] { return new TaskQueueMgr; });
}

// The host's main widget is the QObject parent and so deletes the manager; the worker and the
// timers are plain members and go with it.
TaskQueueMgr::TaskQueueMgr() : QObject(GetHostMainWidget())
{
    m_checkTimer.setInterval(kCheckIntervalMs);
    m_listTimer.setInterval(kListIntervalMs);
    // Single-shot, so that requests do not pile up behind a slow server: the timer runs again only
    // after SigStartTimer or SigStart.
    m_listTimer.setSingleShot(true);
    m_minuteTimer.setInterval(kMinuteIntervalMs);
    m_updateTimer.setInterval(kUpdateIntervalMs);

    // The order of these connections is the order in which one Start runs its steps.
    connect(&m_checkTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotCheckTaskQueue);
    connect(&m_listTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotQueryTaskQueueList);
    connect(&m_minuteTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotQueryCMSData);
    connect(&m_minuteTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotCheckCurrentDate);

    connect(&m_worker, &TaskWorker::SigEventTask, this, &TaskQueueMgr::SlotEventTask);
    connect(&m_worker, &TaskWorker::SigGetTaskQueueMsg, this, &TaskQueueMgr::SigGetTaskQueueMsg);
    connect(&m_worker, &TaskWorker::SigLogoutRequired, this, &TaskQueueMgr::SigLogoutRequired);
    connect(this, &TaskQueueMgr::SigForceToQueryTaskQueueList, &m_worker, &TaskWorker::SlotQueryTaskQueueList);
    connect(&m_worker, &TaskWorker::SigNonRecModeChanged, this, &TaskQueueMgr::SigNonRecModeChanged);
    connect(&m_worker, &TaskWorker::SigStartTimer, &m_listTimer, QOverload<>::of(&QTimer::start));
    connect(&m_worker, &TaskWorker::SigHasNewClientUpdate, this, &TaskQueueMgr::SigHasNewClientUpdate);
    connect(&m_worker, &TaskWorker::SigDateChanged, this, &TaskQueueMgr::SigDateChanged);

    // SigStart also arms the list timer, although SlotQueryTaskQueueList runs at once. If the
    // first reply comes after 2 s, the countdown restarts then; if none has come in 10 s, the
    // timer fires and the request is replaced.
    for (QTimer* timer : {&m_checkTimer, &m_listTimer, &m_minuteTimer}) {
        connect(this, &TaskQueueMgr::SigStart, timer, QOverload<>::of(&QTimer::start));
        connect(this, &TaskQueueMgr::SigStop, timer, &QTimer::stop);
    }
    connect(this, &TaskQueueMgr::SigStart, &m_worker, &TaskWorker::SlotCheckTransSharedFolder);
    // Event task type 27 comes back to the worker through this connection.
    connect(this, &TaskQueueMgr::SigCheckSharedFolder, &m_worker, &TaskWorker::SlotCheckTransSharedFolder);
    connect(this, &TaskQueueMgr::SigStart, &m_worker, &TaskWorker::SlotQueryTaskQueueList);

    connect(&m_updateTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotCheckClientUpdate);
    connect(this, &TaskQueueMgr::SigStart, &m_worker, &TaskWorker::SlotCheckClientUpdate);
    connect(this, &TaskQueueMgr::SigStart, &m_updateTimer, QOverload<>::of(&QTimer::start));
    connect(this, &TaskQueueMgr::SigStop, &m_updateTimer, &QTimer::stop);
}

TaskQueueMgr::~TaskQueueMgr()
{
    Stop();
    // A local copy is needed because compare_exchange_strong writes to its first argument on
    // failure; the global pointer is cleared only if it still names this object.
    TaskQueueMgr* self = this;
    g_instance.compare_exchange_strong(self, nullptr);
}

void TaskQueueMgr::Start()
{
    // Set before the signal, since a List reply re-arms the timer only while the flag is set.
    m_worker.SetRunning(true);
    emit SigStart();
}

void TaskQueueMgr::Stop()
{
    // Reset clears the running flag first, so no reply can re-arm the list timer once SigStop has
    // stopped it.
    m_worker.Reset();
    emit SigStop();
}

void TaskQueueMgr::AbortPendingRequests()
{
    m_worker.AbortPendingRequests();
}

// Maps the type number to one signal and converts the text parameters to its argument types.
// QString's toInt and toLongLong give 0 for text that is no number, and a flag is true only when
// its number is 1, so the text "true" reads as false.
void TaskQueueMgr::SlotEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskThread[%p] type=[%d] param=[%s, %s, %s]",
             CurrentThreadId(), NotifyType, qUtf8Printable(strParam1), qUtf8Printable(strParam2),
             qUtf8Printable(strParam3));
    switch (NotifyType) {
    case 1:
        emit SigUpdateCamera(strParam1, 0);
        break;
    case 2:
        emit SigUpdateEmap(strParam1, strParam2.toInt());
        break;
    case 3:
        emit SigUpdateHb(strParam1.toInt());
        break;
    case 4:
        emit SigPrivUpdated(strParam1);
        break;
    case 5:
        emit SigLiveviewLayoutUpdated(strParam1, strParam2, strParam3.toInt());
        break;
    case 6:
        emit SigJoystickSetting();
        break;
    case 7:
        emit SigUpdateSnapShotSetting();
        break;
    case 8:
        emit SigServiceComplete(strParam1.toInt(), strParam2.toInt() == 1, strParam3.toInt());
        break;
    case 9:
        emit SigEnableAudioOut(strParam1.toInt() == 1);
        break;
    case 10:
        emit SigUpdateVD();
        break;
    case 11:
        emit SigUpdateCamDetSrc(strParam1.toInt(), strParam2.toInt(), strParam3.toInt());
        break;
    case 12:
        emit SigCamModelChanged(QStringLiteral("CamModelChanged"), strParam1.toInt());
        break;
    case 13:
        emit SigUpdateSnapshotList();
        break;
    case 14:
        emit SigRecSettingChanged();
        break;
    case 15:
        emit SigUpdateCamGrp(strParam1);
        break;
    case 16:
        emit SigUserPasswordChanged(strParam1.toInt(), strParam2.toLongLong());
        break;
    case 17:
        emit SigUserLanguageChanged(strParam1.toInt(), strParam2, strParam3.toLongLong());
        break;
    case 18:
        emit SigUpdateIOModule(strParam1.toInt());
        break;
    case 19:
        emit SigRecMountChanged();
        break;
    case 21:
        emit SigTimelineLayoutUpdated(strParam1, strParam2, strParam3.toInt());
        break;
    case 22:
        emit SigRefreshTaskqueue();
        break;
    case 23:
        emit SigServerListRefresh();
        break;
    case 27:
        emit SigCheckSharedFolder();
        break;
    case 28:
        emit SigTotalNotifyType();
        break;
    default:
        break; // 20, 24 to 26 and unknown types carry nothing for the client
    }
}
