#pragma once
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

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

// The middle value (the upper one of an even count); 0 for none.
inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The largest value; 0 for none.
inline double MaxOf(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}
