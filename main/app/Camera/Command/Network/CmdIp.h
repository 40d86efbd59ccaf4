#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The IP address or host field (editor index 1), from the stored camera.
class CmdIpBase : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    using AbstractCamEditCmd::AbstractCamEditCmd;
};

class CmdIpClear : public CmdIpBase
{
    Q_OBJECT
public:
    CmdIpClear() : CmdIpBase(STEP_CLEAR, 0, 2) {}
    void Execute() override;
};

class CmdIpSelect : public CmdIpBase
{
    Q_OBJECT
public:
    CmdIpSelect() : CmdIpBase(STEP_SELECT, 7, 2) {}
    void Execute() override;
};
