#pragma once

// Registers the recording component's bundle from this static library. Later calls do nothing.
void InitRecordingResources();
