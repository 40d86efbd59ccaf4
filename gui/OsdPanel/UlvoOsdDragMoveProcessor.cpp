/*
 * Takes the control right on a press, sends the pointer's offsets while it moves and gives the
 * right back on release. The closed and open hand cursors follow from gaining and losing control,
 * not from the mouse events themselves.
 */
#include "gui/OsdPanel/UlvoOsdDragMoveProcessor.h"
#include "lib/Tools/UlvoAppCursor.h"
#include <QMouseEvent>

UlvoOsdDragMoveProcessor::UlvoOsdDragMoveProcessor(UlvoOsdPanel* owner)
    : UlvoOsdProcessorBase(owner, QStringLiteral("DragMove"))
{
    SetPriority(PRIORITY);
}

void UlvoOsdDragMoveProcessor::HandleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        TakeControlRight(false);
        m_LastPoint = static_cast<QMouseEvent*>(event)->pos();
        emit SigDragBegin();
        break;
    case QEvent::MouseButtonRelease:
        LoseControlRight();
        m_LastPoint = QPoint();
        emit SigDragEnd();
        break;
    case QEvent::MouseMove: {
        if (m_LastPoint.isNull())
            break;
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        const int dx = pos.x() - m_LastPoint.x();
        const int dy = pos.y() - m_LastPoint.y();
        // After a press at (10, 10), a move to (11, 11) sends nothing and keeps the old point; a
        // further move to (12, 11) then sends (2, 1).
        if (qAbs(dx) > 1 || qAbs(dy) > 1) {
            emit SigDragMove(dx, dy);
            m_LastPoint = pos;
        }
        break;
    }
    default:
        break;
    }
}

void UlvoOsdDragMoveProcessor::OnGainControl()
{
    SetCursor(CURSOR_CLOSED_HAND);
}

void UlvoOsdDragMoveProcessor::OnLoseControl()
{
    SetCursor(CURSOR_OPEN_HAND);
}
