#pragma once
#include <QJSEngine>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

// Stops script runs that take too long. An engine arms it at the start of a run with a
// limit of processor time of the running thread (so a loaded machine does not stop a run
// that is merely waiting for a core) and disarms it at the end. While anything is armed,
// the watchdog's own thread looks every few milliseconds and interrupts an engine whose run
// has used up its limit (QJSEngine::setInterrupted is thread-safe).
// Threads: Arm and Disarm come from the engines' threads; m_mutex guards m_armed and
// m_stop, and an engine is never touched once it has disarmed (it disarms before it dies).
class ScriptWatchdog
{
public:
    static ScriptWatchdog& Instance();
    ~ScriptWatchdog();

    void Arm(QJSEngine* engine, int limitMs);
    // True when the run was interrupted.
    bool Disarm(QJSEngine* engine);

private:
    struct Armed
    {
        clockid_t clock;
        std::chrono::nanoseconds start;
        std::chrono::nanoseconds limit;
        bool fired = false;
    };

    ScriptWatchdog() = default;
    void Watch();
    static std::chrono::nanoseconds CpuTime(clockid_t clock);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<QJSEngine*, Armed> m_armed;
    bool m_stop = false;
    std::thread m_thread;
};
