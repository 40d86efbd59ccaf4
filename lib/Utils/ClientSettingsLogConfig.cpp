/*
 * Lets the logger load and save its configuration as one field of the client settings record.
 */
#include "lib/Utils/ClientSettingsLogConfig.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Debug/LogConfigStore.h"

namespace {
class ClientSettingsLogConfig : public LogConfigStore
{
public:
    // When reading the settings file itself logs a line, the logger may ask here before the read
    // ends; it then gets the default record's value.
    QString LoadLogConfig() override { return CurrentClientSettings()->LoggingConfig; }
    void SaveLogConfig(const QString& config) override
    {
        ClientSettings settings;
        settings.LoggingConfig = config;
        SaveClientSettings(settings);
    }
};
}

void InstallClientSettingsLogConfig()
{
    // Never destroyed: a static destructor may still log and change nothing here.
    static auto* store = new ClientSettingsLogConfig;
    DebugLogger::SetConfigStore(store);
}
