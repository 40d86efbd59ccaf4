#pragma once
#include <cstdint>

// The timeline plays at one of seven rates; index 3 is normal speed. A negative value n
// plays at 1/|n| of normal speed, a positive one at n times.
constexpr int TIMELINE_RATE_COUNT = 7;
constexpr int TIMELINE_RATE_NORMAL = 3;

// Clamps an index into the table (below 0 gives 0, above 6 gives 6).
int ClampTimelineRateIndex(int index);
// The value handed to the player's SetRate for a (clamped) index.
int TimelineRateValue(int index);
