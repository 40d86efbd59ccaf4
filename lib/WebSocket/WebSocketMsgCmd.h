#pragma once
#include <QMetaType>

// The kinds of push notice; each is carried by the member of that name in a push
// message. There is no kind 22.
enum WEBSOCKET_MSG_CMD {
    WEBSOCKET_MSG_EMPTY_NAME = -1,              // ""
    WEBSOCKET_MSG_UNKNOWN = 0,                  // "unknown", and every name not listed here
    WEBSOCKET_MSG_TASKQUEUE_UPDATE = 1,         // "taskqueueUpdate"
    WEBSOCKET_MSG_SERVER_ACTION = 2,            // "serverAction"
    WEBSOCKET_MSG_DOOR_UPDATE = 3,              // "doorUpdate"
    WEBSOCKET_MSG_LIVEVIEW_ALERT_UPDATE = 4,    // "liveviewAlertUpdate"
    WEBSOCKET_MSG_CAM_UPDATE = 5,               // "camUpdate"
    WEBSOCKET_MSG_CAM_FE_REGION_UPDATE = 6,     // "camFeRegionUpdate"
    WEBSOCKET_MSG_CAM_PRESET_UPDATE = 7,        // "camPresetUpdate"
    WEBSOCKET_MSG_CAM_PATROL_UPDATE = 8,        // "camPatrolUpdate"
    WEBSOCKET_MSG_CAM_GRP_UPDATE = 9,           // "camGrpUpdate"
    WEBSOCKET_MSG_LAYOUT_UPDATE = 10,           // "layoutUpdate"
    WEBSOCKET_MSG_IOMOD_UPDATE = 11,            // "iomodUpdate"
    WEBSOCKET_MSG_HB_UPDATE = 12,               // "hbUpdate"
    WEBSOCKET_MSG_EMAP_UPDATE = 13,             // "emapUpdate"
    WEBSOCKET_MSG_RECORDING_UPDATE = 14,        // "recordingUpdate"
    WEBSOCKET_MSG_LOG_UPDATE = 15,              // "logUpdate"
    WEBSOCKET_MSG_DATA_FROM_SLAVE_HB = 16,      // "dataFromSlaveHb"
    WEBSOCKET_MSG_POS_UPDATE = 17,              // "POSUpdate"
    WEBSOCKET_MSG_TRANSACTIONS_LOG_UPDATE = 18, // "transactionsLogUpdate"
    WEBSOCKET_MSG_INTERCOM_LOG_UPDATE = 19,     // "intercomLogUpdate"
    WEBSOCKET_MSG_ARCH_TASK_UPDATE = 20,        // "archTaskUpdate"
    WEBSOCKET_MSG_IOMOD_LOG_UPDATE = 21,        // "iomodLogUpdate"
    WEBSOCKET_MSG_GET_CLIENT_CONN_CNT = 23,     // "getClientConnCnt"
    WEBSOCKET_MSG_LONG_POLLING = 24,            // "LongPolling"
    WEBSOCKET_MSG_RELOAD_CAM_CAP = 25,          // "reloadCamCap"
};

Q_DECLARE_METATYPE(WEBSOCKET_MSG_CMD)
