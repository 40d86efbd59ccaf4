#pragma once

#include <QList>

class QWidget;
class UlvoBaseWindow;
class UlvoTickButton;

// Opens a window of the users app on the desktop, masking and owned by the app window
// that holds `from`, centred on it; shown plainly when no desktop runs (tests).
void OpenUserAppWindow(QWidget* from, UlvoBaseWindow* window);

// A checkable tick of a list's view menu. Not hidden: a menu lays out its entries as
// they are, and shows none that was hidden before it took them.
UlvoTickButton* NewMenuTick(QWidget* parent, bool checked);
// Checks the tick at the index and clears the others of its group.
void CheckOnlyTick(const QList<UlvoTickButton*>& ticks, int index);
