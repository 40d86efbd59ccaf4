#pragma once
#include <QString>

class NonRecordingState;
class QWidget;
struct AlertEventTarget;

// What the camera window reads of the main window (whether the server is in non-recording
// mode and how many cameras are) and the ways into the window from elsewhere: the live
// tile's "edit camera", the task bar's non-recording button and the alert settings' camera
// events; and the recording app opened from a camera's desktop shortcut. Installed with the
// main window's hooks.
void InstallCameraListHooks(const NonRecordingState* state);
void RemoveCameraListHooks();

// Opens (or brings up) the camera app through the shell and shows the camera in the entry of
// the category.
void OpenCameraAppAt(const QString& categoryKey, const QString& entry, int camId);
// The alert settings' branch for camera events.
void OpenCameraAlertEventApp(QWidget* parent, const AlertEventTarget& target);
