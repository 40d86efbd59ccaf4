#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QString>

class JoystickController;
class QWidget;
class UlvoAppWindow;
class UlvoBaseWindow;

// What apps and the desktop's own panels ask of the shell: restarting or logging out the
// client, resetting the desktop, the topmost window, the whole-client loading mask, opening
// an app with its launch parameters, the open windows of an app and the apps' badges. It is
// the one road from one app to another: an app opens another by its type and parameters,
// which the other reads in its SetInitParam, and never names the other's classes. The main
// window registers itself while it has its desktop (SetDesktopShell); nothing here owns it.
// GUI thread only.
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
    // the window it opens from, or null. A window brought up instead of a new one (the one
    // window its type allows, or the one of the same server) is handed non-empty parameters
    // too, so that it acts on them as a new window does. Null when the app cannot open.
    virtual UlvoAppWindow* OpenAppWin(int appType, const Json::Value& params, UlvoBaseWindow* opener) = 0;
    // The open windows of the app type that were opened with every member of `params`, each
    // of the same value (null or an empty object: every open window of the type), in the
    // window manager's order (the stack from the bottom, then the minimised ones).
    virtual QList<UlvoAppWindow*> FindAppWins(int appType, const Json::Value& params) const = 0;
    // Whether the client has a window for the app type, whatever the user's rights.
    virtual bool CanOpenAppWin(int appType) const = 0;
    // Shows or clears the alert badge of the app type on the desktop and in the main menu.
    virtual void SetAppBadgeAlert(int appType, bool alert) = 0;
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
QList<UlvoAppWindow*> FindShellApps(int appType, const Json::Value& params);
// The first of FindShellApps, or null.
UlvoAppWindow* FindShellApp(int appType, const Json::Value& params);
bool CanOpenShellApp(int appType);
void SetShellAppBadgeAlert(int appType, bool alert);
