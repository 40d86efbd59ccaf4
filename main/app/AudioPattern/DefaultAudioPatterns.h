#pragma once
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"

// The built-in audio patterns of a server, by id (1 to 10), in the order of the built-in clip
// names ("Alarm Sound" first, "Mans voice saying Stop" last); their files are the clip name
// with the default format ".mp3".

// The length in seconds the player allows a built-in pattern; 0 for an id that names none.
int GetDefaultAudioPatternLengthById(int patternId);

// The play info of built-in pattern patternId on server serverId (0: the logged-in server):
// the id, its length, the default flag and its file name. An id that names no built-in
// pattern gives an empty file name and length 0, which plays nothing.
AudioPatternPlayInfo MakeDefaultAudioPatternInfo(int patternId, int serverId);
