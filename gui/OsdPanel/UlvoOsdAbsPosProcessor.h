#pragma once
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include <QPoint>
#include <QTimer>

// Absolute positioning: a click asks the camera to centre on the clicked point, given
// in the camera's 640 x 480 frame; holding the button repeats the request every second
// while the pointer stays on the picture. It holds a locked control right while the
// absolute-position button is checked.
class UlvoOsdAbsPosProcessor : public UlvoOsdProcessorBase
{
    Q_OBJECT
public:
    static constexpr int PRIORITY = 0;
    static constexpr int PENDING_MS = 200;
    static constexpr int REPEAT_MS = 1000;
    static constexpr int FRAME_WIDTH = 640;
    static constexpr int FRAME_HEIGHT = 480;

    UlvoOsdAbsPosProcessor(UlvoOsdPanel* owner, bool delayedPress);

    void HandleEvent(QEvent* event) override;
    // An overlay position in the camera's frame, undoing a centred digital zoom.
    QPoint MapPoint(const QPoint& pos) const;
    void EndGesture() override;

signals:
    void SigAbsRequest(QPoint Pos);

public slots:
    void SlotSetAbsMode(bool blSet);
    void SlotPendingPress();
    void SlotRepeatAbs();

protected:
    void OnGainControl() override;
    void OnLoseControl() override { EndGesture(); }

private:
    void HandlePressEvent(const QPoint& pos);
    void HandleReleaseEvent(const QPoint& pos);
    void HandleDblCLickEvent(const QPoint& pos);
    void DoPressEvent(const QPoint& pos);

    bool m_blDelayedPress;
    bool m_blPendingPress = false;
    QPoint m_PendingPressPos;
    QTimer m_PendingPressTimer;
    QTimer m_RepeatTimer;
};
