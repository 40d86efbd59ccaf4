#pragma once
#include "main/app/Camera/Model/AbstractCamEditCmd.h"

// The custom settings area shows with the general schedule and hides with the edge one.
class CmdCustomSettingsShow : public AbstractCamEditCmd
{
    Q_OBJECT
public:
    CmdCustomSettingsShow();
    void Execute() override;
};
