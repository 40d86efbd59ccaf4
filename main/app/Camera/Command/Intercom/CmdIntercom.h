#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The intercom page of the full editor: door lock, doorbell and door button choices, the
// unlock time and the desktop calling notification. They read the params' data source.
class CmdIntercomClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIntercomClear();
    void Execute(const CamEditCmdParams& params) override;
};

class CmdIntercomLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIntercomLoad();
    void Execute(const CamEditCmdParams& params) override;

private:
    void LoadFromCapInfo();
    void LoadFromCamInfo();
};

class CmdIntercomSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIntercomSelect();
    void Execute(const CamEditCmdParams& params) override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();
};

class CmdIntercomEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdIntercomEnable();
    void Execute(const CamEditCmdParams& params) override;
};
