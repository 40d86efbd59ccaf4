#include "lib/Tools/UlvoAppCursor.h"

QCursor GetAppCursor(int cursorType)
{
    // On this platform the cursor set is the system's own shapes; the kinds keep their
    // numbers so that callers stay the same wherever drawn cursors are used.
    switch (cursorType) {
    case CURSOR_ARROW: return QCursor(Qt::ArrowCursor);
    case CURSOR_POINTING_HAND: return QCursor(Qt::PointingHandCursor);
    case CURSOR_MOVE: return QCursor(Qt::SizeAllCursor);
    case CURSOR_SIZE_VER: return QCursor(Qt::SizeVerCursor);
    case CURSOR_SIZE_HOR: return QCursor(Qt::SizeHorCursor);
    case CURSOR_SIZE_BDIAG: return QCursor(Qt::SizeBDiagCursor);
    case CURSOR_SIZE_FDIAG: return QCursor(Qt::SizeFDiagCursor);
    default: return QCursor();
    }
}
