#pragma once
#include <QString>

class DesktopWinMgr;

// The app types the desktop shows and the folder of their icons
// (":/<Folder>/images/%x/AppIcon/<Folder>_<size>.png", drawn by tools/gen_app_icons.py):
// each app's module names its folder. Installed with the main window: the task bar's app buttons, the
// main menu and the desktop shortcuts take their pictures (and the icons their names) from it.
QString AppIconFolder(int appType);
void InstallAppIcons(DesktopWinMgr* winMgr);
void RemoveAppIcons();
