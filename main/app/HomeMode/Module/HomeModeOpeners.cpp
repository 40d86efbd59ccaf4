#include "main/app/HomeMode/HomeModeOpeners.h"

#include "main/app/HomeMode/HomeModeBindingDevWin.h"
#include "main/app/HomeMode/HomeModeTexts.h"

void InstallHomeModeOpeners()
{
    SetBindingDevWinOpener(&HomeModeBindingDevWin::Open);
}

void RemoveHomeModeOpeners()
{
    SetBindingDevWinOpener(nullptr);
}
