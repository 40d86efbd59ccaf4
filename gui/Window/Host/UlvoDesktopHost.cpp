/*
 * Keeps one process-wide pointer to the registered host and forwards the free functions to it.
 * Each forwarding function checks the pointer first, so widgets can call them before a host is
 * registered or after it is gone.
 */
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
UlvoDesktopHost* g_pHost = nullptr;
}

UlvoDesktopHost::~UlvoDesktopHost()
{
    // Only the registered host clears the pointer; the end of an earlier one leaves its successor
    // in place.
    if (g_pHost == this)
        g_pHost = nullptr;
}

bool UlvoDesktopHost::IsAppFullScreen() const
{
    return false;
}

void UlvoDesktopHost::ShowAppFullScreen(bool) {}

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
