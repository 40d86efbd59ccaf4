#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The time synchronisation of the general optimization tab: the camera's NTP server and the
// recording server's forced periodic synchronisation.
class CmdTimeSyncClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTimeSyncClear();
    void Execute() override;
};

class CmdTimeSyncLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTimeSyncLoad();
    void Execute() override;
};

class CmdTimeSyncSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdTimeSyncSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();

    int dataSource;
};

class CmdTimeSyncEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTimeSyncEnable();
    void Execute() override;
};

// The forced-sync row shows only for the recording server's own time server entry.
class CmdTimeSyncShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdTimeSyncShow();
    void Execute() override;
};
