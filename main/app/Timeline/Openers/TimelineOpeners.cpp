/*
 * Holds one process-wide set of openers; SetTimelineOpeners replaces it whole, so passing a
 * default-constructed set removes the layout editor's opener.
 */
#include "main/app/Timeline/Openers/TimelineOpeners.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
TimelineOpeners& Openers()
{
    static TimelineOpeners openers;
    return openers;
}
} // namespace

ULVO_REGISTER_HOOK("SetTimelineOpeners.layoutEditor", [] { return bool(Openers().layoutEditor); });
ULVO_HOOK_SET_SIZE(TimelineOpeners, 1);

void SetTimelineOpeners(const TimelineOpeners& openers)
{
    Openers() = openers;
}

const TimelineOpeners& GetTimelineOpeners()
{
    return Openers();
}
