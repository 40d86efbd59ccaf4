#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The codec optimization field set of the advanced device tab: the camera's codec mode, a
// customised keyframe interval (typed or picked) and the dynamic keyframe interval and
// frame rate switches.
class CmdCodecOptimizationClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdCodecOptimizationClear();
    void Execute() override;
};

class CmdCodecOptimizationLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdCodecOptimizationLoad();
    void Execute() override;
};

class CmdCodecOptimizationSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdCodecOptimizationSelect(int dataSource);
    void Execute() override;

private:
    void SelectFromCapInfo();
    void SelectFromCamInfo();
    // The frame rate of the video tab's balanced stream; 0 when it cannot be read.
    int GetBalanceStreamFps() const;

    int dataSource;
};

class CmdCodecOptimizationShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdCodecOptimizationShow();
    void Execute() override;
};
