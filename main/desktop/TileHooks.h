#pragma once

class NonRecordingState;
class UserSettingMgr;

// The video tiles and the recording player sit below the desktop, the stores of the central management and the
// layout model; what they read of them is installed here while the main window lives (the operator's
// player background and scaling among them), and so are the ways from a live tile's instant playback
// button to the recording player and from its Download button to the clip download window.
// state and settings must outlive RemoveTileHooks. GUI thread.
void InstallTileHooks(const NonRecordingState* state, UserSettingMgr* settings);
void RemoveTileHooks();
