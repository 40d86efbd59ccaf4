/*
 * Opens and places the app's windows and handles the exclusive ticks of its list menus.
 */
#include "main/app/User/UserWindowOpen.h"

#include "gui/Button/UlvoMenuButton.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/UlvoWidgetPlacement.h"

void OpenUserAppWindow(QWidget* from, UlvoBaseWindow* window)
{
    // With no owner found, the window opens without a modal or app parent and is not centred.
    UlvoBaseWindow* owner = from ? GetParentBaseWin(from) : nullptr;
    if (owner) {
        window->SetParentModalWin(owner);
        window->SetParentAppWin(owner);
    }
    if (UlvoDesktopHost* host = GetDesktopHost())
        host->OpenDesktopWin(window);
    else
        window->show();
    if (owner)
        MoveCenteredOn(window, owner);
    // Runs last, since centring on an owner near a screen edge can push the window out.
    MoveIntoAvailableArea(window, 5);
}

UlvoTickButton* NewMenuTick(QWidget* parent, bool checked)
{
    auto* tick = new UlvoTickButton(parent);
    tick->setCheckable(true);
    tick->setChecked(checked);
    return tick;
}

void CheckOnlyTick(const QList<UlvoTickButton*>& ticks, int index)
{
    // An index outside the list, such as -1, clears every tick.
    for (int i = 0; i < ticks.size(); ++i)
        ticks[i]->setChecked(i == index);
}
