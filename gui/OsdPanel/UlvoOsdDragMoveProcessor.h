#pragma once
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include <QPoint>

// Drags on the picture as pixel deltas, for moving a fisheye dewarp view. Moves of one
// pixel accumulate until the offset from the last sent point exceeds a pixel.
class UlvoOsdDragMoveProcessor : public UlvoOsdProcessorBase
{
    Q_OBJECT
public:
    static constexpr int PRIORITY = 1;

    explicit UlvoOsdDragMoveProcessor(UlvoOsdPanel* owner);

    void HandleEvent(QEvent* event) override;

signals:
    void SigDragBegin();
    void SigDragMove(int DeltaX, int DeltaY);
    void SigDragEnd();

protected:
    void OnGainControl() override;
    void OnLoseControl() override;

private:
    // (0, 0): no drag under way.
    QPoint m_LastPoint;
};
