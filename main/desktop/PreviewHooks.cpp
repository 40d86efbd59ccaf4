#include "main/desktop/PreviewHooks.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Joystick/JoystickThread.h"
#include "main/app/Liveview/AlertCtrlAgent.h"
#include "main/desktop/MainDialog.h"
#include "main/desktop/TaskBar/Desktop.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/misc/PreviewPlayer/PreviewPlayerOpen.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/PreviewPlayer/PreviewPlayerWidget.h"
#include "main/misc/PreviewPlayer/PreviewShellHooks.h"
#include "media/common_lib/src/WindowUtilities.h"
#include <QPointer>

void InstallPreviewHooks(MainDialog* mainDialog, DesktopWinMgr* winMgr)
{
    QPointer<MainDialog> self(mainDialog);
    QPointer<DesktopWinMgr> windows(winMgr);
    PreviewShellHooks shell;
    shell.topWindow = [windows]() -> QWidget* { return windows ? windows->GetTopWindow() : nullptr; };
    shell.joystick = [self]() -> JoystickController* { return self ? self->GetJoystickController() : nullptr; };
    shell.joystickWorker = [self]() -> JoystickWorker* { return self ? self->GetJoystickThread() : nullptr; };
    shell.isJoystickPlugged = [self] { return self && self->IsJoystickPlugged(); };
    SetPreviewShellHooks(shell);

    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openCamPreview = [](int camId, const QString& name) {
        OpenPreviewPlayer(GetMainWidget(), camId, name, PreviewPlayerWidget::TYPE_CAMERA);
    };
    launch.openEventPlayer = [](const Json::Value& params) { OpenEventPlayer(GetMainWidget(), params); };
    SetDesktopLaunchHooks(launch);

    // Alerts pop up previews of the cameras concerned, owned by the window that asked while it lives.
    AlertAgentHooks alerts = GetAlertAgentHooks();
    alerts.openPreview = [](QObject* owner, int camId, const QString& name, int kind, const QString& key, int type,
                            int extraId1, int extraId2) -> QWidget* {
        QWidget* parent = qobject_cast<QWidget*>(owner);
        return OpenPreviewPlayer(parent ? parent : GetMainWidget(), camId, name, type, kind, key, 0, 0, false, extraId1,
                                 extraId2);
    };
    SetAlertAgentHooks(alerts);
}

void RemovePreviewHooks()
{
    SetPreviewShellHooks({});
    DesktopLaunchHooks launch = GetDesktopLaunchHooks();
    launch.openCamPreview = nullptr;
    launch.openEventPlayer = nullptr;
    SetDesktopLaunchHooks(launch);
    AlertAgentHooks alerts = GetAlertAgentHooks();
    alerts.openPreview = nullptr;
    SetAlertAgentHooks(alerts);
}
