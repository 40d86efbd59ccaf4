#pragma once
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
