#include "main/app/Camera/CameraListHooks.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoDesktopHost.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/UlvoServerState.h"
#include "lib/Tools/UlvoUserRights.h"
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
#include "main/app/Camera/List/CamAppLaunch.h"
#include "main/app/Camera/List/CamCreateDesktopShortcutDelegate.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/List/CamListWidget.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/PinnableWindow.h"
#include "main/desktop/TaskBar/TaskBar.h"
#include "main/desktop/TaskQueue/NonRecordingState.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/CameraAppOpener.h"

#include <QPointer>

namespace {
QPointer<DesktopWinMgr>& WinMgr()
{
    static QPointer<DesktopWinMgr> winMgr;
    return winMgr;
}

void OpenFromTile(QObject*, const QString& categoryKey, const QString& entry, int camId)
{
    OpenCameraAppAt(categoryKey, entry, camId);
}

// A saved analytics setting reaches the live views that show the camera (their layouts' channels,
// then the current layout again) and the live-view alert settings of its analytics event (16).
void ApplySavedAnalytics(int serverId, int camIdOnRec, int camId, const AnalyticsInfo& info)
{
    DesktopWinMgr* winMgr = WinMgr();
    if (!winMgr)
        return;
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
    for (UlvoBaseWindow* window : winMgr->GetAllWindows()) {
        if (auto* liveview = qobject_cast<LiveviewWidget*>(window)) {
            liveview->ApplyAnalyticsSetting(camId, channel);
            liveview->ReapplyCurrentLayout();
        } else if (auto* alerts = qobject_cast<LiveviewAlertWidget*>(window)) {
            alerts->UpdateCamAlertSetting(localId, 16, alert);
        }
    }
}

// The windows the camera list opens for the whole list: owned by the list's window and
// masking it while they show.
void InstallCamListWindowLaunchers()
{
    SetCamAppLauncher(CAM_APP_GROUP_EDITOR, [](QWidget* list, const CamAppTarget&) {
        if (!IsAdminUser())
            return;
        OpenDesktopWinOver(new CamGroupWidget, list);
    });
    SetCamAppLauncher(CAM_APP_EXPORT_WIZARD,
                      [](QWidget* list, const CamAppTarget&) { OpenDesktopWinOver(new CamExportWizard, list); });
    SetCamAppLauncher(CAM_APP_IMPORT_WIZARD, [](QWidget* list, const CamAppTarget&) {
        auto* wizard = new CamImportWizard;
        if (auto* camList = qobject_cast<CamListWidget*>(list))
            QObject::connect(wizard, &CamImportWizard::SigImportDone, camList, &CamListWidget::SlotRefresh);
        OpenDesktopWinOver(wizard, list);
    });
    SetCamAppLauncher(CAM_APP_PTZ, [](QWidget* list, const CamAppTarget& target) {
        PtzAppMain::Launch(list, target.camId, target.name);
    });
    SetCamAppLauncher(CAM_APP_ANALYTICS, [](QWidget* list, const CamAppTarget& target) {
        AnalyticsApp::Launch(list, target.camId, target.name);
    });
    SetAnalyticsSavedHook(&ApplySavedAnalytics);
    SetCamAppLauncher(CAM_APP_IO_PORT, [](QWidget* list, const CamAppTarget& target) {
        DeviceIOApp::Open(list, target.camId, target.name, DeviceIOApp::TAB_ANY);
    });
    SetCamAppLauncher(CAM_APP_FISHEYE, [](QWidget* list, const CamAppTarget& target) {
        FisheyeApp::Launch(list, target.camId, target.name);
    });
    SetCamAppLauncher(CAM_APP_TWO_WAY_AUDIO, [](QWidget* list, const CamAppTarget& target) {
        AudioApp::Launch(list, target.camId, target.serverId, target.camIdOnRecServer, target.name);
    });
    SetCamAppLauncher(CAM_APP_INTERCOM, [](QWidget* list, const CamAppTarget& target) {
        // A recording server's camera is known there by its id on that server.
        const bool remote = target.serverId != 0 && target.camIdOnRecServer > 0;
        OpenIntercomApp(GetParentBaseWin(list), target.serverId, remote ? target.camIdOnRecServer : target.camId,
                        target.name);
    });
    // The batch wizards hand the server's process to the list, which follows its progress;
    // the add wizard also takes the list's app-window events for its editor tabs.
    SetCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD, [](QWidget* list, const CamAppTarget&) {
        auto* wizard = new CamBatchAddWizard;
        if (auto* camList = qobject_cast<CamListWidget*>(list)) {
            QPointer<CamBatchAddWizard> guarded = wizard;
            camList->AdoptChildWindow(CAM_APP_BATCH_ADD_WIZARD, wizard, 0, [guarded](QObject* watched, QEvent* event) {
                if (guarded)
                    guarded->OnEvent(watched, event);
            });
            QObject::connect(wizard, &CamBatchAddWizard::SigBatAddProcessStart, camList,
                             &CamListWidget::SlotBatchProcessStart);
        }
        OpenDesktopWinOver(wizard, list);
    });
    SetCamAppLauncher(CAM_APP_BATCH_EDIT_WIZARD, [](QWidget* list, const CamAppTarget& target) {
        CamEditorParams params;
        params.camId = target.camId;
        params.ownerHbId = target.serverId;
        params.camStatus = target.status;
        auto* wizard = new CamBatchEditWizard(params);
        if (auto* camList = qobject_cast<CamListWidget*>(list))
            QObject::connect(wizard, &CamBatchEditWizard::SigBatEditProcessStart, camList,
                             &CamListWidget::SlotBatchProcessStart);
        OpenDesktopWinOver(wizard, list);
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
    DesktopWinMgr* winMgr = WinMgr();
    if (!winMgr)
        return;
    Json::Value param(Json::objectValue);
    param["blSkipNonRecFilter"] = true;
    winMgr->CreateApp(CamListWidget::APP_TYPE, param);
    for (UlvoAppWindow* app : winMgr->GetAppWindows())
        if (auto* list = qobject_cast<CamListWidget*>(app)) {
            list->LocateCamera(categoryKey, entry, camId);
            return;
        }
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

void InstallCameraListHooks(const NonRecordingState* state, DesktopWinMgr* winMgr)
{
    WinMgr() = winMgr;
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
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openRecordingApp = [](const Json::Value& shortcut) {
        if (DesktopWinMgr* manager = WinMgr())
            manager->SlotCreateApp(PW_RECORDING, RecordingAppParamsOfShortcut(shortcut));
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
    WinMgr() = nullptr;
}
