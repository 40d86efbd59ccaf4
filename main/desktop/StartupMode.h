#pragma once

struct StartupOptions;

// How a client process runs, chosen from its command line.
enum class StartupMode {
    Normal,            // the login window, then the desktop
    Standalone,        // one app alone, logged in
    OfflineStandalone, // one app alone, never logged in (help)
    Refused,           // the requested app cannot run that way: end with 0
};

// Chooses the mode; a refused request is logged with its app type.
// "--offline" without "--standalone" has no effect.
StartupMode ChooseStartupMode(const StartupOptions& options);
