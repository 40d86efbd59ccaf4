/*
 * Fills the client's archiving task store through the slot that handles the server's websocket
 * messages, so open windows hear of test changes the way they hear of real ones.
 */
#include "ArchivingTestSupport.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoArchivingInfo.h"

Json::Value ArchJson(const QByteArray& text)
{
    Json::Value value;
    if (Parse(text.toStdString(), value, false) != 0)
        return Json::Value();
    return value;
}

void PushTaskUpdate(const QList<Json::Value>& changed, const QList<int>& removed)
{
    Json::Value message(Json::objectValue);
    Json::Value& record = message["archTaskRecord"];
    // Both lists are made arrays up front, so an empty one goes out as [] and not as null.
    record["updData"]["data"]["task"] = Json::Value(Json::arrayValue);
    for (const Json::Value& task : changed)
        record["updData"]["data"]["task"].append(task);
    record["delData"]["data"] = Json::Value(Json::arrayValue);
    for (int id : removed) {
        Json::Value gone(Json::objectValue);
        gone["id"] = id;
        record["delData"]["data"].append(gone);
    }
    GlobalStore::GetArchivingInfo()->SlotWebSocketUpdate(WEBSOCKET_MSG_ARCH_TASK_UPDATE, message);
}

void SetStoreTasks(const QList<Json::Value>& tasks)
{
    UlvoArchivingInfo* store = GlobalStore::GetArchivingInfo();
    store->Clear();
    // With no tasks, clearing the store is all that is needed.
    if (!tasks.isEmpty())
        PushTaskUpdate(tasks);
}
