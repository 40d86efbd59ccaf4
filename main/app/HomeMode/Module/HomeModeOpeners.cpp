/*
 * Sets the bound-devices window's Open function as the shared opener, and clears it again with an
 * empty function.
 */
#include "main/app/HomeMode/Module/HomeModeOpeners.h"

#include "main/app/HomeMode/HomeModeBindingDevWin.h"
#include "main/app/HomeMode/Texts/HomeModeTexts.h"

void InstallHomeModeOpeners()
{
    SetBindingDevWinOpener(&HomeModeBindingDevWin::Open);
}

void RemoveHomeModeOpeners()
{
    SetBindingDevWinOpener(nullptr);
}
