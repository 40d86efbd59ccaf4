/*
 * Decides double clicks and key repeats from the time of the previous event, and joins numbers
 * into text. Check and CheckInterval share one stored time, so a CheckInterval call that is not a
 * test also moves the start of the double-click window.
 */
#include "media/common_lib/src/DoubleClickFilter.h"
#include <QDateTime>
#include <sstream>

int64_t DoubleClickFilter::Now() const
{
    return m_Clock ? m_Clock() : QDateTime::currentMSecsSinceEpoch();
}

bool DoubleClickFilter::Check(int id, QPoint point)
{
    const int64_t now = Now();
    const bool near = m_Point.x() - 18 <= point.x() && point.x() < m_Point.x() + 18 && m_Point.y() - 18 <= point.y() &&
                      point.y() <= m_Point.y() + 18;
    const bool result = id == m_Id && now - m_Time <= 300 && near;
    m_Time = now;
    // For a nonzero id a hit clears the stored id, so three quick clicks on item 7 give false,
    // true, false.
    m_Id = result ? 0 : id;
    m_Point = point;
    return result;
}

bool DoubleClickFilter::CheckInterval(bool testOnly)
{
    const int64_t now = Now();
    const int64_t elapsed = now - m_Time;
    if (!testOnly)
        m_Time = now;
    return elapsed < 301;
}

std::string JoinNumbers(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last,
                        const std::string& separator)
{
    std::ostringstream out;
    for (auto it = first; it != last; ++it) {
        if (it != first)
            out << separator;
        out << *it;
    }
    return out.str();
}
