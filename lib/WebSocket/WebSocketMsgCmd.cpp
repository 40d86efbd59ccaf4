#include "lib/WebSocket/WebSocketMsgCmd.h"

#include "lib/WebSocket/WebSocketNotifier.h"

#include <QString>

namespace {
struct CmdName
{
    WEBSOCKET_MSG_CMD Cmd;
    const char* Name;
};

// In ascending value order: a lookup by name takes the first match.
const CmdName kCmdNames[] = {
    {WEBSOCKET_MSG_EMPTY_NAME, ""},
    {WEBSOCKET_MSG_UNKNOWN, "unknown"},
    {WEBSOCKET_MSG_TASKQUEUE_UPDATE, "taskqueueUpdate"},
    {WEBSOCKET_MSG_SERVER_ACTION, "serverAction"},
    {WEBSOCKET_MSG_DOOR_UPDATE, "doorUpdate"},
    {WEBSOCKET_MSG_LIVEVIEW_ALERT_UPDATE, "liveviewAlertUpdate"},
    {WEBSOCKET_MSG_CAM_UPDATE, "camUpdate"},
    {WEBSOCKET_MSG_CAM_FE_REGION_UPDATE, "camFeRegionUpdate"},
    {WEBSOCKET_MSG_CAM_PRESET_UPDATE, "camPresetUpdate"},
    {WEBSOCKET_MSG_CAM_PATROL_UPDATE, "camPatrolUpdate"},
    {WEBSOCKET_MSG_CAM_GRP_UPDATE, "camGrpUpdate"},
    {WEBSOCKET_MSG_LAYOUT_UPDATE, "layoutUpdate"},
    {WEBSOCKET_MSG_IOMOD_UPDATE, "iomodUpdate"},
    {WEBSOCKET_MSG_HB_UPDATE, "hbUpdate"},
    {WEBSOCKET_MSG_EMAP_UPDATE, "emapUpdate"},
    {WEBSOCKET_MSG_RECORDING_UPDATE, "recordingUpdate"},
    {WEBSOCKET_MSG_LOG_UPDATE, "logUpdate"},
    {WEBSOCKET_MSG_DATA_FROM_SLAVE_HB, "dataFromSlaveHb"},
    {WEBSOCKET_MSG_POS_UPDATE, "POSUpdate"},
    {WEBSOCKET_MSG_TRANSACTIONS_LOG_UPDATE, "transactionsLogUpdate"},
    {WEBSOCKET_MSG_INTERCOM_LOG_UPDATE, "intercomLogUpdate"},
    {WEBSOCKET_MSG_ARCH_TASK_UPDATE, "archTaskUpdate"},
    {WEBSOCKET_MSG_IOMOD_LOG_UPDATE, "iomodLogUpdate"},
    {WEBSOCKET_MSG_GET_CLIENT_CONN_CNT, "getClientConnCnt"},
    {WEBSOCKET_MSG_LONG_POLLING, "LongPolling"},
    {WEBSOCKET_MSG_RELOAD_CAM_CAP, "reloadCamCap"},
};
}

WEBSOCKET_MSG_CMD WebSocketNotifier::ToMsgCmd(const QString& name)
{
    for (const CmdName& entry : kCmdNames)
        if (name == QLatin1String(entry.Name))
            return entry.Cmd;
    return WEBSOCKET_MSG_UNKNOWN;
}
