/*
 * Two fixed membership tests, on camera status and on video type; a value outside the listed
 * cases, negative ones included, gives false.
 */
#include "main/app/Liveview/Cells/CamIconRules.h"

bool IsNormalIconCamStatus(int camStatus)
{
    switch (camStatus) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
        return true;
    default:
        return false;
    }
}

bool IsPlayableVideoType(int videoType)
{
    switch (videoType) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}
