#include "main/misc/RecordingPlayer/RecPlayerWinHooks.h"
#include <atomic>

namespace {
std::atomic<PreservePlayRateSource> g_PreserveSource{nullptr};
}

void SetPreservePlayRateSource(PreservePlayRateSource source)
{
    g_PreserveSource = source;
}

bool IsUserPreservePlayRate()
{
    const PreservePlayRateSource source = g_PreserveSource;
    return source && source();
}
