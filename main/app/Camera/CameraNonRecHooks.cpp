/*
 * Feeds the camera list's non-recording mode and count from the server state through callbacks
 * that read it at each call, not once at installation.
 */
#include "main/app/Camera/CameraListHookParts.h"

#include "gui/Window/UlvoWindow.h"
#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "main/desktop/TaskBar/Module/NonRecCamAppHook.h"
#include "main/desktop/TaskQueue/Manager/NonRecordingState.h"

// The callbacks keep the raw pointer, so state has to live until RemoveCameraNonRecHooks has run.
// A null state reads as normal mode with 0 cameras.
void InstallCameraNonRecHooks(const NonRecordingState* state)
{
    SetCamListNonRecModeSource([state] { return state && state->IsNonRecMode(); });
    SetCamListNonRecCountSource([state] { return state ? state->GetCamNonRecCnt() : 0; });
    // A window of another class fails the cast and is left as it is.
    SetNonRecCamAppHook([](UlvoAppWindow* app) {
        if (auto* list = qobject_cast<CamListWidget*>(app))
            list->ApplyRecStorageFilter(1);
    });
}

void RemoveCameraNonRecHooks()
{
    SetCamListNonRecModeSource(nullptr);
    SetCamListNonRecCountSource(nullptr);
    SetNonRecCamAppHook({});
}
