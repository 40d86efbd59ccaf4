/*
 * Keeps one process-wide set of request limits behind a mutex, filled from the client settings on
 * the first read unless a caller has replaced it before. Readers get a copy, so a later
 * replacement does not change the limits they already hold.
 */
#include "lib/Network/UlvoRequestLimits.h"

#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_limitsMutex;
bool g_loaded = false;
UlvoRequestLimits g_limits;
}

UlvoRequestLimits GetRequestLimits()
{
    QMutexLocker lock(&g_limitsMutex);
    if (!g_loaded) {
        const std::shared_ptr<const ClientSettings> settings = CurrentClientSettings();
        g_limits.TimeLimitMs = qMax(0, settings->RequestTimeLimitSec) * 1000;
        g_limits.BodyLimitBytes = ReplyBodyLimitBytes(settings->ReplyBodyLimitMB);
        g_loaded = true;
    }
    return g_limits;
}

qint64 ReplyBodyLimitBytes(int megabytes)
{
    // One byte array holds a body: "no limit" is the most it holds with room to spare.
    const int bounded = megabytes <= 0 ? kMaxReplyBodyLimitMB : qMin(megabytes, kMaxReplyBodyLimitMB);
    // Widened before the shift, since 2048 MB would already overflow an int.
    return qint64(bounded) << 20;
}

void SetRequestLimits(const UlvoRequestLimits& limits)
{
    QMutexLocker lock(&g_limitsMutex);
    g_limits = limits;
    // Keeps the first GetRequestLimits from loading the settings over these values.
    g_loaded = true;
}
