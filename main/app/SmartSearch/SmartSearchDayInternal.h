#pragma once
// What the smart search's day files share: the tick count of the day column and the zone
// the day is shown in.
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"

#include <QTimeZone>

namespace {
constexpr int kTickPairs = 33;

const TimeInfo* DayTime()
{
    return GlobalStore::GetTimeInfo();
}

inline QTimeZone DayZone()
{
    const TimeInfo* time = DayTime();
    return time ? time->GetDisplayZone() : QTimeZone::systemTimeZone();
}
} // namespace
