#pragma once

class MainDialog;

// The preview and event player windows sit below the main window: the desktop's camera
// preview and event player commands and the preview's joystick worker reach them through
// what is installed here while the main window lives (the top window and the joystick's
// actions come through the shell). GUI thread.
void InstallPreviewHooks(MainDialog* mainDialog);
void RemovePreviewHooks();
