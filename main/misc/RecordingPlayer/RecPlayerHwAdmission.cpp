/*
 * Decides whether a section may decode in hardware, by the device's budget and by the kind of
 * view.
 */
#include "main/misc/RecordingPlayer/RecPlayerHwAdmission.h"
#include "platform/D3d9Device.h"

bool RecSectionFitsHwBudget(const HwDecoderBudget& budget, int width, int height)
{
    // Widened before multiplying; 1920 x 1080 gives 2073600, which counts as a load of 41472000.
    const qint64 area = qint64(width) * height;
    if (budget.autoBalance)
        return budget.maxLoad >= budget.curLoad + area * 20;
    return budget.maxDecoderNum >= budget.curCount + 1 && area >= budget.lowestResolution;
}

bool RecSectionAllowsHw(bool fisheyeOriginalView, int regionId, int viewIdx, int videoType)
{
    return !fisheyeOriginalView && regionId == -1 && viewIdx == 0 && D3d9Device::IsHwVideoType(videoType);
}
