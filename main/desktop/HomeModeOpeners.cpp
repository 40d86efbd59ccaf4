/*
 * Connects the binding window to its opener hook once the resources are registered; removal clears
 * only the hook.
 */
#include "main/desktop/HomeModeOpeners.h"

#include "main/app/HomeMode/HomeModeBindingDevWin.h"
#include "main/app/HomeMode/HomeModeResources.h"
#include "main/app/HomeMode/HomeModeTexts.h"

void InstallHomeModeOpeners()
{
    InitHomeModeResources();
    SetBindingDevWinOpener(&HomeModeBindingDevWin::Open);
}

void RemoveHomeModeOpeners()
{
    SetBindingDevWinOpener(nullptr);
}
