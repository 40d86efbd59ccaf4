#include "main/desktop/StartupMode.h"
#include "lib/Tools/StandaloneAppTypes.h"
#include "main/desktop/StartupOptions.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {

// Logged under the name of the start-up run that makes the choice.
StartupMode Refuse(const QString& text)
{
    if (ULVO_LOG_ON(DebugLogger::UI, DebugLogger::LOG_ERROR))
        DebugLogger::Instance()->Log(DebugLogger::UI, DebugLogger::LOG_ERROR, __FILE__, __LINE__, "Exec", text);
    return StartupMode::Refused;
}

}

StartupMode ChooseStartupMode(const StartupOptions& options)
{
    if (!options.standaloneSet)
        return StartupMode::Normal;
    const int appType = options.standaloneType;
    if (!options.offline) {
        if (!IsStandaloneAppType(appType))
            return Refuse(QString::asprintf("Try to open a non standalone app [%d]", appType));
        return StartupMode::Standalone;
    }
    if (!CanRunOffline(appType))
        return Refuse(QString::asprintf("Try to open a non offline-standalone app [%d]", appType));
    return StartupMode::OfflineStandalone;
}
