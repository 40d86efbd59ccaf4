#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"

int GetPosPairedCamIdOnServer(const UlvoSrcList* sources, int hbId, int storedId)
{
    if (storedId <= 0)
        return 0;
    if (!sources)
        return hbId == 0 ? storedId : 0;
    return sources->GetRecServerCamId(hbId, storedId);
}

int GetPosPairedCamId(const UlvoSrcList* sources, int hbId, int storedId)
{
    return GetPosPairedCamIdOnServer(sources, hbId, storedId) > 0 ? storedId : 0;
}

int GetPosPairedCamId(const UlvoSrcList* sources, const PosDeviceInfo& device)
{
    return GetPosPairedCamId(sources, device.pairedCamHbId, device.pairedCamId);
}
