/*
 * Registers one launcher per window the camera list can open, each stored under its CAM_APP key
 * through SetCamAppLauncher. A launcher gets the list widget, the chosen camera and the list's
 * answers, opens its window and returns a CamAppWindow that says what the list has to follow.
 * Where an answer is wanted, the wizard's signal is connected to it before the wizard opens, with
 * the list as receiver, so Qt drops the link when either of them is destroyed. Installing and
 * removing have to cover the same keys.
 */
#include "main/app/Camera/CameraListHookParts.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Archive/CamExportWizard.h"
#include "main/app/Camera/Archive/CamImportWizard.h"
#include "main/app/Camera/Audio/AudioApp.h"
#include "main/app/Camera/Batch/CamBatchAddWizard.h"
#include "main/app/Camera/Batch/CamBatchEditWizard.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/Groups/CamGroupWidget.h"
#include "main/app/Camera/IOPort/DeviceIOApp.h"
#include "main/app/Camera/Intercom/IntercomApp.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Ptz/PtzAppMain.h"

#include <QPointer>

namespace {
// What a launcher opens that the list does not follow.
CamAppWindow Nothing()
{
    return CamAppWindow();
}

// The apps of one chosen camera, each a window of its own over the list.
void InstallCameraAppLaunchers()
{
    SetCamAppLauncher(CAM_APP_PTZ, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        PtzAppMain::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_ANALYTICS, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        AnalyticsApp::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_IO_PORT, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        // CamAppTarget carries no tab, so a launch from the list leaves the tab open with TAB_ANY.
        // OpenCameraAlertEventApp needs the input tab, so it calls DeviceIOApp::Open itself and
        // uses this launcher's presence only as its condition.
        DeviceIOApp::Open(list, target.camId, target.name, DeviceIOApp::TAB_ANY);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_FISHEYE, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        FisheyeApp::Launch(list, target.camId, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_TWO_WAY_AUDIO, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        // Both ids go along with the server id, so no choice between them is made here, unlike for
        // the intercom below.
        AudioApp::Launch(list, target.camId, target.serverId, target.camIdOnRecServer, target.name);
        return Nothing();
    });
    SetCamAppLauncher(CAM_APP_INTERCOM, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        // A recording server's camera is known there by its id on that server.
        const bool remote = target.serverId != 0 && target.camIdOnRecServer > 0;
        // Camera 120, held as 7 on server 3, is opened with 3 and 7; with server 0 it is opened
        // with 0 and 120. An id on the recording server of 0 or less counts as unknown and leaves
        // camId in use.
        OpenIntercomApp(GetParentBaseWin(list), target.serverId, remote ? target.camIdOnRecServer : target.camId,
                        target.name);
        return Nothing();
    });
}

// The batch wizards hand the server's process to the list, which follows its progress;
// the list adopts the add wizard, whose editor tabs take the desktop's events.
void InstallBatchWizardLaunchers()
{
    SetCamAppLauncher(CAM_APP_BATCH_ADD_WIZARD, [](QWidget* list, const CamAppTarget&, const CamListAnswers& answers) {
        auto* wizard = new CamBatchAddWizard;
        // Both the answer and a receiver are needed for the connection. Without them the wizard
        // still opens, but the list is not told of the process it starts.
        if (answers.batchStarted && list)
            QObject::connect(wizard, &CamBatchAddWizard::SigBatAddProcessStart, list, answers.batchStarted);
        OpenDesktopWinOver(wizard, list);
        CamAppWindow opened;
        opened.window = wizard;
        // The handler is handed to the list and can outlive the wizard. The QPointer turns null
        // when the wizard is destroyed, so a late event is dropped instead of reaching a deleted
        // object.
        QPointer<CamBatchAddWizard> guarded = wizard;
        opened.onEvent = [guarded](QObject* watched, QEvent* event) {
            if (guarded)
                guarded->OnEvent(watched, event);
        };
        return opened;
    });
    SetCamAppLauncher(
        CAM_APP_BATCH_EDIT_WIZARD, [](QWidget* list, const CamAppTarget& target, const CamListAnswers& answers) {
            // The wizard takes the chosen camera in its constructor, so id, server and status have
            // to be filled in first. The list gets this wizard's batchStarted signal but, unlike
            // for the add wizard, no window to adopt.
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

// The keys that RemoveCameraListLaunchers clears. A launcher added to one of the install functions
// here needs its key in this array too, or it stays registered after removal. CAM_APP_EDITOR and
// CAM_APP_ADD_WIZARD are absent because CameraEditorOpener sets and clears them itself.
const CAM_APP kLaunched[] = {
    CAM_APP_GROUP_EDITOR, CAM_APP_EXPORT_WIZARD,    CAM_APP_IMPORT_WIZARD,    CAM_APP_PTZ,
    CAM_APP_ANALYTICS,    CAM_APP_IO_PORT,          CAM_APP_FISHEYE,          CAM_APP_TWO_WAY_AUDIO,
    CAM_APP_INTERCOM,     CAM_APP_BATCH_ADD_WIZARD, CAM_APP_BATCH_EDIT_WIZARD};
} // namespace

// The windows for the whole list are owned by the list's window and mask it while they show.
void InstallCameraListLaunchers()
{
    SetCamAppLauncher(CAM_APP_GROUP_EDITOR, [](QWidget* list, const CamAppTarget&, const CamListAnswers&) {
        // The right is checked at each launch, not at installation, so it follows the user's
        // rights at that moment. Without it nothing opens, and the caller gets the same empty
        // result as after a successful launch.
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
        // This is the same answer the add wizard uses, so imported cameras make the list reload
        // just as added ones do.
        if (answers.camerasAdded && list)
            QObject::connect(wizard, &CamImportWizard::SigImportDone, list, answers.camerasAdded);
        OpenDesktopWinOver(wizard, list);
        return Nothing();
    });
    InstallCameraAppLaunchers();
    InstallBatchWizardLaunchers();
}

// Only the way to open new windows goes; those already open are not closed here.
// RemoveCameraListHooks takes the alert branch off before this, as that branch launches through
// these entries.
void RemoveCameraListLaunchers()
{
    for (CAM_APP app : kLaunched)
        SetCamAppLauncher(app, nullptr);
}
