/*
 * Keeps one process-wide opener in an atomic and passes requests to open an e-map on to it.
 */
#include "main/misc/View/EmapAppOpener.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/misc/Debug/DebugLogger.h"
#include <atomic>

namespace {
std::atomic<EmapAppOpener> g_EmapAppOpener{nullptr};
}

ULVO_REGISTER_HOOK("SetEmapAppOpener", [] { return g_EmapAppOpener.load() != nullptr; });

void SetEmapAppOpener(EmapAppOpener opener)
{
    g_EmapAppOpener = opener;
}

bool OpenEmapApp(QObject* owner, int emapId)
{
    // Read once, so that the null test and the call use the same pointer.
    const EmapAppOpener opener = g_EmapAppOpener;
    if (!opener) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_WARN, "No e-map app to open for e-map [%d]", emapId);
        return false;
    }
    opener(owner, emapId);
    return true;
}
