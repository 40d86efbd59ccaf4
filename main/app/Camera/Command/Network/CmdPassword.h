#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The camera login's password field (editor index 13). The password is copied between the
// data sources and the field only: no log line carries it.
class CmdPasswordClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdPasswordClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 14) {}
    void Execute() override;
};

class CmdPasswordSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdPasswordSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 5, 14), dataSource(dataSource) {}
    void Execute() override;

private:
    const int dataSource;
};
