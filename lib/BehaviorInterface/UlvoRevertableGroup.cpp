/*
 * Passes changes and the dirty check on to members held as raw pointers, which must stay valid
 * until removed. A member added twice is visited twice.
 */
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"

void UlvoRevertableGroup::AddRevertable(UlvoRevertable* member)
{
    m_members.append(member);
}

int UlvoRevertableGroup::RemoveRevertable(UlvoRevertable* member)
{
    return m_members.removeAll(member);
}

void UlvoRevertableGroup::ResetToDefault()
{
    for (int i = 0; i < m_members.size(); ++i)
        m_members.at(i)->ResetToDefault();
}

void UlvoRevertableGroup::Revert()
{
    for (int i = 0; i < m_members.size(); ++i)
        m_members.at(i)->Revert();
}

bool UlvoRevertableGroup::IsDirty()
{
    bool dirty = false;
    // The call stands left of the ||, so short-circuiting cannot skip it once dirty is true.
    for (int i = 0; i < m_members.size(); ++i)
        dirty = m_members.at(i)->IsDirty() || dirty;
    return dirty;
}

bool UlvoRevertableGroup::IsDefault()
{
    // A group is never asked to reset to its members' defaults through this answer.
    return true;
}

void UlvoRevertableGroup::Commit()
{
    for (int i = 0; i < m_members.size(); ++i)
        m_members.at(i)->Commit();
}

void UlvoRevertableGroup::RemoveAt(int index)
{
    if (index >= 0 && index < m_members.size())
        m_members.removeAt(index);
}

void UlvoRevertableGroup::InsertRevertable(int index, UlvoRevertable* member)
{
    // In a list of three, index -1 inserts at 0 and index 9 appends at 3.
    m_members.insert(qBound(0, index, m_members.size()), member);
}
