#pragma once
#include <QString>

// Where the logger keeps its configuration (a compact JSON text). The logger sits
// below every other library, so the store that holds the text (the client settings)
// implements this and is handed to DebugLogger::SetConfigStore at start-up. Both
// calls may come from any thread that changes the logger's configuration.
class LogConfigStore
{
public:
    virtual ~LogConfigStore() = default;
    virtual QString LoadLogConfig() = 0;
    virtual void SaveLogConfig(const QString& config) = 0;
};
