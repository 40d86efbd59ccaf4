#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

class UlvoComboBox;

// The audio format combo (editor index 10): "[Disable]" and the capability's formats, or the
// rule engine's after a video format change.
class CmdAudioClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdAudioClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 12) {}
    void Execute() override;
};

class CmdAudioLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // Source 0 the capability, 2 the rule engine.
    explicit CmdAudioLoad(int dataSource) : AbstractCamEditCmd(STEP_LOAD, 5, 12), dataSource(dataSource) {}
    void Execute() override;

private:
    const int dataSource;
};

class CmdAudioSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // Source 0 the capability, 1 the stored camera, 2 the rule engine.
    explicit CmdAudioSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 5, 12), dataSource(dataSource) {}
    void Execute() override;

private:
    void SelectFromCapInfo(UlvoComboBox* combo);
    const int dataSource;
};

class CmdAudioShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdAudioShow() : AbstractCamEditCmd(STEP_SHOW, 5, 12) {}
    void Execute() override;
};
