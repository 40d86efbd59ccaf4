#pragma once

// The scheduling weight of the calling thread among the process's threads.
namespace ThreadPriority {
// How far below the threads that answer the user a background worker runs: that many steps
// of niceness below a thread, the system gives that thread about nine tenths of a core they
// share. Counted from the thread's own niceness, so that a client started under nice still
// puts its workers below its GUI thread.
constexpr int kBackgroundNiceness = 10;
// The highest niceness the system knows (the lowest weight).
constexpr int kLowestNiceness = 19;
// Lowers the calling thread kBackgroundNiceness steps (to kLowestNiceness at most) for the rest
// of its life: a thread may lower its own weight, not raise it again. Called once by a thread.
// False when the system refused or could not tell the thread's niceness; errno then says why.
bool RunCallingThreadInBackground();
// The calling thread's niceness (0 by default, higher runs later); 0 when the system does
// not tell.
int CallingThreadNiceness();
} // namespace ThreadPriority
