#pragma once
#include <cstdint>

class VideoPic;

// Base of both renderers. Measures the paint rate of the whole process: the distinct
// pictures painted by all renderers together, logged every 10 seconds. Renderers paint
// on the GUI thread only, so the process-wide counter needs no lock.
class UlvoVideoOutBase
{
public:
    // Milliseconds of a steady clock.
    using PaintClock = int64_t (*)();

    UlvoVideoOutBase();
    virtual ~UlvoVideoOutBase();

    // True when the picture exists and carries a renderer image of that render type.
    static bool HasImageOfType(const VideoPic* picture, int renderType);
    // "#000000" when the operator's video background setting is 1 (black), else "#525659".
    static const char* BackgroundColorName();
    // Counts one painted picture; a repaint of the picture counted last is not counted.
    void UpdateRenderPerformance(const VideoPic* picture);

    // Replaces the clock of the paint rate (null: the steady clock) and starts a new
    // measuring interval with the next counted picture.
    static void SetPaintClock(PaintClock clock);

private:
    int64_t m_LastStamp = 0;
};
