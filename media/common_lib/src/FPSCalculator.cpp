/*
 * Keeps the times of day of recent frames and divides their count by the time between the oldest
 * and the newest.
 */
#include "media/common_lib/src/FPSCalculator.h"
#include "media/common_lib/src/Utilities.h"

namespace {
constexpr int kDayMs = 24 * 60 * 60 * 1000;
}

FPSCalculator::FPSCalculator(TimeOfDay now) : m_Now(now ? now : &QTime::currentTime) {}

FPSCalculator::~FPSCalculator() = default;

int FPSCalculator::GetSpanMs() const
{
    if (m_Times.size() < 2)
        return 0;
    const int span = m_Times.first().msecsTo(m_Times.last());
    // Times of day wrap at midnight: from 23:59:59.900 to 00:00:00.100 the difference is
    // -86399800, and adding a day gives the true 200 ms.
    return span < 0 ? span + kDayMs : span;
}

void FPSCalculator::AddFrame(uint64_t ticks)
{
    if (!GetDebugWidget())
        return;
    if (ticks == m_LastTicks)
        return;
    m_LastTicks = ticks;
    m_Times.append(m_Now());
    const int windowMs = GetDebugFpsInterval() * 1000;
    while (GetSpanMs() >= windowMs)
        m_Times.removeFirst();
}

double FPSCalculator::GetFPS() const
{
    const int span = GetSpanMs();
    if (span == 0)
        return 0.0;
    return static_cast<double>(m_Times.size()) / static_cast<double>(span) * 1000.0;
}
