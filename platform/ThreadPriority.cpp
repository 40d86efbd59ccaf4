#include "platform/ThreadPriority.h"

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace ThreadPriority {

namespace {
// On Linux a niceness belongs to each thread, named by its thread id.
id_t CallingThreadId()
{
    return static_cast<id_t>(::syscall(SYS_gettid));
}

// -1 is a niceness as well as the error answer: errno tells them apart.
bool ReadCallingThreadNiceness(int* niceness)
{
    errno = 0;
    *niceness = ::getpriority(PRIO_PROCESS, CallingThreadId());
    return errno == 0;
}
} // namespace

bool RunCallingThreadInBackground()
{
    int niceness = 0;
    if (!ReadCallingThreadNiceness(&niceness))
        return false;
    const int background = std::min(niceness + kBackgroundNiceness, kLowestNiceness);
    if (background <= niceness)
        return true;
    return ::setpriority(PRIO_PROCESS, CallingThreadId(), background) == 0;
}

int CallingThreadNiceness()
{
    int niceness = 0;
    return ReadCallingThreadNiceness(&niceness) ? niceness : 0;
}

} // namespace ThreadPriority
