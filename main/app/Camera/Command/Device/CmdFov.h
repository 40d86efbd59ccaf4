#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The field of view combo (editor index 17): the rule engine's choices, narrowed by the mount
// type when the camera has a single channel.
class CmdFovClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFovClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 15) {}
    void Execute() override;
};

class CmdFovLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFovLoad() : AbstractCamEditCmd(STEP_LOAD, 6, 15) {}
    void Execute() override;
};

class CmdFovSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // Source 0 the rule engine's current choice, 1 the stored camera.
    explicit CmdFovSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 12, 15), dataSource(dataSource) {}
    void Execute() override;

private:
    const int dataSource;
};

class CmdFovShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFovShow() : AbstractCamEditCmd(STEP_SHOW, 6, 15) {}
    void Execute() override;
};
