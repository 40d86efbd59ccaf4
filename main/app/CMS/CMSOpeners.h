#pragma once

class DesktopWinMgr;

// The CMS app's applications strip opens the apps of a recording server through the
// desktop's window manager.
void InstallCmsOpeners(DesktopWinMgr* winMgr);
void RemoveCmsOpeners();
