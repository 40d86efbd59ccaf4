#pragma once
#include <QList>

// The layouts a sequence layout cycles through and the one shown now. The position is
// "end" until the first step; steps wrap from the last layout to the first.
class LayoutSequence
{
public:
    void Start(const QList<int>& ids)
    {
        m_ids = ids;
        m_pos = m_ids.size();
    }
    void Clear() { Start({}); }
    // Moves to the next layout; false when the sequence holds none.
    bool Step(int* id)
    {
        if (m_ids.isEmpty())
            return false;
        int p = m_pos;
        if (p != m_ids.size())
            ++p;
        if (p == m_ids.size())
            p = 0;
        m_pos = p;
        *id = m_ids.at(p);
        return true;
    }
    bool IsAtEnd() const { return m_pos >= m_ids.size(); }
    // The layout shown now; -1 before the first step.
    int Current() const { return IsAtEnd() ? -1 : m_ids.at(m_pos); }
    int Count() const { return m_ids.size(); }
    const QList<int>& Ids() const { return m_ids; }

private:
    QList<int> m_ids;
    int m_pos = 0;
};
