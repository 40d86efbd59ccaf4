#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The vendor combo (editor index 3): emptied, filled from the vendor list, and set to the
// default vendor or the stored one.
class CmdVendorClear : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVendorClear() : AbstractCamEditCmd(STEP_CLEAR, 0, 4) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdVendorLoad : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdVendorLoad() : AbstractCamEditCmd(STEP_LOAD, 1, 4) {}
    void Execute(const CamEditCmdParams& params) override;
};

class CmdVendorSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    explicit CmdVendorSelect(int dataSource) : AbstractCamEditCmd(STEP_SELECT, 2, 4), dataSource(dataSource) {}
    void Execute(const CamEditCmdParams& params) override;

private:
    const int dataSource;
};
