#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The external digital input of the advanced recording tab: which I/O module of the
// camera's recording server serves as its inputs, and which of the module's ports.
class CmdIOModuleLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIOModuleLoad();
    void Execute() override;
};

// The user chose another module: its ports, all of them chosen.
class CmdIOModuleSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIOModuleSelect();
    void Execute() override;
};
