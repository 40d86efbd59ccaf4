#pragma once

class NonRecordingState;
class UserSettingMgr;

// The video tiles and the recording player sit below the desktop, the server's role and the
// layout model; what they read of them is installed here while the main window lives (the
// operator's player background and scaling among them), and so is the way from a live tile's
// instant playback button to the recording player (its Download button is the live view's).
// state and settings must outlive RemoveTileHooks. GUI thread.
void InstallTileHooks(const NonRecordingState* state, UserSettingMgr* settings);
void RemoveTileHooks();
