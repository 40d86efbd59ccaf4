#pragma once
#include "main/desktop/Options/IdleTask.h"

class UlvoDialogMsgBox;

// Logs the operator out after the configured minutes without mouse input; with the
// except-video flag never while a video player plays, and then the minutes count from
// the moment playback stopped (or from the next mouse input, whichever is later). No
// logout is due while a logout message of the main window is on screen.
//
// The main window is the scheduler's Qt parent: the task connects to its
// SigLogoutMsgDialog(UlvoDialogMsgBox*) and calls its SlotUserLogout by name, and asks
// its window manager child to keep and hide the open windows first.
class AutoLogout : public IdleTask
{
    Q_OBJECT
public:
    AutoLogout(QObject* scheduler, const int& idleMinutes, const bool& exceptVideo);

    // The idle time of the pending logout, or -1 when none is pending.
    qint64 GetLogoutTime() const;

public slots:
    void SlotAutoLogout();
    void SlotPlayerCountChanged();
    void SlotLogoutMsgDialog(UlvoDialogMsgBox* pMsgBox);
    void SlotMsgBoxDestroyed(QObject* pObject);
    // Mouse input: the idle time counts from here on, whatever playback did before.
    void SlotActivity();

protected:
    void SetupIdleSchedule() override;

private:
    QObject* MainWindow() const;

    int m_idleMinutes;
    bool m_blMsgBoxShown = false;
    bool m_blExceptVideo;
    bool m_blPlaying = false;
    qint64 m_playbackStopTime = 0;
};
