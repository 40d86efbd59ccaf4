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
    AnalyticsSetting setting;
    setting.frame = info.showFrame;
    setting.line = info.showLine;
    setting.virtualFence = info.showVirtualFence;
    setting.dwellTime = info.dwellTime;
    setting.objSize = info.objSize;
    setting.direction = info.direction;
    setting.sens = info.sens;
    setting.type = info.type;
    setting.region = info.region.toStdString();
    Json::Value alert(Json::objectValue);
    alert["detType"] = info.type;
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const int localId = serverId != 0 && sources ? sources->GetCamIdByRecServerId(serverId, camIdOnRec) : camId;
    ApplySavedCamAnalytics(camId, localId, setting, alert);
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
