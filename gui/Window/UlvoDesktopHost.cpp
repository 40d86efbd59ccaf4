/*
 * Keeps one process-wide pointer to the desktop host and forwards free functions to it. With no
 * host registered, the getters answer null or false, and raising or opening acts directly on the
 * window.
 */
#include "gui/Window/UlvoDesktopHost.h"
#include "lib/Tools/UlvoHookRegistry.h"

#include "gui/Window/UlvoBaseWindow.h"

namespace {
UlvoDesktopHost* g_pHost = nullptr;
}

UlvoDesktopHost::~UlvoDesktopHost()
{
    // A host destroyed after another has replaced it leaves the newer registration in place.
    if (g_pHost == this)
        g_pHost = nullptr;
}

ULVO_REGISTER_HOOK("SetDesktopHost", [] { return g_pHost != nullptr; });

void SetDesktopHost(UlvoDesktopHost* host)
{
    g_pHost = host;
}
UlvoDesktopHost* GetDesktopHost()
{
    return g_pHost;
}
QWidget* GetHostMainWidget()
{
    return g_pHost ? g_pHost->GetMainWidget() : nullptr;
}
QWidget* GetHostDesktopArea()
{
    // UlvoBaseWindow's constructor takes this as its parent, so a window built before a host is
    // set has no parent.
    return g_pHost ? g_pHost->GetDesktopArea() : nullptr;
}
UlvoAppEventRelay* GetHostEventRelay()
{
    return g_pHost ? g_pHost->GetEventRelay() : nullptr;
}
bool IsHostStandaloneApp()
{
    return g_pHost && g_pHost->IsStandaloneApp();
}
bool IsHostAppFullScreen()
{
    return g_pHost && g_pHost->IsAppFullScreen();
}

void ShowHostAppFullScreen(bool on)
{
    if (g_pHost)
        g_pHost->ShowAppFullScreen(on);
}

bool UlvoDesktopHost::IsAppFullScreen() const
{
    return false;
}

void UlvoDesktopHost::ShowAppFullScreen(bool) {}

void UlvoDesktopHost::RaiseDesktopWin(UlvoBaseWindow* window)
{
    if (window)
        window->raise();
}

void RaiseHostDesktopWin(UlvoBaseWindow* window)
{
    if (!window)
        return;
    if (g_pHost)
        g_pHost->RaiseDesktopWin(window);
    else
        window->raise();
}

void OpenDesktopWinOver(UlvoBaseWindow* window, QWidget* over)
{
    if (!window)
        return;
    if (UlvoBaseWindow* base = GetParentBaseWin(over)) {
        // The owner is taken from the base when it has one: with B owned by A, opening C over B
        // gives C the owner A but the modal parent B.
        window->SetParentAppWin(base->GetParentAppWin() ? base->GetParentAppWin() : base);
        window->SetParentModalWin(base);
    }
    // The links must be set before this point, because the window's showEvent masks its modal
    // parent.
    if (g_pHost)
        g_pHost->OpenDesktopWin(window);
    else
        window->show();
}
