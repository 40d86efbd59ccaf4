#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The on-screen display of the general optimization tab: whether the camera's time stamp
// shows, in which formats, and where on the picture.
class CmdOsdClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdOsdClear();
    void Execute() override;
};

class CmdOsdLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdOsdLoad();
    void Execute() override;
};

class CmdOsdSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdOsdSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();

    int dataSource;
};

// Follows the time stamp choice: formats and position only while the stamp is on; the
// position is remembered while it is off.
class CmdOsdEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdOsdEnable();
    void Execute() override;
};
