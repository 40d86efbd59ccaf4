#include "main/app/Camera/WebApi/CamProfileData.h"

#include "main/app/Camera/Utils/CameraUtils.h"

bool CamProfileData::IsValid() const
{
    switch (type) {
    case 0:
        return IsCameraInAllServers(groupingId, objId);
    // A camera group's object id is a group id, not a server: it is kept as it comes.
    case 1:
        return true;
    case 2:
        return HasServerSource(groupingId);
    default:
        return true;
    }
}

void RegisterCamProfileDataTypes()
{
    qRegisterMetaType<CamProfileData>("CamProfileData");
    qRegisterMetaType<CamProfileDataList>("CamProfileDataList");
}
