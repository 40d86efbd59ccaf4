#pragma once
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Waits until done() holds or ms have passed; false when the time ran out. Between checks
// the GUI thread sleeps in an event loop for up to 10 ms, handling whatever arrives:
// processEvents with a time limit returns at once when nothing is queued, so polling
// that way would burn a whole core, counted as the measured window's own processor time
// and taken from the players' threads on a shared machine.
inline bool WaitInEventLoop(int ms, const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Waits until done() holds or ms have passed, handling events in slices of 5 ms: for the
// benchmarks that count the GUI thread's gaps, where a sleeping event loop would hide none.
inline bool WaitProcessingEvents(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Handles events for ms.
inline void SettleProcessingEvents(int ms)
{
    WaitProcessingEvents([] { return false; }, ms);
}
