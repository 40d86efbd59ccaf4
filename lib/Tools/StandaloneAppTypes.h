#pragma once

// App types that may run alone in a process of their own (live view, timeline,
// recording, snapshot, help, smart search), and the one of them that also runs
// without a login (help).
inline bool IsStandaloneAppType(int appType)
{
    switch (appType) {
    case 1: case 2: case 3: case 7: case 10: case 20:
        return true;
    default:
        return false;
    }
}

inline bool CanRunOffline(int appType)
{
    return appType == 10;
}
