#pragma once

// Whether a camera status shows the camera's normal icon: 1, 2, 3, 4 and 7.
bool IsNormalIconCamStatus(int camStatus);
// Whether a video type can be played: every known type but 4 (the e-map).
bool IsPlayableVideoType(int videoType);
