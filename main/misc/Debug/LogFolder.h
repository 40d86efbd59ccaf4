#pragma once

#include <QString>

// The log folder used when the logging configuration names none: "tarnclient_debug" in
// the user's XDG state folder ($XDG_STATE_HOME, else ~/.local/state), where logs belong on
// Linux rather than on the desktop. Like any configured folder it is not created here.
QString DefaultLogFolder();
