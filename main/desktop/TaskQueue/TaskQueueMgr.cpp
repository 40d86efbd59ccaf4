/*
 * Runs the polling cycle of the task queue and spreads its events as typed signals. Start emits
 * SigStart, which starts three timers and sends the first List request; each reply goes to
 * QueryTaskQueueListDone, which picks out new event tasks, passes the data on and re-arms the
 * single-shot list timer. A second timer watches for a cycle that has gone quiet, and a third for
 * a change of date. Event tasks travel through SigEventTask to SlotEventTask, which chooses the
 * signal by type. Stop resets the worker, so the next login starts with a fresh baseline of event
 * ids.
 */
#include "main/desktop/TaskQueue/TaskQueueMgr.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/UlvoDesktopHost.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoCreationLock.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <atomic>

namespace {
constexpr int kCheckIntervalMs = 120000;
constexpr int kListIntervalMs = 10000;
constexpr int kMinuteIntervalMs = 60000;
// Counted from the last request. A cycle that stops is noticed at the first 120 s check after
// that, so at most about 180 s after its last request.
constexpr qint64 kOverdueSeconds = 60;

std::atomic<TaskQueueMgr*> g_instance{nullptr};
QMutex g_instanceMutex;

const void* CurrentThreadId()
{
    return static_cast<const void*>(QThread::currentThread());
}

// Null while there is no application object. Both thread ids serve only the log.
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
    m_running = false;
    m_eventTasksPrimed = false;
    m_pendingListId = 0;
    m_highestEventId = 0;
    // The overdue time counts from the reset, so a check soon after it does not report a stalled
    // cycle.
    m_lastListTime = QDateTime::currentDateTime();
    m_lastDate = QDate::currentDate();
}

bool TaskWorker::IsListRequestOverdue(const QDateTime& now) const
{
    return now > m_lastListTime.addSecs(kOverdueSeconds);
}

// To cancel a request at logout, call this before Stop: Reset drops the id, and then there is
// nothing left to abort.
void TaskWorker::AbortPendingRequests()
{
    if (m_pendingListId > 0)
        AbortReq(m_pendingListId);
    m_pendingListId = 0;
}

void TaskWorker::SlotQueryTaskQueueList()
{
    Json::Value params(Json::objectValue);
    params["isReading"] = false;
    params["nonRecMode"] = false;
    // At most one List request is kept open, so a slow reply and a newer one cannot both re-arm
    // the timer.
    if (m_pendingListId > 0) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG, "Previous TaskThread webapi [%d] is not finished.",
                 m_pendingListId);
        AbortReq(m_pendingListId);
        m_pendingListId = 0;
    }
    // Taken when sending, not on the reply, so a request that never gets an answer becomes overdue
    // as well.
    m_lastListTime = QDateTime::currentDateTime();
    m_pendingListId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("List"), 1, 0, params,
                                 MakeCustomCallback(this, &TaskWorker::QueryTaskQueueListDone));
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker at thread[%p]", CurrentThreadId());
}

void TaskWorker::QueryTaskQueueListDone(bool success, const Json::Value& data, const Json::Value& params)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker at thread[%p]/main thread[%p]",
             CurrentThreadId(), MainThreadId());
    if (!success) {
        const int code = GetErrorCode(data);
        if (IsLogoutErrorCode(code)) {
            // The session is gone: the main window logs out, and nothing polls
            // again until the watchdog finds the cycle idle.
            emit SigLogoutRequired(static_cast<TQ_WEBAPI_ERR_CODE>(code));
            return;
        }
    }
    // Other failures get here too: their data is skipped, but polling goes on.
    m_pendingListId = 0;
    if (success) {
        // Before the list is passed on, so the typed signals of new events reach their receivers
        // ahead of SigGetTaskQueueMsg.
        HandleEventTasks(data["taskqueue"]);
        emit SigGetTaskQueueMsg(JsonValuePtr::create(data), JsonValuePtr::create(params));
    }
    // A reply that arrives after Stop finds this false and does not start the cycle again.
    if (m_running)
        emit SigStartTimer();
}

