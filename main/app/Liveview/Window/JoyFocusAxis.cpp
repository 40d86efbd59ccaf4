/*
 * Turns the readings of one axis into single moves, keeping a running total between calls; neutral
 * readings have to be passed in too, as they rearm the immediate move.
 */
#include "main/app/Liveview/Window/JoyFocusAxis.h"
#include <cmath>
#include <cstdlib>

int JoyFocusAxis::Step(int reading, int extent)
{
    value = reading;
    sign = reading > 0 ? 1 : (reading < 0 ? -1 : 0);
    // A reading of 100 adds int(3.16) = 3, so a push held there moves again when total reaches
    // 402.
    const int root = int(std::pow(double(std::abs(reading)), 0.25));
    const int step = root * sign;
    if (std::abs(step - lastStep) * sign >= 0)
        total += step;
    lastStep = step;
    int result = 0;
    if (fresh && std::abs(reading) > 24) {
        result = sign == 1 ? extent : -20;
    } else if (sign == 1 && total > 400) {
        result = extent;
    } else if (sign == -1 && total < -400) {
        result = -20;
    } else if (sign == 0) {
        fresh = true;
        total = 0;
    }
    if (result != 0) {
        fresh = false;
        total = 0;
    }
    return result;
}
