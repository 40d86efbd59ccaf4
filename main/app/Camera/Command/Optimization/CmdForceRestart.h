#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The scheduled forced restart of the advanced optimization tab.
class CmdForceRestartClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdForceRestartClear();
    void Execute() override;
};

// Only the camera's stored settings fill it; other sources leave the cleared state.
class CmdForceRestartSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdForceRestartSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCamInfo();

    int dataSource;
};
