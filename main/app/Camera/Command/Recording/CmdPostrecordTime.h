#pragma once
#include "main/app/Camera/Command/Recording/RecordTimeSteps.h"

// The post-recording time combo: emptied, filled with the fixed list or the camera's edge list, the default
// or stored value selected, refilled when the edge schedule mode changes, hidden when the edge list is empty.
class CmdPostrecordTimeClear : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPostrecordTimeClear() : RecordTimeCmd(PostrecordTimeSetting(), STEP_CLEAR, 0) {}
};

class CmdPostrecordTimeLoad : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPostrecordTimeLoad() : RecordTimeCmd(PostrecordTimeSetting(), STEP_LOAD, 5) {}
};

class CmdPostrecordTimeSelect : public RecordTimeCmd
{
    Q_OBJECT
public:
    explicit CmdPostrecordTimeSelect(int dataSource)
        : RecordTimeCmd(PostrecordTimeSetting(), STEP_SELECT, 5, dataSource)
    {
    }
};

class CmdPostrecordTimeReload : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPostrecordTimeReload() : RecordTimeCmd(PostrecordTimeSetting(), STEP_RELOAD, 0) {}
};

class CmdPostrecordTimeShow : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPostrecordTimeShow() : RecordTimeCmd(PostrecordTimeSetting(), STEP_SHOW, 5) {}
};
