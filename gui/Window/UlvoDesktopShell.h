#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

class JoystickController;
class QWidget;
class UlvoAppWindow;
class UlvoBaseWindow;

// What apps and the desktop's own panels ask of the shell: restarting or logging out the
// client, resetting the desktop, the topmost window, the whole-client loading mask and
// opening an app with its launch parameters. The main window registers itself while it has
// its desktop (SetDesktopShell); nothing here owns it. GUI thread only.
class UlvoDesktopShell
{
public:
    virtual ~UlvoDesktopShell();
    // Ends the client with the restart code, so that a new instance logs in again; with the
    // mask the whole client is masked first (a change the server pushed).
    virtual void RestartClient(bool withMask) = 0;
    // Logs the operator out to the login window, asking first about running downloads.
    virtual void LogoutClient() = 0;
    // Stores the windows' states, closes them and loads the user's desktop again.
    virtual void ResetClientDesktop() = 0;
    // The window on top of the desktop, or null.
    virtual QWidget* GetTopDesktopWin() const = 0;
    // The loading mask over the whole client, held under a key until that key lets it go.
    virtual void ShowLoadingMask(const QString& key, bool show) = 0;
    // Opens (or brings up) a window of the app type with its launch parameters; `opener` is
    // the window it opens from, or null. Null when the app cannot open.
    virtual UlvoAppWindow* OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow* opener) = 0;
    // The joystick actions of the client, which act on the window on top; null while no
    // joystick runs (the default).
    virtual JoystickController* GetJoystickController() const;
};

void SetDesktopShell(UlvoDesktopShell* shell);
UlvoDesktopShell* GetDesktopShell();
// Shortcuts that do nothing (or answer null) while no shell is registered.
void RestartShellClient(bool withMask);
void LogoutShellClient();
void ResetShellDesktop();
QWidget* GetShellTopWindow();
JoystickController* GetShellJoystick();
void ShowShellLoadingMask(const QString& key, bool show);
UlvoAppWindow* OpenShellApp(int appType, const Json::Value& params, UlvoBaseWindow* opener = nullptr);
