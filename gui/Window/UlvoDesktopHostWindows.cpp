// The window operations that go through the registered host: they need the base window,
// so they come with the window library, above the host's registration.
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"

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
