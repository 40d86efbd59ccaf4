#pragma once

// What the recording player asks of the desktop's user settings, which sit above it:
// the desktop installs the source at start-up (until then the rate is not kept).
using PreservePlayRateSource = bool (*)();
void SetPreservePlayRateSource(PreservePlayRateSource source);
// Whether the user keeps the play rate from one row to the next.
bool IsUserPreservePlayRate();
