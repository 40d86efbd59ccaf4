#pragma once

// The camera list's Edit opens the full camera editor for one camera, one window per camera.
void InstallCameraEditorOpener();
void RemoveCameraEditorOpener();
