#pragma once

// Registers the camera component's bundle from this static library. Later calls do nothing.
void InitCameraResources();
