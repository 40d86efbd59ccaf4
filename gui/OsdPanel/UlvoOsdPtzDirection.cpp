/*
 * Turns a pointer position into one of 32 direction codes, coarsened to the directions the camera
 * has.
 */
#include "gui/OsdPanel/UlvoOsdPtzDirection.h"
#include <QtMath>

int PtzSectorDirection(const QPoint& pos, const QSize& size, int directionCount, int ptzCap)
{
    const int cx = size.width() / 2;
    const int cy = size.height() / 2;
    double angle = qAtan2(double(cy - pos.y()), double(pos.x() - cx)) * 180.0 / M_PI;
    if (angle <= 0)
        angle += 360.0;
    const bool tiltOnly = directionCount == 2 && (ptzCap & 2);
    const int step = directionCount > 0 ? 360 / directionCount : 0;
    // Half a step centres each sector on its direction: with 8 directions, 350 degrees becomes
    // 372, wraps to 12, gives i = 1 and so direction 0. Tilt-only skips it, so the whole upper
    // half gives 8.
    const int offset = tiltOnly ? 0 : step / 2;
    int a = int(angle + offset);
    if (a >= 360)
        a -= 360;
    const int i = qMin(a * PTZ_DIRECTION_COUNT / 360, PTZ_DIRECTION_COUNT - 1);
    switch (directionCount) {
    case 2:
        if (tiltOnly)
            return i < 16 ? 8 : 24;
        return i < 16 ? 0 : 16;
    case 4:
        return 8 * (i / 8);
    case 8:
        return 4 * (i / 4);
    case 32:
        return i;
    default:
        return PTZ_NO_DIRECTION;
    }
}

bool IsContinuousPtzDirection(int direction, int ptzContCap)
{
    return direction >= 0 && direction < PTZ_DIRECTION_COUNT && (ptzContCap & 3) == 3;
}
