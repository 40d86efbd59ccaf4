#pragma once
// Pages for the tab widget tests: a revertable page whose dirt and lock the test sets.
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QWidget>

class TestPage : public QWidget, public UlvoRevertable, public UlvoLockable
{
public:
    void ResetToDefault() override { dirty = false; }
    void Revert() override
    {
        dirty = false;
        ++reverts;
    }
    bool IsDirty() override { return dirty; }
    bool IsDefault() override { return !dirty; }
    void Commit() override { dirty = false; }
    bool IsLocked() override { return locked; }

    bool dirty = false;
    bool locked = false;
    int reverts = 0;
};
