/*
 * Turns the Qt events of watched widgets into signals. eventFilter picks a signal by event type,
 * casts the event where that signal carries a specific class, and emits. Directly connected
 * receivers run inside the emit and may call SetEventFiltered, whose flag eventFilter then returns
 * to Qt. The flag covers one event and starts false each time, so setting it between events has no
 * effect.
 */
#include "lib/Tools/UlvoListener.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QWidget>

namespace {

// The event as its own class; a failed conversion is logged and gives null.
template <typename T>
T* EventAs(QEvent* event)
{
    // The type code does not prove the class: a plain QEvent built with type Resize gives null
    // here, where a static_cast would give a bad pointer.
    T* typed = dynamic_cast<T*>(event);
    if (!typed)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Convert to type pointer failed");
    return typed;
}

void LogListened(const char* text)
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "%s", text);
}

} // namespace

UlvoListener::UlvoListener(QObject* parent) : QObject(parent) {}

void UlvoListener::SetEventFiltered(bool filtered)
{
    m_blFiltered = filtered;
}

bool UlvoListener::eventFilter(QObject* watched, QEvent* event)
{
    // Cleared before any emit; otherwise a true set for one event would also swallow the later
    // ones.
    m_blFiltered = false;
    QWidget* widget = qobject_cast<QWidget*>(watched);
    // Logged only: the relay still goes on with a null widget.
    if (!widget)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Convert to type pointer failed");

    switch (event->type()) {
    case QEvent::Resize:
        LogListened("Resize event listened");
        emit SigResizeListened(widget, EventAs<QResizeEvent>(event));
        break;
    case QEvent::Show:
        LogListened("Show event listened");
        emit SigShowListened(widget, EventAs<QShowEvent>(event));
        break;
    case QEvent::ShowToParent:
        LogListened("Show to parent event listened");
        emit SigShowToParentListened(widget, event);
        break;
    case QEvent::Move:
        LogListened("Move event listened");
        emit SigMoveListened(widget, EventAs<QMoveEvent>(event));
        break;
    case QEvent::Hide:
        LogListened("Hide event listened");
        emit SigHideListened(widget, EventAs<QHideEvent>(event));
        break;
    case QEvent::HideToParent:
        LogListened("Hide to parent event listened");
        emit SigHideToParentListened(widget, event);
        break;
    case QEvent::ParentChange:
        LogListened("Parent change event listened");
        emit SigParentChangedListened(widget, event);
        break;
    case QEvent::FocusIn:
        LogListened("Focus in event listened");
        emit SigFocusInListened(widget, EventAs<QFocusEvent>(event));
        break;
    case QEvent::FocusOut:
        LogListened("Focus out event listened");
        emit SigFocusOutListened(widget, EventAs<QFocusEvent>(event));
        break;
    case QEvent::ZOrderChange:
        LogListened("Z order change listened");
        emit SigZOrderChangedListened(widget, event);
        break;
    case QEvent::Leave:
        LogListened("Leave listened");
        emit SigLeaveListened(widget, event);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        QMouseEvent* mouse = EventAs<QMouseEvent>(event);
        // Other buttons emit nothing and pass on to the widget. A double click normally arrives as
        // press, release, double click, release, so receivers also get a click signal before the
        // double-click one.
        if (!mouse || mouse->button() != Qt::LeftButton)
            break;
        if (event->type() == QEvent::MouseButtonPress)
            emit SigMouseLeftClicked(widget, mouse);
        else if (event->type() == QEvent::MouseButtonDblClick)
            emit SigMouseLeftDoubleClicked(widget, mouse);
        else
            emit SigMouseLeftReleased(widget, mouse);
        break;
    }
    case QEvent::MouseMove:
        // No button test here: button() is NoButton for every move, so testing for the left one
        // would drop them all.
        emit SigMouseMoveListened(widget, EventAs<QMouseEvent>(event));
        break;
    case QEvent::Paint:
        emit SigPaintListened(widget, EventAs<QPaintEvent>(event));
        break;
    case QEvent::Wheel:
        emit SigWheelListened(widget, EventAs<QWheelEvent>(event));
        break;
    case QEvent::EnabledChange:
        LogListened("Enable change listened");
        emit SigEnableChangedListened(widget, event);
        break;
    default:
        break;
    }
    // A queued receiver would set the flag too late for this return.
    return m_blFiltered;
}