// The first reply after a Reset only sets the baseline; later ones signal each task whose id is
// above the highest seen before that reply.
void TaskWorker::HandleEventTasks(const Json::Value& tasks)
{
    const Json::ArrayIndex count = tasks.isArray() ? tasks.size() : 0;
    if (!m_eventTasksPrimed) {
        // The tasks already on the server at login are never replayed.
        int highest = -1;
        for (Json::ArrayIndex i = 0; i < count; ++i)
            highest = qMax(highest, LenientInt(tasks[i], "id", -1));
        // An empty first list leaves -1, so a later task with id 0 still counts as new.
        m_highestEventId = highest;
        m_eventTasksPrimed = true;
        return;
    }
    // Fixed before the loop: with 7 as the highest, the list [8, 9] is walked from its end, and
    // comparing with the growing maximum would drop 8 after 9.
    const int last = m_highestEventId;
    for (Json::ArrayIndex i = count; i-- > 0;) {
        const Json::Value& task = tasks[i];
        // An id that does not convert becomes -1, which is never above `last`, so such a task is
        // ignored.
        const int id = LenientInt(task, "id", -1);
        if (id > last)
            SendEventTaskSignal(task);
        m_highestEventId = qMax(m_highestEventId, id);
    }
}

void TaskWorker::SendEventTaskSignal(const Json::Value& task)
{
    // No signal for these tasks, but the caller still counts their ids as seen.
    if (GetJsonString(task, "requestFrom", "") == "NVR")
        return;
    // An unreadable type becomes 0, for which SlotEventTask emits nothing.
    const int type = LenientInt(task, "type", 0);
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskWorker thread[%p]/main thread[%p]",
             CurrentThreadId(), MainThreadId());
    emit SigEventTask(type, Param(task, "param1"), Param(task, "param2"), Param(task, "param3"));
}

// Only re-arms the list timer, so the next request follows 10 s later and aborts one that is still
// open.
void TaskWorker::SlotCheckTaskQueue()
{
    if (IsListRequestOverdue(QDateTime::currentDateTime())) {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_WARN, "TaskQueue is restarted");
        emit SigStartTimer();
    } else {
        ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskQueue is alive");
    }
}

void TaskWorker::SlotCheckCurrentDate()
{
    const QDate today = QDate::currentDate();
    // Any difference counts, also a clock set back. With a check each minute, midnight is noticed
    // up to a minute late.
    if (today != m_lastDate) {
        m_lastDate = today;
        emit SigDateChanged();
    }
}

TaskQueueMgr* TaskQueueMgr::Instance()
{
    return GetOrCreateUnderLock(g_instance, g_instanceMutex, [] { return new TaskQueueMgr; });
}

TaskQueueMgr::TaskQueueMgr()
    : QObject(GetHostMainWidget())
{
    m_checkTimer.setInterval(kCheckIntervalMs);
    m_listTimer.setInterval(kListIntervalMs);
    // Each reply arms the next request, so requests do not pile up behind a slow server.
    m_listTimer.setSingleShot(true);
    m_minuteTimer.setInterval(kMinuteIntervalMs);

    // The order of these connections is the order in which one Start runs its steps.
    connect(&m_checkTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotCheckTaskQueue);
    connect(&m_listTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotQueryTaskQueueList);
    connect(&m_minuteTimer, &QTimer::timeout, &m_worker, &TaskWorker::SlotCheckCurrentDate);

    connect(&m_worker, &TaskWorker::SigEventTask, this, &TaskQueueMgr::SlotEventTask);
    connect(&m_worker, &TaskWorker::SigGetTaskQueueMsg, this, &TaskQueueMgr::SigGetTaskQueueMsg);
    connect(&m_worker, &TaskWorker::SigLogoutRequired, this, &TaskQueueMgr::SigLogoutRequired);
    connect(this, &TaskQueueMgr::SigForceToQueryTaskQueueList, &m_worker, &TaskWorker::SlotQueryTaskQueueList);
    // Starting a running timer begins its interval anew: if the first reply comes 3 s after Start,
    // the next request goes out at 13 s, not at 10 s.
    connect(&m_worker, &TaskWorker::SigStartTimer, &m_listTimer, QOverload<>::of(&QTimer::start));
    connect(&m_worker, &TaskWorker::SigDateChanged, this, &TaskQueueMgr::SigDateChanged);

    for (QTimer* timer : {&m_checkTimer, &m_listTimer, &m_minuteTimer}) {
        connect(this, &TaskQueueMgr::SigStart, timer, QOverload<>::of(&QTimer::start));
        connect(this, &TaskQueueMgr::SigStop, timer, &QTimer::stop);
    }
    // Sends the first request at once instead of after the first list interval; connected last, it
    // runs when the timers are already going.
    connect(this, &TaskQueueMgr::SigStart, &m_worker, &TaskWorker::SlotQueryTaskQueueList);
}

