#pragma once
#include "main/app/Camera/Command/Recording/RecordTimeSteps.h"

// The pre-recording time combo: emptied, filled with the fixed list or the camera's edge list, the default
// or stored value selected, refilled when the edge schedule mode changes, hidden when the edge list is empty.
class CmdPrerecordTimeClear : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPrerecordTimeClear() : RecordTimeCmd(PrerecordTimeSetting(), STEP_CLEAR, 0) {}
};

class CmdPrerecordTimeLoad : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPrerecordTimeLoad() : RecordTimeCmd(PrerecordTimeSetting(), STEP_LOAD, 5) {}
};

class CmdPrerecordTimeSelect : public RecordTimeCmd
{
    Q_OBJECT
public:
    explicit CmdPrerecordTimeSelect(int dataSource) : RecordTimeCmd(PrerecordTimeSetting(), STEP_SELECT, 5, dataSource)
    {
    }
};

class CmdPrerecordTimeReload : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPrerecordTimeReload() : RecordTimeCmd(PrerecordTimeSetting(), STEP_RELOAD, 0) {}
};

class CmdPrerecordTimeShow : public RecordTimeCmd
{
    Q_OBJECT
public:
    CmdPrerecordTimeShow() : RecordTimeCmd(PrerecordTimeSetting(), STEP_SHOW, 5) {}
};
