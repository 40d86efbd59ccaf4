#include "main/app/Camera/Batch/CamProfileData.h"

#include "main/app/Camera/CameraUtils.h"

bool CamProfileData::IsValid() const
{
    switch (type) {
    case 0: return IsCameraInAllServers(groupingId, objId);
    case 1: return HasServerSource(objId);
    default: return true;
    }
}

void RegisterCamProfileDataTypes()
{
    qRegisterMetaType<CamProfileData>("CamProfileData");
    qRegisterMetaType<CamProfileDataList>("CamProfileDataList");
}
