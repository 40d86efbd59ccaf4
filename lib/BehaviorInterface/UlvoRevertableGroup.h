#pragma once
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QList>

// A revertable made of other revertables (pages, field sets). Members are not owned.
// Every operation visits all members in the order they were added; the list's size is
// read before each step, so a member added during a walk is visited too.
class UlvoRevertableGroup : public UlvoRevertable
{
public:
    void AddRevertable(UlvoRevertable* member);
    // Removes every occurrence; answers how many were removed.
    int RemoveRevertable(UlvoRevertable* member);
    // Removes the member at a position (a tab that goes); nothing for a position out of range.
    void RemoveAt(int index);
    const QList<UlvoRevertable*>& Members() const { return m_members; }
    // Puts the member at a position (a tab inserted there), clamped to the list.
    void InsertRevertable(int index, UlvoRevertable* member);

    void ResetToDefault() override;
    void Revert() override;
    // Every member is asked, even after a dirty one was found.
    bool IsDirty() override;
    bool IsDefault() override;
    void Commit() override;

private:
    QList<UlvoRevertable*> m_members;
};
