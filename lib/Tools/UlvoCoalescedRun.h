#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

// Runs a refresh that pushes ask for at most once per window: the first request
// schedules one run a short while later, requests until then join it, and a run due
// while the previous load is still under way waits for it (two seconds at most). A burst of a thousand
// pushes so costs a handful of loads, never one each. Lives on its owner's thread.
class UlvoCoalescedRun : public QObject
{
    Q_OBJECT
public:
    // busy: true while the owner's previous load is under way (may be empty).
    UlvoCoalescedRun(QObject* owner, int windowMs, std::function<void()> run, std::function<bool()> busy = {});

    // Asks for a run; it comes within the window (or once the load under way ended).
    void Request();
    // Forgets a run asked for and not yet made.
    void Cancel()
    {
        m_timer.stop();
        m_busyRetries = 0;
    }
    bool IsPending() const { return m_timer.isActive(); }
    // Runs made so far.
    int Runs() const { return m_runs; }

private:
    void Fire();

    QTimer m_timer;
    std::function<void()> m_run;
    std::function<bool()> m_busy;
    int m_windowMs;
    int m_busyRetries = 0;
    int m_runs = 0;
};
