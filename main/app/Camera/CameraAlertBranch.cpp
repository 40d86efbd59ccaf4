#include "main/app/Camera/CameraListHookParts.h"
#include "main/app/Camera/CameraListHooks.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
// The device type of the alert settings' camera rows.
constexpr int kCameraDevType = 1;
} // namespace

void OpenCameraAlertEventApp(QWidget* parent, const AlertEventTarget& target)
{
    const int event = target.eventId;
    CamAppTarget camera;
    camera.camId = target.deviceId;
    camera.serverId = target.serverId;
    camera.name = target.deviceName;
    // Detections, I/O ports and analytics are set in their own apps; every other camera
    // event in the camera's own settings.
    int app = -1;
    if (event == 1 || event == 2 || event == 4 || event == 0x4000 || event >= 0x1000000)
        app = CAM_APP_EVENT_DETECTION;
    else if (event == 8)
        app = CAM_APP_IO_PORT;
    else if (event == 16)
        app = CAM_APP_ANALYTICS;
    // A digital input's alert opens the I/O port window on its input tab.
    if (app == CAM_APP_IO_PORT && HasCamAppLauncher(CAM_APP_IO_PORT)) {
        DeviceIOApp::Open(parent, target.deviceId, target.deviceName, DeviceIOApp::TAB_INPUT);
        return;
    }
    if (app >= 0) {
        if (!LaunchCamApp(app, parent, camera))
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "No app to open event [%d] of camera [%d]", event,
                     target.deviceId);
        return;
    }
    if (IsCmsHostMode()) {
        OpenCameraAppAt(QStringLiteral("server"), QString::number(target.serverId), target.deviceId);
        return;
    }
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const QString vendor = sources ? sources->GetCam(target.deviceId).vendor : QString();
    OpenCameraAppAt(QStringLiteral("cam_brand"), vendor, target.deviceId);
}

void InstallCameraAlertBranch()
{
    AddAlertEventBranch(kCameraDevType, &OpenCameraAlertEventApp);
}

void RemoveCameraAlertBranch()
{
    RemoveAlertEventBranch(kCameraDevType);
}
