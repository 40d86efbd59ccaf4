#include "main/app/Door/DoorEditorChecks.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

bool ValidatePagesCurrentFirst(const QList<UlvoValidateLockable*>& pages, int current)
{
    if (current >= 0 && current < pages.size() && !pages.at(current)->Validate())
        return false;
    for (UlvoValidateLockable* page : pages)
        if (!page->Validate())
            return false;
    return true;
}

bool CheckBeforeSave(UlvoBottomBar* bar, const QList<UlvoValidateLockable*>& pages, int current,
                     UlvoRevertable* editor)
{
    if (!ValidatePagesCurrentFirst(pages, current)) {
        bar->ShowStatusByCode(STATUS_FORM_INVALID);
        return false;
    }
    if (!editor->IsDirty()) {
        bar->ShowStatusByCode(STATUS_NOTHING_CHANGED);
        return false;
    }
    return true;
}
