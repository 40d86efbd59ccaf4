#pragma once

class NonRecordingState;

// The parts InstallCameraListHooks puts into the lower libraries, one file each; every part
// is installed and removed with the main window.

// The windows the camera list opens for the whole list or for a chosen camera (the group
// editor, the configuration wizards, the per-camera apps and the batch wizards).
void InstallCameraListLaunchers();
void RemoveCameraListLaunchers();

// A saved analytics setting reaches the live views and the live-view alert settings.
void InstallCameraAnalyticsSync();
void RemoveCameraAnalyticsSync();

// The live-view alert settings' branch for camera events.
void InstallCameraAlertBranch();
void RemoveCameraAlertBranch();

// What the list reads of the server's non-recording mode, and the task bar's non-recording
// button that opens the list filtered to the cameras without a recording storage.
void InstallCameraNonRecHooks(const NonRecordingState* state);
void RemoveCameraNonRecHooks();
