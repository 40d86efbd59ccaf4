#pragma once

class DesktopWinMgr;

// What the Archiving app's task list opens in other apps: the timeline of an archive task.
void InstallArchivingOpeners(DesktopWinMgr* winMgr);
void RemoveArchivingOpeners();
