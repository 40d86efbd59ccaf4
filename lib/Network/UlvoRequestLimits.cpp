#include "lib/Network/UlvoRequestLimits.h"

#include "lib/Utils/ClientSettings.h"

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
        const ClientSettings settings;
        g_limits.TimeLimitMs = qMax(0, settings.RequestTimeLimitSec) * 1000;
        g_limits.BodyLimitBytes = qint64(qMax(0, settings.ReplyBodyLimitMB)) << 20;
        g_loaded = true;
    }
    return g_limits;
}

void SetRequestLimits(const UlvoRequestLimits& limits)
{
    QMutexLocker lock(&g_limitsMutex);
    g_limits = limits;
    g_loaded = true;
}
