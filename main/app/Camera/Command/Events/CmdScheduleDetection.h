#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Offers the detections the camera's capability supports (and its applications that act as
// events) on the two custom settings' detection fields.
class CmdScheduleDetectionLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdScheduleDetectionLoad();
    void Execute() override;
};

// Every offered detection for a new camera, the stored masks for a saved one.
class CmdScheduleDetectionSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdScheduleDetectionSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};
