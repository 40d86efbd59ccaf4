#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

// Request context naming one camera: the recording server (0 for the logged-in
// one) and the camera's id there.
class HbIdCamIdHolder : public Destructible
{
public:
    HbIdCamIdHolder(int hbId, int camId) : HbId(hbId), CamId(camId) {}

    int HbId;
    int CamId;
};
