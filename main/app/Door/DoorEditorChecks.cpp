/*
 * Pairs each editor page with its validation function for UlvoInvalidPage, which does the marking
 * and checking. CheckBeforeSave validates first and asks about changes only once the pages pass,
 * so an invalid form is reported as invalid even if nothing was edited.
 */
#include "main/app/Door/DoorEditorChecks.h"

#include "gui/Tab/UlvoInvalidPage.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"

#include <QWidget>

namespace {
QList<UlvoInvalidPage::Page> Checks(const QList<UlvoValidateLockable*>& pages)
{
    QList<UlvoInvalidPage::Page> checks;
    for (UlvoValidateLockable* page : pages)
        checks << UlvoInvalidPage::Page{dynamic_cast<QWidget*>(page), [page] { return page->Validate(); }};
    return checks;
}
} // namespace

void MarkLoadedValues(const QList<UlvoValidateLockable*>& pages)
{
    UlvoInvalidPage::MarkLoadedValues(Checks(pages));
}

bool ValidatePagesCurrentFirst(const QList<UlvoValidateLockable*>& pages, int current)
{
    const QList<UlvoInvalidPage::Page> checks = Checks(pages);
    // A current of -1 or past the end gives null instead of an out-of-range at().
    QWidget* shown = current >= 0 && current < checks.size() ? checks.at(current).widget : nullptr;
    return UlvoInvalidPage::CheckPages(checks, shown);
}

bool CheckBeforeSave(UlvoBottomBar* bar, const QList<UlvoValidateLockable*>& pages, int current, UlvoRevertable* editor)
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
