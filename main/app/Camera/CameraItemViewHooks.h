#pragma once

// Gives the widget library's item views what they need of the camera code: the header of
// the grouped tables and the cancel-button icon. Called once at start-up.
void InstallCameraItemViewHooks();
