#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Shows the schedule the camera edits (general or edge download) and, from the stored
// camera, both its grids.
class CmdSchedulePickerSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdSchedulePickerSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};
