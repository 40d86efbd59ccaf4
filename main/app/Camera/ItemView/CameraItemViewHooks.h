#pragma once

// Gives the widget library's item views what they need of the camera code: the header of
// the grouped tables and the cancel-button icon. The main window installs them with itself
// and removes them when it goes.
void InstallCameraItemViewHooks();
void RemoveCameraItemViewHooks();
