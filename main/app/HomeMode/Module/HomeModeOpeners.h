#pragma once

// The Home Mode app as the desktop reaches it: the bound-devices window that the overview
// and the desktop's home-mode card open.
void InstallHomeModeOpeners();
void RemoveHomeModeOpeners();
