/*
 * Holds archive tasks in a map by id, with the ids of the abnormal ones in a set beside it. The
 * list reply and the pushes both store tasks through UpsertTask, and deletions go through
 * RemoveTask; each changes map and set together, so the count needs no walk. The new count is
 * signalled once per reply or push, after its tasks. The getters read the map alone.
 */
#include "lib/GlobalStore/UlvoArchivingInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

UlvoArchivingInfo::UlvoArchivingInfo()
{
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
            &UlvoArchivingInfo::SlotWebSocketUpdate, Qt::UniqueConnection);
}

void UlvoArchivingInfo::Load()
{
    // Abort comes first, so that a reloaded list is not mixed with the reply to an earlier
    // request.
    m_listReq.Abort();
    m_listReq.Send(QStringLiteral("ULVO.Tarnwatch.Archiving.Pull"), QStringLiteral("ListTask"), 1, 0, Json::Value(),
                   MakeCustomCallback(this, &UlvoArchivingInfo::LoadBack));
}

void UlvoArchivingInfo::Clear()
{
    m_listReq.Abort();
    m_tasks.clear();
    m_abnormal.clear();
}

namespace {
// Enabled, and failed (status 3 to 6) or without its storage.
bool IsAbnormalTask(const Json::Value& task)
{
    // A disabled task is never abnormal, even with status 4. An enabled one with status 1 is
    // abnormal only while its storage is not reported as available.
    if (!GetJsonBool(task, "enabled", false))
        return false;
    const int status = GetJsonIntInRange(task, "status", -1);
    return (status >= 3 && status <= 6) || !GetJsonBool(task, "storageAvailable", false);
}
} // namespace

void UlvoArchivingInfo::RemoveTask(int id)
{
    m_tasks.remove(id);
    m_abnormal.remove(id);
}

void UlvoArchivingInfo::UpsertTask(const Json::Value& t)
{
    // Built afresh from t, so a camera that t no longer lists is gone from the stored task too.
    ArchTask task;
    task.id = GetJsonIntInRange(t, "id", 0);
    task.name = QString::fromStdString(GetJsonString(t, "name", ""));
    task.task = t;
    // Keyed by camera id: of two entries with the same id, the later one stays.
    for (const Json::Value& camera : t["cameras"])
        task.cameras.insert(GetJsonIntInRange(camera, "id", 0), camera);
    if (IsAbnormalTask(t))
        m_abnormal.insert(task.id);
    else
        m_abnormal.remove(task.id);
    m_tasks.insert(task.id, task);
    // Comes after both containers are updated, so a slot that reads the task or the count back
    // sees the new state.
    emit SigArchivingTaskChanged(task.id, t);
}

void UlvoArchivingInfo::LoadBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    // A reply that the request does not accept as its own changes nothing and emits no signal.
    if (!m_listReq.TakeReply(custom))
        return;
    if (ok) {
        if (ULVO_LOG_ON(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG))
            ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_DEBUG, "Archiving info:%s",
                     ReplyLogText(data).constData());
        JsonTryConvert(DebugLogger::ARCHIVING, "archive task list", [&] {
            for (const Json::Value& task : data["task"])
                UpsertTask(task);
        });
    } else {
        ULVO_LOG(DebugLogger::ARCHIVING, DebugLogger::LOG_ERROR, "Failed to load archiving info");
    }
    emit SigLoadArchivingInfoBack();
    emit SigAbnormalCntChanged(CountAbnormal());
}

void UlvoArchivingInfo::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData)
{
    if (Cmd != WEBSOCKET_MSG_ARCH_TASK_UPDATE || !jsonData.isMember("archTaskRecord"))
        return;
    const Json::Value& record = jsonData["archTaskRecord"];
    JsonTryConvert(DebugLogger::ARCHIVING, "archive task push", [&] {
        // Updates go before deletions: a task named in both ends up removed.
        if (record["updData"].isMember("data")) {
            for (const Json::Value& task : record["updData"]["data"]["task"])
                UpsertTask(task);
        }
        if (record["delData"].isMember("data")) {
            for (const Json::Value& element : record["delData"]["data"]) {
                const int id = GetJsonIntInRange(element, "id", 0);
                RemoveTask(id);
                // The task has already left the map here, so slots have only the id to work with.
                // The signal also goes out for an id the map did not hold.
                emit SigArchivingTaskRemoved(id);
                emit AppSignaler::Instance()->SigArchivingDeleted(id);
            }
        }
    });
    emit SigAbnormalCntChanged(CountAbnormal());
}

Json::Value UlvoArchivingInfo::GetTask(int taskId) const
{
    const auto it = m_tasks.constFind(taskId);
    return it == m_tasks.constEnd() ? Json::Value() : it->task;
}

QString UlvoArchivingInfo::GetTaskName(int taskId) const
{
    // An unknown id gives a default ArchTask, hence an empty name.
    return m_tasks.value(taskId).name;
}

int UlvoArchivingInfo::GetTaskStatus(int taskId) const
{
    return GetJsonIntInRange(GetTask(taskId), "status", 0);
}

int UlvoArchivingInfo::GetTaskType(int taskId) const
{
    return GetJsonIntInRange(GetTask(taskId), "type", 0);
}

bool UlvoArchivingInfo::IsTaskTypeOneOrTwo(int taskId) const
{
    const int type = GetTaskType(taskId);
    return type == 1 || type == 2;
}

QStringList UlvoArchivingInfo::GetOtherTaskNames(int taskId) const
{
    QStringList names;
    // Names follow ascending task id: with tasks 1, 2 and 5, asking for 2 gives those of 1 and 5.
    for (const ArchTask& task : m_tasks) {
        if (task.id != taskId)
            names << task.name;
    }
    return names;
}

RecServerSrc UlvoArchivingInfo::GetArchiveSrc(int taskId) const
{
    RecServerSrc src;
    src.type = 6;
    src.hbId = 0;
    src.id = taskId;
    const auto it = m_tasks.constFind(taskId);
    // For an unknown task the source still carries its type and id, but no cameras.
    if (it == m_tasks.constEnd())
        return src;
    for (auto cam = it->cameras.constBegin(); cam != it->cameras.constEnd(); ++cam) {
        SrcItemInfo item;
        item.id = cam.key();
        item.name = QString::fromStdString(GetJsonString(cam.value(), "newName", ""));
        src.cameras.append(item);
    }
    return src;
}
