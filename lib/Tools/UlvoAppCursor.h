#pragma once
#include <QCursor>

// The numbers of the client's own cursors. PTZ direction k (k = 0 to 31, k * 11.25 degrees
// counter-clockwise from pointing right) is CURSOR_PTZ_DIRECTION + k, pressed
// CURSOR_PTZ_DIRECTION_PRESSED + k.
enum CURSOR_TYPE {
    CURSOR_ARROW = 0,
    CURSOR_OPEN_HAND = 1,
    CURSOR_CLOSED_HAND = 2,
    CURSOR_POINTING_HAND = 3,
    CURSOR_PTZ_ABSOLUTE = 4,
    CURSOR_PTZ_ABSOLUTE_PRESSED = 5,
    CURSOR_PTZ_DIRECTION = 6,
    CURSOR_PTZ_DIRECTION_PRESSED = 38,
    CURSOR_CROSS_WHITE = 70,
    CURSOR_CROSS_WHITE_PRESSED = 71,
    CURSOR_MOVE = 72,
    CURSOR_SIZE_VER = 73,
    CURSOR_SIZE_HOR = 74,
    CURSOR_SIZE_BDIAG = 75,
    CURSOR_SIZE_FDIAG = 76,
    CURSOR_TYPE_COUNT = 77,
};

// The image scale (1 or 2) the cursor set is built at; the display layer installs its
// own at start-up, before CreateCursorSet. Without one the set is built at scale 1.
using CursorImageScaleHook = int (*)();
void SetCursorImageScaleHook(CursorImageScaleHook hook);

// The resource path of a drawn cursor with "%x/" left for the scale folder; empty for
// the numbers drawn from Qt shapes and for numbers out of range.
QString CursorImagePath(int cursorType);

// Builds the 77 cursors once (GUI thread, before the main window exists); a second call
// keeps the set built first. An image missing from the resources gives an empty cursor.
void CreateCursorSet();
void DestroyCursorSet();

// A copy of the cursor of that number; the default arrow before the set is built and
// for numbers outside 0 to 76.
QCursor GetAppCursor(int cursorType);
