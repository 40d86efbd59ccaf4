/*
 * Splits the refresh of the mount type combo into clear, load, select and show commands, which add
 * no fields of their own and take their input from the camera edit and the params when they run.
 */
#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The mount type combo (editor index 8), shown for fisheye cameras only.
class CmdMountClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdMountClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 9) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdMountLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdMountLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 9) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdMountSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // The data source arrives in params.capSource at run time, so this constructor takes none,
    // unlike that of CmdModelSelect.
    CmdMountSelect() : AbstractCamEditCmd(STEP_SELECT, 9, 9) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdMountShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdMountShow() : AbstractCamEditCmd(STEP_SHOW, 5, 9) {}
    void Execute(const CamEditCmdParams& params) override;
};
