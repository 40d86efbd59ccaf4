/*
 * Holds two key sequences as plain data and a stateless test for a single key event.
 */
#include "main/misc/Debug/Window/DebugKeys.h"

#include <QKeyEvent>

const QVector<int> DebugPagesSequence = {Qt::Key_T, Qt::Key_A, Qt::Key_R, Qt::Key_N, Qt::Key_W, Qt::Key_A,
                                         Qt::Key_T, Qt::Key_C, Qt::Key_H, Qt::Key_D, Qt::Key_B, Qt::Key_G};

const QVector<int> DebugGameSequence = {Qt::Key_B, Qt::Key_L, Qt::Key_O, Qt::Key_C, Qt::Key_K, Qt::Key_S};

bool IsDebugToggleChord(const QKeyEvent* event)
{
    // Flags such as the keypad's are masked out, while an extra Alt or Meta still fails the exact
    // comparison.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return event->key() == Qt::Key_F9 && held == (Qt::ControlModifier | Qt::ShiftModifier);
}
