#include "main/desktop/TaskBar/DesktopWinMgr.h"

// Checked as a source of the log app's module: an app reaches the shell only through the
// module interface, so its window manager is out of reach.
