#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Recording to the camera's own card: the retrieval list emptied, the trigger modes and
// retrieval methods the camera offers loaded, the defaults or stored settings selected, the
// fields enabled by the switch and the mode, and the section shown for cameras with a card.
class CmdEdgeStorageClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdEdgeStorageClear();
    void Execute() override;
};

class CmdEdgeStorageLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdEdgeStorageLoad();
    void Execute() override;
};

class CmdEdgeStorageSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdEdgeStorageSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};

class CmdEdgeStorageEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdEdgeStorageEnable();
    void Execute() override;
};

class CmdEdgeStorageShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdEdgeStorageShow();
    void Execute(const CamEditCmdParams& params) override;
};
