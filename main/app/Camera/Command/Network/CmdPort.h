#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The port field (editor index 2): the capability's default port or the stored one.
class CmdPortClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdPortClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 3) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdPortSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdPortSelect() : AbstractCamEditCmd(STEP_SELECT, 7, 3) {}
    void Execute(const CamEditCmdParams& params) override;
};
