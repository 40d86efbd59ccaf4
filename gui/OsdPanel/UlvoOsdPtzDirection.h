#pragma once
#include <QPoint>
#include <QSize>

// PTZ direction codes: direction d points at d x 11.25 degrees counter-clockwise from
// the right-hand side of the picture (0 right, 8 up, 16 left, 24 down).
constexpr int PTZ_DIRECTION_COUNT = 32;
constexpr int PTZ_NO_DIRECTION = 33;

// The direction a pointer at `pos` inside an area of `size` asks for, for a camera that
// moves in `directionCount` directions (2, 4, 8 or 32; any other count gives
// PTZ_NO_DIRECTION). Each direction owns a sector centred on it; a two-direction camera
// whose PTZ capability has the tilt bit (2) moves up or down, else left or right.
int PtzSectorDirection(const QPoint& pos, const QSize& size, int directionCount, int ptzCap);

// True when the camera moves continuously in that direction: a pan/tilt direction with
// both continuous bits (1 and 2) of its continuous-PTZ capability.
bool IsContinuousPtzDirection(int direction, int ptzContCap);
