/*
 * Writes one error line for a failed conversion, printing null text as empty.
 */
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

void LogJsonConversionFailure(int category, const char* what, const char* reason)
{
    ULVO_LOG(category, DebugLogger::LOG_ERROR, "Failed to convert %s: %s", what ? what : "", reason ? reason : "");
}
