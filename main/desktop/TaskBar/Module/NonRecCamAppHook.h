#pragma once
#include <functional>

class UlvoAppWindow;

// What the task bar's non-recording button does to the camera app it opened: the camera
// app's hook, installed with the main window, filters it by recording storage status.
using NonRecCamAppHook = std::function<void(UlvoAppWindow* cameraApp)>;
void SetNonRecCamAppHook(NonRecCamAppHook hook);
const NonRecCamAppHook& GetNonRecCamAppHook();
