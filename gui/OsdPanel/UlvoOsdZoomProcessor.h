#pragma once
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include <QPoint>

// Wheel zoom requests, and panning of the digitally zoomed picture by dragging. It holds
// the control right exactly while the tile is digitally zoomed (level 2 or more).
class UlvoOsdZoomProcessor : public UlvoOsdProcessorBase
{
    Q_OBJECT
public:
    static constexpr int PRIORITY = 0;
    // One notch of a standard wheel; smaller deltas (smooth scrolling) are ignored.
    static constexpr int WHEEL_STEP = 120;

    explicit UlvoOsdZoomProcessor(UlvoOsdPanel* owner);

    void HandleEvent(QEvent* event) override;

signals:
    void SigZoomRequest(bool blZoomIn);
    // MovePixel: how far the picture moves, last point minus the new one.
    void SigGragZoomRect(QPoint MovePixel);

public slots:
    void SlotAfterDigitalZoom(int ZoomLevel);

protected:
    void OnGainControl() override;
    void OnLoseControl() override;

private:
    QPoint m_LastPoint{-1, -1};
};
