#include "gui/OsdPanel/UlvoOsdAbsPosProcessor.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QCursor>
#include <QMouseEvent>

UlvoOsdAbsPosProcessor::UlvoOsdAbsPosProcessor(UlvoOsdPanel* owner, bool delayedPress)
    : UlvoOsdProcessorBase(owner, QStringLiteral("Abs")), m_blDelayedPress(delayedPress)
{
    SetPriority(PRIORITY);
    m_PendingPressTimer.setSingleShot(true);
    m_PendingPressTimer.setInterval(PENDING_MS);
    m_RepeatTimer.setInterval(REPEAT_MS);
    connect(&m_PendingPressTimer, &QTimer::timeout, this, &UlvoOsdAbsPosProcessor::SlotPendingPress);
    connect(&m_RepeatTimer, &QTimer::timeout, this, &UlvoOsdAbsPosProcessor::SlotRepeatAbs);
}

void UlvoOsdAbsPosProcessor::HandleEvent(QEvent* event)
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
        emit SigShowOsdBtnPanel();
        break;
    case QEvent::Enter:
        OnGainControl();
        break;
    default:
        break;
    }
}

void UlvoOsdAbsPosProcessor::SlotSetAbsMode(bool blSet)
{
    if (blSet)
        TakeControlRight(true);
    else
        LoseControlRight();
}

void UlvoOsdAbsPosProcessor::HandlePressEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandlePressEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    SetCursor(CURSOR_PTZ_ABSOLUTE_PRESSED);
    m_RepeatTimer.start();
    if (m_blDelayedPress && !m_blPendingPress) {
        m_blPendingPress = true;
        m_PendingPressPos = pos;
        m_PendingPressTimer.start();
        ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "HandlePressEvent(): Start");
        return;
    }
    DoPressEvent(pos);
}

void UlvoOsdAbsPosProcessor::HandleReleaseEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandleReleaseEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    SetCursor(CURSOR_PTZ_ABSOLUTE);
    m_RepeatTimer.stop();
}

void UlvoOsdAbsPosProcessor::EndGesture()
{
    // A held button no longer repeats the position once its release cannot come here.
    m_RepeatTimer.stop();
}

void UlvoOsdAbsPosProcessor::HandleDblCLickEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "HandleDblCLickEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    if (m_blDelayedPress) {
        m_blPendingPress = false;
        m_PendingPressTimer.stop();
        return;
    }
    HandlePressEvent(pos);
}

void UlvoOsdAbsPosProcessor::SlotPendingPress()
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "SlotPendingPress");
    m_blPendingPress = false;
    DoPressEvent(m_PendingPressPos);
}

void UlvoOsdAbsPosProcessor::DoPressEvent(const QPoint& pos)
{
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "DoPressEvent(): Pos=[%d,%d]", pos.x(), pos.y());
    if (Owner()->width() <= 0 || Owner()->height() <= 0) {
        // A collapsed overlay has no frame to map into: the camera stays where it is.
        ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_ERROR, "Absolute position on an empty view ignored");
        return;
    }
    emit SigAbsRequest(MapPoint(pos));
}

void UlvoOsdAbsPosProcessor::SlotRepeatAbs()
{
    const QPoint pos = Owner()->mapFromGlobal(QCursor::pos());
    const bool contains = QRect(QPoint(0, 0), Owner()->size()).contains(pos);
    if (contains)
        DoPressEvent(pos);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG3, "Point = [%d, %d], containts = [%d]", pos.x(), pos.y(),
             contains);
}

QPoint UlvoOsdAbsPosProcessor::MapPoint(const QPoint& pos) const
{
    const QRect view(QPoint(0, 0), Owner()->size());
    const int w = view.width();
    const int h = view.height();
    if (w <= 0 || h <= 0)
        return QPoint();
    const QPoint c = view.center();
    UlvoOsdPlayer* player = Owner()->GetPlayer();
    const int level = player ? player->GetDigitalZoomLevel() : 1;
    const double factor = level < 2 ? 1.0 : 1.0 + 0.25 * (level - 1);
    const int x1 = int(c.x() + (pos.x() - c.x()) / factor);
    const int y1 = int(c.y() + (pos.y() - c.y()) / factor);
    const QPoint mapped(x1 * FRAME_WIDTH / w, y1 * FRAME_HEIGHT / h);
    ULVO_LOG(DebugLogger::PTZ, DebugLogger::LOG_DEBUG2, "Level[%f] ViewRect[%d, %d] Pos[%d, %d] Maped[%d, %d]", factor,
             view.left(), view.top(), pos.x(), pos.y(), mapped.x(), mapped.y());
    return mapped;
}

void UlvoOsdAbsPosProcessor::OnGainControl()
{
    SetCursor(CURSOR_PTZ_ABSOLUTE);
}
