/*
 * Connects the preview player to the main dialog's joystick and lets the desktop open cameras and
 * events in players. Installing and removing are counterparts that touch the same two sets of
 * hooks.
 */
#include "main/desktop/PreviewHooks.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Joystick/JoystickThread.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/PreviewShellHooks.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include <QPointer>

void InstallPreviewHooks(MainDialog* mainDialog)
{
    // The hooks may outlive the dialog; QPointer turns null when it is destroyed, and they then
    // report no joystick.
    QPointer<MainDialog> self(mainDialog);
    PreviewShellHooks shell;
    shell.joystickWorker = [self]() -> JoystickWorker* { return self ? self->GetJoystickThread() : nullptr; };
    shell.isJoystickPlugged = [self] { return self && self->IsJoystickPlugged(); };
    SetPreviewShellHooks(shell);

    // Starts from the current hooks because the set is replaced whole; a fresh one would wipe
    // entries installed elsewhere. Removal clears just these two for the same reason.
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openCamPreview = [](int camId, const QString& name) {
        OpenPreviewPlayer(GetMainWidget(), camId, name, PreviewPlayerWidget::TYPE_CAMERA);
    };
    launch.openEventPlayer = [](const Json::Value& params) { OpenEventPlayer(GetMainWidget(), params); };
    SetDesktopLaunchHooks(launch);
}

void RemovePreviewHooks()
{
    SetPreviewShellHooks({});
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openCamPreview = nullptr;
    launch.openEventPlayer = nullptr;
    SetDesktopLaunchHooks(launch);
}
