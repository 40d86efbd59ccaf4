#pragma once

// What the ringing intercom's pop-up borrows from the apps, installed and removed with the
// main window: the camera's snapshot address (the camera app's), its calling sound (a
// built-in audio pattern on the process-wide pattern player) and its preview player.
void InstallIntercomHooks();
void RemoveIntercomHooks();
