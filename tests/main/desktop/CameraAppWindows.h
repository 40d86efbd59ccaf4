#pragma once

class CamListWidget;
class UlvoBaseWindow;
class UlvoMsgWidget;
template <typename T>
class QList;

// How the desktop tests reach the per-camera apps as an operator does: the camera window's
// rows and its Applications bar, and the app windows they open (app kinds of CamAppLaunch.h).

// The open windows of one app kind, oldest first.
QList<UlvoBaseWindow*> AppWindowsOf(int app);
// The app's window of the camera, or null.
UlvoBaseWindow* AppWindowOf(int app, int camId);
// The icon of the app in the Applications bar (its order under the list).
int AppIconIndex(int app);
UlvoMsgWidget* ShownAppMsgBox();
// Clicks the camera's row as the operator does; true once it is the one selected camera.
bool ClickRow(CamListWidget* list, int camId);
// Selects the camera and presses the app's icon; false when the icon was not offered.
bool PressAppIcon(CamListWidget* list, int camId, int app);
