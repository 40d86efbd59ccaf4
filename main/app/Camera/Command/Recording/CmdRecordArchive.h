#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Where a camera's recordings go and when they rotate: the custom folder and prefix, the
// recording share and the rotation limits of the recording tab.
class CmdRecordArchiveClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecordArchiveClear();
    void Execute(const CamEditCmdParams& params) override;
};

class CmdRecordArchiveSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecordArchiveSelect();
    void Execute(const CamEditCmdParams& params) override;

private:
    void SelectFromCapInfo(const CamEditCmdParams& params);
    void SelectFromCamInfo();
};

class CmdRecordArchiveEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecordArchiveEnable();
    void Execute(const CamEditCmdParams& params) override;
};

class CmdRecordArchiveShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRecordArchiveShow();
    void Execute(const CamEditCmdParams& params) override;
};
