/*
 * Looks up a rate by index, clamping first to stay inside kRates: 9 becomes 6, which gives 8.
 */
#include "TimelineRates.h"

namespace {
constexpr int kRates[TIMELINE_RATE_COUNT] = {-8, -4, -2, 1, 2, 4, 8};
}

int ClampTimelineRateIndex(int index)
{
    if (index < 0)
        return 0;
    return index >= TIMELINE_RATE_COUNT ? TIMELINE_RATE_COUNT - 1 : index;
}

int TimelineRateValue(int index)
{
    return kRates[ClampTimelineRateIndex(index)];
}
