#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

// Runs a refresh that pushes ask for at most once per window: the first request
// schedules one run a short while later, requests until then join it, and a run due
// while the previous load is still under way waits for it (two seconds at most). A burst of a thousand
// pushes so costs a handful of loads, never one each. Lives on its owner's thread.
//
// With SetRunsAtOnce(n), after a quiet spell the first n requests that find no load under way
// run before Request returns, so a push or two act at once as they always did; the
// requests after them join one run at the window's end, which opens the next window, and
// the allowance comes back once a window ends with nothing asked.
class UlvoCoalescedRun : public QObject
{
    Q_OBJECT
public:
    // The allowance of the windows that act on pushes: the pushes of one change (a task and
    // its camera, a device and its pairing) still act at once, a storm does not.
    static constexpr int kPushRunsAtOnce = 3;

    // busy: true while the owner's previous load is under way (may be empty).
    UlvoCoalescedRun(QObject* owner, int windowMs, std::function<void()> run, std::function<bool()> busy = {});

    void SetRunsAtOnce(int runs) { m_runsAtOnce = m_atOnceLeft = runs; }

    // Asks for a run; it comes within the window (or once the load under way ended).
    void Request();
    // Forgets a run asked for and not yet made, and the window it would have waited for.
    void Cancel()
    {
        m_timer.stop();
        m_pending = false;
        m_busyRetries = 0;
    }
    bool IsPending() const { return m_pending; }
    // Runs made so far.
    int Runs() const { return m_runs; }

private:
    void Fire();
    void RunNow();

    QTimer m_timer;
    std::function<void()> m_run;
    std::function<bool()> m_busy;
    int m_windowMs;
    int m_busyRetries = 0;
    int m_runs = 0;
    bool m_pending = false;
    int m_runsAtOnce = 0;
    int m_atOnceLeft = 0;
};
