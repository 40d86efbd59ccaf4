#pragma once
#include "lib/Json/JsonValue.h"

struct sMediaInfo;

// What the windows that show one camera live ask the server: the camera's own record with
// its PTZ abilities and streams, and a move to one of its presets.

// The "Camera" "List" parameters (version 8, logged-in server) of one camera by its id.
Json::Value MakeCameraCapParams(int camId);
// Sends "PTZ" "GoPreset" (version 4) for the preview to the camera's recording server; no reply
// is awaited.
void SendGoPreset(const sMediaInfo& camera, int position, int speed, int type);
