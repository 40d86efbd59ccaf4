#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The model combo (editor index 4): the current vendor's models, the default or stored model,
// hidden for a user-defined camera.
class CmdModelClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdModelClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 5) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdModelLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdModelLoad() : AbstractCamEditCmd(STEP_LOAD, 1, 5) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdModelSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdModelSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 3, 5), dataSource(dataSource) {}
    void Execute(const CamEditCmdParams& params) override;

private:
    const int dataSource;
};

class CmdModelShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdModelShow() : AbstractCamEditCmd(STEP_SHOW, 2, 5) {}
    void Execute(const CamEditCmdParams& params) override;
};
