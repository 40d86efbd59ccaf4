#pragma once

// One joystick axis as the focus movement reads it: a push from the centre beyond 24
// moves one tile at once, a held push moves again each time its accumulated steps pass
// 400. Readings are the axis value divided by 8.
struct JoyFocusAxis
{
    int value = 0;
    int lastStep = 0;
    int total = 0;
    int sign = 0;
    // Set by a neutral reading: the next clear push moves at once.
    bool fresh = false;

    void Clear() { *this = JoyFocusAxis(); }
    // The pixels to probe beyond the focused tile's corner along this axis: extent (the
    // tile's width or height) forwards, -20 backwards, 0 for no move.
    int Step(int reading, int extent);
};
