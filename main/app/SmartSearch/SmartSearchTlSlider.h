#pragma once
#include "main/app/Timeline/Scale/UlvoTlSlider.h"

// The smart search's time slider: the timeline's slider, vertical over 0 .. 86,400 of the
// visible part of the day with its minimum at the top. It tells the window when the
// pointer is over its handle, so the time tip can show the handle's time.
class SmartSearchTlSlider : public UlvoTlSlider
{
    Q_OBJECT
public:
    static constexpr int HANDLE_HEIGHT = kHandleLength;

    explicit SmartSearchTlSlider(QWidget* parent);

    // Moves the handle without a drag; a value out of range hides the slider.
    void SetValueAndHit(int value) { PlaceHandle(value); }
    int HandleCenterY() const { return HandleCentre(); }
    int ValueToPos(int value) const { return PixelPosOf(value); }
    bool IsMoving() const { return IsDragging(); }
};
