/*
 * Turns pointer events into PTZ start and stop requests. Moves keep m_nCurDirection up to date, a
 * press leads to SendStart and a release to DoReleaseEvent, either at once or through the two
 * pending timers. Each start opens a throttle window, and SlotStartNewDirContPtz catches up at its
 * end if the direction has changed meanwhile. m_blStarted remembers that the camera still needs a
 * stop, which EndGesture sends when the release will not arrive.
 */
#include "gui/OsdPanel/UlvoOsdPtzProcessor.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPtzDirection.h"
#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCursor>
#include <QMouseEvent>

UlvoOsdPtzProcessor::UlvoOsdPtzProcessor(UlvoOsdPanel* owner, bool delayedPress)
    : UlvoOsdProcessorBase(owner, QStringLiteral("Ptz")), m_blDelayedPress(delayedPress)
{
    SetPriority(PRIORITY);
    for (QTimer* timer : {&m_PendingPressTimer, &m_PendingReleaseTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(PENDING_MS);
    }
    m_StartThrottleTimer.setSingleShot(true);
    m_StartThrottleTimer.setInterval(START_THROTTLE_MS);
    connect(&m_PendingPressTimer, &QTimer::timeout, this, &UlvoOsdPtzProcessor::SlotPendingPress);
    connect(&m_PendingReleaseTimer, &QTimer::timeout, this, &UlvoOsdPtzProcessor::SlotPendingRelease);
    connect(&m_StartThrottleTimer, &QTimer::timeout, this, &UlvoOsdPtzProcessor::SlotStartNewDirContPtz);
}

void UlvoOsdPtzProcessor::SetPtzSettings(const sMediaInfo& info)
{
    m_nPtzCap = info.PtzCap;
    m_nPtzContCap = info.PTZContCap;
    m_nDirectionCount = info.PTZDirection;
}

void UlvoOsdPtzProcessor::HandleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        HandlePressEvent(static_cast<QMouseEvent*>(event)->pos());
        break;
    case QEvent::MouseButtonRelease:
        HandleReleaseEvent(static_cast<QMouseEvent*>(event)->pos());
        break;
    case QEvent::MouseButtonDblClick:
        HandleDblCLickEvent(static_cast<QMouseEvent*>(event)->pos());
        break;
    case QEvent::MouseMove:
        UpdateDirection(static_cast<QMouseEvent*>(event)->pos());
        emit SigShowOsdBtnPanel();
        break;
    case QEvent::Leave:
        // A held button keeps the pointer: a leave then means another window took it.
        if (m_blPressed)
            EndGesture();
        break;
    default:
        break;
    }
}

void UlvoOsdPtzProcessor::UpdateDirection(const QPoint& pos)
{
    if (m_nDirectionCount == 0)
        return;
    const int direction = PtzSectorDirection(pos, Owner()->size(), m_nDirectionCount, m_nPtzCap);
    // Moves inside one sector end here, so the cursor changes and a start is considered only when
    // the pointer crosses into another sector.
    if (direction == m_nCurDirection)
        return;
    m_nCurDirection = direction;
    SetCursor(direction + (m_blPressed ? CURSOR_PTZ_DIRECTION_PRESSED : CURSOR_PTZ_DIRECTION));
    if (m_blPressed && !m_StartThrottleTimer.isActive())
        SendStart();
}

void UlvoOsdPtzProcessor::SendStart()
{
    // Both presses and drags send their starts through here, so they share one 500 ms window.
    m_StartThrottleTimer.start();
    m_blStarted = true;
    m_nLastSentDirection = m_nCurDirection;
    emit SigPtzRequest(m_nCurDirection, true);
}

void UlvoOsdPtzProcessor::HandlePressEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandlePressEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    SetCursor(m_nDirectionCount > 0 ? m_nCurDirection + CURSOR_PTZ_DIRECTION_PRESSED : CURSOR_ARROW);
    m_blPressed = true;
    // The first press only arms the timer. Until it fires, m_blPendingPress tells the release
    // handler that no start has gone out for this press.
    if (m_blDelayedPress && !m_blPendingPress) {
        m_blPendingPress = true;
        m_PendingPressPos = pos;
        m_PendingPressTimer.start();
        ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "HandlePressEvent(): Start");
        return;
    }
    DoPressEvent(pos);
}

