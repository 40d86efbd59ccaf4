#pragma once
// The day the timeline tests play: 2024-03-31 in UTC, and recordings given in seconds into it.
#include "main/app/Timeline/Scale/RecordingSection.h"

namespace TimelineTestDay {
constexpr int kDay = 1711843200; // 2024-03-31 00:00 UTC
constexpr int kDayEnd = kDay + 86400;

inline RecordingSection Section(int start, int stop)
{
    RecordingSection section;
    section.startTime = kDay + start;
    section.stopTime = kDay + stop;
    return section;
}
} // namespace TimelineTestDay
