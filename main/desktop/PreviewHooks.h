#pragma once

class DesktopWinMgr;
class MainDialog;

// The preview and event player windows sit below the main window: the desktop's camera preview
// and event player commands, the
// intercom call panel's preview button and the windows' joystick and topmost-window checks
// reach them through what is installed here while the main window lives. GUI thread.
void InstallPreviewHooks(MainDialog* mainDialog, DesktopWinMgr* winMgr);
void RemovePreviewHooks();
