#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// Offers the camera's inputs (and the external input of an I/O module when enabled) on the
// two custom settings' digital-input menus.
class CmdScheduleDigitalInputLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdScheduleDigitalInputLoad();
    void Execute() override;
};

// All inputs for a new camera with inputs (none without), the stored masks for a saved one.
class CmdScheduleDigitalInputSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdScheduleDigitalInputSelect(int dataSource);
    void Execute() override;

private:
    int dataSource;
};

// The menus' buttons work when there is any input to choose.
class CmdScheduleDigitalInputEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdScheduleDigitalInputEnable();
    void Execute() override;
};

// Follows the advanced recording tab's external input switch in the menus and in the event
// fields of advanced continuous recording and advanced live view.
class CmdScheduleExtDIChanged : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdScheduleExtDIChanged();
    void Execute() override;
};
