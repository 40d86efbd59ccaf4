#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The camera name field (editor index 0): the stored name, or "vendor - model" proposed while
// the user keeps the last proposal (the field's "PropertyAutoCompleteName").
class CmdNameBase : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    using AbstractCamEditCmd::AbstractCamEditCmd;
};

class CmdNameClear : public CmdNameBase
{
    Q_OBJECT
public:
    CmdNameClear() : CmdNameBase(STEP_CLEAR, 0, 1) {}
    void Execute() override;
};

class CmdNameSelect : public CmdNameBase
{
    Q_OBJECT
public:
    CmdNameSelect() : CmdNameBase(STEP_SELECT, 7, 1) {}
    void Execute() override;
};

class CmdNameComplete : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdNameComplete() : AbstractCamEditCmd(STEP_COMPLETE, 3, 1) {}
    void Execute() override;
};
