#pragma once

// The e-map viewer as the desktop's shortcuts and the live view's layout panel open it.
void InstallEmapOpeners();
void RemoveEmapOpeners();
