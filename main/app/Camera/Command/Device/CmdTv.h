/*
 * Declares four commands for one combo, each tied to its own step: clear, load, select and show.
 * They differ in step and second base argument and share the third, 8. None keeps a field of its
 * own, so a run depends on its params and the base class.
 */
#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The TV standard combo (editor index 6), for cameras with an analogue video standard.
class CmdTvClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTvClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 8) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdTvLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTvLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 8) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdTvSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTvSelect() : AbstractCamEditCmd(STEP_SELECT, 8, 8) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdTvShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTvShow() : AbstractCamEditCmd(STEP_SHOW, 5, 8) {}
    void Execute(const CamEditCmdParams& params) override;
};
