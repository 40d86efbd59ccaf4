#pragma once

// What the ringing intercom's pop-up borrows from the camera app, installed and removed with
// the main window: the camera's snapshot address, its calling sound (a built-in audio
// pattern on the process-wide pattern player) and its preview player.
void InstallIntercomHooks();
void RemoveIntercomHooks();
