#pragma once
#include <QString>

// What the program tests share beside the login: the demo site's password, the deletions a
// closed window leaves run to their end, and the texts of the message boxes shown.
extern const char kProgramDemoPassword[];

void FlushDeletes();
// The texts of the message boxes shown, for a walk that stopped; "no box" when none is.
QString ShownBoxTexts();
