#pragma once
#include <QString>

// The cancel-button icon of a state: 0 normal, 1 hover, 2 pressed; the display-scale
// folder is put in. Any other state gives an empty path.
QString GetCancelIconPath(int state);
