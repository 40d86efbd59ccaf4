#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/BehaviorInterface/UlvoSavable.h"

// The pages behind the left-hand tabs of a camera editor that revert, commit and save
// together. This base only collects them; the editor's save group does the saving.
class CamEditLeftTabGroup : public UlvoRevertableGroup, public UlvoSavable
{
public:
    bool IsDefault() override { return true; }
    void Save() override;
    // A member that is a camera editor page holds changes (other members are skipped).
    bool IsModified();
};