TaskQueueMgr::~TaskQueueMgr()
{
    Stop();
    TaskQueueMgr* self = this;
    // Clears the global pointer only if it still names this object.
    g_instance.compare_exchange_strong(self, nullptr);
}

void TaskQueueMgr::Start()
{
    // Must precede SigStart, which sends the request whose reply checks this flag.
    m_worker.SetRunning(true);
    emit SigStart();
}

void TaskQueueMgr::Stop()
{
    m_worker.Reset();
    emit SigStop();
}

void TaskQueueMgr::AbortPendingRequests()
{
    m_worker.AbortPendingRequests();
}

// Parameters arrive as text: a number that does not parse becomes 0, and a flag is true only for
// 1. Type 8 with "3", "1", "0" emits SigServiceComplete(3, true, 0).
void TaskQueueMgr::SlotEventTask(int NotifyType, QString strParam1, QString strParam2, QString strParam3)
{
    ULVO_LOG(DebugLogger::TASKQUEUE, DebugLogger::LOG_DEBUG3, "TaskThread[%p] type=[%d] param=[%s, %s, %s]",
             CurrentThreadId(), NotifyType, qUtf8Printable(strParam1), qUtf8Printable(strParam2),
             qUtf8Printable(strParam3));
    switch (NotifyType) {
    case 1: emit SigUpdateCamera(strParam1, 0); break;
    case 2: emit SigUpdateEmap(strParam1, strParam2.toInt()); break;
    case 3: emit SigUpdateHb(strParam1.toInt()); break;
    case 4: emit SigPrivUpdated(strParam1); break;
    case 5: emit SigLiveviewLayoutUpdated(strParam1, strParam2, strParam3.toInt()); break;
    case 6: emit SigJoystickSetting(); break;
    case 7: emit SigUpdateSnapShotSetting(); break;
    case 8: emit SigServiceComplete(strParam1.toInt(), strParam2.toInt() == 1, strParam3.toInt()); break;
    case 9: emit SigEnableAudioOut(strParam1.toInt() == 1); break;
    case 10: emit SigUpdateVD(); break;
    case 11: emit SigUpdateCamDetSrc(strParam1.toInt(), strParam2.toInt(), strParam3.toInt()); break;
    case 12: emit SigCamModelChanged(QStringLiteral("CamModelChanged"), strParam1.toInt()); break;
    case 13: emit SigUpdateSnapshotList(); break;
    case 14: emit SigRecSettingChanged(); break;
    case 15: emit SigUpdateCamGrp(strParam1); break;
    case 16: emit SigUserPasswordChanged(strParam1.toInt(), strParam2.toLongLong()); break;
    case 17: emit SigUserLanguageChanged(strParam1.toInt(), strParam2, strParam3.toLongLong()); break;
    case 18: emit SigUpdateIOModule(strParam1.toInt()); break;
    case 19: emit SigRecMountChanged(); break;
    case 21: emit SigTimelineLayoutUpdated(strParam1, strParam2, strParam3.toInt()); break;
    case 22: emit SigRefreshTaskqueue(); break;
    case 23: emit SigServerListRefresh(); break;
    case 27: emit SigCheckSharedFolder(); break;
    case 28: emit SigTotalNotifyType(); break;
    default: break; // 20, 24 to 26 and unknown types carry nothing for the client
    }
}
