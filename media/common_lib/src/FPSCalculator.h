#pragma once
#include <QList>
#include <QTime>
#include <cstdint>

// Frames per second over a sliding window whose length is the debug window's
// calculation interval. Held by value by one owner and used on that owner's thread
// only, so it has no lock. Counts nothing while the debug window does not exist.
class FPSCalculator
{
public:
    using TimeOfDay = QTime (*)();

    // The time source is the wall clock's time of day; tests hand in their own.
    explicit FPSCalculator(TimeOfDay now = &QTime::currentTime);
    virtual ~FPSCalculator();

    // Counts one frame; ticks is the caller's clock in milliseconds, and a second frame
    // within the same tick is not counted.
    void AddFrame(uint64_t ticks);
    double GetFPS() const;
    // Milliseconds from the oldest to the newest counted frame, across midnight too.
    int GetSpanMs() const;

private:
    TimeOfDay m_Now;
    uint64_t m_LastTicks = 0;
    QList<QTime> m_Times;
};
