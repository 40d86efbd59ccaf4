/*
 * Keeps one process-wide opener in an atomic pointer: installing overwrites it, storing null
 * removes it, and each request loads it afresh.
 */
#include "main/misc/View/InstantPlaybackOpener.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/misc/Debug/DebugLogger.h"
#include <atomic>

namespace {
std::atomic<InstantPlaybackOpener> g_Opener{nullptr};
}

ULVO_REGISTER_HOOK("SetInstantPlaybackOpener", [] { return g_Opener.load() != nullptr; });

void SetInstantPlaybackOpener(InstantPlaybackOpener opener)
{
    g_Opener = opener;
}

bool OpenInstantPlaybackWindow(QObject* owner, int camIdOnHost, int serverId)
{
    // Loaded once into a local, so the pointer tested for null is the one called, even if the
    // opener is replaced in between.
    const InstantPlaybackOpener opener = g_Opener;
    if (!opener) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_WARN,
                 "No recording player to open for camera [%d] on server [%d]", camIdOnHost, serverId);
        return false;
    }
    opener(owner, camIdOnHost, serverId);
    return true;
}
