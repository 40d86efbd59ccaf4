#pragma once

class NonRecordingState;

// What the camera window reads of the main window: whether the server is in
// non-recording mode and how many cameras are. Installed with the main window's hooks.
void InstallCameraListHooks(const NonRecordingState* state);
void RemoveCameraListHooks();
