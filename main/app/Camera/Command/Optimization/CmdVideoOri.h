#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

class UlvoWidgetCombo;

// The video orientation of the general optimization tab: mirror, flip and rotation.
class CmdVideoOriClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoOriClear();
    void Execute() override;
};

class CmdVideoOriLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoOriLoad();
    void Execute() override;
    static void AddEnableItems(UlvoWidgetCombo* combo);
};

class CmdVideoOriSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdVideoOriSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();

    int dataSource;
};

class CmdVideoOriEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVideoOriEnable();
    void Execute() override;
};
