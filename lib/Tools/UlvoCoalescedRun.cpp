#include "lib/Tools/UlvoCoalescedRun.h"

namespace {
// How often a run that waits for a load under way looks again, and how long it waits at
// most: a load whose end never comes (its request dropped unanswered) delays it, never stops it.
constexpr int kBusyRetryMs = 50;
constexpr int kMostBusyRetries = 40;
}

UlvoCoalescedRun::UlvoCoalescedRun(QObject* owner, int windowMs, std::function<void()> run, std::function<bool()> busy)
    : QObject(owner), m_run(std::move(run)), m_busy(std::move(busy)), m_windowMs(windowMs)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &UlvoCoalescedRun::Fire);
}

void UlvoCoalescedRun::Request()
{
    if (!m_timer.isActive())
        m_atOnceLeft = m_runsAtOnce; // quiet since the last window
    if (!m_pending && m_atOnceLeft > 0 && !(m_busy && m_busy())) {
        --m_atOnceLeft;
        // The window after a run at once: requests past the allowance wait for its end.
        if (!m_timer.isActive())
            m_timer.start(m_windowMs);
        RunNow();
        return;
    }
    m_pending = true;
    // Not restarted by later requests: a steady stream of pushes still gets its runs.
    if (!m_timer.isActive())
        m_timer.start(m_windowMs);
}

void UlvoCoalescedRun::Fire()
{
    if (!m_pending)
        return; // a quiet window after a run at once
    if (m_busy && m_busy() && m_busyRetries < kMostBusyRetries) {
        ++m_busyRetries;
        m_timer.start(kBusyRetryMs);
        return;
    }
    m_busyRetries = 0;
    m_pending = false;
    // With runs at once the next window starts here, without its allowance: a steady
    // stream gets one run per window.
    if (m_runsAtOnce > 0)
        m_timer.start(m_windowMs);
    RunNow();
}

void UlvoCoalescedRun::RunNow()
{
    ++m_runs;
    if (m_run)
        m_run();
}
