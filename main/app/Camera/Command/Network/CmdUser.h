#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The camera login's user name field (editor index 12).
class CmdUserClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdUserClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 13) {}
    void Execute() override;
};

class CmdUserSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdUserSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 5, 13), dataSource(dataSource) {}
    void Execute() override;

private:
    const int dataSource;
};
