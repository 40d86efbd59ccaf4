#pragma once

// Makes the client settings ("LoggingConfig") the store of the logger's configuration
// and loads it. Called once at start-up, before the first line worth keeping.
void InstallClientSettingsLogConfig();
