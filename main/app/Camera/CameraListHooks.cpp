#include "main/app/Camera/CameraListHooks.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "main/app/Camera/CameraListHookParts.h"
#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Module/DesktopLaunchHooks.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/View/CameraAppOpener.h"

namespace {
void OpenFromTile(QObject*, const QString& categoryKey, const QString& entry, int camId)
{
    OpenCameraAppAt(categoryKey, entry, camId);
}
} // namespace

void OpenCameraAppAt(const QString& categoryKey, const QString& entry, int camId)
{
    Json::Value params(Json::objectValue);
    params["blSkipNonRecFilter"] = true;
    params["viewBy"] = categoryKey.toStdString();
    params["entry"] = entry.toStdString();
    params["camId"] = camId;
    OpenShellApp(PW_CAMERA, params);
}

void InstallCameraListHooks(const NonRecordingState* state)
{
    InstallCameraNonRecHooks(state);
    SetCameraAppOpener(&OpenFromTile);
    InstallCameraListLaunchers();
    InstallCameraAnalyticsSync();
    InstallCameraAlertBranch();
    // A camera shortcut's recordings: the shortcut is this app's, so it reads its own keys.
    // The recording app takes them as its launch parameters, a window brought up as well as
    // a new one.
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openRecordingApp = [](const Json::Value& shortcut) {
        OpenShellApp(PW_RECORDING, RecordingAppParamsOfShortcut(shortcut));
    };
    SetDesktopLaunchHooks(launch);
}

void RemoveCameraListHooks()
{
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openRecordingApp = nullptr;
    SetDesktopLaunchHooks(launch);
    RemoveCameraAlertBranch();
    RemoveCameraAnalyticsSync();
    RemoveCameraListLaunchers();
    SetCameraAppOpener(nullptr);
    RemoveCameraNonRecHooks();
}
