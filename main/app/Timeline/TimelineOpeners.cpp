/*
 * Holds one program-wide TimelineOpeners, created on first use; setting it overwrites the object
 * that earlier returned references point to.
 */
#include "main/app/Timeline/TimelineOpeners.h"

namespace {
TimelineOpeners& Openers()
{
    static TimelineOpeners openers;
    return openers;
}
} // namespace

void SetTimelineOpeners(const TimelineOpeners& openers)
{
    Openers() = openers;
}

const TimelineOpeners& GetTimelineOpeners()
{
    return Openers();
}
