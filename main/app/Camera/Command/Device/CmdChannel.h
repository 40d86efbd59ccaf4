#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The channel combo (editor index 7): the channels the capability shows for the current
// mount type. A rebuild after a mount change keeps the user's channel where it is still
// offered: Clear hands the old text to Select through the run's "originalChannel" field.
class CmdChannelClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdChannelClear() : AbstractCamEditCmd(STEP_CLEAR, 5, 10) {}
    void Execute() override;
};

class CmdChannelLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdChannelLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 10) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdChannelSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdChannelSelect() : AbstractCamEditCmd(STEP_SELECT, 5, 10) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdChannelShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdChannelShow() : AbstractCamEditCmd(STEP_SHOW, 5, 10) {}
    void Execute(const CamEditCmdParams& params) override;
};
