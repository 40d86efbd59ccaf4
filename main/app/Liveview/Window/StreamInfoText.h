#pragma once
#include <QString>

struct StreamProfileInfo;

// The stream label of the live-view window: "1920×1080 (30FPS)", or "1920×1080" when the
// frame rate is unknown (0 or less). The sign is U+00D7.
QString FormatStreamInfo(const StreamProfileInfo& entry);
