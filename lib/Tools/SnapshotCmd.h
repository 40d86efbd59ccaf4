#pragma once
#include <QMetaType>

// The commands of the snapshot list, announced to every snapshot window when one of
// them succeeded (AppSignaler::SigSnapshotChanged).
enum SLW_CMD {
    SLW_CMD_DELETE = 0,
    SLW_CMD_LOCK = 1,
    SLW_CMD_UNLOCK = 2,
    SLW_CMD_DELETE_FILTERED = 3,
    SLW_CMD_LOCK_FILTERED = 4,
    SLW_CMD_UNLOCK_FILTERED = 5,
    SLW_CMD_DELETE_CATEGORY = 6,
    SLW_CMD_LOCK_CATEGORY = 7,
    SLW_CMD_UNLOCK_CATEGORY = 8,
    SLW_CMD_SILENT_REFRESH = 9,
};
Q_DECLARE_METATYPE(SLW_CMD)
