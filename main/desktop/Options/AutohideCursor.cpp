#include "main/desktop/Options/AutohideCursor.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

AutohideCursor::AutohideCursor(QObject* scheduler) : IdleTask(scheduler)
{
    ResetIdleSchedule();
}

AutohideCursor::~AutohideCursor()
{
    // Leaving full screen while the cursor is hidden must not leave it hidden.
    SlotRestoreCursor();
}

void AutohideCursor::SetupIdleSchedule()
{
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Autohide cursor schedule hide action at time [%d]",
             int(kHideAfterMs));
    AddIdleAction(kHideAfterMs, "SlotHideCursor", IDLE_TIME_RELATIVE);
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Autohide cursor schedule restore action at time [%d]", -1);
    AddIdleAction(-1, "SlotRestoreCursor", IDLE_TIME_RELATIVE);
}

void AutohideCursor::SlotHideCursor()
{
    if (m_blHidden)
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Autohide cursor hide cursor");
    QPixmap blank(32, 32);
    blank.fill(Qt::transparent);
    QGuiApplication::setOverrideCursor(QCursor(blank));
    m_blHidden = true;
}

void AutohideCursor::SlotRestoreCursor()
{
    // Every mouse input lands here; only a cursor this task hid is given back, so the
    // override cursors of others (busy cursors) stay.
    if (!m_blHidden)
        return;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Autohide cursor restore cursor");
    QGuiApplication::restoreOverrideCursor();
    m_blHidden = false;
}
