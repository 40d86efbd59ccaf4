#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Recording and audio recording switched off for the camera (advanced recording tab).
class CmdRecordingSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdRecordingSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};