void UlvoOsdPtzProcessor::HandleReleaseEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandleReleaseEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    SetCursor(m_nDirectionCount > 0 ? m_nCurDirection + CURSOR_PTZ_DIRECTION : CURSOR_ARROW);
    m_blPressed = false;
    if (m_blDelayedPress && m_blPendingPress) {
        // The start is still waiting: the stop waits as long, so it goes out after it.
        m_PendingReleasePos = pos;
        // With the throttle idle, a press at 0 ms released at 80 ms sends its start at 200 ms and
        // its stop at 280 ms.
        m_PendingReleaseTimer.start();
        ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "HandleReleaseEvent(): Start");
        return;
    }
    DoReleaseEvent(pos);
}

void UlvoOsdPtzProcessor::HandleDblCLickEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandleDblCLickEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    if (m_blDelayedPress) {
        // Dropping both timers keeps the first click from moving the camera if its start is still
        // waiting. The release that follows finds no pending press and sends a stop at once, which
        // also ends a start that had already gone out.
        m_blPendingPress = false;
        m_PendingPressTimer.stop();
        m_PendingReleaseTimer.stop();
        return;
    }
    // Qt delivers the second press of a double click as this event instead of a press, so without
    // the delay it has to count as one.
    HandlePressEvent(pos);
}

void UlvoOsdPtzProcessor::SlotPendingPress()
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "SlotPendingPress");
    // Cleared first: a release from now on sends its stop directly instead of waiting.
    m_blPendingPress = false;
    DoPressEvent(m_PendingPressPos);
}

void UlvoOsdPtzProcessor::SlotPendingRelease()
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "SlotPendingRelease");
    DoReleaseEvent(m_PendingReleasePos);
}

void UlvoOsdPtzProcessor::DoPressEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "DoPressEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    if (m_StartThrottleTimer.isActive())
        return;
    SendStart();
}

void UlvoOsdPtzProcessor::DoReleaseEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "DoReleaseEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    emit SigAutoPanRequest(false);
    m_blStarted = false;
    m_nLastSentDirection = m_nCurDirection;
    emit SigPtzRequest(m_nCurDirection, false);
}

void UlvoOsdPtzProcessor::EndGesture()
{
    // The timers stop first, so no waiting start can go out after the stop. A press that never got
    // as far as a start sends nothing.
    m_PendingPressTimer.stop();
    m_PendingReleaseTimer.stop();
    m_blPendingPress = false;
    m_blPressed = false;
    if (m_blStarted)
        DoReleaseEvent(m_PendingReleasePos);
}

void UlvoOsdPtzProcessor::SlotStartNewDirContPtz()
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "SlotStartNewDirContPtz");
    // Only the latest direction is sent: with 8 directions, a start for 0 at 0 ms and a drag
    // through 4 to 8 by 300 ms gives one start for 8 at 500 ms, provided the camera has both
    // continuous bits.
    if (m_blPressed && m_nCurDirection != m_nLastSentDirection &&
        IsContinuousPtzDirection(m_nCurDirection, m_nPtzContCap) && !m_StartThrottleTimer.isActive())
        SendStart();
}

void UlvoOsdPtzProcessor::OnGainControl()
{
    // No sector has code -1, so UpdateDirection sees a change and sets the cursor even if the
    // pointer has not moved since this processor last held control.
    m_nCurDirection = -1;
    m_nLastSentDirection = -1;
    UpdateDirection(Owner()->mapFromGlobal(QCursor::pos()));
}

void UlvoOsdPtzProcessor::OnLoseControl()
{
    // The next holder gets the release.
    EndGesture();
    m_nCurDirection = -1;
    m_nLastSentDirection = -1;
}
