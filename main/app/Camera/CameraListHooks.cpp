#include "main/app/Camera/CameraListHooks.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Archive/CamImportWizard.h"
#include "main/app/Camera/Batch/CamBatchAddWizard.h"
#include "main/app/Camera/Batch/CamBatchEditWizard.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/ListWindow/CamCreateDesktopShortcutDelegate.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/app/Liveview/AlertEvents/AlertEventOpeners.h"
#include "main/app/Liveview/AnalyticsSync/LiveviewAnalyticsSync.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/PinnableWindow.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/CameraAppOpener.h"

#include <QPointer>

namespace {
void OpenFromTile(QObject*, const QString& categoryKey, const QString& entry, int camId)
{
    OpenCameraAppAt(categoryKey, entry, camId);
}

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

// What a launcher opens that the list does not follow.
CamAppWindow Nothing()
{
    return CamAppWindow();
}

// The windows the camera list opens for the whole list: owned by the list's window and
// masking it while they show.
void InstallCamListWindowLaunchers()
{
    SetCamAppLauncher(CAM_APP_GROUP_EDITOR, [](QWidget* list, const CamAppTarget&, const CamListAnswers&) {
        if (IsAdminUser())
            OpenDesktopWinOver(new CamGroupWidget, list);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_EXPORT_WIZARD, [](QWidget* list, const CamAppTarget&, const CamListAnswers&) {
        OpenDesktopWinOver(new CamExportWizard, list);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_IMPORT_WIZARD, [](QWidget* list, const CamAppTarget&, const CamListAnswers& answers) {
        auto* wizard = new CamImportWizard;
        if (answers.camerasAdded && list)
            QObject::connect(wizard, &CamImportWizard::SigImportDone, list, answers.camerasAdded);
        OpenDesktopWinOver(wizard, list);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_PTZ, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        PtzAppMain::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_ANALYTICS, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        AnalyticsApp::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetAnalyticsSavedHook(&ApplySavedAnalytics);
    SetCamAppLauncher(CAM_APP_IO_PORT, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        DeviceIOApp::Open(list, target.camId, target.name, DeviceIOApp::TAB_ANY);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_FISHEYE, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        FisheyeApp::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_TWO_WAY_AUDIO, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        AudioApp::Launch(list, target.camId, target.serverId, target.camIdOnRecServer, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_INTERCOM, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        // A recording server's camera is known there by its id on that server.
        const bool remote = target.serverId != 0 && target.camIdOnRecServer > 0;
        OpenIntercomApp(GetParentBaseWin(list), target.serverId, remote ? target.camIdOnRecServer : target.camId,
                        target.name);
        return Nothing();
    });
    // The batch wizards hand the server's process to the list, which follows its progress;
    // the list adopts the add wizard, whose editor tabs take the desktop's events.
    SetCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD, [](QWidget* list, const CamAppTarget&, const CamListAnswers& answers) {
        auto* wizard = new CamBatchAddWizard;
        if (answers.batchStarted && list)
            QObject::connect(wizard, &CamBatchAddWizard::SigBatAddProcessStart, list, answers.batchStarted);
        OpenDesktopWinOver(wizard, list);
        CamAppWindow opened;
        opened.window = wizard;
        QPointer<CamBatchAddWizard> guarded = wizard;
        opened.onEvent = [guarded](QObject* watched, QEvent* event) {
            if (guarded)
                guarded->OnEvent(watched, event);
        };
        return opened;
    });
    SetCamAppLauncher(
        CAM_APP_BATCH_EDIT_WIZARD, [](QWidget* list, const CamAppTarget& target, const CamListAnswers& answers) {
            CamEditorParams params;
            params.camId = target.camId;
            params.ownerHbId = target.serverId;
            params.camStatus = target.status;
            auto* wizard = new CamBatchEditWizard(params);
            if (answers.batchStarted && list)
                QObject::connect(wizard, &CamBatchEditWizard::SigBatEditProcessStart, list, answers.batchStarted);
            OpenDesktopWinOver(wizard, list);
            return Nothing();
        });
}

void RemoveCamListWindowLaunchers()
{
    SetCamAppLauncher(CAM_APP_GROUP_EDITOR, nullptr);
    SetCamAppLauncher(CAM_APP_EXPORT_WIZARD, nullptr);
    SetCamAppLauncher(CAM_APP_IMPORT_WIZARD, nullptr);
    SetCamAppLauncher(CAM_APP_PTZ, nullptr);
    SetCamAppLauncher(CAM_APP_ANALYTICS, nullptr);
    SetAnalyticsSavedHook({});
    SetCamAppLauncher(CAM_APP_IO_PORT, nullptr);
    SetCamAppLauncher(CAM_APP_FISHEYE, nullptr);
    SetCamAppLauncher(CAM_APP_TWO_WAY_AUDIO, nullptr);
    SetCamAppLauncher(CAM_APP_INTERCOM, nullptr);
    SetCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD, nullptr);
    SetCamAppLauncher(CAM_APP_BATCH_EDIT_WIZARD, nullptr);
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

void InstallCameraListHooks(const NonRecordingState* state)
{
    SetCamListNonRecModeSource([state] { return state && state->IsNonRecMode(); });
    SetCamListNonRecCountSource([state] { return state ? state->GetCamNonRecCnt() : 0; });
    SetCameraAppOpener(&OpenFromTile);
    TaskBar::SetNonRecCamAppHook([](UlvoAppWindow* app) {
        if (auto* list = qobject_cast<CamListWidget*>(app))
            list->ApplyRecStorageFilter(1);
    });
    InstallCamListWindowLaunchers();
    AddAlertEventBranch(1, &OpenCameraAlertEventApp);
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
    RemoveAlertEventBranch(1);
    SetCamListNonRecModeSource(nullptr);
    SetCamListNonRecCountSource(nullptr);
    SetCameraAppOpener(nullptr);
    TaskBar::SetNonRecCamAppHook({});
    RemoveCamListWindowLaunchers();
}
