#pragma once
#include <QVector>

class QKeyEvent;

// The hidden inputs of the diagnostic window: the chord that shows and hides it, the
// sequence that reveals its extra pages and the one that opens the game.
extern const QVector<int> DebugPagesSequence; // 12 key codes
extern const QVector<int> DebugGameSequence;  // 6 key codes

// One function key while exactly Ctrl and Shift are held.
bool IsDebugToggleChord(const QKeyEvent* event);
