#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebSocket/WebSocketMsgCmd.h"

#include <QMap>

// A list page kept current by polls or push messages. It keeps the newest update stamp
// of each record it shows; the auto update sends them with every poll and hands back the
// reply. Implemented by the page; not owned by the auto update.
class UlvoAutoUpdateDelegate
{
public:
    virtual ~UlvoAutoUpdateDelegate() = default;
    // Applies a poll reply (changed records, deletions, totals) to the page's list.
    virtual void UpdateRecord(const Json::Value& reply) = 0;
    // One push message; nothing by default.
    virtual void UpdateWebSocketData(WEBSOCKET_MSG_CMD cmd, const Json::Value& data)
    {
        (void)cmd;
        (void)data;
    }
    // The validation rule of a poll reply.
    virtual Json::Value GetUpdateSchema() = 0;
    // Record id to its newest update timestamp.
    virtual QMap<int, int> GetRecordTimestamps() = 0;
};
