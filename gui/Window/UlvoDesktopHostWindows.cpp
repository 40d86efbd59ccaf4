// The host's own defaults and the window operations that go through it: they need the
// base window, so they live in the window library, above the registration.
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoDesktopHost.h"

UlvoDesktopHost::~UlvoDesktopHost()
{
    if (GetDesktopHost() == this)
        SetDesktopHost(nullptr);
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
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->RaiseDesktopWin(window);
    else
        window->raise();
}

void OpenDesktopWinOver(UlvoBaseWindow* window, QWidget* over)
{
    if (!window)
        return;
    if (UlvoBaseWindow* base = GetParentBaseWin(over)) {
        window->SetParentAppWin(base->GetParentAppWin() ? base->GetParentAppWin() : base);
        window->SetParentModalWin(base);
    }
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
}
