#pragma once
#include <QList>

class UlvoBottomBar;
class UlvoRevertable;
class UlvoValidateLockable;

// The checks the door editors run before a save: the current tab's page first (so its own
// fields show their errors), then every page in tab order, stopping at the first failure, whose
// page comes forward with its first invalid field focused.
bool ValidatePagesCurrentFirst(const QList<UlvoValidateLockable*>& pages, int current);
// Validates every page once after a load, so a value the server gave that a field's own rule
// refuses shows as such from the start instead of only blocking a later save.
void MarkLoadedValues(const QList<UlvoValidateLockable*>& pages);
// True when the editor may save; otherwise the bar shows why not ("Some of your settings are
// invalid." or "No settings were changed.").
bool CheckBeforeSave(UlvoBottomBar* bar, const QList<UlvoValidateLockable*>& pages, int current,
                     UlvoRevertable* editor);
