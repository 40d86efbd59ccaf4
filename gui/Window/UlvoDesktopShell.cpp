/*
 * Holds the single registered desktop shell and passes each request on to it through null-checked
 * free functions. The pointer is not owned: SetDesktopShell replaces it, and the shell's
 * destructor clears it, so calls made after shutdown fall back to doing nothing or to an empty
 * answer.
 */
#include "gui/Window/UlvoDesktopShell.h"

#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
UlvoDesktopShell* g_pShell = nullptr;
}

UlvoDesktopShell::~UlvoDesktopShell()
{
    // Only the shell currently registered clears the pointer, so destroying a replaced one does
    // not cut off its successor.
    if (g_pShell == this)
        g_pShell = nullptr;
}

JoystickController* UlvoDesktopShell::GetJoystickController() const
{
    return nullptr;
}

ULVO_REGISTER_HOOK("SetDesktopShell", [] { return g_pShell != nullptr; });

void SetDesktopShell(UlvoDesktopShell* shell)
{
    g_pShell = shell;
}

UlvoDesktopShell* GetDesktopShell()
{
    return g_pShell;
}

void RestartShellClient(bool withMask)
{
    if (g_pShell)
        g_pShell->RestartClient(withMask);
}

void LogoutShellClient()
{
    if (g_pShell)
        g_pShell->LogoutClient();
}

void ResetShellDesktop()
{
    if (g_pShell)
        g_pShell->ResetClientDesktop();
}

QWidget* GetShellTopWindow()
{
    return g_pShell ? g_pShell->GetTopDesktopWin() : nullptr;
}

JoystickController* GetShellJoystick()
{
    // Null has two causes here: no shell is registered, or the shell has no joystick controller.
    return g_pShell ? g_pShell->GetJoystickController() : nullptr;
}

void ShowShellLoadingMask(const QString& key, bool show)
{
    if (g_pShell)
        g_pShell->ShowLoadingMask(key, show);
}

UlvoAppWindow* OpenShellApp(int appType, const Json::Value& params, UlvoBaseWindow* opener)
{
    return g_pShell ? g_pShell->OpenAppWin(appType, params, opener) : nullptr;
}

QList<UlvoAppWindow*> FindShellApps(int appType, const Json::Value& params)
{
    return g_pShell ? g_pShell->FindAppWins(appType, params) : QList<UlvoAppWindow*>();
}

UlvoAppWindow* FindShellApp(int appType, const Json::Value& params)
{
    // An empty list, which is also what comes back without a shell, yields null through the
    // default value instead of an out-of-range access.
    return FindShellApps(appType, params).value(0, nullptr);
}

bool CanOpenShellApp(int appType)
{
    return g_pShell && g_pShell->CanOpenAppWin(appType);
}

void SetShellAppBadgeAlert(int appType, bool alert)
{
    if (g_pShell)
        g_pShell->SetAppBadgeAlert(appType, alert);
}
