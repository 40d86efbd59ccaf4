#pragma once
#include "gui/OsdPanel/UlvoOsdProcessorBase.h"
#include <QPoint>
#include <QTimer>

// Continuous PTZ from the picture: the pointer's direction from the picture centre
// picks the camera's move, a press starts it and the release stops it. Starts go out at
// most once per 500 ms while the button is held; with the delayed-press flag a press
// waits 200 ms so that a double click can cancel it. A press that loses its release (the
// control right passes, the overlay is disabled or hidden, the pointer is taken away) still
// sends its stop.
class UlvoOsdPtzProcessor : public UlvoOsdProcessorBase
{
    Q_OBJECT
public:
    static constexpr int PRIORITY = 1;
    static constexpr int PENDING_MS = 200;
    static constexpr int START_THROTTLE_MS = 500;

    UlvoOsdPtzProcessor(UlvoOsdPanel* owner, bool delayedPress);

    void HandleEvent(QEvent* event) override;
    void SetPtzSettings(const sMediaInfo& info) override;
    void EndGesture() override;
    int GetCurrentDirection() const { return m_nCurDirection; }
    int GetDirectionCount() const { return m_nDirectionCount; }
    // A press waits for a possible double click (delayed-press flag).
    bool IsPressPending() const { return m_blPendingPress; }

signals:
    // PtzType: a direction code (0 to 31).
    void SigPtzRequest(int PtzType, bool blStart);
    void SigAutoPanRequest(bool blStart);

public slots:
    void SlotPendingPress();
    void SlotPendingRelease();
    void SlotStartNewDirContPtz();

protected:
    void OnGainControl() override;
    void OnLoseControl() override;

private:
    void UpdateDirection(const QPoint& pos);
    void HandlePressEvent(const QPoint& pos);
    void HandleReleaseEvent(const QPoint& pos);
    void HandleDblCLickEvent(const QPoint& pos);
    void DoPressEvent(const QPoint& pos);
    void DoReleaseEvent(const QPoint& pos);
    void SendStart();

    bool m_blDelayedPress;
    bool m_blPendingPress = false;
    bool m_blPressed = false;
    // A start went out and its stop has not.
    bool m_blStarted = false;
    int m_nCurDirection = -1;
    int m_nLastSentDirection = -1;
    int m_nDirectionCount = 32;
    int m_nPtzCap = 0;
    int m_nPtzContCap = 0;
    QPoint m_PendingPressPos;
    QPoint m_PendingReleasePos;
    QTimer m_PendingPressTimer;
    QTimer m_PendingReleaseTimer;
    QTimer m_StartThrottleTimer;
};
