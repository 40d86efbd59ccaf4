#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// What rotation does when a limit is reached (advanced recording tab).
class CmdRotateSettingSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdRotateSettingSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};
