#pragma once
#include <string>

// The app part of the desktop's class names of an app type ("ULVO.TQ.App.<name>.Instance"):
// empty, with an info line in the log, for a type that names no app.
std::string AppTypeToString(int appType);
// The reverse: 0, with an info line in the log, for a name that is no app.
int AppStringToType(const std::string& name);
