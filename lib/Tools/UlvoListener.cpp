#include "lib/Tools/UlvoListener.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

UlvoListener::UlvoListener(QObject* parent)
    : QObject(parent)
{
}

void UlvoListener::SetEventConsumed(bool consumed)
{
    m_blConsumed = consumed;
}

bool UlvoListener::eventFilter(QObject* watched, QEvent* event)
{
    m_blConsumed = false;
    QWidget* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            emit SigMouseLeftClicked(widget, mouse);
            return m_blConsumed;
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            emit SigMouseLeftDoubleClicked(widget, mouse);
            return m_blConsumed;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            emit SigMouseLeftReleased(widget, mouse);
            return m_blConsumed;
        }
        break;
    }
    case QEvent::MouseMove:
        emit SigMouseMoveListened(widget, static_cast<QMouseEvent*>(event));
        return m_blConsumed;
    case QEvent::Paint:
        emit SigPaintListened(widget, static_cast<QPaintEvent*>(event));
        break;
    case QEvent::Resize:
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Resize event listened");
        emit SigResizeListened(widget, static_cast<QResizeEvent*>(event));
        break;
    case QEvent::Show:
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Show event listened");
        emit SigShowListened(widget, static_cast<QShowEvent*>(event));
        break;
    case QEvent::Hide:
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "Hide event listened");
        emit SigHideListened(widget, static_cast<QHideEvent*>(event));
        break;
    case QEvent::HideToParent:
        emit SigHideToParentListened(widget, event);
        break;
    case QEvent::Move:
        emit SigMoveListened(widget, static_cast<QMoveEvent*>(event));
        break;
    case QEvent::ParentChange:
        emit SigParentChangedListened(widget, event);
        break;
    case QEvent::ZOrderChange:
        emit SigZOrderChangedListened(widget, event);
        break;
    case QEvent::EnabledChange:
        emit SigEnableChangedListened(widget, event);
        break;
    case QEvent::FocusIn:
        emit SigFocusInListened(widget, static_cast<QFocusEvent*>(event));
        break;
    case QEvent::FocusOut:
        emit SigFocusOutListened(widget, static_cast<QFocusEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}
