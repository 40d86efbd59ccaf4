#pragma once
#include "lib/Tools/UlvoAppTypes.h"

// The command line's name for the one standalone app that runs without a login.
inline bool CanRunOffline(int appType)
{
    return IsOfflineStandaloneAppType(appType);
}
