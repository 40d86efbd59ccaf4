#pragma once

class QObject;

// A live tile's instant playback opens the recording player, which sits above the tiles:
// the desktop installs the opener at start-up and removes it on the way out. The opener
// gets the window that owns the tile, the camera's id on its own server and that server's
// id, and keeps the player windows within their limit itself. GUI thread.
using InstantPlaybackOpener = void (*)(QObject* owner, int camIdOnHost, int serverId);
void SetInstantPlaybackOpener(InstantPlaybackOpener opener);

// Hands the request to the installed opener; false, with a log line, when none is installed.
bool OpenInstantPlaybackWindow(QObject* owner, int camIdOnHost, int serverId);
