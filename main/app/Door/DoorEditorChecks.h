#pragma once
#include <QList>

class UlvoBottomBar;
class UlvoRevertable;
class UlvoValidateLockable;

// The checks the door editors run before a save: the current tab's page first (so its own
// fields show their errors), then every page in tab order, stopping at the first failure.
bool ValidatePagesCurrentFirst(const QList<UlvoValidateLockable*>& pages, int current);
// True when the editor may save; otherwise the bar shows why not ("Some of your settings are
// invalid." or "No settings were changed.").
bool CheckBeforeSave(UlvoBottomBar* bar, const QList<UlvoValidateLockable*>& pages, int current,
                     UlvoRevertable* editor);
