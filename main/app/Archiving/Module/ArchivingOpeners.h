#pragma once

// What the Archiving app's task list opens in other apps: the timeline of an archive task,
// through the shell.
void InstallArchivingOpeners();
void RemoveArchivingOpeners();
