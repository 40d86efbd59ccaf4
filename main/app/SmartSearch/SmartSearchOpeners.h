#pragma once

class DesktopWinMgr;

// The smart search as the timeline's side panel opens it, on the timeline's camera and time.
void InstallSmartSearchOpeners(DesktopWinMgr* winMgr);
void RemoveSmartSearchOpeners();
