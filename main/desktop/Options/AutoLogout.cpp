/*
 * Keeps the pending logout in step with playback, logout messages and mouse input. The event slots
 * update the state and call ResetIdleSchedule, and SetupIdleSchedule alone decides from that state
 * whether a logout is due and when. At that time SlotAutoLogout has the open windows saved and
 * hidden, then calls the main window's logout slot by name.
 */
#include "main/desktop/Options/AutoLogout.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

AutoLogout::AutoLogout(QObject* scheduler, const int& idleMinutes, const bool& exceptVideo)
    : IdleTask(scheduler), m_idleMinutes(idleMinutes), m_blExceptVideo(exceptVideo)
{
    if (m_blExceptVideo) {
        connect(AppSignaler::Instance(), &AppSignaler::SigPlayerCountChanged, this,
                &AutoLogout::SlotPlayerCountChanged);
        // Both values must be set before ResetIdleSchedule below, since the schedule is built from
        // them.
        m_blPlaying = GetPlayingPlayerCount() > 0;
        m_playbackStopTime = GetIdleTime();
    }
    if (QObject* main = MainWindow())
        connect(main, SIGNAL(SigLogoutMsgDialog(UlvoDialogMsgBox*)), this,
                SLOT(SlotLogoutMsgDialog(UlvoDialogMsgBox*)));
    ResetIdleSchedule();
}

QObject* AutoLogout::MainWindow() const
{
    QObject* scheduler = parent();
    return scheduler ? scheduler->parent() : nullptr;
}

qint64 AutoLogout::GetLogoutTime() const
{
    const QList<qint64> times = GetActionTimes();
    return times.isEmpty() ? -1 : times.first();
}

void AutoLogout::SetupIdleSchedule()
{
    AddIdleAction(-1, "SlotActivity", IDLE_TIME_ABSOLUTE);
    if (m_blMsgBoxShown)
        return;
    if (m_blExceptVideo && m_blPlaying) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG,
                 "Auto logout prevent logout action due to video playing");
        return;
    }
    // Widened before multiplying: 65535 minutes are 3932100000 ms, too many for an int. With 10
    // minutes and playback that stopped 120000 ms into idleness, the logout falls at 720000.
    qint64 time = qint64(m_idleMinutes) * 60000;
    if (m_blExceptVideo)
        time += m_playbackStopTime;
    ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_DEBUG, "Auto logout schedule logout action at time [%s]",
             QByteArray::number(time).constData());
    AddIdleAction(time, "SlotAutoLogout", IDLE_TIME_ABSOLUTE);
}

void AutoLogout::SlotActivity()
{
    // The offset of a stopped playback belongs to the idle period that just ended.
    if (m_playbackStopTime == 0)
        return;
    m_playbackStopTime = 0;
    ResetIdleSchedule();
}

void AutoLogout::SlotAutoLogout()
{
    QObject* main = MainWindow();
    if (!main)
        return;
    if (auto* winMgr = main->findChild<DesktopWinMgr*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Saved before hiding, so the windows are recorded as the operator left them.
        winMgr->SaveWindowStates();
        winMgr->HideAllWindows();
    }
    bool done = false;
    // The slot is looked up at run time by name and argument types, so the compiler does not
    // notice a changed signature.
    QMetaObject::invokeMethod(
        main, "SlotUserLogout", Qt::DirectConnection, Q_RETURN_ARG(bool, done), Q_ARG(bool, false), Q_ARG(bool, true),
        Q_ARG(QString, GetTextByKey(QStringLiteral("options_auto_logout_msg"))), Q_ARG(bool, false));
}

void AutoLogout::SlotLogoutMsgDialog(UlvoDialogMsgBox* pMsgBox)
{
    m_blMsgBoxShown = true;
    if (pMsgBox)
        connect(pMsgBox, &QObject::destroyed, this, &AutoLogout::SlotMsgBoxDestroyed);
    ResetIdleSchedule();
}

void AutoLogout::SlotMsgBoxDestroyed(QObject*)
{
    m_blMsgBoxShown = false;
    ResetIdleSchedule();
}

void AutoLogout::SlotPlayerCountChanged()
{
    if (!m_blExceptVideo)
        return;
    const bool playing = GetPlayingPlayerCount() > 0;
    // Only the change between some and none matters: going from two players to one leaves the
    // schedule alone.
    if (playing == m_blPlaying)
        return;
    m_blPlaying = playing;
    if (!playing)
        m_playbackStopTime = GetIdleTime();
    ResetIdleSchedule();
}
