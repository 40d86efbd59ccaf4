#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The video format combo (editor index 9): the capability's formats, the preferred or stored
// one, and the rule engine's formats after another format was picked.
class CmdVideoClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 11) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdVideoLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 11) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdVideoSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoSelect() : AbstractCamEditCmd(STEP_SELECT, 10, 11) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdVideoReload : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoReload() : AbstractCamEditCmd(STEP_RELOAD, 5, 11) {}
    void Execute(const CamEditCmdParams& params) override;
};
