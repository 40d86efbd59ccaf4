/*
 * Connects the camera list to the non-recording state through two callbacks that query it at each
 * call.
 */
#include "main/desktop/CameraListHooks.h"

#include "main/app/Camera/List/CamListDelegate.h"
#include "main/app/Camera/List/CamListWidget.h"
#include "main/desktop/TaskQueue/NonRecordingState.h"

void InstallCameraListHooks(const NonRecordingState* state)
{
    // The raw pointer is captured, so the state must outlive the installed callbacks; a null state
    // reads as false and 0.
    SetCamListNonRecModeSource([state] { return state && state->IsNonRecMode(); });
    SetCamListNonRecCountSource([state] { return state ? state->GetCamNonRecCnt() : 0; });
}

void RemoveCameraListHooks()
{
    SetCamListNonRecModeSource(nullptr);
    SetCamListNonRecCountSource(nullptr);
}
