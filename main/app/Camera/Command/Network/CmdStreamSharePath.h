#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// How long a shared stream path stays valid: the stored choice, "1 hour" without a camera.
class CmdStreamSharePathSelect : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdStreamSharePathSelect();
    void Execute() override;
};
