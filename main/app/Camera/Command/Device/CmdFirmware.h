#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The firmware range combo (editor index 5): "< FW" the oldest listed firmware, then ">= FW"
// each listed one; the newest range or the stored firmware.
class CmdFirmwareClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFirmwareClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 6) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdFirmwareLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFirmwareLoad() : AbstractCamEditCmd(STEP_LOAD, 4, 6) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdFirmwareSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFirmwareSelect() : AbstractCamEditCmd(STEP_SELECT, 4, 6) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdFirmwareShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdFirmwareShow() : AbstractCamEditCmd(STEP_SHOW, 4, 6) {}
    void Execute(const CamEditCmdParams& params) override;
};
