#pragma once

class QPoint;

// A field that knows whether a global point lies on it or on its own open pop-up, so a
// press inside that pop-up does not close an enclosing pop-up.
class UlvoUnderMouse
{
public:
    virtual ~UlvoUnderMouse() = default;
    virtual bool IsUnderMouse(const QPoint& globalPos) = 0;
};
