#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <ctime>

// The best of `rounds` timings of `repeats` calls of run, in nanoseconds per call: the
// figure least disturbed by the other work of a shared machine.
template <typename F>
double BestNsPerCall(int rounds, int repeats, F&& run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeats; ++i)
            run();
        best = std::min(best, double(timer.nsecsElapsed()) / repeats);
    }
    return best;
}

// Processor time of the calling thread, in seconds.
inline double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
