#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The transport protocol and keep-alive method of the RTSP session to the camera, on the
// advanced device tab. These fetch their two combos themselves and name the one missing.
class CmdRtspProtocolClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRtspProtocolClear();
    void Execute() override;
};

class CmdRtspProtocolLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRtspProtocolLoad();
    void Execute() override;
};

class CmdRtspProtocolSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdRtspProtocolSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();

    int dataSource;
};

// Both combos are usable only for a video format the camera streams over RTSP.
class CmdRtspProtocolEnable : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdRtspProtocolEnable();
    void Execute() override;
};
