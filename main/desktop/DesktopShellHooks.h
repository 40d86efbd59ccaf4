#pragma once
#include <QString>
#include <functional>

class QEvent;
class QObject;

// What the main window asks of the desktop shell: the window manager, the task bar
// with its desktop-widget panel, the download manager, the task-queue panel and the
// idle tasks. The shell installs these once it is built (MainDialog::SetShellHooks);
// an empty hook means that piece is absent, and the main window goes on without it:
// the login then ends on the empty desktop area.
struct DesktopShellHooks
{
    // Loads the user's desktop settings; their arrival must call
    // MainDialog::SlotHideLoginWindow. Absent: the desktop area shows at once.
    std::function<void()> loadSettings;
    // Stores the open windows' states (when asked), closes every app window (into the
    // windows' pools unless the program ends), clears the desktop and asks for the
    // personal settings to be stored, which ends in MainDialog::NotifyUserSettingSaved.
    // Absent: nothing to store.
    std::function<void(bool blSaveWinState, bool blProgramEnds)> resetDesktop;
    // Hides every app window (forced logouts).
    std::function<void()> hideAllWindows;
    // The running and waiting download tasks.
    std::function<int()> activeDownloadCount;
    // Takes every download task out of the lists and stops it.
    std::function<void()> stopAllDownloads;
    // The task bar stores the settings of its desktop-widget panel (when asked) and
    // closes the panel.
    std::function<void(bool blStore)> closeDesktopWidgetPanel;
    // Offered every application event after the main window's own handling: the task
    // bar, the window manager and the task-queue panel close their pop-ups on clicks
    // elsewhere. The result is not used to swallow events.
    std::function<void(QObject* pTarget, QEvent* pEvent)> filterEvent;
    // The idle-task scheduler sees every event first.
    std::function<void(QObject* pTarget, QEvent* pEvent)> idleEvent;
    // A standalone run shows its one app window instead of the desktop.
    std::function<void()> showStandaloneApp;
    // The pooled live-view and timeline windows: prepared while the operator logs in,
    // re-initialised after a login.
    std::function<void()> preparePools;
    std::function<void()> reinitPools;
    // The task bar's full-screen button is switched off after a logout.
    std::function<void()> resetTaskBar;
    // Once the main window is hidden after a logout: the desktop lets go of the session's
    // wallpaper pictures.
    std::function<void()> releaseWallpaper;
    // Full screen on and off: the cursor hiding of the idle tasks.
    std::function<void(bool blOn)> fullScreenChanged;
    // At login, the download records that are neither finished nor failed are paused.
    std::function<void()> markUnfinishedDownloads;
};
