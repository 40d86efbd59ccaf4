#pragma once
#include <QVector>

class QKeyEvent;

// The hidden inputs of the diagnostic window: the chord that shows and hides it and the
// sequence that reveals its extra pages.
extern const QVector<int> DebugPagesSequence;  // 12 key codes

// One function key while exactly Ctrl and Shift are held.
bool IsDebugToggleChord(const QKeyEvent* event);
