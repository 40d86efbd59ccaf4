/*
 * Keeps one table of running engines and one thread that compares each run's clock with its limit;
 * Arm and Disarm edit the table under the mutex that the thread holds while it interrupts.
 */
#include "main/app/Camera/Rules/ScriptWatchdog.h"

#include <pthread.h>

namespace {
// How often an armed run is looked at: well below the limits in use.
constexpr std::chrono::milliseconds kPollInterval(10);
} // namespace

ScriptWatchdog& ScriptWatchdog::Instance()
{
    static ScriptWatchdog watchdog;
    return watchdog;
}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    // The mutex is released before the join, because Watch needs it to wake and see m_stop.
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

std::chrono::nanoseconds ScriptWatchdog::CpuTime(clockid_t clock)
{
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return std::chrono::nanoseconds::zero();
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void ScriptWatchdog::Arm(QJSEngine* engine, int limitMs)
{
    clockid_t clock{};
    // The clock belongs to the calling thread, so Arm must run on the thread that executes the
    // script. The fallback counts elapsed time instead.
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0)
        clock = CLOCK_MONOTONIC;
    Armed armed{clock, CpuTime(clock), std::chrono::milliseconds(limitMs)};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed[engine] = armed;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Watch(); });
    }
    m_wake.notify_all();
}

bool ScriptWatchdog::Disarm(QJSEngine* engine)
{
    // Watch interrupts under this same mutex, so once Disarm returns no late interrupt can reach
    // the engine.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_armed.find(engine);
    if (it == m_armed.end())
        return false;
    const bool fired = it->second.fired;
    m_armed.erase(it);
    return fired;
}

void ScriptWatchdog::Watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_armed.empty()) {
            m_wake.wait(lock);
            continue;
        }
        m_wake.wait_for(lock, kPollInterval);
        for (auto& entry : m_armed) {
            Armed& armed = entry.second;
            // The fired flag limits a run to one interrupt and carries the answer to Disarm.
            if (!armed.fired && CpuTime(armed.clock) - armed.start >= armed.limit) {
                armed.fired = true;
                entry.first->setInterrupted(true);
            }
        }
    }
}
