/*
 * Runs the joystick worker on its own thread and relays between it and the GUI. Start and stop
 * travel to the worker as queued signals, while the mode and plugged state are read directly from
 * its atomics. The enabled state of the app decides whether the worker starts, and it is checked
 * again after the apps status loads. Clicks made in mouse mode come back as a signal and go to the
 * widget under the cursor.
 */
#include "lib/Joystick/JoystickThread.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoAppsStatus.h"
#include "lib/Joystick/JoystickWorker.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace {
std::function<bool()>& AppEnabledCheck()
{
    static std::function<bool()> check;
    return check;
}

std::function<void()>& CloseSettingWindow()
{
    static std::function<void()> close;
    return close;
}

bool IsJoystickAppEnabled()
{
    // An installed check takes precedence over the store; without a check and without a store the
    // app counts as disabled.
    if (AppEnabledCheck())
        return AppEnabledCheck()();
    UlvoAppsStatus* status = GlobalStore::GetAppsStatus();
    return status && status->IsAppEnabled(JoystickThread::JOYSTICK_APP_TYPE);
}
} // namespace

ULVO_REGISTER_SEAM("JoystickThread::SetAppEnabledCheck");
ULVO_REGISTER_HOOK("JoystickThread::SetCloseSettingWindow", [] { return bool(CloseSettingWindow()); });

void JoystickThread::SetAppEnabledCheck(std::function<bool()> check)
{
    AppEnabledCheck() = std::move(check);
}

void JoystickThread::SetCloseSettingWindow(std::function<void()> close)
{
    CloseSettingWindow() = std::move(close);
}

JoystickThread::JoystickThread(QObject* parent) : QObject(parent), m_pWorker(new JoystickWorker)
{
    m_Thread.setObjectName(QStringLiteral("JoystickThread"));
    m_pWorker->moveToThread(&m_Thread);
    // The worker has no parent, which moveToThread requires, so this connection is what deletes
    // it, and its destructor closes the SDL handles.
    connect(&m_Thread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    connect(this, &JoystickThread::SigStartWorker, m_pWorker, &JoystickWorker::SlotStart, Qt::QueuedConnection);
    connect(this, &JoystickThread::SigStopWorker, m_pWorker, &JoystickWorker::SlotStop, Qt::QueuedConnection);
    connect(m_pWorker, &JoystickWorker::SigNewMouseEvent, this, &JoystickThread::SlotDoMouseEvent);
    if (UlvoAppsStatus* status = GlobalStore::GetAppsStatus())
        connect(status, &UlvoAppsStatus::SigLoadAppsStatusDone, this, &JoystickThread::SlotUpdateJoystickAppEnabled);
    m_Thread.start(QThread::LowestPriority);
}

JoystickThread::~JoystickThread()
{
    m_Thread.quit();
    if (!m_Thread.wait(STOP_WAIT_MS)) {
        ULVO_LOG(DebugLogger::JOYSTICK, DebugLogger::LOG_ERROR, "Joystick thread did not end within %d ms",
                 STOP_WAIT_MS);
        // Last resort when the event loop has not ended in time; the second wait is there because
        // a QThread must not be destroyed while running.
        m_Thread.terminate();
        m_Thread.wait(STOP_WAIT_MS);
    }
}

void JoystickThread::StartIfEnabled()
{
    if (IsJoystickAppEnabled())
        emit SigStartWorker();
}

void JoystickThread::StopWorker()
{
    emit SigStopWorker();
}

int JoystickThread::GetMode() const
{
    return m_pWorker->GetMode();
}

bool JoystickThread::IsJoystickPlugged() const
{
    return m_pWorker->IsPlugged();
}

void JoystickThread::SlotUpdateJoystickAppEnabled()
{
    if (IsJoystickAppEnabled()) {
        emit SigStartWorker();
        return;
    }
    emit SigStopWorker();
    if (CloseSettingWindow())
        CloseSettingWindow()();
}

void JoystickThread::SlotDoMouseEvent(bool blLeftButton, bool blDown)
{
    // The position is taken on delivery, not when the button was read; a click over no widget of
    // this application is dropped.
    const QPoint global = QCursor::pos();
    QWidget* widget = QApplication::widgetAt(global);
    if (!widget)
        return;
    QMouseEvent event(blDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, widget->mapFromGlobal(global),
                      global, blLeftButton ? Qt::LeftButton : Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
