#pragma once
#include "lib/GlobalStore/RecServerSrc.h"
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

// One archive task: its id, name, the whole task object and its cameras by id.
struct ArchTask
{
    int id = 0;
    QString name;
    Json::Value task;
    QMap<int, Json::Value> cameras;
};

// The archive tasks of the logged-in server, loaded at login and kept current by
// archTaskUpdate pushes. The abnormal ones are kept apart as each task comes and goes, so that
// a push costs the tasks it names, not a walk of them all. GUI thread.
class UlvoArchivingInfo : public QObject
{
    Q_OBJECT
public:
    UlvoArchivingInfo();

    void Load();
    // Empties the map and drops a list request under way; its reply is not applied.
    void Clear();
    Json::Value GetTask(int taskId) const;
    QMap<int, ArchTask> GetTasks() const { return m_tasks; }
    QString GetTaskName(int taskId) const;
    int GetTaskStatus(int taskId) const;
    int GetTaskType(int taskId) const;
    bool IsTaskTypeOneOrTwo(int taskId) const;
    bool HasTasks() const { return !m_tasks.isEmpty(); }
    QStringList GetOtherTaskNames(int taskId) const;
    RecServerSrc GetArchiveSrc(int taskId) const;
    int CountAbnormal() const { return m_abnormal.size(); }

    void LoadBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigLoadArchivingInfoBack();
    void SigArchivingTaskChanged(int TaskId, Json::Value jsonTask);
    void SigArchivingTaskRemoved(int TaskId);
    void SigAbnormalCntChanged(int Cnt);

public slots:
    void SlotWebSocketUpdate(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData);

private:
    void UpsertTask(const Json::Value& task);
    void RemoveTask(int id);

    StoreRequest m_listReq;
    QMap<int, ArchTask> m_tasks;
    // The ids of the tasks that count as abnormal.
    QSet<int> m_abnormal;
};
