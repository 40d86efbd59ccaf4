/*
 * Holds one process-wide function pointer that decides whether the play rate is kept, and answers
 * false while none is set.
 */
#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include <atomic>

namespace {
std::atomic<PreservePlayRateSource> g_PreserveSource{nullptr};
}

ULVO_REGISTER_HOOK("SetPreservePlayRateSource", [] { return g_PreserveSource.load() != nullptr; });

void SetPreservePlayRateSource(PreservePlayRateSource source)
{
    g_PreserveSource = source;
}

bool IsUserPreservePlayRate()
{
    // Loaded once, so the test and the call use the same pointer.
    const PreservePlayRateSource source = g_PreserveSource;
    return source && source();
}
