#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Which stream profile each kind of recording uses, and the advanced continuous recording
// that switches profile while chosen events last. They run last of all settings. Loading and
// selecting need the camera's stored settings: while a camera is added the combos stay
// empty.
class CmdRecStreamProfileClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecStreamProfileClear();
    void Execute() override;
};

class CmdRecStreamProfileLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecStreamProfileLoad();
    void Execute() override;
};

// The event box and field change with their signals live, so the tab's own handlers follow.
class CmdRecStreamProfileSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // 0 the capability side (defaults), 1 the camera's stored settings.
    explicit CmdRecStreamProfileSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};
