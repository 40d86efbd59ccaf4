#pragma once
#include <QCursor>

// The cursor kinds the widgets ask for (a subset of the client's cursor set).
enum CURSOR_TYPE {
    CURSOR_ARROW = 0,
    CURSOR_POINTING_HAND = 3,
    CURSOR_MOVE = 72,
    CURSOR_SIZE_VER = 73,
    CURSOR_SIZE_HOR = 74,
    CURSOR_SIZE_BDIAG = 75,
    CURSOR_SIZE_FDIAG = 76,
};

// A copy of the application cursor of that kind; the default cursor for an unknown kind.
QCursor GetAppCursor(int cursorType);
