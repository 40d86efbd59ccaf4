#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

class UlvoComboBox;

// The three stream role combos of the video tab (editor indexes 19 record, 20 live, 21
// mobile): "Stream {0}" per stream the rule engine offers, and the allocation the rule engine
// chose or the camera has stored. The texts are the only carrier of the stream numbers.
class CmdStmSetupClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdStmSetupClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 16) {}
    void Execute() override;
};

class CmdStmSetupLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdStmSetupLoad() : AbstractCamEditCmd(STEP_LOAD, 5, 16) {}
    void Execute() override;
};

class CmdStmSetupSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    // Source 0 the rule engine's allocation, 1 the stored one.
    explicit CmdStmSetupSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 13, 16), dataSource(dataSource) {}
    void Execute() override;

private:
    void SelectStmAllocFromCapInfo(UlvoComboBox* const combos[3]);
    void SelectStmAllocFromCamInfo(UlvoComboBox* const combos[3]);
    const int dataSource;
};
