#pragma once

// The process-wide hooks the program installs once, at its start, before its main window:
// where the logger keeps its configuration, the video output and frame extractor factories,
// the cursor's image scale, the list views' time texts, the login window's password-reset
// page and upgrade wizard, and what each app keeps for the whole run. They stay for the whole
// run. The main window installs the rest with itself (and removes them when it goes); the
// daily update query follows it (InstallDailyUpdateQuery).
void InstallProgramHooks();
