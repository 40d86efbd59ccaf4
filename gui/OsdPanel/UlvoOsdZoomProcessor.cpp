#include "gui/OsdPanel/UlvoOsdZoomProcessor.h"
#include "lib/Tools/UlvoAppCursor.h"
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
const QPoint NO_POINT(-1, -1);
}

UlvoOsdZoomProcessor::UlvoOsdZoomProcessor(UlvoOsdPanel* owner) : UlvoOsdProcessorBase(owner, QStringLiteral("Zoom"))
{
    SetPriority(PRIORITY);
}

void UlvoOsdZoomProcessor::HandleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_LastPoint = static_cast<QMouseEvent*>(event)->pos();
        SetCursor(CURSOR_CLOSED_HAND);
        break;
    case QEvent::MouseButtonRelease:
        SetCursor(CURSOR_OPEN_HAND);
        m_LastPoint = NO_POINT;
        emit SigShowOsdBtnPanel();
        break;
    case QEvent::MouseMove: {
        if (m_LastPoint == NO_POINT) {
            emit SigShowOsdBtnPanel();
            break;
        }
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        emit SigHideOsdBtnPanel();
        emit SigGragZoomRect(m_LastPoint - pos);
        m_LastPoint = pos;
        break;
    }
    case QEvent::Enter:
        OnGainControl();
        break;
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (qAbs(delta) >= WHEEL_STEP)
            emit SigZoomRequest(delta > 0);
        break;
    }
    default:
        break;
    }
}

void UlvoOsdZoomProcessor::SlotAfterDigitalZoom(int ZoomLevel)
{
    if (ZoomLevel < 2)
        LoseControlRight();
    else
        TakeControlRight(false);
}

void UlvoOsdZoomProcessor::OnGainControl()
{
    SetCursor(CURSOR_OPEN_HAND);
}

void UlvoOsdZoomProcessor::OnLoseControl()
{
    SetCursor(CURSOR_ARROW);
}
