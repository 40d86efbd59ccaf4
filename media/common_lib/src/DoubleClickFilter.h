#pragma once
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

// Turns single releases into double-click decisions and throttles repeated key presses.
// Held by one widget and used on its thread.
class DoubleClickFilter
{
public:
    // Milliseconds since the epoch; tests hand in their own clock.
    using Clock = int64_t (*)();
    explicit DoubleClickFilter(Clock clock = nullptr) : m_Clock(clock) {}

    // True when this release completes a double click: the same id within 300 ms and
    // within 18 pixels of the last release.
    bool Check(int id, QPoint point);
    // True when less than 301 ms passed since the stored time; testOnly keeps the time.
    bool CheckInterval(bool testOnly);

private:
    int64_t Now() const;

    int m_Id = 0;
    int64_t m_Time = 0;
    QPoint m_Point{0, 0};
    Clock m_Clock;
};

// The numbers in decimal with the separator between them; empty for none.
std::string JoinNumbers(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last,
                        const std::string& separator);
