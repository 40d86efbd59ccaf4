#include "main/app/Camera/CameraListHookParts.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Liveview/AnalyticsSync/LiveviewAnalyticsSync.h"

namespace {
// A saved analytics setting reaches the live views that show the camera (their layouts' channels,
// then the current layout again) and the live-view alert settings of its analytics event (16).
void ApplySavedAnalytics(int serverId, int camIdOnRec, int camId, const AnalyticsInfo& info)
{
    Json::Value channel(Json::objectValue);
    channel["analyticsFrame"] = info.showFrame;
    channel["analyticsLine"] = info.showLine;
    channel["analyticsVirtualFence"] = info.showVirtualFence;
    channel["analyticsDwellTime"] = info.dwellTime;
    channel["analyticsObjSize"] = info.objSize;
    channel["analyticsDirection"] = info.direction;
    channel["analyticsSens"] = info.sens;
    channel["analyticsType"] = info.type;
    channel["analyticsRegion"] = info.region.toStdString();
    Json::Value alert(Json::objectValue);
    alert["detType"] = info.type;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const int localId = serverId != 0 && sources ? sources->GetCamIdByRecServerId(serverId, camIdOnRec) : camId;
    ApplySavedCamAnalytics(camId, localId, channel, alert);
}
} // namespace

void InstallCameraAnalyticsSync()
{
    SetAnalyticsSavedHook(&ApplySavedAnalytics);
}

void RemoveCameraAnalyticsSync()
{
    SetAnalyticsSavedHook({});
}
