#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The exposure of the general optimization tab: exposure control, day/night mode and the
// daytime range of a scheduled day/night mode.
class CmdExpoModeClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdExpoModeClear();
    void Execute(const CamEditCmdParams& params) override;
};

class CmdExpoModeLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdExpoModeLoad();
    void Execute(const CamEditCmdParams& params) override;
};

// Its source is the run's capability source.
class CmdExpoModeSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdExpoModeSelect();
    void Execute(const CamEditCmdParams& params) override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();
};

class CmdExpoModeEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdExpoModeEnable();
    void Execute(const CamEditCmdParams& params) override;
};

// The daytime range shows only for a scheduled day/night mode.
class CmdExpoModeShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdExpoModeShow();
    void Execute(const CamEditCmdParams& params) override;
};
