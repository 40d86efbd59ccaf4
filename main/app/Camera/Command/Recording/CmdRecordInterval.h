#pragma once
#include "main/app/Camera/Command/Recording/RecordTimeSteps.h"

// The record length combo: emptied, filled with the fixed list or the camera's edge list, the default
// or stored value selected, refilled when the edge schedule mode changes.
class CmdRecordIntervalClear : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdRecordIntervalClear() : RecordTimeCmd(RecordIntervalSetting(), STEP_CLEAR, 0) {}
};

class CmdRecordIntervalLoad : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdRecordIntervalLoad() : RecordTimeCmd(RecordIntervalSetting(), STEP_LOAD, 5) {}
};

class CmdRecordIntervalSelect : public RecordTimeCmd
{
    Q_OBJECT
public:
    explicit CmdRecordIntervalSelect(int dataSource)
        : RecordTimeCmd(RecordIntervalSetting(), STEP_SELECT, 5, dataSource)
    {
    }
};

class CmdRecordIntervalReload : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdRecordIntervalReload() : RecordTimeCmd(RecordIntervalSetting(), STEP_RELOAD, 0) {}
};
