#pragma once

// The e-map viewer as the desktop's shortcuts and the live view's layout panel open it, and
// the e-map app on one map as a live tile's e-map button opens it (through the shell).
void InstallEmapOpeners();
void RemoveEmapOpeners();
