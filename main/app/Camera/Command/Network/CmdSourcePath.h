#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The stream path field (editor index 11) of a camera given by its path (vendor "User").
class CmdSourcePathClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdSourcePathClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 7) {}
    void Execute() override;
};

class CmdSourcePathSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdSourcePathSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 7, 7), dataSource(dataSource) {}
    void Execute() override;

private:
    const int dataSource;
};

class CmdSourcePathShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdSourcePathShow() : AbstractCamEditCmd(STEP_SHOW, 2, 7) {}
    void Execute() override;
};
